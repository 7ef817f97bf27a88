/*
 * Copies championship state between the animals and a save table with one entry per animal, keyed
 * by the animal's id. Loading walks over the entries and passes seven values from each to the
 * animal controller; saving writes the same seven back and requests one save. The slot number is
 * stored as text, so reading it back means parsing it. The static slot lookup reaches the database
 * through the game manager and needs no instance, while loading, saving and removal use the linked
 * database controller.
 */
#include "game/agility/pen/KelChampionshipAnimalsDatabaseLinking.h"

#include <charconv>
#include <cstdint>

#include "Initial_KEYS.h"
#include "engine/core/log.h"
#include "game/agility/pen/KelAgilityPenSlot.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelGameManager.h"

KelChampionshipAnimalsDatabaseLinking::KelChampionshipAnimalsDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ChampionshipAnimals::TableName, "") {}

void KelChampionshipAnimalsDatabaseLinking::OnLinked() {
    // Without a game manager this stays null, and OnDataLoaded then loads nothing.
    animalController = KelGameManager::instance ? KelGameManager::instance->animalController : nullptr;
}

void KelChampionshipAnimalsDatabaseLinking::OnDataLoaded() {
    if (!databaseController || !animalController) return;
    auto& db = *databaseController;
    for (const std::string& id : db.GetTableEntries(tableID)) {
        // The try stands inside the loop to confine a failure to one entry. The values are read as
        // arguments, before the call itself is made, so when one is missing the animal gets none
        // of them rather than a part.
        try {
            animalController->LoadChampionshipData(
                id, db.GetData<std::string>(tableID, id, AgilitPenSlotIdID), db.GetData<std::int32_t>(tableID, id, TrainingLevelID),
                db.GetData<bool>(tableID, id, FirstNutrimentCheckedID), db.GetData<bool>(tableID, id, FirstTrainingCheckedID),
                db.GetData<std::int32_t>(tableID, id, StartedChampionshipsCountID),
                db.GetData<std::int32_t>(tableID, id, CompletedChampionshipsCountID),
                db.GetData<std::int32_t>(tableID, id, WonChampionshipsCountID));
        } catch (const MissingSaveDataError& e) {
            // One damaged entry keeps its animal's agility state at the start; the others still load.
            engine::Log::warning("The agility state of animal " + id + " could not be read from the save: " + e.what());
        }
    }
}

void KelChampionshipAnimalsDatabaseLinking::SaveAnimalToDatabase(const std::string& animalID,
                                                                 const KelAnimalChampionshipController& component) {
    // Returning here leaves the table as it is: an entry written while the animal had a slot keeps
    // its earlier values.
    if (!databaseController || animalID.empty() || !component.AgilityPenSlot) return;
    auto& db = *databaseController;
    db.SetData<std::string>(tableID, animalID, AgilitPenSlotIdID, std::to_string(component.AgilityPenSlot->Id()));
    db.SetData<std::int32_t>(tableID, animalID, TrainingLevelID, component.TrainingLevel);
    db.SetData<bool>(tableID, animalID, FirstNutrimentCheckedID, component.FirstNutrimentChecked);
    db.SetData<bool>(tableID, animalID, FirstTrainingCheckedID, component.FirstTrainingChecked);
    db.SetData<std::int32_t>(tableID, animalID, StartedChampionshipsCountID, component.StartedChampionshipsCount);
    db.SetData<std::int32_t>(tableID, animalID, CompletedChampionshipsCountID, component.CompletedChampionshipsCount);
    db.SetData<std::int32_t>(tableID, animalID, WonChampionshipsCountID, component.WonChampionshipsCount);
    db.SaveDatabase();
}

bool KelChampionshipAnimalsDatabaseLinking::TryGetAnimalAgilityPenSlotId(const std::string& animalId,
                                                                         int& agilityPenSlotId) {
    agilityPenSlotId = -1;
    KelGameManager* gm = KelGameManager::instance.get();
    KelDatabaseController* db = gm ? gm->databaseController : nullptr;
    const char* table = Initial_KEYS::ChampionshipAnimals::TableName;
    // Existence is tested first because reading a missing value can throw, which OnDataLoaded
    // catches but this lookup does not.
    if (!db || !db->EntryExists(table, animalId) || !db->ValueExists<std::string>(table, animalId, AgilitPenSlotIdID))
        return false;
    const std::string text = db->GetData<std::string>(table, animalId, AgilitPenSlotIdID);
    int id = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, id);
    // Parsing stops at the first character that does not fit, hence the comparison with the end:
    // "7" gives 7, while "7b" is refused. Whether the pen has a slot of that number is not checked
    // here.
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end) return false;
    agilityPenSlotId = id;
    return true;
}

bool KelChampionshipAnimalsDatabaseLinking::Contains(const std::string& animalID) const {
    return databaseController && databaseController->EntryExists(tableID, animalID);
}

void KelChampionshipAnimalsDatabaseLinking::RemoveAnimal(const std::string& animalID) {
    // Contains also tests databaseController, so the pointer is known to be set when the entry is
    // removed.
    if (Contains(animalID)) databaseController->RemoveEntry(tableID, animalID);
}
