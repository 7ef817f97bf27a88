/*
 * Moves the shop's progress between the save database and the shop controller. OnLinked looks the
 * controller up, then OnDataLoaded reads every value with a default for a missing one and fills
 * the controller in. In the other direction, three separate writers store the general state, the
 * bought totals and the granted transactions, each ending with its own save request. Dates pass
 * through DateText on the way out and ReadDate on the way in, so the two must keep to one text
 * format.
 */
#include "game/economy/KelPremiumShopControllerDatabaseLinking.h"

#include <charconv>

#include "Initial_KEYS.h"
#include "engine/core/wall_clock.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelPremiumShopController.h"

namespace Keys = Initial_KEYS::ProgressionData::PremiumShopController;

KelPremiumShopControllerDatabaseLinking::KelPremiumShopControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ProgressionData::TableName, Keys::EntryName) {}

// Has to run before OnDataLoaded, which hands the loaded state to the pointer set here. Without a
// game manager the pointer is null and the loaded values are dropped.
void KelPremiumShopControllerDatabaseLinking::OnLinked() {
    premiumShopController = KelGameManager::instance ? KelGameManager::instance->premiumShopController : nullptr;
}

engine::DateTime KelPremiumShopControllerDatabaseLinking::ReadDate(KelDatabaseController& db, const std::string& table,
                                                                   const std::string& entry, const std::string& name,
                                                                   engine::DateTime fallback) {
    const std::string text = db.GetOr<std::string>(table, entry, name, {});
    std::int64_t binary = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The whole text must be one number: "12x" stops at the x, so end falls short and the fallback
    // is used. A number too large for 64 bits sets ec and ends the same way.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return fallback;
    return engine::DateTime::fromBinary(binary);
}

std::string KelPremiumShopControllerDatabaseLinking::DateText(engine::DateTime date) {
    return std::to_string(date.toBinary());
}

void KelPremiumShopControllerDatabaseLinking::OnDataLoaded() {
    using List = std::vector<std::string>;
    auto& db = *databaseController;
    // Stands in for a missing reset time, so that a new save holds moments already past and not a
    // wait still to come.
    const auto yesterday = engine::WallClock::now().addDays(-1);
    State s;
    s.freeMoneyRemainCount = db.GetOr<int>(tableID, objectID, Keys::_FreeMoneyRemainCount, 1);
    s.nextFreeMoneyResetTime = ReadDate(db, tableID, objectID, Keys::_NextFreeMoneyResetTime, yesterday);
    s.freeCoinsRemainCount = db.GetOr<int>(tableID, objectID, Keys::_FreeCoinsRemainCount, 1);
    s.nextFreeCoinsResetTime = ReadDate(db, tableID, objectID, Keys::_NextFreeCoinsResetTime, yesterday);
    s.specialPacksPurchased = db.GetOr<List>(tableID, objectID, Keys::_SpecialPacksPurchased, {});
    s.activeSpecialPack = db.GetOr<std::string>(tableID, objectID, Keys::_ActiveSpecialPack, {});
    s.nextActiveSpecialPackResetTime = ReadDate(db, tableID, objectID, Keys::_NextActiveSpecialPackResetTime, yesterday);
    s.toolsPacksPurchased = db.GetOr<List>(tableID, objectID, Keys::_ToolsPacksPurchased, {});
    if (!premiumShopController) return;
    premiumShopController->OnLoaded(s);
    // The totals and the transaction list are not part of State, so they are set directly, and
    // only after OnLoaded has run.
    premiumShopController->boughtMoney = db.GetOr<int>(tableID, objectID, Keys::_BoughtMoney, 0);
    premiumShopController->boughtGoldCoins = db.GetOr<int>(tableID, objectID, Keys::_BoughtGoldCoins, 0);
    premiumShopController->grantedPurchases = db.GetOr<List>(tableID, objectID, Keys::_GrantedPurchases, {});
}

void KelPremiumShopControllerDatabaseLinking::SaveGrantedPurchases(const std::vector<std::string>& transactions) {
    // Until the database reports itself loaded, the call returns with nothing written or queued;
    // the other two writers keep the same rule.
    if (!databaseController || !databaseController->dbInitLoaded) return;
    databaseController->SetData(tableID, objectID, Keys::_GrantedPurchases, transactions);
    databaseController->SaveDatabase();
}

void KelPremiumShopControllerDatabaseLinking::SaveBoughtBalances(int money, int goldCoins) {
    if (!databaseController || !databaseController->dbInitLoaded) return;
    // These are running totals, not increments: OnDataLoaded puts them straight back into the
    // controller's fields.
    databaseController->SetData(tableID, objectID, Keys::_BoughtMoney, money);
    databaseController->SetData(tableID, objectID, Keys::_BoughtGoldCoins, goldCoins);
    databaseController->SaveDatabase();
}

// Leaves the bought totals and granted transactions alone, since State does not carry them; they
// have their own writers.
void KelPremiumShopControllerDatabaseLinking::Save(const State& s) {
    if (!databaseController || !databaseController->dbInitLoaded) return;
    auto& db = *databaseController;
    db.SetData(tableID, objectID, Keys::_FreeMoneyRemainCount, s.freeMoneyRemainCount);
    db.SetData(tableID, objectID, Keys::_NextFreeMoneyResetTime, DateText(s.nextFreeMoneyResetTime));
    db.SetData(tableID, objectID, Keys::_FreeCoinsRemainCount, s.freeCoinsRemainCount);
    db.SetData(tableID, objectID, Keys::_NextFreeCoinsResetTime, DateText(s.nextFreeCoinsResetTime));
    db.SetData(tableID, objectID, Keys::_SpecialPacksPurchased, s.specialPacksPurchased);
    db.SetData(tableID, objectID, Keys::_ActiveSpecialPack, s.activeSpecialPack);
    db.SetData(tableID, objectID, Keys::_NextActiveSpecialPackResetTime, DateText(s.nextActiveSpecialPackResetTime));
    db.SetData(tableID, objectID, Keys::_ToolsPacksPurchased, s.toolsPacksPurchased);
    db.SaveDatabase();
}
