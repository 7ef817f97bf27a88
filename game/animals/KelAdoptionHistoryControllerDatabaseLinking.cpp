/*
 * Stores each adoption as its own table entry named by the adoption number, and rebuilds the
 * history from those entries after a load. OnLinked finds the history controller, which
 * OnDataLoaded then resets and fills entry by entry. One damaged entry is skipped without stopping
 * the rest, yet its number stays taken. Saving writes the five fields of one element and then
 * requests a save.
 */
#include "game/animals/KelAdoptionHistoryControllerDatabaseLinking.h"

#include "Initial_KEYS.h"
#include "engine/core/log.h"
#include "game/animals/KelAdoptionHistoryController.h"
#include "game/core/KelGameManager.h"

KelAdoptionHistoryControllerDatabaseLinking::KelAdoptionHistoryControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::AdoptionHistory::TableName, "") {}

void KelAdoptionHistoryControllerDatabaseLinking::OnLinked() {
    adoptionHistoryController =
        KelGameManager::instance ? KelGameManager::instance->adoptionHistoryController : nullptr;
}

void KelAdoptionHistoryControllerDatabaseLinking::OnDataLoaded() {
    if (!databaseController || !adoptionHistoryController) return;
    const auto entries = databaseController->GetTableEntries(tableID);
    // Has to come before the loop, since it also sets the highest number back to -1 and would wipe
    // out the reservations made below.
    adoptionHistoryController->ResetElements();
    for (const std::string& entry : entries) {
        // Done outside the try, so an entry that lacks a field still blocks its number and a later
        // adoption cannot overwrite it.
        adoptionHistoryController->ReserveAdoptionNumber(entry);
        try {
            // All five fields are read before the element is built, so a missing one jumps to the
            // catch with nothing added to the history.
            const auto date = databaseController->GetData<std::string>(tableID, entry, AdoptionDateID);
            const auto name = databaseController->GetData<std::string>(tableID, entry, AnimalNameID);
            const auto model = databaseController->GetData<std::string>(tableID, entry, AnimalModelID);
            const auto texture = databaseController->GetData<std::int32_t>(tableID, entry, AnimalTextureIndexID);
            const auto candidate = databaseController->GetData<std::int32_t>(tableID, entry, AdoptionCandidateIndexID);
            adoptionHistoryController->LoadHistoryElement(entry, date, name, model, texture, candidate);
        } catch (const MissingSaveDataError& e) {
            engine::Log::warning(std::string("Adoption history entry '") + entry + "' is incomplete: " + e.what());
        }
    }
}

void KelAdoptionHistoryControllerDatabaseLinking::SaveElement(const KelAdoptionHistoryElement& element) {
    if (!databaseController) return;
    // The number is the entry name: adoption 7 is written under "7", which loading parses back
    // into 7. Saving the same element again writes to the same entry.
    const std::string entry = std::to_string(element.AdoptionNumber);
    databaseController->SetData<std::string>(tableID, entry, AdoptionDateID,
                                             KelAdoptionHistoryController::FormatDate(element.Date));
    databaseController->SetData<std::string>(tableID, entry, AnimalNameID, element.AnimalName);
    databaseController->SetData<std::string>(tableID, entry, AnimalModelID, element.AnimalModel);
    databaseController->SetData<std::int32_t>(tableID, entry, AnimalTextureIndexID, element.AnimalTextureIndex);
    // -1 stands for no adopter, since the field must exist for the entry to load.
    databaseController->SetData<std::int32_t>(tableID, entry, AdoptionCandidateIndexID,
                                              element.Candidate ? element.Candidate->Index() : -1);
    databaseController->SaveDatabase();
}
