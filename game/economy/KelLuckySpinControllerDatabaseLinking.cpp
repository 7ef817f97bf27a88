/*
 * Translates between the stored entry and the State struct of the lucky spin. OnDataLoaded reads
 * each value with a fallback for a missing key and passes the whole State to the controller's
 * OnLoaded; Save goes the other way when the controller calls it. Both directions must use the
 * same keys and the same date helper.
 */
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
    // Null without a game manager; OnDataLoaded then still reads the entry but delivers it to
    // nobody.
    luckySpinController = KelGameManager::instance ? KelGameManager::instance->luckySpinController : nullptr;
}

void KelLuckySpinControllerDatabaseLinking::OnDataLoaded() {
    using List = std::vector<std::string>;
    auto& db = *databaseController;
    State s;
    s.freeSpinUsed = db.GetOr<bool>(tableID, objectID, Keys::_FreeSpinUsed, false);
    // The fallback lies one day back, the same starting value the controller sets in awake.
    s.nextResetTime = Dates::ReadDate(db, tableID, objectID, Keys::_NextResetTime, engine::WallClock::now().addDays(-1));
    // The fallbacks 4 and 0 repeat DefaultAdSpinsPerReset and DefaultUsedSpinsCount, so a change
    // to those constants has to be made here too.
    s.remainAdSpins = db.GetOr<int>(tableID, objectID, Keys::_RemainAdSpins, 4);
    s.usedSpinsCount = db.GetOr<int>(tableID, objectID, Keys::_UsedSpinsCount, 0);
    s.unlockedPenDecorations = db.GetOr<List>(tableID, objectID, Keys::_UnlockedPenDecorations, {});
    s.unlockedCageDecorations = db.GetOr<List>(tableID, objectID, Keys::_UnlockedCageDecorations, {});
    // MinValue falls on no current day, so an entry without this key makes the controller reset
    // the spins on its next update.
    s.lastResetDateTime = Dates::ReadDate(db, tableID, objectID, LastResetDateTimeID, engine::DateTime::MinValue());
    s.freePrizesViewShowed = db.GetOr<bool>(tableID, objectID, FreePrizesViewShowedID, false);
    s.unclaimedPrize = db.GetOr<std::string>(tableID, objectID, UnclaimedPrizeID, {});
    s.unclaimedPrizeDoubled = db.GetOr<bool>(tableID, objectID, UnclaimedPrizeDoubledID, false);
    if (luckySpinController) luckySpinController->OnLoaded(s);
}

void KelLuckySpinControllerDatabaseLinking::Save(const State& s) {
    // Returns without writing when there is no database or dbInitLoaded is not yet set.
    if (!databaseController || !databaseController->dbInitLoaded) return;
    auto& db = *databaseController;
    db.SetData(tableID, objectID, Keys::_FreeSpinUsed, s.freeSpinUsed);
    // DateText must produce what ReadDate can read, which is why both come from the same class.
    db.SetData(tableID, objectID, Keys::_NextResetTime, Dates::DateText(s.nextResetTime));
    db.SetData(tableID, objectID, Keys::_RemainAdSpins, s.remainAdSpins);
    db.SetData(tableID, objectID, Keys::_UsedSpinsCount, s.usedSpinsCount);
    db.SetData(tableID, objectID, Keys::_UnlockedPenDecorations, s.unlockedPenDecorations);
    db.SetData(tableID, objectID, Keys::_UnlockedCageDecorations, s.unlockedCageDecorations);
    db.SetData(tableID, objectID, LastResetDateTimeID, Dates::DateText(s.lastResetDateTime));
    db.SetData(tableID, objectID, FreePrizesViewShowedID, s.freePrizesViewShowed);
    db.SetData(tableID, objectID, UnclaimedPrizeID, s.unclaimedPrize);
    db.SetData(tableID, objectID, UnclaimedPrizeDoubledID, s.unclaimedPrizeDoubled);
    db.SaveDatabase();
}
