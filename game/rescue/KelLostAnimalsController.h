#pragma once
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/rescue/KelLostAnimal.h"

class KelLostAnimalsDatabaseLinking;

// The lost-pet posters. Posters come only from the save until the rescue map
// that makes them is built; the one-second tick removes the expired ones.
class KelLostAnimalsController : public engine::Component {
public:
    KelLostAnimalsDatabaseLinking* databaseLinking = nullptr;
    // The posters in creation order.
    std::vector<KelLostAnimal> lostAnimals;
    // Free posters made so far.
    int showedLostAnimalPostersCount = 0;
    // When the next advertisement poster is due.
    engine::DateTime NextAdPosterDateTime;
    // Frame-time accumulator of the one-second tick.
    float counter = 0;
    // Raised once in a tick after the expired posters were removed.
    engine::Signal<> LostAnimalPosterExpired;
    // Raised on each tick in which no poster expired.
    engine::Signal<> LostAnimalsPostersUpdated;

    const std::vector<KelLostAnimal>& LostAnimals() const { return lostAnimals; }
    int ShowedLostAnimalPostersCount() const { return showedLostAnimalPostersCount; }
    // At least one poster exists.
    bool NotificationActive() const { return !lostAnimals.empty(); }
    // The poster with that id, or none.
    const KelLostAnimal* FindLostAnimal(int id) const;
    // Sets that poster's type and saves its entry; nothing when no poster has that id.
    void SetAnimalPosterType(int lostAnimalId, KelLostAnimal::PosterTypes posterType);
    // Removes that poster and its save entry; nothing when no poster has that id.
    void RemoveLostAnimalById(int id);
    // The saved posters and values, handed over once when the save has loaded.
    void OnDataLoaded(const std::vector<KelLostAnimal>& records, int postersCount, engine::DateTime nextAdPoster);
    // One tick: removes the posters whose time passed and raises one of the two events.
    void Tick();

protected:
    void update() override;
};
