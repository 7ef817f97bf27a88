#include "game/economy/KelPremiumShopControllerDatabaseLinking.h"

#include <charconv>

#include "Initial_KEYS.h"
#include "engine/core/wall_clock.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelPremiumShopController.h"

namespace Keys = Initial_KEYS::ProgressionData::PremiumShopController;

KelPremiumShopControllerDatabaseLinking::KelPremiumShopControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ProgressionData::TableName, Keys::EntryName) {}

void KelPremiumShopControllerDatabaseLinking::OnLinked() {
    premiumShopController = KelGameManager::instance ? KelGameManager::instance->premiumShopController : nullptr;
}

engine::DateTime KelPremiumShopControllerDatabaseLinking::ReadDate(KelDatabaseController& db, const std::string& table,
                                                                   const std::string& entry, const std::string& name,
                                                                   engine::DateTime fallback) {
    if (!db.ValueExists<std::string>(table, entry, name)) return fallback;
    const std::string text = db.GetData<std::string>(table, entry, name);
    std::int64_t binary = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return fallback;
    return engine::DateTime::fromBinary(binary);
}

std::string KelPremiumShopControllerDatabaseLinking::DateText(engine::DateTime date) {
    return std::to_string(date.toBinary());
}

void KelPremiumShopControllerDatabaseLinking::OnDataLoaded() {
    auto& db = *databaseController;
    const auto yesterday = engine::WallClock::now().addDays(-1);
    const auto readInt = [&](const char* name, int fallback) {
        return db.ValueExists<int>(tableID, objectID, name) ? db.GetData<int>(tableID, objectID, name) : fallback;
    };
    const auto readList = [&](const char* name) {
        using List = std::vector<std::string>;
        return db.ValueExists<List>(tableID, objectID, name) ? db.GetData<List>(tableID, objectID, name) : List{};
    };
    const std::string active = db.ValueExists<std::string>(tableID, objectID, Keys::_ActiveSpecialPack)
                                   ? db.GetData<std::string>(tableID, objectID, Keys::_ActiveSpecialPack)
                                   : std::string();
    if (!premiumShopController) return;
    premiumShopController->OnLoaded(
        readInt(Keys::_FreeMoneyRemainCount, 1), ReadDate(db, tableID, objectID, Keys::_NextFreeMoneyResetTime, yesterday),
        readInt(Keys::_FreeCoinsRemainCount, 1), ReadDate(db, tableID, objectID, Keys::_NextFreeCoinsResetTime, yesterday),
        readList(Keys::_SpecialPacksPurchased), active,
        ReadDate(db, tableID, objectID, Keys::_NextActiveSpecialPackResetTime, yesterday),
        readList(Keys::_ToolsPacksPurchased));
    premiumShopController->boughtMoney = readInt(Keys::_BoughtMoney, 0);
    premiumShopController->boughtGoldCoins = readInt(Keys::_BoughtGoldCoins, 0);
    premiumShopController->grantedPurchases = readList(Keys::_GrantedPurchases);
}

void KelPremiumShopControllerDatabaseLinking::SaveGrantedPurchases(const std::vector<std::string>& transactions) {
    if (!databaseController || !databaseController->dbInitLoaded) return;
    databaseController->SetData(tableID, objectID, Keys::_GrantedPurchases, transactions);
    databaseController->SaveDatabase();
}

void KelPremiumShopControllerDatabaseLinking::SaveBoughtBalances(int money, int goldCoins) {
    if (!databaseController || !databaseController->dbInitLoaded) return;
    databaseController->SetData(tableID, objectID, Keys::_BoughtMoney, money);
    databaseController->SetData(tableID, objectID, Keys::_BoughtGoldCoins, goldCoins);
    databaseController->SaveDatabase();
}

void KelPremiumShopControllerDatabaseLinking::Save(int freeMoney, engine::DateTime nextFreeMoney, int freeCoins,
                                                   engine::DateTime nextFreeCoins,
                                                   const std::vector<std::string>& specials,
                                                   const std::string& active, engine::DateTime nextActive,
                                                   const std::vector<std::string>& tools) {
    if (!databaseController || !databaseController->dbInitLoaded) return;
    auto& db = *databaseController;
    db.SetData(tableID, objectID, Keys::_FreeMoneyRemainCount, freeMoney);
    db.SetData(tableID, objectID, Keys::_NextFreeMoneyResetTime, DateText(nextFreeMoney));
    db.SetData(tableID, objectID, Keys::_FreeCoinsRemainCount, freeCoins);
    db.SetData(tableID, objectID, Keys::_NextFreeCoinsResetTime, DateText(nextFreeCoins));
    db.SetData(tableID, objectID, Keys::_SpecialPacksPurchased, specials);
    db.SetData(tableID, objectID, Keys::_ActiveSpecialPack, active);
    db.SetData(tableID, objectID, Keys::_NextActiveSpecialPackResetTime, DateText(nextActive));
    db.SetData(tableID, objectID, Keys::_ToolsPacksPurchased, tools);
    db.SaveDatabase();
}
