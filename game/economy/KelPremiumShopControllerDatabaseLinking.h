#pragma once
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/core/KelDatabaseLinking.h"

class KelPremiumShopController;

// Carries the shop's free offers, special-pack rotation and bought packs between the controller and the save.
class KelPremiumShopControllerDatabaseLinking : public KelDatabaseLinking {
public:
    // The free offers, the special-pack rotation and the packs bought.
    struct State {
        int freeMoneyRemainCount = 0;
        engine::DateTime nextFreeMoneyResetTime;
        int freeCoinsRemainCount = 0;
        engine::DateTime nextFreeCoinsResetTime;
        std::vector<std::string> specialPacksPurchased;
        std::string activeSpecialPack;
        engine::DateTime nextActiveSpecialPackResetTime;
        std::vector<std::string> toolsPacksPurchased;
    };

    KelPremiumShopController* premiumShopController = nullptr;

    KelPremiumShopControllerDatabaseLinking();
    // Writes the totals that store purchases granted and requests a save.
    void SaveBoughtBalances(int money, int goldCoins);
    // Writes the store transactions granted and not yet finished by the store, and requests a save.
    void SaveGrantedPurchases(const std::vector<std::string>& transactions);
    // Writes the eight values in order (dates as the text of their binary form) and requests a save.
    void Save(const State& state);

    // A saved date; `fallback` when it is missing or not a 64-bit number.
    static engine::DateTime ReadDate(KelDatabaseController& db, const std::string& table, const std::string& entry,
                                     const std::string& name, engine::DateTime fallback);
    static std::string DateText(engine::DateTime date);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
