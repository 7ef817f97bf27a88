/*
 * Translates between the waiting queue and its database table, with four columns for a record.
 * When data is loaded, OnDataLoaded reads the entries in the order the table gives them and passes
 * the finished list to the controller's LoadQueue, which writes the table again through
 * StartSaving and SaveElement. Conditions are stored by name, so ConditionName and ParseCondition
 * must stay inverse to each other. OnLinked has to find the controller before loaded data can
 * reach it.
 */
#include "game/animals/KelWaitingAnimalsControllerDatabaseLinking.h"

#include <vector>

#include "Initial_KEYS.h"
#include "game/animals/KelWaitingAnimal.h"
#include "game/animals/KelWaitingAnimalController.h"
#include "game/core/KelGameManager.h"

KelWaitingAnimalsControllerDatabaseLinking::KelWaitingAnimalsControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::WaitingAnimals::TableName, "") {}

void KelWaitingAnimalsControllerDatabaseLinking::OnLinked() {
    // Stays null without a game manager, and OnDataLoaded then returns without reading.
    waitingAnimalController =
        KelGameManager::instance ? KelGameManager::instance->waitingAnimalController : nullptr;
}

const char* KelWaitingAnimalsControllerDatabaseLinking::ConditionName(AnimalStartingCondition condition) {
    switch (condition) {
        case AnimalStartingCondition::Green: return "Green";
        case AnimalStartingCondition::Orange: return "Orange";
        case AnimalStartingCondition::Purple: return "Purple";
    }
    // Reached only by a value outside the three cases, for example one cast from a number; it is
    // written as Green.
    return "Green";
}

std::optional<AnimalStartingCondition> KelWaitingAnimalsControllerDatabaseLinking::ParseCondition(
    const std::string& name) {
    // Compares with ConditionName itself, so reading and writing share one spelling. The match is
    // exact: "green" gives no value.
    for (auto c : {AnimalStartingCondition::Green, AnimalStartingCondition::Orange, AnimalStartingCondition::Purple})
        if (name == ConditionName(c)) return c;
    return std::nullopt;
}

void KelWaitingAnimalsControllerDatabaseLinking::StartSaving() {
    if (!databaseController) return;
    // From the last, so that no removal moves the entries after it.
    const std::vector<std::string> entries = databaseController->GetTableEntries(tableID);
    // The loop walks a copied list of names, so removing entries from the table does not disturb
    // the iteration.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) databaseController->RemoveEntry(tableID, *entry);
}

void KelWaitingAnimalsControllerDatabaseLinking::SaveElement(int queueId, const KelWaitingAnimal& waitingAnimal) {
    if (!databaseController) return;
    const std::string entry = std::to_string(queueId);
    databaseController->SetData<std::string>(tableID, entry, AnimalModelID, waitingAnimal.ModelName);
    databaseController->SetData<std::int32_t>(tableID, entry, AnimalTextureIndexID, waitingAnimal.TextureIndex);
    databaseController->SetData<std::int32_t>(tableID, entry, AnimalSpriteIndexID, waitingAnimal.IconSpriteIndex);
    databaseController->SetData<std::string>(tableID, entry, AnimalConditionID,
                                             ConditionName(waitingAnimal.AnimalCondition));
    databaseController->SaveDatabase();
}

void KelWaitingAnimalsControllerDatabaseLinking::OnDataLoaded() {
    if (!databaseController || !waitingAnimalController) return;
    // Collected first and handed over after the loop, because LoadQueue rewrites the same table
    // that is being read here.
    std::vector<KelWaitingAnimal> records;
    for (const std::string& entry : databaseController->GetTableEntries(tableID)) {
        KelWaitingAnimal record;
        record.ModelName = databaseController->GetData<std::string>(tableID, entry, AnimalModelID);
        record.TextureIndex = databaseController->GetData<std::int32_t>(tableID, entry, AnimalTextureIndexID);
        record.IconSpriteIndex = databaseController->GetData<std::int32_t>(tableID, entry, AnimalSpriteIndexID);
        const auto condition =
            ParseCondition(databaseController->GetData<std::string>(tableID, entry, AnimalConditionID));
        // A condition that is not one of the three names is not restored.
        if (!condition) continue;
        record.AnimalCondition = *condition;
        records.push_back(record);
    }
    waitingAnimalController->LoadQueue(records);
}
