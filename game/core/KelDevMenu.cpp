/*
 * Drives a developer page with three views (password, content, championship) and turns its buttons
 * into calls on the game's controllers. SetUp picks the first view and fills the dropdowns, toggle
 * and caption from live state; a right password then swaps in the content. Handlers fetch their
 * controller on each press and act on it only when it is there. The balance buttons go through the
 * game manager's static setters, which also refresh the label, save and announce the change.
 */
#include "game/core/KelDevMenu.h"

#include <limits>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimalController.h"
#include "game/rescue/lostpets/KelLostAnimalsController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/core/GameScenes.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelUIOptionsMenu.h"
#include "game/core/SceneTransition.h"
#include "game/economy/KelDailyRewardsController.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/rescue/car/KelCarController.h"
#include "game/rescue/map/KelMapController.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* manager() { return KelGameManager::instance.get(); }

// Compares without stopping at the first difference, so the time taken tells
// nothing of how much of the text was right. An empty password never matches.
bool samePassword(const std::string& typed, const std::string& expected) {
    // The loop needs this check too: its index is taken modulo this length, and a modulo by zero
    // is undefined.
    if (expected.empty()) return false;
    // The length has to count on its own because the index wraps: "abca" against "abc" gives no
    // difference in the loop, and only this 1 makes it fail.
    unsigned diff = typed.size() == expected.size() ? 0u : 1u;
    for (std::size_t i = 0; i < typed.size(); ++i)
        diff |= static_cast<unsigned char>(typed[i]) ^ static_cast<unsigned char>(expected[i % expected.size()]);
    return diff == 0;
}

std::uint32_t plusStep(std::uint32_t balance) {
    const std::uint32_t max = std::numeric_limits<std::uint32_t>::max();
    // Tests the room left instead of the sum, which would wrap: 4294963000 is above 4294962295
    // (the maximum less 5000), so it becomes 4294967295 and not a small number.
    return balance > max - KelDevMenu::BalanceStep ? max : balance + KelDevMenu::BalanceStep;
}
}  // namespace

bool KelDevMenu::Enabled() { return KelGameManager::DeveloperMenuEnabled(); }

bool KelDevMenu::Open() {
    KelGameManager* gm = manager();
    if (!Enabled() || !gm || !gm->uiController || !gm->uiController->optionsMenu) return false;
    KelUIOptionsMenu* options = gm->uiController->optionsMenu;
    // A screen that is already open is not opened again; the tab is picked last, once the screen
    // shows.
    if (!options->IsShown()) gm->uiController->ShowOptionsMenu();
    options->ShowDevMenuTab();
    return true;
}

void KelDevMenu::SetUp() {
    KelGameManager* gm = manager();
    // 1. The password page stands in front unless the password is switched off.
    const bool askPassword = gm && KelGameManager::DeveloperMenuPasswordEnabled() && !engine::Application::isEditor();
    bool showContent = true;
    if (askPassword) {
        // Puts an earlier unlock back to 0 before it is read, so whenever the password applies,
        // SetUp begins on the password page.
        if (engine::Preferences::hasKey(AccessedPreference)) engine::Preferences::setInt(AccessedPreference, 0);
        showContent = engine::Preferences::getInt(AccessedPreference, 0) == 1;
    }
    // The two pages get opposite states so that one shows at a time. The championship page goes
    // off as well, or PageName would still report it.
    if (Content) Content->setActive(showContent);
    if (PasswordPage) PasswordPage->setActive(!showContent);
    if (championshipElement) championshipElement->setActive(false);
    if (PasswordInput) PasswordInput->setText("");
    // 2. to 5.
    RefreshDailyCaption();
    // Set without notice, since a change notice reaching OnMinigamesEnabledToogle would flip the
    // mode that is only being shown.
    if (MinigamesEnabledToogle) MinigamesEnabledToogle->setIsOnWithoutNotify(KelGameManager::DEBUG_MODE);
    if (AnimalTypeDropdown) {
        // Emptied first, so no keys from an earlier SetUp stay when there is no animal factory.
        AnimalTypeDropdown->clearOptions();
        if (gm && gm->animalFactory) AnimalTypeDropdown->setOptions(gm->animalFactory->GetAllAnimalKeys());
    }
    if (carLevelDropDown) {
        KelCarController* car = gm ? gm->carController : nullptr;
        std::vector<std::string> levels;
        // Runs up to and including the maximum so that an option's index equals its level: a
        // maximum of 3 gives "0" to "3". Without a car the list stays empty.
        for (int level = 0; car && level <= car->CarLevelMax(); ++level) levels.push_back(std::to_string(level));
        carLevelDropDown->setOptions(levels);
        // No notice here either: OnCarLevelDropdownChanged would apply and save a level the car
        // already has.
        if (car) carLevelDropDown->setValueWithoutNotify(car->CarLevel());
        carLevelDropDown->setInteractable(car != nullptr);
    }
}

void KelDevMenu::OnCarLevelDropdownChanged(int level) {
    KelGameManager* gm = manager();
    KelCarController* car = gm ? gm->carController : nullptr;
    if (!car) return;
    // Applied first, then saved; the other way round, the save would run before the picked level
    // reached the car.
    car->OnDataLoaded(level);
    car->SaveData();
}

void KelDevMenu::OnPasswordConfirmed() {
    if (!PasswordInput) return;
    // Compared before the field is cleared below, since the typed text is gone after that.
    const bool right = samePassword(PasswordInput->text(), KelGameManager::DeveloperMenuPassword());
    // The typed text is never logged, right or wrong; clearing it through the change notice also clears
    // the dots that show it.
    PasswordInput->setText("");
    if (!right) return;
    // This mark holds until the next SetUp that asks for the password resets it.
    engine::Preferences::setInt(AccessedPreference, 1);
    if (Content) Content->setActive(true);
    if (PasswordPage) PasswordPage->setActive(false);
}

void KelDevMenu::OnExitButtonClicked() {
    // Leaving the championship page takes two presses: the first returns to the content, the next
    // switches off the menu object.
    if (championshipElement && championshipElement->activeSelf()) {
        championshipElement->setActive(false);
        if (Content) Content->setActive(true);
        return;
    }
    gameObject().setActive(false);
}

void KelDevMenu::DisplayOperationInfo(const std::string& message) {
    if (OperationsInfoText) OperationsInfoText->setText(message);
}

void KelDevMenu::RefreshDailyCaption() {
    KelGameManager* gm = manager();
    if (!DailyInfoCaptionText || !gm || !gm->dailyRewardsController) return;
    const KelDailyRewardsController& daily = *gm->dailyRewardsController;
    // With LastClaimedReward at 4, a taken reward reads day 4 and a pending one reads day 5, the
    // day still to be claimed.
    const bool taken = daily.RewardTaken();
    DailyInfoCaptionText->setText(std::string(DailyInfo1) +
                                  std::to_string(taken ? daily.LastClaimedReward : daily.LastClaimedReward + 1) +
                                  (taken ? DailyInfoTaken : DailyInfoPending));
}

void KelDevMenu::OnAdd1DayClicked() {
    KelGameManager* gm = manager();
    if (!gm || !gm->dailyRewardsController) return;
    gm->dailyRewardsController->SkipOneDay();
    RefreshDailyCaption();
    DisplayOperationInfo(DaySkippedMessage);
}

void KelDevMenu::OnJumpToRareRewardClicked() {
    KelGameManager* gm = manager();
    if (!gm || !gm->dailyRewardsController) return;
    KelDailyRewardsController& daily = *gm->dailyRewardsController;
    // Captures the controller by reference, so each call sees the day reached by the skips so far.
    const auto rareNext = [&daily] {
        return daily.GetRewardForDay(daily.LastClaimedReward + 1).Type == RewardType::RareAnimal;
    };
    // A rare reward already waiting to be claimed must not be skipped over.
    if (!daily.RewardTaken() && rareNext()) return;
    // One turn of the calendar at most: a calendar without a rare animal stops after it.
    for (std::size_t day = 0; day <= daily.rewards.size(); ++day) {
        // Skips before it tests, so past the check above at least one day goes by, even when the
        // next reward is rare but the current one is taken.
        daily.SkipOneDay();
        if (rareNext()) break;
    }
    RefreshDailyCaption();
    DisplayOperationInfo(SkippedToRareRewardMessage + std::to_string(daily.LastClaimedReward + 1));
}

void KelDevMenu::OnMinigamesEnabledToogle() {
    // Flips the mode without reading the toggle, then sets the toggle from the real mode so that
    // the two agree again.
    if (KelGameManager* gm = manager()) gm->SwitchDebugMode();
    if (MinigamesEnabledToogle) MinigamesEnabledToogle->setIsOnWithoutNotify(KelGameManager::DEBUG_MODE);
}

void KelDevMenu::OnSpawnButtonClicked() {
    if (!AnimalTypeDropdown) return;
    KelGameManager* gm = manager();
    if (gm && gm->mapController)
        gm->mapController->SetSlotManualy(0, true, 3 * engine::DateTime::TicksPerHour, AnimalTypeDropdown->selectedText());
}

void KelDevMenu::OnRemoveAllAnimalsButtonClicked() {
    KelGameManager* gm = manager();
    if (gm && gm->animalController) gm->animalController->RemoveAllAnimals();
}

void KelDevMenu::OnRemoveAllLostAnimalsButtonClicked() {
    KelGameManager* gm = manager();
    if (gm && gm->lostAnimalsController) gm->lostAnimalsController->RemoveAllLostAnimals();
}
void KelDevMenu::OnShowLostAnimalButtonClicked() {
    // Searched for in the scene and not read from the game manager, so the lookup does not depend
    // on that field being set.
    if (auto* lost = engine::SceneManager::findObjectOfType<KelLostAnimalsController>())
        lost->CreateRandomLostAnimalPosterAndShowPoster();
}

void KelDevMenu::OnAddMoney() { KelGameManager::SetMoney(plusStep(KelGameManager::Money)); }
void KelDevMenu::OnAddCoins() { KelGameManager::SetGoldCoins(plusStep(KelGameManager::GoldCoins)); }
// The typed zero picks the static overload; a plain 0 would match SetMoney(int), which needs an
// object to be called on.
void KelDevMenu::OnDecreaseMoney() { KelGameManager::SetMoney(std::uint32_t{0}); }
void KelDevMenu::OnDecreaseCoins() { KelGameManager::SetGoldCoins(std::uint32_t{0}); }

void KelDevMenu::OnResetLocations() {
    KelGameManager* gm = manager();
    if (gm && gm->mapController) gm->mapController->ResetLocations();
}
void KelDevMenu::OnCompleteTutorial() {
    KelGameManager* gm = manager();
    if (gm && gm->tutorialController) gm->tutorialController->SetTutorialCompleted(TutorialChain::Main);
}

void KelDevMenu::OnLevelUp() {
    // The care actions counted so far are kept, as LevelUP does not reset them.
    if (KelGameManager* gm = manager()) gm->LevelUP();
}

void KelDevMenu::ShowChampionship() {
    if (!championshipElement) return;
    // OnExitButtonClicked undoes this swap and brings the content back.
    championshipElement->setActive(true);
    if (Content) Content->setActive(false);
}

void KelDevMenu::ResetSpins() {
    KelGameManager* gm = manager();
    if (gm && gm->luckySpinController) gm->luckySpinController->ResetSpins();
}

void KelDevMenu::OnTransitionTestClicked() {
    KelGameManager* gm = manager();
    if (!sceneTransition || !gm || !gm->uiController) return;
    KelUIController* ui = gm->uiController;
    const char* scene = GameScenes::TransitionTestSceneName;
    // As every caller of the transition: no touches on the main interface until it is over.
    const auto touchBack = [ui] { ui->SetMainUIRaycasterEnabled(true); };
    if (engine::SceneManager::getSceneByName(scene))
        sceneTransition->UnloadScene(scene, nullptr, touchBack, touchBack);
    else
        sceneTransition->LoadScene(scene, false, nullptr, touchBack, touchBack);
    ui->SetMainUIRaycasterEnabled(false);
}

std::string KelDevMenu::PageName() const {
    // The championship page wins over the content, and "password" is the answer whenever neither
    // is active, even with no password page set.
    if (championshipElement && championshipElement->activeSelf()) return "championship";
    if (Content && Content->activeSelf()) return "content";
    return "password";
}
