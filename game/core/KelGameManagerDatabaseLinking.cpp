/*
 * Moves the game manager's progress values between KelGameManager and the save table named in the
 * constructor. OnLinked finds the manager, OnDataLoaded reads the stored values and hands them
 * over in one call, and SaveValuesToDatabase takes a snapshot, writes it back and requests the
 * save. Counts and balances are stored as int32 through DatabaseEncoding, so each value must be
 * decoded on load with the counterpart of the encoding used on save.
 */
#include "game/core/KelGameManagerDatabaseLinking.h"

#include <cstdint>
#include <vector>

#include "Runtime_KEYS.h"
#include "game/core/DatabaseEncoding.h"
#include "game/core/KelGameManager.h"

KelGameManagerDatabaseLinking::KelGameManagerDatabaseLinking()
    : KelDatabaseLinking(Runtime_KEYS::ProgressionData::TableName,
                         Runtime_KEYS::ProgressionData::GameManager::EntryName) {}

void KelGameManagerDatabaseLinking::OnLinked() { manager = getComponent<KelGameManager>(); }

void KelGameManagerDatabaseLinking::OnDataLoaded() {
    auto& db = *databaseController;
    const auto level = DatabaseEncoding::ToUnsigned(db.GetData<std::int32_t>(tableID, objectID, levelID));
    const auto completed = DatabaseEncoding::ToUnsigned(db.GetData<std::int32_t>(tableID, objectID, completedMissionsID));
    const auto list = db.GetData<std::vector<std::int32_t>>(tableID, objectID, missionsToCompleteID);
    const std::vector<int> missions(list.begin(), list.end());
    const auto money = DatabaseEncoding::ToUnsigned(db.GetData<std::int32_t>(tableID, objectID, moneyID));
    const auto coins = DatabaseEncoding::ToUnsigned(db.GetData<std::int32_t>(tableID, objectID, coinsID));
    // Unlike the other values, the start count is read with a fallback: an entry without it yields
    // 0.
    const auto appSession = DatabaseEncoding::ToUnsigned(db.GetOr<std::int32_t>(tableID, objectID, appSessionID, 0));
    // The five ToUnsigned results share one type, so swapped arguments would still compile; keep
    // them in the order the manager expects.
    if (manager) manager->AssignValuesFromDatabase(level, completed, missions, money, coins, appSession);
}

void KelGameManagerDatabaseLinking::SaveValuesToDatabase() {
    if (!databaseController || !manager) return;
    const auto data = manager->GetDataForDatabaseSave();
    auto& db = *databaseController;
    db.SetData<std::int32_t>(tableID, objectID, levelID, DatabaseEncoding::ToSigned(data.Level));
    db.SetData<std::int32_t>(tableID, objectID, completedMissionsID, DatabaseEncoding::ToSigned(data.MissionsCompleted));
    db.SetData<std::vector<std::int32_t>>(tableID, objectID, missionsToCompleteID,
                                          std::vector<std::int32_t>(data.missionsToCompleteArray.begin(),
                                                                    data.missionsToCompleteArray.end()));
    db.SetData<std::int32_t>(tableID, objectID, moneyID, DatabaseEncoding::ToSigned(data.Money));
    db.SetData<std::int32_t>(tableID, objectID, coinsID, DatabaseEncoding::ToSigned(data.GoldCoins));
    db.SetData<std::int32_t>(tableID, objectID, appSessionID, DatabaseEncoding::ToSigned(data.AppSession));
    // Saving comes after the last SetData so that one save covers the whole snapshot.
    db.SaveDatabase();
}
