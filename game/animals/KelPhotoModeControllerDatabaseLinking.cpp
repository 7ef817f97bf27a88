/*
 * Moves the list of saved photos between memory and one database table. Saving rewrites the table
 * from the list, and loading rebuilds the list from the table and hands it to the photo-mode
 * controller. Both directions ask that controller whether a photo's file still exists, so OnLinked
 * has to find it first. A photo without its file is left out when saving, and its entry is removed
 * when loading.
 */
#include "game/animals/KelPhotoModeControllerDatabaseLinking.h"

#include <cstdio>
#include <set>

#include "Initial_KEYS.h"
#include "engine/core/log.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/animals/SavedDates.h"
#include "game/animals/SpeciesNames.h"
#include "game/core/KelGameManager.h"

KelPhotoModeControllerDatabaseLinking::KelPhotoModeControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::SavedPhotos::TableName, "") {}

void KelPhotoModeControllerDatabaseLinking::OnLinked() {
    photoModeController = KelGameManager::instance ? KelGameManager::instance->photoModeController : nullptr;
}

// Every part is zero-padded: 5 March 2024 at 9:07:02 gives "Photo_05.03.2024_09:07:02", which is
// 25 characters and fits the buffer.
std::string KelPhotoModeControllerDatabaseLinking::EntryName(const KelPhotoData& photo) {
    const engine::DateTime& t = photo.DateTime;
    char text[48];
    std::snprintf(text, sizeof text, "Photo_%02d.%02d.%04d_%02d:%02d:%02d", t.day(), t.month(), t.year(), t.hour(),
                  t.minute(), t.second());
    return text;
}

void KelPhotoModeControllerDatabaseLinking::SaveValuesToDatabase(const std::vector<KelPhotoData>& list) {
    if (!databaseController) return;
    // Emptying the table first is what removes the entries of photos that are no longer in the
    // list.
    databaseController->ClearTable(tableID);
    std::set<std::string> used;
    for (const KelPhotoData& photo : list) {
        if (!photoModeController || !photoModeController->FileExists(photo.Path)) continue;
        // Photos of the same second get their own entries.
        std::string entry = EntryName(photo);
        // Each try starts again from the plain name, so suffixes do not pile up: three photos of
        // one second become the name itself, then "_2" and "_3".
        for (int n = 2; used.count(entry); ++n) entry = EntryName(photo) + "_" + std::to_string(n);
        used.insert(entry);
        databaseController->SetData<std::string>(tableID, entry, PathID, photo.Path);
        databaseController->SetData<std::string>(tableID, entry, DateID, saveddates::FormatDateTime(photo.DateTime));
        databaseController->SetData<std::string>(tableID, entry, AnimalNameID, photo.AnimalName);
        databaseController->SetData<std::string>(tableID, entry, AnimalSpeciesID, SpeciesName(photo.AnimalSpecies));
    }
    databaseController->SaveDatabase();
}

void KelPhotoModeControllerDatabaseLinking::OnDataLoaded() {
    if (!databaseController || !photoModeController) return;
    std::vector<KelPhotoData> list;
    bool dropped = false;
    for (const std::string& entry : databaseController->GetTableEntries(tableID)) {
        KelPhotoData photo;
        // Fields are filled in the order they are read. When one is missing, those before it are
        // kept and the rest stay at their defaults, so an entry with a path but no date can still
        // be listed.
        try {
            photo.Path = databaseController->GetData<std::string>(tableID, entry, PathID);
            const auto date = saveddates::ParseDateTime(databaseController->GetData<std::string>(tableID, entry, DateID));
            photo.AnimalName = databaseController->GetData<std::string>(tableID, entry, AnimalNameID);
            const auto species =
                SpeciesFromName(databaseController->GetData<std::string>(tableID, entry, AnimalSpeciesID));
            if (!date || !species) engine::Log::warning("Photo entry '" + entry + "' has an unreadable date or species");
            // An unreadable date or species costs the photo only that detail: it gets a default
            // date or the species Other and stays in the list.
            photo.DateTime = date.value_or(engine::DateTime());
            photo.AnimalSpecies = species.value_or(Species::Other);
        } catch (const MissingSaveDataError& e) {
            engine::Log::warning(std::string("Photo entry '") + entry + "' is incomplete: " + e.what());
        }
        if (photoModeController->FileExists(photo.Path)) {
            list.push_back(photo);
        } else {
            databaseController->RemoveEntry(tableID, entry);
            dropped = true;
        }
    }
    // Loading writes the database only when an entry was removed.
    if (dropped) databaseController->SaveDatabase();
    photoModeController->LoadData(std::move(list));
}
