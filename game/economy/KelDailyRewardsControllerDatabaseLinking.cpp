/*
 * Binds one entry of the progression table to the daily rewards controller: after a load its three
 * numbers go to SetUpFromLoadData, and SaveValuesToDatabase writes the same three keys back.
 */
#include "game/economy/KelDailyRewardsControllerDatabaseLinking.h"

#include "Initial_KEYS.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelDailyRewardsController.h"

namespace Keys = Initial_KEYS::ProgressionData::DailyRewardsController;

KelDailyRewardsControllerDatabaseLinking::KelDailyRewardsControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ProgressionData::TableName, Keys::EntryName) {}

void KelDailyRewardsControllerDatabaseLinking::OnLinked() {
    // Without a game manager this stays null, and OnDataLoaded then reads the values but hands
    // them to nobody.
    dailyRewardsController = KelGameManager::instance ? KelGameManager::instance->dailyRewardsController : nullptr;
}

void KelDailyRewardsControllerDatabaseLinking::OnDataLoaded() {
    auto& db = *databaseController;
    const int year = db.GetData<int>(tableID, objectID, Keys::_LastYear);
    const int day = db.GetData<int>(tableID, objectID, Keys::_LastDayOfYear);
    const int reward = db.GetData<int>(tableID, objectID, Keys::_LastClaimedReward);
    if (dailyRewardsController) dailyRewardsController->SetUpFromLoadData(year, day, reward);
}

void KelDailyRewardsControllerDatabaseLinking::SaveValuesToDatabase(int year, int day, int reward) {
    // With no database, or before dbInitLoaded is set, the call returns silently and the three
    // values are not kept for later.
    if (!databaseController || !databaseController->dbInitLoaded) return;
    databaseController->SetData(tableID, objectID, Keys::_LastYear, year);
    databaseController->SetData(tableID, objectID, Keys::_LastDayOfYear, day);
    databaseController->SetData(tableID, objectID, Keys::_LastClaimedReward, reward);
    databaseController->SaveDatabase();
}
