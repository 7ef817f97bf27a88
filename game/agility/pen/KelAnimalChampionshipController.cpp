/*
 * Keeps an animal's agility progress: its training level, two first-step flags and its
 * championship counters. The Register methods take in finished activities: they change the state,
 * raise the level for a nutriment or a training, and end in SaveData, which hands the component to
 * the save adapter. Load restores the same values without publishing or saving. Level changes
 * other than ResetData pass through SetTrainingLevel, which applies the settings' bounds.
 * Separately, the body's colliders and skeleton are switched over for the championship course.
 */
#include "game/agility/pen/KelAnimalChampionshipController.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/messenger.h"
#include "engine/physics/physics.h"
#include "game/agility/KelChampionshipController.h"
#include "game/agility/KelDinoTrainingController.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelAgilityPenSlot.h"
#include "game/agility/pen/KelChampionshipAnimalsDatabaseLinking.h"
#include "game/agility/pen/KelNutriment.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/animals/KelAnimalSo.h"
#include "game/core/KelGameManager.h"

namespace {
const KelChampionshipControllerSettings& Settings() {
    // The defaults are static because a reference to them is returned and must outlive the call.
    static const KelChampionshipControllerSettings defaults;
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->championshipController ? gm->championshipController->Settings() : defaults;
}

// a + b, held at the ends of the 32-bit range.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    // The sum is made in 64 bits, where two 32-bit values cannot overflow: 2147483647 + 1 gives
    // 2147483648 and is then cut back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

void KelAnimalChampionshipController::Setup(KelAnimal* animal, KelAgilityPenSlot* agilityPenSlot) {
    if (animal) animalID = animal->AnimalID;
    AgilityPenSlot = agilityPenSlot;
    if (agilityPenSlot && animal) agilityPenSlot->SetAnimal(animal, true);
}

void KelAnimalChampionshipController::ResetData() {
    TrainingLevel = Settings().AnimalStartTrainingLevel;
    FirstNutrimentChecked = false;
    FirstTrainingChecked = false;
    StartedChampionshipsCount = 0;
    CompletedChampionshipsCount = 0;
    WonChampionshipsCount = 0;
}

// An animal without a slot gets no entry from here: the adapter returns early when the id is empty
// or no slot is set.
void KelAnimalChampionshipController::SaveData() {
    KelGameManager* gm = KelGameManager::instance.get();
    KelAnimalController* animals = gm ? gm->animalController : nullptr;
    if (animals && animals->ChampionshipAnimalsDatabaseLinking)
        animals->ChampionshipAnimalsDatabaseLinking->SaveAnimalToDatabase(animalID, *this);
}

// With bounds 10 and 100, a value of 130 becomes 100 and 4 becomes 10. With bounds 80 and 20, 50
// is first cut to 20 and then lifted to 80.
void KelAnimalChampionshipController::SetTrainingLevel(std::int32_t value) {
    const KelChampionshipControllerSettings& s = Settings();
    // Authored bounds the wrong way round keep the minimum.
    TrainingLevel = std::max(s.AnimalMinTrainingLevel, std::min(value, s.AnimalMaxTrainingLevel));
}

void KelAnimalChampionshipController::IncreaseTrainingLevel(std::int32_t value) {
    SetTrainingLevel(SaturatingAdd(TrainingLevel, value));
    engine::Messenger::global().publish(AnimalChangedTrainingLevelEvent{this});
}

void KelAnimalChampionshipController::RegisterNutrimentCompleted(const KelNutriment& nutriment) {
    // Set before the raise, so that a subscriber following the event's pointer already sees the
    // step as done and gets the matching bar colour. The save comes last so that it holds both
    // changes.
    FirstNutrimentChecked = true;
    IncreaseTrainingLevel(nutriment.TrainingLevelBoost);
    SaveData();
}

void KelAnimalChampionshipController::RegisterTrainingCompleted(const KelDinoTrainingPlayerAnimalData& trainingData) {
    FirstTrainingChecked = true;
    IncreaseTrainingLevel(trainingData.TrainingLevelGain);
    SaveData();
}

void KelAnimalChampionshipController::RegisterStartedChampionship() {
    StartedChampionshipsCount = SaturatingAdd(StartedChampionshipsCount, 1);
    SaveData();
}

void KelAnimalChampionshipController::RegisterCompletedChampionship(bool win) {
    CompletedChampionshipsCount = SaturatingAdd(CompletedChampionshipsCount, 1);
    // A win counts in both totals: 4 completed and 1 won become 5 and 2, while a loss makes them 5
    // and 1.
    if (win) WonChampionshipsCount = SaturatingAdd(WonChampionshipsCount, 1);
    SaveData();
}

void KelAnimalChampionshipController::Load(std::int32_t trainingLevel, const std::string& agilityPenSlotId,
                                           bool firstNutrimentChecked, bool firstTrainingChecked,
                                           std::int32_t startedChampionshipsCount,
                                           std::int32_t completedChampionshipsCount,
                                           std::int32_t wonChampionshipsCount) {
    SetTrainingLevel(trainingLevel);
    StartedChampionshipsCount = startedChampionshipsCount;
    CompletedChampionshipsCount = completedChampionshipsCount;
    WonChampionshipsCount = wonChampionshipsCount;
    FirstNutrimentChecked = firstNutrimentChecked;
    FirstTrainingChecked = firstTrainingChecked;
    // Everything else is already restored here, so a bad slot id costs only the slot. The whole
    // text must be a number: "12" gives 12, while "12a" stops at the letter and is refused. The
    // slot is only remembered; the animal is not placed and gets no label.
    int id = 0;
    const char* end = agilityPenSlotId.data() + agilityPenSlotId.size();
    const auto parsed = std::from_chars(agilityPenSlotId.data(), end, id);
    if (parsed.ec != std::errc() || parsed.ptr != end || agilityPenSlotId.empty()) return;
    KelGameManager* gm = KelGameManager::instance.get();
    if (KelAgilityPenSlot* slot = gm && gm->AgilityPenController ? gm->AgilityPenController->FindSlot(id) : nullptr)
        AgilityPenSlot = slot;
}

engine::Color KelAnimalChampionshipController::GetTrainingLevelBarColor(bool firstNutrimentChecked,
                                                                       bool firstTrainingChecked,
                                                                       std::int32_t trainingLevel) {
    // A missing step outweighs the level: 90 without the first training is still red. With both
    // steps done, 49 is yellow and 50 is green.
    if (!firstNutrimentChecked || !firstTrainingChecked) return lowTrainingLevelFillColor;
    return trainingLevel >= HighTrainingLevel ? highTrainingLevelFillColor : mediumTrainingLevelFillColor;
}

void KelAnimalChampionshipController::PrepareForChampionship(const KelAnimalSo& animalSo) {
    for (engine::Collider* collider : otherColliders)
        if (collider) collider->setEnabled(false);
    // Enabled after the others are switched off, so it ends up on even if the list holds it, as
    // happens when FetchOtherColliders ran before this collider was assigned.
    if (championshipCollider) championshipCollider->setEnabled(true);
    if (!animalSo.OverrideScaleOnChampionship || !rigRoot) return;
    // A new node between the skeleton root and its parent carries the catalogue's scale. The
    // root's own scale becomes 1, so an override of 1.5 gives 1.5 below the parent and not a
    // product with the root's former scale.
    engine::GameObject* scaler = engine::GameObject::create("ChampionshipScale");
    scaler->setLayer(KelAnimalModel::AnimalLayer);
    scaler->setParent(rigRoot->parent(), true);
    scaler->transform().setLocalPosition(engine::Vector3::zero);
    scaler->transform().setLocalEulerAngles(engine::Vector3::zero);
    scaler->transform().setLocalScale(animalSo.OverridenScaleOnChampionship);
    rigRoot->setParent(scaler, true);
    rigRoot->transform().setLocalPosition(engine::Vector3::zero);
    rigRoot->transform().setLocalEulerAngles({-90.f, 0.f, 0.f});
    rigRoot->transform().setLocalScale({1.f, 1.f, 1.f});
}

void KelAnimalChampionshipController::FetchOtherColliders() {
    otherColliders.clear();
    for (engine::Collider* collider : gameObject().getComponentsInChildren<engine::Collider>(true))
        if (collider != championshipCollider) otherColliders.push_back(collider);
}
