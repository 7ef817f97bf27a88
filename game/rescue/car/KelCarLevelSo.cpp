/*
 * Turns the car-level JSON resource into settings, all or nothing. Each entry is built on its own
 * and appended only after its fields have passed their checks. A missing text, a parse error or a
 * rejected entry is logged and reaches the caller as an empty level list, not as an exception.
 */
#include "game/rescue/car/KelCarLevelSo.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "game/rescue/map/KelMapLocation.h"

KelCarControllerSettings KelCarControllerSettings::Load(const std::string& resource) {
    KelCarControllerSettings s;
    const auto text = engine::Resources::loadText(resource);
    if (!text) {
        engine::Log::error("The car levels \"" + resource + "\" are missing; no car can be bought");
        return s;
    }
    try {
        const auto j = nlohmann::json::parse(*text);
        // Optional, unlike the level fields. It also survives a failure further down, which clears
        // only the levels.
        s.SystemEnabled = j.value("SystemEnabled", true);
        for (const auto& level : j.at("CarLevels")) {
            KelCarLevelSo so;
            so.Level = level.at("Level").get<int>();
            // The size counts the levels accepted so far, so the third entry must say 3. A gap, a
            // duplicate or a list that starts at 0 throws.
            if (so.Level != static_cast<int>(s.CarLevels.size()) + 1)
                throw std::runtime_error("levels must be numbered 1 to N in order");
            so.CarModel = level.at("CarModel").get<std::string>();
            so.CarSprite = level.at("CarSprite").get<std::string>();
            const std::string currency = level.at("Currency").get<std::string>();
            if (currency == "Money") so.UpgradeCost.Currency = Currency::Money;
            else if (currency == "GoldCoins") so.UpgradeCost.Currency = Currency::GoldCoins;
            else throw std::runtime_error("unknown currency " + currency);
            // Both amounts must be present, even the one whose currency is not chosen.
            so.UpgradeCost.Money = level.at("Money").get<int>();
            so.UpgradeCost.Coins = level.at("Coins").get<int>();
            if (so.UpgradeCost.Money < 0 || so.UpgradeCost.Coins < 0) throw std::runtime_error("negative price");
            for (const auto& name : level.at("Species")) {
                ::Species value{};
                if (!TryParseSpecies(name.get<std::string>(), value))
                    throw std::runtime_error("unknown species " + name.get<std::string>());
                so.Species.push_back(value);
            }
            s.CarLevels.push_back(std::move(so));
        }
    } catch (const std::exception& e) {
        engine::Log::error("The car levels \"" + resource + "\" cannot be read (" + e.what() + "); no car can be bought");
        // Drops the good entries as well: a fault in the fourth level also removes the first
        // three.
        s.CarLevels.clear();
    }
    return s;
}
