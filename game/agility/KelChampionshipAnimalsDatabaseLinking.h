#pragma once
#include <string>

// Save adapter of the championship animals. Stand-in: the agility feature fills it in.
class KelChampionshipAnimalsDatabaseLinking {
public:
    // The agility-pen slot id saved for the animal; false and -1 when none is saved.
    static bool TryGetAnimalAgilityPenSlotId(const std::string& animalId, int& agilityPenSlotId) {
        (void)animalId;
        agilityPenSlotId = -1;
        return false;
    }
};
