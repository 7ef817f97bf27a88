/*
 * Carries the adopter slots and the pool between the save database and the adoption controller.
 * OnLinked looks the controller up, OnDataLoaded reads three lists from one table entry and hands
 * them over in a single call, and SaveValuesToDatabase writes the same three keys back. Loading
 * needs both the database and the controller, so the link must be made before the data arrives;
 * saving needs only the database.
 */
#include "game/animals/KelAdoptionControllerDatabaseLinking.h"

#include "Initial_KEYS.h"
#include "engine/core/log.h"
#include "game/animals/KelAdoptionController.h"
#include "game/core/KelGameManager.h"

namespace keys = Initial_KEYS::ProgressionData::AdoptionController;

KelAdoptionControllerDatabaseLinking::KelAdoptionControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ProgressionData::TableName, keys::EntryName),
      slotAvailableAtID(keys::_SlotAvailableAt),
      slotCandidateID(keys::_SlotCandidate),
      freeCandidatesID(keys::_FreeCandidates) {}

void KelAdoptionControllerDatabaseLinking::OnLinked() {
    adoptionController = KelGameManager::instance ? KelGameManager::instance->adoptionController : nullptr;
}

void KelAdoptionControllerDatabaseLinking::OnDataLoaded() {
    if (!databaseController || !adoptionController) return;
    // Each list on its own: a missing one leaves its part of the slots at the defaults.
    const auto read = [this](const std::string& name, auto fallback) {
        // Only MissingSaveDataError turns into the empty fallback. Another exception leaves
        // OnDataLoaded before the controller is touched, because all three reads come ahead of the
        // one assignment.
        try {
            return databaseController->GetData<decltype(fallback)>(tableID, objectID, name);
        } catch (const MissingSaveDataError& e) {
            engine::Log::warning(e.what());
            return fallback;
        }
    };
    const auto times = read(slotAvailableAtID, std::vector<std::string>{});
    const auto chosen = read(slotCandidateID, std::vector<std::int32_t>{});
    const auto pool = read(freeCandidatesID, std::vector<std::int32_t>{});
    adoptionController->AssignValuesFromDatabase(times, chosen, pool);
}

void KelAdoptionControllerDatabaseLinking::SaveValuesToDatabase(const std::vector<std::string>& slotsAvailableAt,
                                                                const std::vector<std::int32_t>& slotsCandidates,
                                                                const std::vector<std::int32_t>& freeCandidates) {
    if (!databaseController) return;
    databaseController->SetData(tableID, objectID, slotAvailableAtID, slotsAvailableAt);
    databaseController->SetData(tableID, objectID, slotCandidateID, slotsCandidates);
    databaseController->SetData(tableID, objectID, freeCandidatesID, freeCandidates);
    // Requested once, after all three lists are set, so that slots, adopters and pool are saved as
    // one matching state.
    databaseController->SaveDatabase();
}
