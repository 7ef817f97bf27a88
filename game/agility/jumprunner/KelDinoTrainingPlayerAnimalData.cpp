/*
 * Keeps the training gain of one animal within what its level still allows. The constructor for an
 * animal fixes the starting level and the room above it, AddRunGain fills that room run by run,
 * and CurrentTrainingLevel adds the two. Sums are made in 64 bits and then clamped, so extreme
 * values saturate and do not wrap.
 */
#include "game/agility/jumprunner/KelDinoTrainingPlayerAnimalData.h"

#include <algorithm>
#include <limits>

#include "game/agility/KelChampionshipController.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelGameManager.h"

namespace {
std::int32_t Clamp64(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

std::int32_t KelDinoTrainingPlayerAnimalData::AnimalMaxTrainingLevel() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->championshipController) return gm->championshipController->Settings().AnimalMaxTrainingLevel;
    return KelChampionshipControllerSettings{}.AnimalMaxTrainingLevel;
}

KelDinoTrainingPlayerAnimalData::KelDinoTrainingPlayerAnimalData(std::string animalModel, std::int32_t animalMaterialIndex,
                                                                 std::int32_t animalTrainingLevel)
    : AnimalModel(std::move(animalModel)), AnimalMaterialIndex(animalMaterialIndex), AnimalTrainingLevel(animalTrainingLevel) {}

KelDinoTrainingPlayerAnimalData::KelDinoTrainingPlayerAnimalData(const KelAnimal& animal)
    : AnimalModel(animal.ModelName), AnimalMaterialIndex(animal.TextureIndex) {
    // An animal without a model or championship controller counts as level 0.
    const KelAnimalChampionshipController* agility = animal.MyModel ? animal.MyModel->MyChampionshipController : nullptr;
    AnimalTrainingLevel = agility ? agility->TrainingLevel : 0;
    // AnimalTrainingLevel must be set before this. At level 95 with a limit of 100 the room is 5;
    // a level above the limit gives 0, not a negative room.
    MaxPossibleTrainLevelGain =
        std::max(0, Clamp64(std::int64_t{AnimalMaxTrainingLevel()} - std::int64_t{AnimalTrainingLevel}));
    AnimalId = animal.AnimalID;
}

void KelDinoTrainingPlayerAnimalData::AddRunGain(std::int32_t runGain) {
    const std::int64_t total = std::int64_t{TrainingLevelGain} + runGain;
    // With a gain of 8, room for 10 and a run worth 5, the total 13 is cut to 10.
    TrainingLevelGain = total < 0 ? 0 : Clamp64(std::min<std::int64_t>(total, MaxPossibleTrainLevelGain));
}

std::int32_t KelDinoTrainingPlayerAnimalData::CurrentTrainingLevel() const {
    return Clamp64(std::int64_t{AnimalTrainingLevel} + TrainingLevelGain);
}
