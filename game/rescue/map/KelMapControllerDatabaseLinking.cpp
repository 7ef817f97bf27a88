/*
 * Moves the map slots between the database and the map controller on the same game object. Loading
 * starts in OnDataLoaded, which clears the controller's slots, hands it each slot's texts and
 * coordinates, and then rebuilds the saved animals through the animal factory. Saving runs the
 * other way: the controller reaches this component through its databaseLink pointer and passes in
 * values ready to store. The save methods silently do nothing until the database reports that it
 * has loaded.
 */
#include "game/rescue/map/KelMapControllerDatabaseLinking.h"

#include "Runtime_KEYS.h"
#include "game/animals/AnimalDataboxData.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/map/KelMapController.h"

namespace {
// The slot number comes first, so slot 2 with "Quality" is stored as "2Quality". The exact
// spelling of a suffix is part of the key; changing one makes values saved earlier read as absent.
std::string Name(int slot, const char* suffix) { return std::to_string(slot) + suffix; }

// "Cat;Dog" gives two items, an empty text gives none, and a trailing separator adds an empty last
// item: "Cat;" gives "Cat" and "".
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const std::size_t end = text.find(';', start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}
}  // namespace

KelMapControllerDatabaseLinking::KelMapControllerDatabaseLinking()
    : KelDatabaseLinking(Runtime_KEYS::ProgressionData::TableName, Runtime_KEYS::ProgressionData::MapController::EntryName) {}

// Links both ways. Without a controller on this game object mapController stays null, and
// OnDataLoaded then returns at once.
void KelMapControllerDatabaseLinking::OnLinked() {
    mapController = gameObject().getComponent<KelMapController>();
    if (mapController) mapController->databaseLink = this;
}

std::string KelMapControllerDatabaseLinking::ReadText(int slot, const char* suffix) {
    const std::string name = Name(slot, suffix);
    if (!databaseController->ValueExists<std::string>(tableID, objectID, name)) return {};
    return databaseController->GetData<std::string>(tableID, objectID, name);
}

// An absent coordinate reads as 0, which the caller cannot tell from a stored 0.
float KelMapControllerDatabaseLinking::ReadFloat(int slot, const char* suffix) {
    const std::string name = Name(slot, suffix);
    if (!databaseController->ValueExists<float>(tableID, objectID, name)) return 0.f;
    return databaseController->GetData<float>(tableID, objectID, name);
}

// The reset must come first, since the loop fills the fresh slots, and the save check last, once
// all four slots have their final content.
void KelMapControllerDatabaseLinking::OnDataLoaded() {
    if (!mapController) return;
    KelMapController& map = *mapController;
    map.ResetLocations();
    KelAnimalFactory* factory = KelGameManager::instance ? KelGameManager::instance->animalFactory : nullptr;
    for (int i = 0; i < 4; ++i) {
        const bool keep = map.LoadLocationFromDatabase(i, ReadText(i, slotAvailableAtID), ReadText(i, slotAvailableUnitlID),
                                                       ReadText(i, slotQualityID), Split(ReadText(i, slotSpeciesID)),
                                                       ReadFloat(i, slotXCoordID), ReadFloat(i, slotYCoordID));
        // Saved animals are skipped when they do not belong to the location now held, when there
        // is no factory to build them, or when the slot has no location.
        if (!keep || !factory || !map.locationSlots[i].location) continue;
        KelMapLocation& location = *map.locationSlots[i].location;
        for (int j = 0; j < 3; ++j) {
            AnimalDataboxData record;
            try {
                // A record that cannot be read costs only this animal here; the completeness check
                // below then decides about the whole set.
                record = AnimalDataboxData::LoadMapAnimal(*databaseController, i, j);
            } catch (const std::exception&) {
                continue;
            }
            if (record.BaseStats.Model.empty()) continue;
            if (KelAnimal* animal = factory->CreateAnimalOutsideOfShelterBasedOnLoadData(record))
                location.SetLocalAnimalSlot(j, MakeMapAnimalHandle(animal), record.MapStats.Chance);
        }
        // A location keeps all three saved animals or makes its own.
        for (const AnimalSlot& slot : location.localAnimalSlots)
            if (!slot.animal) {
                // If animals 0 and 1 load but 2 fails, slot 2 holds a null animal and all three
                // are dropped. Clearing the list while looping over it is valid only because the
                // break follows directly.
                location.localAnimalSlots.clear();
                break;
            }
    }
    map.CheckIfSaveNecessary();
}

// The lists run in parallel: availableAt sets the number of slots, and each other list needs at
// least as many entries. The species text is read back by Split, so its names must be joined with
// ';'.
void KelMapControllerDatabaseLinking::SaveValuesToDatabase(const std::vector<std::string>& availableAt,
                                                           const std::vector<std::string>& availableUntil,
                                                           const std::vector<std::string>& quality,
                                                           const std::vector<std::string>& species,
                                                           const std::vector<float>& x, const std::vector<float>& y) {
    if (!databaseController || !databaseController->dbInitLoaded) return;
    auto& db = *databaseController;
    for (std::size_t i = 0; i < availableAt.size(); ++i) {
        const int slot = static_cast<int>(i);
        db.SetData(tableID, objectID, Name(slot, slotAvailableAtID), availableAt[i]);
        db.SetData(tableID, objectID, Name(slot, slotAvailableUnitlID), availableUntil[i]);
        db.SetData(tableID, objectID, Name(slot, slotQualityID), quality[i]);
        db.SetData(tableID, objectID, Name(slot, slotSpeciesID), species[i]);
        db.SetData(tableID, objectID, Name(slot, slotXCoordID), x[i]);
        db.SetData(tableID, objectID, Name(slot, slotYCoordID), y[i]);
    }
    db.SaveDatabase();
}

void KelMapControllerDatabaseLinking::SaveAnimal(const AnimalDataboxData& record) {
    if (databaseController && databaseController->dbInitLoaded) record.SaveMapAnimal(*databaseController);
}

// Writes the single chance value of one animal, so a bought chance needs no full record.
void KelMapControllerDatabaseLinking::SaveAnimalChance(int slot, int animal, int chance) {
    if (databaseController && databaseController->dbInitLoaded)
        AnimalDataboxData::SetMapValue(*databaseController, slot, animal, AnimalDataboxData::chanceId, chance);
}

// The deadline comes before the cooldown end here, the reverse of SaveValuesToDatabase. Both are
// strings, so swapped arguments would still compile.
void KelMapControllerDatabaseLinking::SaveSlotAvailableUntilTime(int slot, const std::string& availableUntil,
                                                                 const std::string& availableAt) {
    if (!databaseController || !databaseController->dbInitLoaded) return;
    databaseController->SetData(tableID, objectID, Name(slot, slotAvailableAtID), availableAt);
    databaseController->SetData(tableID, objectID, Name(slot, slotAvailableUnitlID), availableUntil);
}
