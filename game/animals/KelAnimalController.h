#pragma once
#include "engine/object.h"

class KelAnimalsDatabaseLinking;

// Roster of the shelter animals.
class KelAnimalController : public engine::Component {
public:
    // Forgets every animal of the roster (progress reset).
    void ResetAnimals() { ++resetCount; }
    void ReturnAllAnimalsToCages() { ++returnedToCages; }
    bool AnyAnimalHasWarningStatus() const { return anyWarning; }
    int resetCount = 0;
    int returnedToCages = 0;
    bool anyWarning = false;

    // The animals save adapter beside the roster (set in the scene).
    KelAnimalsDatabaseLinking* databaseLinking = nullptr;
    KelAnimalsDatabaseLinking* DatabaseLinking() const { return databaseLinking; }
};
