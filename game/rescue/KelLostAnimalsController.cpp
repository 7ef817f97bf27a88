/*
 * Holds the lost-pet posters in memory and passes changes on to the save adapter when there is
 * one. OnDataLoaded fills the list, and update runs Tick about once a second, which removes
 * expired posters through RemoveLostAnimalById and tells listeners the outcome.
 */
#include "game/rescue/KelLostAnimalsController.h"

#include <algorithm>

#include "engine/core/wall_clock.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/CatchMinigameController.h"
#include "game/rescue/KelLostAnimalsDatabaseLinking.h"

const KelLostAnimal* KelLostAnimalsController::FindLostAnimal(int id) const {
    // The result points into the vector, so it must not be kept across a removal or a load.
    for (const KelLostAnimal& a : lostAnimals)
        if (a.ID == id) return &a;
    return nullptr;
}

void KelLostAnimalsController::SetAnimalPosterType(int lostAnimalId, KelLostAnimal::PosterTypes posterType) {
    for (KelLostAnimal& a : lostAnimals)
        if (a.ID == lostAnimalId) {
            a.SetPosterType(posterType);
            if (databaseLinking) databaseLinking->SaveAnimal(a);
            return;
        }
}

void KelLostAnimalsController::RemoveLostAnimalById(int id) {
    const auto it = std::find_if(lostAnimals.begin(), lostAnimals.end(), [id](const KelLostAnimal& a) { return a.ID == id; });
    if (it == lostAnimals.end()) return;
    lostAnimals.erase(it);
    if (databaseLinking) databaseLinking->RemoveAnimalAndSave(id);
}

void KelLostAnimalsController::OnDataLoaded(const std::vector<KelLostAnimal>& records, int postersCount,
                                            engine::DateTime nextAdPoster) {
    // Merges by ID: a known poster is overwritten in place and keeps its position, a new one goes
    // to the end, and posters absent from the records stay.
    for (const KelLostAnimal& record : records) {
        auto it = std::find_if(lostAnimals.begin(), lostAnimals.end(),
                               [&](const KelLostAnimal& a) { return a.ID == record.ID; });
        if (it != lostAnimals.end())
            *it = record;
        else
            lostAnimals.push_back(record);
    }
    showedLostAnimalPostersCount = postersCount;
    NextAdPosterDateTime = nextAdPoster;
}

void KelLostAnimalsController::update() {
    KelGameManager* gm = KelGameManager::instance.get();
    const CatchMinigameController* catchGame = gm ? gm->catchMinigameController : nullptr;
    if (!catchGame || !catchGame->CatchMinigameEnabled()) return;
    counter += KelGameManager::DeltaTime;
    if (counter <= 1) return;
    Tick();
    // Subtracting 1 instead of clearing keeps the remainder: 1.02 leaves 0.02 for the next second,
    // so ticks don't drift. A long frame still runs one tick, and the rest follow in later frames.
    counter -= 1;
}

void KelLostAnimalsController::Tick() {
    const engine::DateTime now = engine::WallClock::now();
    // IDs are collected first because each removal erases from the list being walked. A poster
    // whose time equals now stays until a later tick.
    std::vector<int> expired;
    for (const KelLostAnimal& a : lostAnimals)
        if (a.ExpiredDateTime < now) expired.push_back(a.ID);
    if (expired.empty()) {
        LostAnimalsPostersUpdated.emit();
        return;
    }
    for (int id : expired) RemoveLostAnimalById(id);
    LostAnimalPosterExpired.emit();
}
