#include "game/rescue/KelCarController.h"

#include <algorithm>

#include "engine/core/messenger.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/car/KelCarControllerDatabaseLinking.h"

void KelCarController::awake() { SetSettings(KelCarControllerSettings::Load()); }

void KelCarController::SetSettings(KelCarControllerSettings settings) {
    carControllerSettings = std::move(settings);
    systemEnabled = carControllerSettings.SystemEnabled;
    carLevelsBuilt = false;
}

void KelCarController::CarLevel(int level) {
    carLevel = level;
    if (CarCollider) CarCollider->setActive(level > 0);
}

const std::map<int, KelCarLevelSo>& KelCarController::CarLevels() const {
    if (!carLevelsBuilt) {
        carLevelsDictionary.clear();
        for (const KelCarLevelSo& so : carControllerSettings.CarLevels) carLevelsDictionary.emplace(so.Level, so);
        carLevelsBuilt = true;
    }
    return carLevelsDictionary;
}

void KelCarController::SetCarLevel(int level) {
    if (level == carLevel) return;
    CarLevel(level);
    engine::Messenger::global().publish(CarLevelChangedEvent{});
}

void KelCarController::IncreaseCarLevel() {
    if (CanUpgradeCar()) SetCarLevel(carLevel + 1);
}

bool KelCarController::BuyCarLevel(const KelCarLevelSo& carLevelSo) {
    // Only the next level is for sale: a card of another level, or any card at the top, charges nothing.
    if (!CanUpgradeCar() || carLevelSo.Level != carLevel + 1) return false;
    const std::int32_t price = carLevelSo.UpgradeCost.Amount();
    if (price > 0) {
        const bool paid = carLevelSo.UpgradeCost.IsMoneyCurrency()
                              ? KelGameManager::PayMoney(static_cast<std::uint32_t>(price))
                              : KelGameManager::PayGoldCoins(price, true);
        if (!paid) return false;
    }
    IncreaseCarLevel();
    SaveData();
    engine::Messenger::global().publish(BoughtCarLevelUpgradeEvent{carLevel});
    return true;
}

void KelCarController::SaveData() {
    if (databaseLinking) databaseLinking->Save(carLevel);
}

void KelCarController::OnDataLoaded(int level) {
    // A saved level is kept as it is, also above the authored levels: it was paid for.
    CarLevel(std::max(level, 0));
    engine::Messenger::global().publish(CarLevelChangedEvent{});
    if (upgradeCarButton) upgradeCarButton->setActive(systemEnabled && carLevel > 0);
}

int KelCarController::GetRequiredCarLevelForSpecies(const std::vector<Species>& species) const {
    if (species.empty()) return 1;
    for (const auto& entry : CarLevels()) {
        const auto& carried = entry.second.Species;
        const bool carriesAll = std::all_of(species.begin(), species.end(), [&](Species s) {
            return std::find(carried.begin(), carried.end(), s) != carried.end();
        });
        if (carriesAll) return entry.first;
    }
    return Unreachable;
}
