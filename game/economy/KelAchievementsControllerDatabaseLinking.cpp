/*
 * Keeps each achievement's progress in the database under the achievement's id and hands it back
 * after loading. OnLinked has to run before either direction works, since it finds the controller
 * and gives it the pointer its saves go through. Ids and values travel as two parallel lists.
 */
#include "game/economy/KelAchievementsControllerDatabaseLinking.h"

#include <cstdint>

#include "game/core/KelGameManager.h"
#include "game/economy/KelAchievementsController.h"

KelAchievementsControllerDatabaseLinking::KelAchievementsControllerDatabaseLinking()
    : KelDatabaseLinking("Achievements", "") {}

void KelAchievementsControllerDatabaseLinking::OnLinked() {
    achievementsController = KelGameManager::instance ? KelGameManager::instance->googlePlayServicesController : nullptr;
    if (achievementsController) achievementsController->databaseLinking = this;
}

void KelAchievementsControllerDatabaseLinking::OnDataLoaded() {
    std::vector<std::string> ids;
    std::vector<int> progress;
    for (const std::string& entry : databaseController->GetTableEntries(tableID)) {
        // An entry without a stored progress value is left out, so its achievement keeps the
        // progress it has.
        if (!databaseController->ValueExists<std::int32_t>(tableID, entry, progressValueId)) continue;
        ids.push_back(entry);
        progress.push_back(databaseController->GetData<std::int32_t>(tableID, entry, progressValueId));
    }
    if (achievementsController) achievementsController->AssignValuesFromDatabase(ids, progress);
}

void KelAchievementsControllerDatabaseLinking::SaveValuesToDatabase(const std::vector<std::string>& ids,
                                                                    const std::vector<int>& progress) {
    // Saves are dropped until `dbInitLoaded` is set; progress made earlier stays in the
    // controller.
    if (!databaseController || !databaseController->dbInitLoaded) return;
    for (std::size_t i = 0; i < ids.size() && i < progress.size(); ++i)
        databaseController->SetData<std::int32_t>(tableID, ids[i], progressValueId, progress[i]);
    databaseController->SaveDatabase();
}
