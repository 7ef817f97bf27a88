/*
 * Keeps prize animals in line until a cage is free and then turns them into real animals. Adding,
 * taking and loading records changes the deque and then rewrites the stored table through
 * databaseLink. Opening one of three menus runs CheckForAnimals, which has the factory build the
 * animal, drops its record and passes it to Admit. awake looks up the database link, and until
 * that is set Save does nothing.
 */
#include "game/animals/KelWaitingAnimalController.h"

#include "engine/core/ref.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelWaitingAnimalsControllerDatabaseLinking.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* Manager() { return KelGameManager::instance.get(); }
}  // namespace

void KelWaitingAnimalController::awake() {
    waitingAnimals.clear();
    databaseLink = getComponent<KelWaitingAnimalsControllerDatabaseLinking>();
    KelGameManager* gm = Manager();
    if (gm && gm->databaseController) {
        // A reset empties the queue in memory through InitQueue, which does not write to the
        // table.
        databaseReset_ = gm->databaseController->RegisterOnDatabaseResetEvent([this] { InitQueue(); });
    }
}

void KelWaitingAnimalController::start() {
    KelGameManager* gm = Manager();
    if (!gm || !gm->uiController) return;
    for (UIScreen screen : {UIScreen::ShelterMenu, UIScreen::AnimalsMenu, UIScreen::MapMenu})
        screenOpened_.emplace_back(gm->uiController->RegisterOnUIOpenedEvent(screen, [this] { CheckForAnimals(); }));
}

void KelWaitingAnimalController::AddWaitingAnimal(const KelWaitingAnimal& waitingAnimal) {
    AddWaitingAnimals({waitingAnimal});
}

void KelWaitingAnimalController::AddWaitingAnimals(const std::vector<KelWaitingAnimal>& records) {
    for (const KelWaitingAnimal& waitingAnimal : records) {
        waitingAnimals.push_back(waitingAnimal);
        KelLogger::Log("Loading " + waitingAnimal.ModelName + " [" + std::to_string(waitingAnimal.TextureIndex) +
                       "] with condition " +
                       KelWaitingAnimalsControllerDatabaseLinking::ConditionName(waitingAnimal.AnimalCondition) +
                       ". Queue now has " + std::to_string(waitingAnimals.size()));
    }
    // Stands after the loop because Save rewrites the whole table: inside it, adding 3 records to
    // an empty queue would write 1 + 2 + 3 entries instead of 3.
    Save();
}

void KelWaitingAnimalController::AddWaitingAnimal(const std::string& model, int texture, int spriteIndex,
                                                  const std::string& condition) {
    // The name is checked before anything is queued, so an unknown one is logged and leaves queue
    // and table unchanged.
    const auto parsed = KelWaitingAnimalsControllerDatabaseLinking::ParseCondition(condition);
    if (!parsed) {
        KelLogger::LogError("Unknown animal condition " + condition);
        return;
    }
    AddWaitingAnimal(KelWaitingAnimal{model, texture, spriteIndex, *parsed});
}

std::pair<bool, KelWaitingAnimal> KelWaitingAnimalController::TryGetWaitingAnimal() {
    if (waitingAnimals.empty()) return {false, KelWaitingAnimal{}};
    KelLogger::Log("Getting waiting animal. Current before = " + std::to_string(waitingAnimals.size()) + ".");
    // Copied before pop_front, which destroys the element that front refers to.
    KelWaitingAnimal head = waitingAnimals.front();
    waitingAnimals.pop_front();
    KelLogger::Log("Getting waiting animal. Current after = " + std::to_string(waitingAnimals.size()) + ".");
    Save();
    return {true, head};
}

// The pointer leads into the deque itself, so it must not be kept across a removal, a clear or a
// load.
KelWaitingAnimal* KelWaitingAnimalController::PeekWaitingAnimalQuee() {
    return waitingAnimals.empty() ? nullptr : &waitingAnimals.front();
}

std::string KelWaitingAnimalController::GetWaitingAnimalSprite(int index) const {
    // FromLuckySpin is -1000, so it falls out here and gives an empty name.
    if (index < 0 || index >= static_cast<int>(WaitingAnimalIcons.size())) return {};
    return WaitingAnimalIcons[static_cast<std::size_t>(index)];
}

void KelWaitingAnimalController::CheckForAnimals() {
    if (waitingAnimals.empty()) return;
    KelGameManager* gm = Manager();
    if (!gm || !gm->animalController || !gm->cageManager || !gm->animalFactory) return;
    // With 5 animals in 5 active cages the check ends here; with 4 it goes on.
    if (gm->animalController->GetNumberOfAnimalsInCages() >= gm->cageManager->NumberOfActiveCages()) return;
    // A record leaves the queue only once its animal exists; one whose model cannot be built stays
    // in its place and the next record is tried.
    for (std::size_t place = 0; place < waitingAnimals.size(); ++place) {
        const KelWaitingAnimal candidate = waitingAnimals[place];
        KelAnimal* animal = gm->animalFactory->CreateAnimalWithSpecificModelAndTexture(
            candidate.AnimalCondition, candidate.ModelName, candidate.TextureIndex);
        if (!animal) {
            KelLogger::LogError("Waiting animal " + candidate.ModelName + " [" +
                                std::to_string(candidate.TextureIndex) + "] cannot be created; it keeps waiting");
            continue;
        }
        KelWaitingAnimal waiting = candidate;
        // Both branches remove one record and save. If places 0 and 1 cannot be built and 2 can, 0
        // and 1 stay in front for the next check.
        if (place == 0) {
            waiting = TryGetWaitingAnimal().second;
        } else {
            waitingAnimals.erase(waitingAnimals.begin() + static_cast<std::ptrdiff_t>(place));
            Save();
        }
        KelLogger::Log(waiting.ModelName);
        Admit(animal, waiting);
        return;
    }
}

// Relies on CheckForAnimals having tested the manager and its animalController. The UI controller
// is optional: without it the animal joins the roster unannounced.
void KelWaitingAnimalController::Admit(KelAnimal* animal, const KelWaitingAnimal& waiting) {
    KelGameManager* gm = Manager();
    gm->animalController->AddAnimalToList(animal);
    if (gm->uiController) gm->uiController->ShowNewRareAnimalScreen(animal, waiting.IconSpriteIndex);
}

void KelWaitingAnimalController::Save() {
    if (!databaseLink) return;
    // The table is emptied before places are numbered from 0 again; otherwise a queue that shrank
    // from 3 records to 2 would leave the old entry "2" behind.
    databaseLink->StartSaving();
    const auto copy = waitingAnimals;
    int place = 0;
    for (const auto& record : copy) databaseLink->SaveElement(place++, record);
}

void KelWaitingAnimalController::ClearQueueAndSave() {
    ClearQueue();
    Save();
}

void KelWaitingAnimalController::LoadQueue(const std::vector<KelWaitingAnimal>& records) {
    ClearQueue();
    for (const auto& record : records) waitingAnimals.push_back(record);
    Save();
}
