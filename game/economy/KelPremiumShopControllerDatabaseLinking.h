#pragma once
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/core/KelDatabaseLinking.h"

class KelPremiumShopController;

// Carries the shop's free offers, special-pack rotation and bought packs between the controller and the save.
class KelPremiumShopControllerDatabaseLinking : public KelDatabaseLinking {
public:
    KelPremiumShopController* premiumShopController = nullptr;

    KelPremiumShopControllerDatabaseLinking();
    // Writes the eight values in order (dates as the text of their binary form) and requests a save.
    // Writes the totals that store purchases granted and requests a save.
    void SaveBoughtBalances(int money, int goldCoins);
    // Writes the store transactions granted and not yet finished by the store, and requests a save.
    void SaveGrantedPurchases(const std::vector<std::string>& transactions);
    void Save(int freeMoneyRemainCount, engine::DateTime nextFreeMoneyResetTime, int freeCoinsRemainCount,
              engine::DateTime nextFreeCoinsResetTime, const std::vector<std::string>& specialPacksPurchased,
              const std::string& activeSpecialPack, engine::DateTime nextActiveSpecialPackResetTime,
              const std::vector<std::string>& toolsPacksPurchased);

    // A saved date; `fallback` when it is missing or not a 64-bit number.
    static engine::DateTime ReadDate(KelDatabaseController& db, const std::string& table, const std::string& entry,
                                     const std::string& name, engine::DateTime fallback);
    static std::string DateText(engine::DateTime date);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
