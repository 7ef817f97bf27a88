#pragma once
#include "game/core/KelDatabaseLinking.h"

class KelAdoptionHistoryController;
struct KelAdoptionHistoryElement;

// Writes each adoption as an entry of "AdoptionHistory" (named by its number)
// and reads them all back when the save has loaded.
class KelAdoptionHistoryControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* AdoptionDateID = "AdoptionDate";
    static constexpr const char* AnimalNameID = "AnimalName";
    static constexpr const char* AnimalModelID = "AnimalModel";
    static constexpr const char* AnimalTextureIndexID = "AnimalTextureIndex";
    static constexpr const char* AdoptionCandidateIndexID = "AdoptionCandidateIndex";

    KelAdoptionHistoryController* adoptionHistoryController = nullptr;

    KelAdoptionHistoryControllerDatabaseLinking();
    void SaveElement(const KelAdoptionHistoryElement& element);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
