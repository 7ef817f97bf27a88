/*
 * Moves the worn item ids between the save table and the animal controller. After the save has
 * loaded, each table entry is read and passed to LoadOutfits under its animal id; in the other
 * direction SaveValuesToDatabase writes the four slots and requests a save. OnLinked has to find
 * the controller first, as the restore does nothing without it.
 */
#include "game/animals/KelOutfitsDatabaseLinking.h"

#include "Initial_KEYS.h"
#include "engine/core/log.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelGameManager.h"

KelOutfitsDatabaseLinking::KelOutfitsDatabaseLinking() : KelDatabaseLinking(Initial_KEYS::Outfits::TableName, "") {}

void KelOutfitsDatabaseLinking::OnLinked() {
    // Stays null when there is no game manager, and OnDataLoaded then leaves the saved outfits
    // unapplied.
    animalController = KelGameManager::instance ? KelGameManager::instance->animalController : nullptr;
}

void KelOutfitsDatabaseLinking::OnDataLoaded() {
    if (!databaseController || !animalController) return;
    for (const std::string& entry : databaseController->GetTableEntries(tableID)) {
        std::string hat, glasses, shoes, costume;
        if (!TryGetOutfitData(entry, hat, glasses, shoes, costume)) continue;
        animalController->LoadOutfits(entry, hat, glasses, shoes, costume);
    }
}

void KelOutfitsDatabaseLinking::SaveValuesToDatabase(const std::string& animalID, const std::string& hat,
                                                     const std::string& glasses, const std::string& shoes,
                                                     const std::string& costume) {
    if (!databaseController) return;
    // All four slots are written each time, so taking off a hat stores "" over the old id. One
    // save request after the last write covers them together.
    databaseController->SetData<std::string>(tableID, animalID, HatDatabaseKey, hat);
    databaseController->SetData<std::string>(tableID, animalID, GlassesDatabaseKey, glasses);
    databaseController->SetData<std::string>(tableID, animalID, ShoesDatabaseKey, shoes);
    databaseController->SetData<std::string>(tableID, animalID, CostumeDatabaseKey, costume);
    databaseController->SaveDatabase();
}

bool KelOutfitsDatabaseLinking::Contains(const std::string& entryID) const {
    return databaseController && databaseController->EntryExists(tableID, entryID);
}

void KelOutfitsDatabaseLinking::RemoveAnimal(const std::string& entryID) {
    // Contains also checks the database controller for null, so the call behind it needs no check
    // of its own.
    if (Contains(entryID)) databaseController->RemoveEntry(tableID, entryID);
}

bool KelOutfitsDatabaseLinking::TryGetOutfitData(const std::string& animalId, std::string& hat, std::string& glasses,
                                                 std::string& shoes, std::string& costume) {
    // Cleared before any return, so strings the caller reuses cannot carry over another animal's
    // items. An entry holding only "HatSlot" gives that hat and three empty values, and still
    // returns true.
    hat.clear(), glasses.clear(), shoes.clear(), costume.clear();
    if (!databaseController || !databaseController->runtimeData ||
        !databaseController->runtimeData->hasEntry(tableID, animalId))
        return false;
    // A value missing from the entry reads as an empty slot.
    const auto read = [&](const char* name, std::string& out) {
        if (const auto* v = databaseController->runtimeData->peek<std::string>(tableID, animalId, name)) out = *v;
    };
    read(HatDatabaseKey, hat);
    read(GlassesDatabaseKey, glasses);
    read(ShoesDatabaseKey, shoes);
    read(CostumeDatabaseKey, costume);
    return true;
}
