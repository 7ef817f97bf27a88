/*
 * Holds the car's level and keeps the parked model, the label, the tap area and the species
 * requirement in line with it. The saved level arrives through OnDataLoaded, which also parks the
 * matching model. A purchase goes through BuyCarLevel, which pays, raises the level, saves and
 * publishes but leaves the old model standing; ShowNewCarAnimation is the separate step that swaps
 * it. The authored levels are looked up through a map built on first use.
 */
#include "game/rescue/car/KelCarController.h"

#include <algorithm>

#include "engine/core/messenger.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/car/KelCarAnimationsController.h"
#include "game/rescue/car/KelCarControllerDatabaseLinking.h"
#include "game/rescue/car/KelUIUpgradeCarLabel.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIShelterMenu.h"

namespace {
KelUIController* ui() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->uiController : nullptr;
}
}  // namespace

void KelCarController::awake() {
    // The settings are loaded before the controller is handed to the manager, so whoever reaches
    // it from there finds the levels in place.
    SetSettings(KelCarControllerSettings::Load());
    if (KelGameManager* gm = KelGameManager::instance.get()) gm->HandOver(this, this);
}

void KelCarController::onDestroy() {
    if (KelGameManager* gm = KelGameManager::instance.get()) gm->HandOver(this, nullptr);
}

void KelCarController::SetSettings(KelCarControllerSettings settings) {
    carControllerSettings = std::move(settings);
    systemEnabled = carControllerSettings.SystemEnabled;
    // Makes the next CarLevels() call rebuild the map; without this the old levels would stay in
    // use.
    carLevelsBuilt = false;
}

void KelCarController::CarLevel(int level) {
    carLevel = level;
    if (CarCollider) CarCollider->setActive(level > 0);
}

const std::map<int, KelCarLevelSo>& KelCarController::CarLevels() const {
    if (!carLevelsBuilt) {
        carLevelsDictionary.clear();
        // emplace keeps the first entry when two share a level number. CarLevelMax() is the size
        // of this map, so levels must be numbered from 1 without gaps: 1, 2 and 4 would give a
        // maximum of 3, which has no entry.
        for (const KelCarLevelSo& so : carControllerSettings.CarLevels) carLevelsDictionary.emplace(so.Level, so);
        carLevelsBuilt = true;
    }
    return carLevelsDictionary;
}

void KelCarController::SetCarLevel(int level) {
    // An unchanged level publishes nothing, so listeners are not woken without cause.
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
    // A price of 0 or less skips payment altogether, which also keeps a negative amount from
    // wrapping in the unsigned cast.
    if (price > 0) {
        const bool paid = carLevelSo.UpgradeCost.IsMoneyCurrency()
                              ? KelGameManager::PayMoney(static_cast<std::uint32_t>(price))
                              : KelGameManager::PayGoldCoins(price, true);
        // A failed payment leaves before the level, the save and the events are touched.
        if (!paid) return false;
    }
    // The level must rise before SaveData() and the bought event, as both read carLevel.
    // CarLevelChangedEvent goes out from inside this call, so its listeners run before the save.
    IncreaseCarLevel();
    SaveData();
    SetUpgradeCarLabelActive(true);
    engine::Messenger::global().publish(BoughtCarLevelUpgradeEvent{carLevel});
    return true;
}

void KelCarController::SaveData() {
    if (databaseLinking) databaseLinking->Save(carLevel);
}

void KelCarController::OnDataLoaded(int level) {
    // A saved level is kept as it is, also above the authored levels: it was paid for.
    CarLevel(std::max(level, 0));
    // Published before the button, label and model below are updated, and also when the level
    // equals the old one, unlike in SetCarLevel.
    engine::Messenger::global().publish(CarLevelChangedEvent{});
    if (upgradeCarButton) upgradeCarButton->setActive(false);
    // With the system off the level is still stored and announced, but the button stays hidden and
    // neither label nor car is made.
    if (!systemEnabled) return;
    if (upgradeCarButton) upgradeCarButton->setActive(carLevel > 0);
    CreateUpgradeCarLabelOnShelterMenu();
    if (carLevel == 0) {
        SetUpgradeCarLabelActive(false);
        ClearParkedCar();
        return;
    }
    ClearParkedCar();
    // The model is capped, the level is not: a saved level 5 with three authored levels shows the
    // model of level 3 while carLevel stays 5.
    if (engine::GameObject* car = CreateCarModel(std::min(carLevel, CarLevelMax()), carPlacementPoint)) {
        car->transform().setLocalPosition({0, 0, 0});
        car->transform().setLocalRotation({});
        SetParkedCar(car);
    }
}

int KelCarController::GetRequiredCarLevelForSpecies(const std::vector<Species>& species) const {
    if (species.empty()) return 1;
    // The map runs in ascending order, so the first match is the lowest level. If level 1 carries
    // A and level 2 carries A and B, asking for B gives 2. One level must carry the whole list;
    // species are not added up across levels.
    for (const auto& entry : CarLevels()) {
        const auto& carried = entry.second.Species;
        const bool carriesAll = std::all_of(species.begin(), species.end(), [&](Species s) {
            return std::find(carried.begin(), carried.end(), s) != carried.end();
        });
        if (carriesAll) return entry.first;
    }
    return Unreachable;
}

engine::GameObject* KelCarController::CreateCarModel(int level, engine::GameObject* parent) const {
    const auto it = CarLevels().find(level);
    // Null covers both an unknown level and a scene without a model factory, so callers test the
    // result before parking it.
    if (it == CarLevels().end() || !carModelTemplate) return nullptr;
    return carModelTemplate(it->second, parent);
}

void KelCarController::ShowNewCarAnimation(int level) {
    KelUIController* controller = ui();
    // Looks the interface up again because it may run seconds later, after the drive. It has to
    // run on both paths below, as it is what turns the main interface's input back on.
    const auto done = [] {
        if (KelUIController* c = ui()) {
            c->ShowUpgradeCarCompleteScreen();
            c->SetMainUIRaycasterEnabled(true);
        }
    };
    if (controller) controller->SetMainUIRaycasterEnabled(false);
    if (!animationsController) {
        // Without the yard's drive the car simply stands there.
        ClearParkedCar();
        if (engine::GameObject* car = CreateCarModel(level, carPlacementPoint)) SetParkedCar(car);
        done();
        return;
    }
    engine::Ref<KelCarController> self = this;
    animationsController->StartNewCarEntryAnimation(
        ParkedCar() != nullptr,
        [self, level](engine::GameObject* parent) { return self ? self->CreateCarModel(level, parent) : nullptr; },
        NewCarAnimationSeconds, done);
}

// Does not destroy a car parked earlier; callers clear it first. The car becomes a child of the
// placement point, so hiding that point hides the car too.
void KelCarController::SetParkedCar(engine::GameObject* car) {
    parkedCar = car;
    if (car && carPlacementPoint) car->setParent(carPlacementPoint, true);
}

void KelCarController::ClearParkedCar() {
    if (engine::GameObject* car = parkedCar.get()) engine::GameObject::destroy(car);
    parkedCar.reset();
}

void KelCarController::CreateUpgradeCarLabelOnShelterMenu() {
    if (!upgradeCarLabelTemplate) return;
    KelUIUpgradeCarLabel* label = upgradeCarLabelTemplate();
    if (!label) return;
    upgradeCarLabel = label;
    engine::Ref<KelCarController> self = this;
    label->Clicked.connect([self] {
        if (self) self->OnUpgradeCarLabelClick();
    });
    if (KelUIController* c = ui(); c && c->shelterMenu) c->shelterMenu->RegisterUpgradeCarButton(label);
}

void KelCarController::SetUpgradeCarLabelActive(bool active) {
    // Makes the label even when it is about to be hidden; if there is no template, nothing
    // happens.
    if (!upgradeCarLabel) CreateUpgradeCarLabelOnShelterMenu();
    if (KelUIUpgradeCarLabel* label = upgradeCarLabel.get()) label->gameObject().setActive(active);
}

void KelCarController::OnUpgradeCarLabelClick() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->audioController) gm->audioController->PlayUIClick();
    ShowCarUpgradeMenu();
}

void KelCarController::ShowCarUpgradeMenu() {
    KelUIController* c = ui();
    if (!c) return;
    engine::Ref<KelUIController> controller = c;
    // The active screen is read as an argument, before the menu opens, so it is the screen the
    // player came from.
    c->ShowCarUpgradeMenu(
        [controller] {
            if (controller) controller->BackFromCarUpgradeMenu();
        },
        c->ActiveScreen());
}

void KelCarController::SetActiveMainSceneObjectOnChangeScene(bool value) {
    if (carPlacementPoint) carPlacementPoint->setActive(value);
}
