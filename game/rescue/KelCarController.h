#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/object.h"
#include "game/rescue/car/KelCarLevelSo.h"

class KelCarControllerDatabaseLinking;

/// Published after every bought car level.
struct BoughtCarLevelUpgradeEvent {
    /// The level just reached.
    std::int32_t CarLevel = 0;
};
/// Published when the saved level was loaded and whenever the level changes.
struct CarLevelChangedEvent {};

/// The shelter's car, whose level decides which species the map offers.
class KelCarController : public engine::Component {
public:
    /// Returned by GetRequiredCarLevelForSpecies for species that no level carries.
    static constexpr std::int32_t Unreachable = -1;

    /// Car gating on (scene setting).
    bool systemEnabled = true;
    /// The authored levels.
    KelCarControllerSettings carControllerSettings;
    /// Current level, 0 = no car.
    int carLevel = 0;
    /// Where the parked car stands.
    engine::GameObject* carPlacementPoint = nullptr;
    /// The HUD's car-upgrade button object.
    engine::GameObject* upgradeCarButton = nullptr;
    /// The parked car's tap area; active only while the level is above 0.
    engine::GameObject* CarCollider = nullptr;
    /// The save adapter.
    KelCarControllerDatabaseLinking* databaseLinking = nullptr;

    bool SystemEnabled() const { return systemEnabled; }
    int CarLevel() const { return carLevel; }
    /// Stores the level and sets the tap area; publishes nothing.
    void CarLevel(int level);
    /// Replaces the authored levels.
    void SetSettings(KelCarControllerSettings settings);
    /// Level number -> authored level.
    const std::map<int, KelCarLevelSo>& CarLevels() const;
    /// The highest level.
    int CarLevelMax() const { return static_cast<int>(CarLevels().size()); }
    /// Sets the level and publishes CarLevelChangedEvent when it changes; does not save.
    void SetCarLevel(int level);
    /// One level up, capped at the highest.
    void IncreaseCarLevel();
    /// A next level exists.
    bool CanUpgradeCar() const { return CarLevelMax() >= carLevel + 1; }
    /// Buys the next level: refused (nothing charged) unless carLevelSo is the next level;
    /// pays its price (nothing for a price of 0), raises the level, saves and publishes.
    bool BuyCarLevel(const KelCarLevelSo& carLevelSo);
    /// Writes the level through the adapter and requests a save.
    void SaveData();
    /// The saved level has been read.
    void OnDataLoaded(int level);
    /// The first level whose species hold every one given; 1 for none given;
    /// Unreachable when no level carries them all.
    int GetRequiredCarLevelForSpecies(const std::vector<Species>& species) const;

protected:
    void awake() override;

private:
    mutable std::map<int, KelCarLevelSo> carLevelsDictionary;
    mutable bool carLevelsBuilt = false;
};
