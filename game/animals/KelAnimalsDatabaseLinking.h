#pragma once
#include <string>
#include <vector>

#include "game/core/KelDatabaseLinking.h"
#include "game/core/Species.h"

struct AnimalDataboxData;

class KelAnimal;
class KelAnimalController;

// Carries the shelter animals between the roster and the save table "Animals":
// one entry per animal id. Restores every saved animal once the save has loaded
// and writes each change of an animal at once.
class KelAnimalsDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* nameValueId = "Name";
    // Named for the roster's timers, which are not saved.
    static constexpr const char* HealthDecreaseTimeID = "HealthDecreaseTimer";
    static constexpr const char* FoodDecreaseTimeID = "FoodDecreaseTimer";
    static constexpr const char* HygieneDecreaseTimeID = "HygieneDecreaseTimer";
    static constexpr const char* FunDecreaseTimeID = "FunDecreaseTimer";
    std::string tableIDAnimalController;
    std::string entryIDAnimalController;

    KelAnimalController* animalController = nullptr;

    KelAnimalsDatabaseLinking();

    // Writes the whole entry (25 values); no save is requested.
    void SaveAnimal(KelAnimal* animal);
    // Writes "CageId" and requests a save.
    void UpdateAnimalOwnedStats(KelAnimal* animal);
    void SaveAnimalName(const std::string& entryID, const std::string& animalName);
    // Write one stat's group and request a save.
    void SaveAnimalHealth(KelAnimal* animal);
    void SaveAnimalFood(KelAnimal* animal);
    void SaveAnimalHygiene(KelAnimal* animal);
    void SaveAnimalFun(KelAnimal* animal);
    // Deletes the entry; no save is requested.
    void RemoveAnimal(const std::string& entryID);

protected:
    void OnLinked() override;
    // Restores every entry in table order into a consistent shelter, then completes the roster's load.
    void OnDataLoaded() override;

private:
    // Where a saved animal goes when the save is restored.
    struct Placement {
        const AnimalDataboxData* record = nullptr;
        enum class Kind {
            InRoster,    // already in the roster: its values are applied to it
            Cage,        // rebuilt in the cage `cageId`
            AgilityPen,  // rebuilt in its agility-pen slot
            Waiting,     // no free cage: it joins the waiting queue
            Unusable,    // its model cannot be built: the entry stays as it is
        } kind = Kind::Unusable;
        int cageId = -1;
        int texture = 0;
        ::Species species = ::Species::Unknown;
    };
    // An animal keeps its saved cage when that cage is built and not yet taken; the others take a
    // free cage (species first) in table order, and those left without one wait in the queue.
    std::vector<Placement> PlanPlacements(const std::vector<AnimalDataboxData>& records) const;
    // Turns the entries into waiting animals of the same models and coats, in their order; the
    // queue is written once for them all.
    void MoveToWaitingQueue(const std::vector<const Placement*>& placements);
};
