#pragma once
#include <optional>
#include <string>

#include "game/animals/AnimalStartingCondition.h"
#include "game/core/KelDatabaseLinking.h"

struct KelWaitingAnimal;
class KelWaitingAnimalController;

// Carries the waiting-animal queue to the table "WaitingAnimals": one entry
// per place in the queue, "0" for the head.
class KelWaitingAnimalsControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* AnimalModelID = "AnimalModel";
    static constexpr const char* AnimalTextureIndexID = "AnimalTextureIndex";
    static constexpr const char* AnimalSpriteIndexID = "AnimalSpriteIndex";
    static constexpr const char* AnimalConditionID = "AdoptionCondition";

    KelWaitingAnimalController* waitingAnimalController = nullptr;

    KelWaitingAnimalsControllerDatabaseLinking();

    // Removes every entry of the table.
    void StartSaving();
    // Writes one record under its place and requests a save.
    void SaveElement(int queueId, const KelWaitingAnimal& waitingAnimal);

    static const char* ConditionName(AnimalStartingCondition condition);
    static std::optional<AnimalStartingCondition> ParseCondition(const std::string& name);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
