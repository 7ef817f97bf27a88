#include "game/animals/KelAnimalsDatabaseLinking.h"

#include <exception>

#include "Initial_KEYS.h"
#include "Runtime_KEYS.h"
#include "engine/log.h"
#include "game/animals/AnimalDataboxData.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"

KelAnimalsDatabaseLinking::KelAnimalsDatabaseLinking()
    : KelDatabaseLinking(Runtime_KEYS::Animals::TableName, ""),
      tableIDAnimalController(Initial_KEYS::ProgressionData::TableName),
      entryIDAnimalController(Initial_KEYS::ProgressionData::AnimalController::EntryName) {}

void KelAnimalsDatabaseLinking::OnLinked() {
    animalController = KelGameManager::instance ? KelGameManager::instance->animalController : nullptr;
}

void KelAnimalsDatabaseLinking::OnDataLoaded() {
    if (!databaseController || !animalController) return;
    for (const std::string& id : databaseController->GetTableEntries(tableID)) {
        // A broken entry costs only its own animal; the entry stays as it was.
        try {
            const AnimalDataboxData record = AnimalDataboxData::LoadOwnedAnimal(*databaseController, id);
            animalController->LoadAnimal(record);
        } catch (const std::exception& e) {
            engine::Log::error("Could not restore animal " + id + ": " + e.what());
        }
    }
    animalController->OnDataLoaded();
}

void KelAnimalsDatabaseLinking::SaveAnimal(KelAnimal* animal) {
    if (!databaseController || !animal) return;
    AnimalDataboxData::CreateOwnedAnimal(*animal).SaveOwnedAnimal(*databaseController);
}

void KelAnimalsDatabaseLinking::UpdateAnimalOwnedStats(KelAnimal* animal) {
    if (!databaseController || !animal) return;
    AnimalDataboxData::OwnedAnimalStats(animal->AnimalID, animal->CageId()).SaveOwnedAnimal(*databaseController);
    databaseController->SaveDatabase();
}

void KelAnimalsDatabaseLinking::SaveAnimalName(const std::string& entryID, const std::string& animalName) {
    KelLogger::Log("Saving name " + animalName + " of animal with id: " + entryID);
    if (!databaseController) return;
    databaseController->SetData<std::string>(tableID, entryID, nameValueId, animalName);
    databaseController->SaveDatabase();
}

void KelAnimalsDatabaseLinking::SaveAnimalHealth(KelAnimal* animal) {
    if (!databaseController || !animal) return;
    AnimalDataboxData::HealthAnimalStats(*animal).SaveOwnedAnimal(*databaseController, animal->AnimalID);
    databaseController->SaveDatabase();
}

void KelAnimalsDatabaseLinking::SaveAnimalFood(KelAnimal* animal) {
    if (!databaseController || !animal) return;
    AnimalDataboxData::FoodAnimalStats(*animal).SaveOwnedAnimal(*databaseController, animal->AnimalID);
    databaseController->SaveDatabase();
}

void KelAnimalsDatabaseLinking::SaveAnimalHygiene(KelAnimal* animal) {
    if (!databaseController || !animal) return;
    AnimalDataboxData::HygieneAnimalStats(*animal).SaveOwnedAnimal(*databaseController, animal->AnimalID);
    databaseController->SaveDatabase();
}

void KelAnimalsDatabaseLinking::SaveAnimalFun(KelAnimal* animal) {
    if (!databaseController || !animal) return;
    AnimalDataboxData::FunAnimalStats(*animal).SaveOwnedAnimal(*databaseController, animal->AnimalID);
    databaseController->SaveDatabase();
}

void KelAnimalsDatabaseLinking::RemoveAnimal(const std::string& entryID) {
    if (databaseController) databaseController->RemoveEntry(tableID, entryID);
}
