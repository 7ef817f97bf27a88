#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/KelDatabaseLinking.h"

class KelAdoptionController;

// Keeps the three adopter slots and the pool in "ProgressionData"/"AdoptionController".
class KelAdoptionControllerDatabaseLinking : public KelDatabaseLinking {
public:
    std::string slotAvailableAtID;
    std::string slotCandidateID;
    std::string freeCandidatesID;
    KelAdoptionController* adoptionController = nullptr;

    KelAdoptionControllerDatabaseLinking();
    // Writes the three lists and requests a save.
    void SaveValuesToDatabase(const std::vector<std::string>& slotsAvailableAt,
                              const std::vector<std::int32_t>& slotsCandidates,
                              const std::vector<std::int32_t>& freeCandidates);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
