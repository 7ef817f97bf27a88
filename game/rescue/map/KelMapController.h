#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/rescue/map/KelMapControllerSettings.h"
#include "game/rescue/map/KelMapLocation.h"

class KelAnimal;
class KelMapControllerDatabaseLinking;

/// The four location slots of the rescue map and their rules: expiry, cooldown, refill,
/// temporary locations and the rescue of a drawn animal.
class KelMapController : public engine::Component {
public:
    /// One map slot.
    struct LocationSlot {
        /// The location shown, none while cooling.
        std::shared_ptr<KelMapLocation> location;
        /// End of the cooldown in ticks; 0 when never set.
        std::int64_t availableAt = 0;
        /// The slot is open.
        bool available = false;
    };

    KelMapControllerDatabaseLinking* databaseLink = nullptr;
    std::array<LocationSlot, 4> locationSlots;
    KelMapControllerSettings Settings;
    /// Raised with the animal whose chance was bought.
    engine::Signal<KelAnimal*> onChanceIncreased;
    /// Raised when a redraw was bought.
    engine::Signal<KelAnimal*> onDrawAgain;
    /// Something changed that the next save point must write.
    bool markedForSaving = false;

    /// The slot's location when open (expiring, refilling and saving as needed); false while cooling.
    bool TryGetMapLocation(int index, std::shared_ptr<KelMapLocation>& location);
    /// Ticks left of the slot's cooldown, never below 0.
    std::int64_t SlotRemaingCooldownTime(int index) const;
    /// Empties the first slot holding this location, cooling from now; nothing for a temporary one.
    void MakeSlotUnavailable(const KelMapLocation* location);
    void MakeSlotUnavailable(int index, bool inRelationToNow, bool useTutorialCheck);
    /// Before the main tutorial is done, extends the slot's deadline instead of expiring it.
    bool TutorialCheck(int index);
    /// A location of those species that never expires and belongs to no slot.
    std::shared_ptr<KelMapLocation> GenerateTemporaryLocation(const std::vector<Species>& species);
    /// The three-dog location of the agility tutorial.
    std::shared_ptr<KelMapLocation> GetLocationForAgilityTutorial();
    /// Raises onChanceIncreased and writes the chances.
    void OnChanceIncreased(KelAnimal* animal);
    /// Raises onDrawAgain (without an animal).
    void OnDrawAgain();
    /// Joins onChanceIncreased until the connection ends.
    engine::Connection RegisterAdoptionCompletedEvent(std::function<void(KelAnimal*)> action);
    /// Joins onDrawAgain until the connection ends.
    engine::Connection RegisterOnDrawAgain(std::function<void()> action);
    /// Four empty slots.
    void ResetLocations();
    /// Developer aid: a Purple location of one model in slot index, saved at once.
    void SetSlotManualy(int index, bool available, std::int64_t timeAvailable, const std::string& animalModelKey);
    /// Admits the location's drawn animal into a free cage, empties its slot, counts the mission and,
    /// during the agility tutorial, records it as the tutorial's animal.
    /// None (and nothing changed) when no cage is free or the animal cannot be admitted.
    KelAnimal* TakeDrawnAnimalToShelter(KelMapLocation& location);
    /// The main tutorial chain is complete (false without a tutorial controller).
    static bool MainTutorialCompleted();
    /// The agility tutorial chain is being played.
    static bool AgilityTutorialActive();
    void DebugLocations() const;

    // ---- rules, open for tests ----
    std::shared_ptr<KelMapLocation> GetRandomLocation(int index);
    static AnimalStartingCondition GetRandomCondition();
    static std::pair<float, float> GetRandomLocationCoordinates(int index);
    /// Uniform in [min, max) from the shared generator; std::out_of_range when min >= max.
    static std::int64_t LongRandom(std::int64_t min, std::int64_t max);
    std::vector<Species> GetRandomLocationSpecies();
    std::vector<Species> GetSpeciesForLocationPlayerLevelStrategy(int playerLevel, int playerCarLevel);
    static std::vector<Species> GetSpeciesForLocationDefaultStrategy();
    /// 1 to 3 distinct species of the pool, first one uniform; empty for an empty pool.
    std::vector<Species> GetRandomSpecies(std::vector<Species> pool);

    // ---- persistence ----
    void SaveData();
    void SaveChances();
    void SaveSlotUnavailableStatus(int index);
    /// Applies one slot's saved texts; true when its saved animals belong to the location it now holds.
    bool LoadLocationFromDatabase(int index, const std::string& availableAt, const std::string& availableUntil,
                                  const std::string& quality, const std::vector<std::string>& species, float x,
                                  float y);
    void SetSlotCooldownTimeFromDatabase(int index, const std::string& availableAt);
    void CheckIfSaveNecessary();
    /// Takes in the open locations' animal portraits rendered ahead that have arrived, then starts rendering
    /// ahead the first one that waits for a render, unless one is on its way; false when nothing is rendered.
    /// The shelter asks for it while it idles, so that a location opens with its portraits ready.
    bool RenderOneWaitingPortrait();

protected:
    void awake() override;
    void start() override;

private:
    static std::int64_t Now();
    bool SpeciesHasModel(Species species) const;
};
