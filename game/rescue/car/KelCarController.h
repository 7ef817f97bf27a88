#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/IKelCarUpgrade.h"
#include "game/rescue/car/KelCarLevelSo.h"

class KelCarControllerDatabaseLinking;
class KelCarAnimationsController;
class KelUIUpgradeCarLabel;

/// Published after every bought car level.
struct BoughtCarLevelUpgradeEvent {
    /// The level just reached.
    std::int32_t CarLevel = 0;
};
/// Published when the saved level was loaded and whenever the level changes.
struct CarLevelChangedEvent {};

/// The shelter's car, whose level decides which species the map offers.
class KelCarController : public engine::Component, public IKelCarUpgrade {
public:
    /// Returned by GetRequiredCarLevelForSpecies for species that no level carries.
    static constexpr std::int32_t Unreachable = -1;
    /// The drive of a bought car through the gate, in seconds.
    static constexpr float NewCarAnimationSeconds = 6.f;

    /// Car gating on (scene setting).
    bool systemEnabled = true;
    /// The authored levels.
    KelCarControllerSettings carControllerSettings;
    /// Current level, 0 = no car.
    int carLevel = 0;
    /// Makes the shelter-view label (set in the scene).
    std::function<KelUIUpgradeCarLabel*()> upgradeCarLabelTemplate;
    /// Makes a level's car model under the parent (the scene's models); none when it has no model.
    std::function<engine::GameObject*(const KelCarLevelSo& level, engine::GameObject* parent)> carModelTemplate;
    /// Where the parked car stands.
    engine::GameObject* carPlacementPoint = nullptr;
    /// The gate and the drives in and out.
    KelCarAnimationsController* animationsController = nullptr;
    /// The HUD's car-upgrade button object.
    engine::GameObject* upgradeCarButton = nullptr;
    /// The parked car's tap area; active only while the level is above 0.
    engine::GameObject* CarCollider = nullptr;
    /// The save adapter.
    KelCarControllerDatabaseLinking* databaseLinking = nullptr;

    bool SystemEnabled() const { return systemEnabled; }
    void SystemEnabled(bool enabled) { systemEnabled = enabled; }
    int CarLevel() const override { return carLevel; }
    /// Stores the level and sets the tap area; publishes nothing.
    void CarLevel(int level);
    engine::GameObject* CarPlacementPoint() const { return carPlacementPoint; }
    /// The car standing at the placement point, or none.
    engine::GameObject* ParkedCar() const { return parkedCar.get(); }
    /// The label over the parked car, or none before it is made.
    KelUIUpgradeCarLabel* UpgradeCarLabel() const { return upgradeCarLabel.get(); }
    /// Replaces the authored levels.
    void SetSettings(KelCarControllerSettings settings);
    /// Level number -> authored level.
    const std::map<int, KelCarLevelSo>& CarLevels() const;
    /// The highest level.
    int CarLevelMax() const { return static_cast<int>(CarLevels().size()); }
    /// Sets the level and publishes CarLevelChangedEvent when it changes; does not save.
    void SetCarLevel(int level) override;
    /// One level up, capped at the highest.
    void IncreaseCarLevel();
    /// A next level exists.
    bool CanUpgradeCar() const { return CarLevelMax() >= carLevel + 1; }
    /// Buys the next level: refused (nothing charged) unless carLevelSo is the next level;
    /// pays its price (nothing for a price of 0), raises the level, saves, shows the label and publishes.
    bool BuyCarLevel(const KelCarLevelSo& carLevelSo);
    /// Writes the level through the adapter and requests a save.
    void SaveData() override;
    /// The saved level has been read.
    void OnDataLoaded(int level);
    /// The first level whose species hold every one given; 1 for none given;
    /// Unreachable when no level carries them all.
    int GetRequiredCarLevelForSpecies(const std::vector<Species>& species) const;
    /// The drive of the level's car through the gate with the interface off; the complete screen after it.
    void ShowNewCarAnimation(int level) override;
    /// A new car of the level's model at the origin of `parent`; none when the level has no model.
    engine::GameObject* CreateCarModel(int level, engine::GameObject* parent) const;
    /// Keeps the car as the parked one, under the placement point where it stands.
    void SetParkedCar(engine::GameObject* car);
    /// Destroys the parked car, if any.
    void ClearParkedCar();
    /// Makes the label and hands it to the shelter view.
    void CreateUpgradeCarLabelOnShelterMenu();
    /// Shows or hides the label, making it first when there is none.
    void SetUpgradeCarLabelActive(bool active);
    /// The label's tap: the upgrade menu.
    void OnUpgradeCarLabelClick();
    /// Opens the upgrade menu from the active screen.
    void ShowCarUpgradeMenu();
    /// Shows or hides the placement point (with the parked car) while another scene is open.
    void SetActiveMainSceneObjectOnChangeScene(bool value);

protected:
    void awake() override;
    void onDestroy() override;

private:
    mutable std::map<int, KelCarLevelSo> carLevelsDictionary;
    mutable bool carLevelsBuilt = false;
    engine::Ref<engine::GameObject> parkedCar;
    engine::Ref<KelUIUpgradeCarLabel> upgradeCarLabel;
};
