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

namespace {

// The 25 values of an entry with their kinds.
template <class T>
bool Held(const KelDatabaseController& db, const std::string& table, const std::string& entry, const char* name) {
    return (db.runtimeData && db.runtimeData->peek<T>(table, entry, name)) ||
           (db.initialData && db.initialData->peek<T>(table, entry, name));
}

// Whether every value of the entry can be read; looks without leaving defaults behind.
std::string FirstMissingValue(const KelDatabaseController& db, const std::string& table, const std::string& id) {
    using A = AnimalDataboxData;
    for (const char* name : {A::cageIdIndexId, A::textureIndexId, A::healthValueId, A::woundLevelValueId,
                             A::woundLocationValueId, A::foodValueId, A::hygieneValueId, A::washDirtLevelValueId,
                             A::cleanDirtLevelValueId, A::funValueId})
        if (!Held<std::int32_t>(db, table, id, name)) return name;
    for (const char* name : {A::nameValueId, A::modelNameId})
        if (!Held<std::string>(db, table, id, name)) return name;
    for (const char* name : {A::activeExamineValueId, A::activeMedicineValueId, A::activeBandageValueId,
                             A::hasBandageValueId, A::activeFoodValueId, A::activeWaterValueId, A::activeSnackValueId,
                             A::activeCleanValueId, A::activeWashValueId, A::activeWalkValueId, A::activePetValueId,
                             A::activeBallValueId})
        if (!Held<bool>(db, table, id, name)) return name;
    if (!Held<float>(db, table, id, A::woundAngleValueId)) return A::woundAngleValueId;
    return {};
}

}  // namespace

void KelAnimalsDatabaseLinking::OnDataLoaded() {
    if (!databaseController || !animalController) return;
    for (const std::string& id : databaseController->GetTableEntries(tableID)) {
        // A broken entry costs only its own animal; the entry stays as it was.
        if (const std::string missing = FirstMissingValue(*databaseController, tableID, id); !missing.empty()) {
            engine::Log::error("Could not restore animal " + id + ": no value " + missing);
            continue;
        }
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
