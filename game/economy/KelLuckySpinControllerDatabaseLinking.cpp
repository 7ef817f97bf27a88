#include "game/economy/KelLuckySpinControllerDatabaseLinking.h"

#include "Initial_KEYS.h"
#include "engine/core/wall_clock.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/economy/KelPremiumShopControllerDatabaseLinking.h"

namespace Keys = Initial_KEYS::ProgressionData::LuckySpinController;
using Dates = KelPremiumShopControllerDatabaseLinking;

KelLuckySpinControllerDatabaseLinking::KelLuckySpinControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ProgressionData::TableName, Keys::EntryName) {}

void KelLuckySpinControllerDatabaseLinking::OnLinked() {
    luckySpinController = KelGameManager::instance ? KelGameManager::instance->luckySpinController : nullptr;
}

void KelLuckySpinControllerDatabaseLinking::OnDataLoaded() {
    using List = std::vector<std::string>;
    auto& db = *databaseController;
    const auto flag = [&](const char* name) {
        return db.ValueExists<bool>(tableID, objectID, name) && db.GetData<bool>(tableID, objectID, name);
    };
    const auto number = [&](const char* name, int fallback) {
        return db.ValueExists<int>(tableID, objectID, name) ? db.GetData<int>(tableID, objectID, name) : fallback;
    };
    const auto list = [&](const char* name) {
        return db.ValueExists<List>(tableID, objectID, name) ? db.GetData<List>(tableID, objectID, name) : List{};
    };
    const std::string unclaimed = db.ValueExists<std::string>(tableID, objectID, UnclaimedPrizeID)
                                      ? db.GetData<std::string>(tableID, objectID, UnclaimedPrizeID)
                                      : std::string();
    if (!luckySpinController) return;
    luckySpinController->OnLoaded(
        flag(Keys::_FreeSpinUsed),
        Dates::ReadDate(db, tableID, objectID, Keys::_NextResetTime, engine::WallClock::now().addDays(-1)),
        number(Keys::_RemainAdSpins, 4), number(Keys::_UsedSpinsCount, 0), list(Keys::_UnlockedPenDecorations),
        list(Keys::_UnlockedCageDecorations),
        Dates::ReadDate(db, tableID, objectID, LastResetDateTimeID, engine::DateTime::MinValue()),
        flag(FreePrizesViewShowedID), unclaimed, flag(UnclaimedPrizeDoubledID));
}

void KelLuckySpinControllerDatabaseLinking::Save(bool freeSpinUsed, engine::DateTime nextResetTime, int remainAdSpins,
                                                 int usedSpinsCount, const std::vector<std::string>& pen,
                                                 const std::vector<std::string>& cage,
                                                 engine::DateTime lastResetDateTime, bool freePrizesViewShowed,
                                                 const std::string& unclaimedPrize, bool unclaimedPrizeDoubled) {
    if (!databaseController || !databaseController->dbInitLoaded) return;
    auto& db = *databaseController;
    db.SetData(tableID, objectID, Keys::_FreeSpinUsed, freeSpinUsed);
    db.SetData(tableID, objectID, Keys::_NextResetTime, Dates::DateText(nextResetTime));
    db.SetData(tableID, objectID, Keys::_RemainAdSpins, remainAdSpins);
    db.SetData(tableID, objectID, Keys::_UsedSpinsCount, usedSpinsCount);
    db.SetData(tableID, objectID, Keys::_UnlockedPenDecorations, pen);
    db.SetData(tableID, objectID, Keys::_UnlockedCageDecorations, cage);
    db.SetData(tableID, objectID, LastResetDateTimeID, Dates::DateText(lastResetDateTime));
    db.SetData(tableID, objectID, FreePrizesViewShowedID, freePrizesViewShowed);
    db.SetData(tableID, objectID, UnclaimedPrizeID, unclaimedPrize);
    db.SetData(tableID, objectID, UnclaimedPrizeDoubledID, unclaimedPrizeDoubled);
    db.SaveDatabase();
}
