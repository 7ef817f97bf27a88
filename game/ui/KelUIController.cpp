/*
 * Opens and closes the game's screens and remembers which one is active. A typical Show method
 * records its name, brings up a canvas through masterCanvas, arranges the menus around it, sets
 * the cameras and reports the new screen to SetActiveScreen(). That method moves the old screen
 * into lastActiveScreen, and the Return methods and many Hide methods choose their way back from
 * this one step of history. Many methods put their work into RunSteps(), which logs an exception
 * and drops the remaining steps. Screens that need no subject can also be opened by their id
 * through ScreenRegistry.
 */
#include "game/ui/KelUIController.h"
#include "game/care/KelUIToolSelectMenu.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelNutriment.h"
#include "game/animals/KelAdoptionHistoryController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/animals/KelUIAdoptionHistoryTab.h"
#include "game/animals/KelUIAdoptionMenu.h"
#include "game/animals/KelUIAdoptionsTab.h"
#include "game/animals/KelUIAnimalDetailsMenu.h"
#include "game/animals/KelUIAnimalsMenu.h"
#include "game/animals/KelUIChangeNameScreen.h"
#include "game/animals/KelUINewRareAnimalScreen.h"
#include "game/animals/KelUINoRoomForNewAnimalScreen.h"
#include "game/animals/KelUIPhotoModeMenu.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelTool.h"
#include "game/care/KelUIBandageMinigameMenu.h"
#include "game/care/KelUIExamineMinigameMenu.h"
#include "game/care/KelUIMinigameMenu.h"
#include "game/care/KelUIPreMinigameMenu.h"
#include "game/care/KelUIStandartMinigameMenu.h"
#include "game/care/KelUIStatsMenu.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/core/KelUIOptionsMenu.h"
#include "game/core/MainInputEnabledEvent.h"
#include "game/core/TryCatch.h"
#include "game/economy/KelMessageController.h"
#include "game/economy/KelUIBuyVipScreen.h"
#include "game/economy/KelUIDailyRewardScreen.h"
#include "game/economy/KelUIFreePrizesView.h"
#include "game/economy/KelUILuckySpinView.h"
#include "game/economy/KelUIMissionsScreen.h"
#include "game/economy/KelUIMoneyExchangeScreen.h"
#include "game/economy/KelUINewsScreen.h"
#include "game/economy/KelUINewsletterScreen.h"
#include "game/economy/KelUIOfficeMenu.h"
#include "game/economy/KelUIShelterRatingScreen.h"
#include "game/economy/KelUIShopScreen.h"
#include "game/services/ads/KelAdsController.h"
#include "game/fpp/FPPToggle.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageCustomisationController.h"
#include "game/shelter/KelCageManager.h"
#include "game/shelter/KelCustomisationSlot.h"
#include "game/shelter/KelUIBuildCageScreen.h"
#include "game/shelter/KelUIBuildMenu.h"
#include "game/shelter/KelUICageUpgradeMenu.h"
#include "game/shelter/KelUICageUpgradeSlotMenu.h"
#include "game/shelter/KelUIDecorationCompleteScreen.h"
#include "game/shelter/KelUINewCageReadyScreen.h"
#include "game/shelter/KelUINoRoomInShelterScreen.h"
#include "game/shelter/KelUIPenUpgradeMenu.h"
#include "game/shelter/KelUIPenUpgradeSlotMenu.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/tutorial/KelUITutorial.h"
#include "game/ui/KelFadeToBlackAnimation.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUILevelUpScreen.h"
#include "game/ui/KelUIMessage.h"
#include "game/ui/KelUIRewardScreen.h"
#include "game/ui/KelUIRightMenu.h"
#include "game/ui/KelUIShelterMenu.h"
#include "game/ui/KelUITopMenu.h"
#include "game/ui/ScreenRegistry.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"

#include "game/ui/KelUIControllerSteps.h"

using BUI::ShowCanvasMode;
using namespace uisteps;

// ---- active screen ----

void KelUIController::SetActiveScreen(UIScreen v) {
    // Held in a local because a listener of RaiseOpened() could set another screen and change both
    // fields before the event goes out. The history is one step deep and shifts even when v is
    // already active: with AnimalsMenu active and ShelterMenu last, setting AnimalsMenu again
    // leaves AnimalsMenu in both.
    const UIScreen previous = _activeScreen;
    lastActiveScreen = _activeScreen;
    _activeScreen = v;
    // Raised after both fields are written, so listeners already see v as the active screen.
    RaiseOpened(v);
    KelTutorialController* t = tutorial();
    if (!t) return;
    t->ShowTutorial(TutorialChain::Main, v, nullptr, false);
    // The other chains wait until Main is completed. After that the order is a priority: a true
    // result for Agility or Upgrade ends the method, so one chain at a time takes the screen, and
    // the event below is published when neither did.
    if (!t->IsTutorialCompleted(TutorialChain::Main)) return;
    if (t->ShowTutorial(TutorialChain::Agility, v, nullptr, false)) return;
    if (t->ShowTutorial(TutorialChain::Upgrade, v, nullptr, false)) return;
    t->ShowTutorial(TutorialChain::PhotoMode, v, nullptr, false);
    engine::Messenger::global().publish(ActiveUIScreenSetEvent{v, previous});
}

void KelUIController::RaiseOpened(UIScreen screen) { onUIMenuOpened.emit(screen); }

engine::Connection KelUIController::RegisterOnUIOpenedEvent(UIScreen screen, std::function<void()> action) {
    if (!action) return {};
    // All registrations share one signal, which fires for every screen; this wrapper lets just the
    // wanted one through. An empty action is turned away above and yields an empty connection.
    return onUIMenuOpened.connect([screen, action = std::move(action)](UIScreen raised) {
        if (raised == screen) action();
    });
}

void KelUIController::awake() {
    if (KelGameManager* gm = KelGameManager::instance.get()) gm->screens = this;
    engine::Messenger::global().subscribe<MainInputEnabledEvent>(
        this, [this](const MainInputEnabledEvent& e) { SetMainUIRaycasterEnabled(e.Enabled); });
}

void KelUIController::onDestroy() {
    KelGameManager* gm = KelGameManager::instance.get();
    // Another controller may have registered itself in the meantime, and its entry must stay.
    if (gm && gm->screens == this) gm->screens = nullptr;
    // The handler from awake() holds a raw this, so it has to go before the object does.
    engine::Messenger::global().unsubscribeAll(this);
}

void KelUIController::ShowMoneyBalance(std::uint32_t money) {
    if (topMenu) topMenu->UpdateMoneyLabel(money);
}

void KelUIController::ShowGoldCoinsBalance(std::uint32_t goldCoins) {
    if (topMenu) topMenu->UpdateGoldCoinsLabel(goldCoins);
}

void KelUIController::ShowLevelAndCareActions(std::uint32_t level, std::uint32_t completed, std::uint32_t needed) {
    if (topMenu) topMenu->UpdateLevelAndMissionLabel(level, completed, needed);
}

void KelUIController::ShowDebugMode(bool on, bool withButton) {
    // The indicator always follows the state, while the button in the options changes just on
    // request.
    if (withButton && optionsMenu) optionsMenu->EnableDebugModeButton(on);
    if (topMenu) topMenu->SwitchDebugIndicator(on);
}

void KelUIController::start() {
    if (masterCanvas) masterCanvas->Show("UI_ShelterMenu", ShowCanvasMode::SingleSync);
    // The bottom menu as the shelter view sets it (the right menu's Shelter button starts selected in the scene).
    ShowBottomMenu(true, true);
    SetActiveScreen(UIScreen::ShelterMenu);
    // Clicks stay blocked for the first half second. UnblockClicksLater() lifts the block and then
    // tells the database controller that the start is over.
    BlockClicks();
    startRoutine(UnblockClicksLater(0.5f));
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->databaseController) {
        // The database controller keeps the action and may outlive this object, so the action
        // checks a reference instead of using this.
        engine::Ref<KelUIController> self(this);
        gm->databaseController->RegisterOnDatabaseResetEvent([self] {
            if (self) self->CloseScreensForReset();
        });
    }
}

// Brings the interface back to the shelter after a database reset. What hangs on old data goes
// first: the minigame menu, a running minigame and the animal of the stats menu. Then the canvases
// are cleared and the shelter view is built up again.
void KelUIController::CloseScreensForReset() {
    Record("CloseScreensForReset");
    if (minigameMenu && minigameMenu->gameObject().activeSelf()) HideMinigameMenu();
    if (KelMinigameController* running = minigames(); running && running->IsMinigameRunning())
        running->StopCurrentMinigame();
    if (statsMenu) statsMenu->ClearAnimal();
    ShowTopMenu(true);
    ShowRightMenu();
    TurnOffAnimalDetailsCamera();
    if (masterCanvas) masterCanvas->HideAll();
    // A care begun from the animal list (or in first person) leaves the list open under the reward: it goes
    // with the reward, so that its cards take no touch meant for the shelter.
    if (animalMenu) animalMenu->HideMenu();
    ShowShelterMenu();
    // ShowShelterMenu() has already set this screen, so the second call puts ShelterMenu into
    // lastActiveScreen too. A later way back then leads to the shelter and not to a screen from
    // before the reset.
    SetActiveScreen(UIScreen::ShelterMenu);
    if (FPP) FPP->FPPReward = false;
}

engine::Routine KelUIController::UnblockClicksLater(float seconds) {
    co_await engine::waitSeconds(seconds);
    UnblockClicks();
    // The game takes input: the start's one write goes out.
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->databaseController) gm->databaseController->StartFinished();
}

// The blocker is a plain switch and not a counter: one UnblockClicks() ends the block, however
// many BlockClicks() calls came before.
void KelUIController::BlockClicks() {
    if (GlobalClickBlocker) GlobalClickBlocker->setActive(true);
}

void KelUIController::UnblockClicks() {
    if (GlobalClickBlocker) GlobalClickBlocker->setActive(false);
}

void KelUIController::ShowGUI(bool value) {
    if (!masterCanvas) return;
    masterCanvas->gameObject().setActive(value);
    // The answer layer is switched by its own call, so that the screens that must be answered
    // vanish and return with the rest.
    if (engine::GameObject* layer = masterCanvas->AnswerLayer()) layer->setActive(value);
}

bool KelUIController::MustBeAnswered(const std::string& canvasName) {
    const ScreenRow* row = ScreenRegistry::OfCanvas(canvasName);
    return row && row->mustBeAnswered;
}

bool KelUIController::IsScreenBuilt(UIScreen screen) {
    // A screen without a registry row counts as not built.
    const ScreenRow* row = ScreenRegistry::Of(screen);
    return row && row->Built();
}

void KelUIController::ShowScreen(UIScreen screen) {
    const ScreenRow* row = ScreenRegistry::Of(screen);
    // A row without a show function belongs to a screen that needs a subject, such as an animal.
    // The call then logs an error and leaves the present screen and the history as they are.
    if (!row || !row->show) {
        engine::Log::error(std::string("No way to open the screen ") + UIScreenName(screen) + " without a subject");
        return;
    }
    row->show(*this);
}

void KelUIController::SetMainUIRaycasterEnabled(bool enabled) {
    if (mainUIRaycaster) mainUIRaycaster->setEnabled(enabled);
    // The screens that must be answered belong to the main interface too.
    engine::GameObject* layer = masterCanvas ? masterCanvas->AnswerLayer() : nullptr;
    if (auto* raycaster = layer ? layer->getComponent<engine::GraphicRaycaster>() : nullptr) raycaster->setEnabled(enabled);
}

// ---- HUD shortcuts ----

void KelUIController::ShowTopMenu(bool showAllSegments) {
    if (topMenu) topMenu->Show(showAllSegments);
}
void KelUIController::HideTopMenu() {
    if (topMenu) topMenu->Hide();
}
void KelUIController::ShowRightMenu() {
    if (rightMenu) rightMenu->Show();
}
void KelUIController::HideRightMenu() {
    if (rightMenu) rightMenu->Hide();
}
void KelUIController::ShowBottomMenu(bool upgradeCarButtonActive, bool freePrizeButtonActive) {
    if (!bottomMenu) return;
    // Both flags are wishes: the menu still hides a button whose feature is off. They are applied
    // before Show(), so the bar appears with the right buttons.
    bottomMenu->SetUpgradeCarButtonActive(upgradeCarButtonActive);
    bottomMenu->SetFreePrizeButtonActive(freePrizeButtonActive);
    bottomMenu->Show();
}
void KelUIController::HideBottomMenu() {
    if (bottomMenu) bottomMenu->Hide();
}
void KelUIController::HideAllUI() {
    if (masterCanvas) masterCanvas->HideAll();
    HideRightMenu();
    HideTopMenu();
}

// Copies the present state of the menus so that a screen which changes them can put them back. A
// missing menu leaves the snapshot's default values.
HudSnapshot KelUIController::TakeHudSnapshot() const {
    HudSnapshot s;
    if (topMenu) {
        s.topMenuActive = topMenu->gameObject().activeSelf();
        s.missionsButtonActive = topMenu->MissionsButtonIsActive();
        s.optionsButtonActive = topMenu->OptionsButtonIsActive();
        s.levelLabelActive = topMenu->LevelLabelIsActive();
    }
    if (rightMenu) s.rightMenuActive = rightMenu->gameObject().activeSelf();
    return s;
}

// ---- back navigation ----

void KelUIController::update() {
    if (engine::Input::getKeyDown("Escape")) OnBackKey();
}

void KelUIController::OnBackKey() {
    // The order of backButtons is the priority, and one key press clicks at most one button.
    // Entries that are gone, have no rectangle, are disabled or cannot be pressed are passed over.
    for (const auto& ref : backButtons) {
        engine::Button* button = ref.get();
        auto* rect = button ? button->gameObject().getComponent<engine::RectTransform>() : nullptr;
        if (!rect || !button->isActiveAndEnabled() || !button->isInteractableInHierarchy()) continue;
        // The button must be what a touch at its centre would hit. One covered by another control
        // is skipped, so the key does nothing that a finger could not do.
        if (engine::EventSystem::selectableAt(rect->screenCenter()) != button) continue;
        button->click();
        return;
    }
}

void KelUIController::HideActiveMenu() {
    Record("HideActiveMenu");
    engine::Log::info(std::string("Hiding screen: ") + UIScreenName(_activeScreen));
    // Runs the hide function of the active screen's row, if there is one. _activeScreen keeps its
    // value, so the caller has to set the next screen.
    if (const ScreenRow* row = ScreenRegistry::Of(_activeScreen); row && row->hide) row->hide(*this);
}

void KelUIController::ReturnToLastMenu(KelAnimal* animal) {
    KelLogger::Log(std::string("Opening last menu ") + UIScreenName(lastActiveScreen));
    // Chooses by lastActiveScreen, the screen before the present one; whatever is not listed ends
    // in the animal list.
    switch (lastActiveScreen) {
        case UIScreen::ShelterMenu:
        case UIScreen::MapMenu:
        case UIScreen::OfficeMenu: ShowScreen(lastActiveScreen); break;
        case UIScreen::MapSearchMenu: ShowScreen(UIScreen::MapMenu); break;  // the map, without its search
        case UIScreen::StatsMenu:
            if (!animal) {
                // Without an animal there are no details to open. HideRewardScreen() decides
                // instead: back to the stats if that menu can show its last state, else to the
                // shelter.
                HideRewardScreen(false, ShowCanvasMode::SingleSync);
                break;
            }
            // Coming from the stats with an animal leads to that animal's details, not to the
            // stats themselves.
            [[fallthrough]];
        case UIScreen::AnimalDetailsMenu: ReturnToAnimalDetailsMenu(animal); break;
        case UIScreen::ChampionshipAnimalDetailsMenu: ShowChampionshipAnimalDetailsWithLastAnimal(ShowCanvasMode::Additive); break;
        default: ShowAnimalsMenu(); break;
    }
}

void KelUIController::ReturnToLastMenuFromAnimalDetails() {
    // A narrower choice than in ReturnToLastMenu(): leaving the details must not lead to the
    // details or stats again, so everything but shelter and office goes to the list.
    switch (lastActiveScreen) {
        case UIScreen::ShelterMenu:
        case UIScreen::OfficeMenu: ShowScreen(lastActiveScreen); break;
        default: ShowAnimalsMenu(); break;
    }
}

void KelUIController::NavigateToLastLocation() {
    switch (lastActiveScreen) {
        case UIScreen::ShelterMenu:
        case UIScreen::AnimalsMenu:
        case UIScreen::MapMenu: ShowScreen(lastActiveScreen); break;
        case UIScreen::MapSearchMenu: ShowScreen(lastActiveScreen); break;
        default:
            ShowShelterMenu();
            KelLogger::LogWarning(std::string("UI NAVIGATION ERROR! NO NAVIGATION FROM ") +
                                  UIScreenName(lastActiveScreen));
            break;
    }
}

// Swaps the two fields, as the argument is copied before they change: with Options active and
// OfficeMenu last, OfficeMenu becomes active and Options last. A second call swaps them back.
void KelUIController::RestoreLastActiveScreen() { SetActiveScreen(lastActiveScreen); }

void KelUIController::OnAnimalStatisticChanged(const std::string& id, const KelAnimalStatus* animalStatus) {
    // A null status skips the two refreshes tied to the animal; the stats display and the warning
    // mark are still renewed. Menus that are not the active screen are left out.
    if (animalStatus) {
        if (_activeScreen == UIScreen::AnimalsMenu && animalMenu) animalMenu->RefreshStatusIcons(id, *animalStatus);
        if (_activeScreen == UIScreen::AnimalDetailsMenu && animalDetailsMenu)
            animalDetailsMenu->RefreshStatDependentUIElements();
    }
    if (_activeScreen == UIScreen::StatsMenu && statsMenu) statsMenu->RefreshStatsDisplay();
    if (rightMenu) rightMenu->UpdateAnimalWarningIndicator();
}

// ---- shelter view ----

void KelUIController::ShowShelterMenu() {
    // Each step has its own TryCatch::Run() call. In a single RunSteps() block one missing menu
    // would also cost the steps after it, and this view is the place other paths fall back to.
    Record("ShowShelterMenu");
    TryCatch::Run([&] { require(masterCanvas, "masterCanvas").Show("UI_ShelterMenu", ShowCanvasMode::SingleSync); });
    TryCatch::Run([&] { require(rightMenu, "rightMenu").Show(); });
    TryCatch::Run([&] { ShowBottomMenu(true, true); });
    TryCatch::Run([&] { require(shelterMenu, "shelterMenu").ShowMenu(); });
    TryCatch::Run([&] { require(rightMenu, "rightMenu").SelectButton(RightMenuOption::Shelter); });
    TryCatch::Run([&] { SetActiveScreen(UIScreen::ShelterMenu); });
    TryCatch::Run([&] { require(cameras(), "cameraController").TurnOffAnimalDetailsCamera(); });
    TryCatch::Run([&] { require(cameras(), "cameraController").TurnOnShelter3DCamera(); });
    TryCatch::Run([&] { require(cameras(), "cameraController").ResetShelterCameraZoom(false); });
    TryCatch::Run([&] { require(topMenu, "topMenu").Show(true); });
}

void KelUIController::HideShelterMenu() {
    // Leaves _activeScreen alone; the method that opens the next screen sets it.
    HideBottomMenu();
    if (shelterMenu) shelterMenu->HideMenu();
    if (KelCameraController* c = cameras()) c->TurnOffShelter3DCamera();
}

void KelUIController::TurnOffAnimalDetailsCamera() {
    if (KelCameraController* c = cameras()) c->TurnOffAnimalDetailsCamera();
}

void KelUIController::ShowOfficeMenu() {
    Record("ShowOfficeMenu");
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_OfficeMenu", ShowCanvasMode::SingleSync);
        require(rightMenu, "rightMenu").SelectButton(RightMenuOption::Office);
        // The bar itself is shown, but without the car and free-prize buttons.
        ShowBottomMenu(false, false);
        require(officeMenu, "officeMenu").Show();
        SetActiveScreen(UIScreen::OfficeMenu);
        // The office is seen through the animal details camera, moved to the office point.
        // HideOfficeMenu() therefore has to switch that same camera off.
        require(cameras(), "cameraController").TurnOnAnimalDetailsCamera();
        require(cameras(), "cameraController").MoveCameraToOfficePoint();
    });
}

void KelUIController::HideOfficeMenu() {
    Record("HideOfficeMenu");
    RunSteps([&] {
        HideBottomMenu();
        require(cameras(), "cameraController").TurnOffAnimalDetailsCamera();
        require(officeMenu, "officeMenu").Hide();
    });
}
void KelUIController::ShowNewsletterView() {
    Record("ShowNewsletterView");
    RunSteps([&] {
        require(NewsletterScreen, "NewsletterScreen").Show();
        SetActiveScreen(UIScreen::NewsletterLostAnimals);
    });
}

void KelUIController::HideNewsletterView() {
    Record("HideNewsletterView");
    RunSteps([&] {
        require(NewsletterScreen, "NewsletterScreen").Hide();
        // Opened from OfficeMenu, the newsletter closes to OfficeMenu as the active screen, with
        // NewsletterLostAnimals as the last one.
        SetActiveScreen(lastActiveScreen);
    });
}

void KelUIController::ShowNewsScreen() {
    Record("ShowNewsScreen");
    RunSteps([&] {
        // The content is filled in before the canvas appears. No active screen is set here, and
        // HideNewsScreen() goes to the shelter whatever was open before.
        require(newsScreen, "newsScreen").SetUp();
        require(masterCanvas, "masterCanvas").Show("UI_NewsScreen", ShowCanvasMode::SingleSync);
    });
}

void KelUIController::HideNewsScreen() {
    Record("HideNewsScreen");
    ShowShelterMenu();
}
void KelUIController::ShowNewRareAnimalNoRoomScreen(KelWaitingAnimal* animal) {
    Record("ShowNewRareAnimalNoRoomScreen");
    // Stored outside the steps, so the animal is remembered even when showing the screen fails.
    lastRareAnimal = animal;
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_NewRareAnimalNoRoomScreen", ShowCanvasMode::SingleAsync);
        require(newRareAnimalNoRoomScreen, "newRareAnimalNoRoomScreen").SetUp(animal);
    });
}

void KelUIController::ShowNewRareAnimalNoRoomScreen(int spriteIndex) {
    Record("ShowNewRareAnimalNoRoomScreen(sprite)");
    lastRareAnimalSprite = spriteIndex;
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_NewRareAnimalNoRoomScreen", ShowCanvasMode::SingleAsync);
        require(newRareAnimalNoRoomScreen, "newRareAnimalNoRoomScreen").SetUp(spriteIndex);
    });
}

void KelUIController::ShowNewRareAnimalScreen(KelAnimal* animal, int spriteIndex) {
    Record("ShowNewRareAnimalScreen");
    // Both values are kept before the steps run, as in the no-room variants, and do not depend on
    // their success.
    lastNewRareAnimal = animal;
    lastRareAnimalSprite = spriteIndex;
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_NewRareAnimalScreen", ShowCanvasMode::SingleAsync);
        require(cameras(), "cameraController").TurnOnShelter3DCamera();
        require(newRareAnimalScreen, "newRareAnimalScreen").SetUp(animal, spriteIndex);
    });
}
void KelUIController::ShowMissionsMenu() {
    Record("ShowMissionsMenu");
    RunSteps([&] {
        HideBottomMenu();
        HideRightMenu();
        KelUITopMenu& top = require(topMenu, "topMenu");
        // The top menu itself stays visible without its corner buttons and level label;
        // HideMissionsMenu() calls ShowTopMenu(true) to bring back all segments.
        SetCornerButtonsActive(top, false);
        top.SetLevelLabelActive(false);
        require(missionsScreen, "missionsScreen").Show();
        require(cameras(), "cameraController").TurnOffActiveCamera();
        SetActiveScreen(UIScreen::MissionsScreen);
    });
}

void KelUIController::HideMissionsMenu() {
    Record("HideMissionsMenu");
    RunSteps([&] {
        ShowRightMenu();
        ShowTopMenu(true);
        require(missionsScreen, "missionsScreen").gameObject().setActive(false);
        // Pairs with TurnOffActiveCamera() in ShowMissionsMenu(): the camera that was running
        // comes back without this class having to know which it was.
        require(cameras(), "cameraController").TurnOnLastActiveCamera();
        SetActiveScreen(lastActiveScreen);
    });
}
void KelUIController::ShowOptionsMenu() {
    Record("ShowOptionsMenu");
    if (optionsMenu) optionsMenu->ShowMenu();
    SetActiveScreen(UIScreen::Options);
}
void KelUIController::HideOptionsMenu() {
    Record("HideOptionsMenu");
    if (optionsMenu) optionsMenu->HideMenu();
    SetActiveScreen(lastActiveScreen);
}
void KelUIController::ShowShelterRatingScreen() {
    Record("ShowShelterRatingScreen");
    // A second call while the screen is open would take its snapshot from the already changed
    // menus, and closing would then restore the wrong state.
    if (_activeScreen == UIScreen::ShelterRating) return;
    RunSteps([&] {
        // Asked for first, so that a missing screen ends the steps before any menu is touched.
        KelUIShelterRatingScreen& screen = require(shelterRatingScreen, "shelterRatingScreen");
        // Must be taken before the next lines hide and change the menus. The screen receives these
        // values in Show().
        const HudSnapshot hud = TakeHudSnapshot();
        HideRightMenu();
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.Show(true);
        SetCornerButtonsActive(top, false);
        // A separate id from the ShelterRating that SetActiveScreen() raises below, so listeners
        // registered for either one are called.
        RaiseOpened(UIScreen::ShelterRateScreen);
        require(masterCanvas, "masterCanvas").Show("UI_ShelterRatingScreen", ShowCanvasMode::Additive);
        screen.Show(hud.topMenuActive, hud.missionsButtonActive, hud.optionsButtonActive, hud.levelLabelActive,
                    hud.rightMenuActive);
        SetActiveScreen(UIScreen::ShelterRating);
        if (bottomMenu) bottomMenu->SetFreePrizeButtonActive(false);
    });
}
// ---- message, reward, level-up and fade screens ----

void KelUIController::ShowRewardScreen(StatType type, std::uint32_t bonus, KelAnimal* animal) {
    // The reward methods do not use RunSteps(), so an exception from a step goes on to the caller.
    require(masterCanvas, "masterCanvas").Show("UI_RewardScreen", ShowCanvasMode::SingleSync);
    // Here the minigame's gold coins are added to the bonus; the overloads that take a plain
    // reward show it as given.
    require(rewardScreen, "rewardScreen").Show(bonus + KelMinigameController::GoldCoinsMinigameReward(), type, animal);
    SetActiveScreen(UIScreen::RewardScreen);
}

void KelUIController::ShowRewardScreen(std::uint32_t reward) {
    require(masterCanvas, "masterCanvas").Show("UI_RewardScreen", ShowCanvasMode::SingleSync);
    require(rewardScreen, "rewardScreen").Show(reward);
    HideBottomMenu();
    HideTopMenu();
    HideRightMenu();
    SetActiveScreen(UIScreen::RewardScreen);
}

void KelUIController::ShowRewardScreenFPP(std::uint32_t reward) {
    HideTopMenu();
    require(masterCanvas, "masterCanvas").Show("UI_RewardScreen", ShowCanvasMode::SingleSync);
    require(rewardScreen, "rewardScreen").Show(reward);
    // Set until HideRewardScreen() or CloseScreensForReset() has led back to the shelter.
    if (FPP) FPP->FPPReward = true;
    SetActiveScreen(UIScreen::RewardScreen);
}

void KelUIController::HideRewardScreen(bool forceReturnToShelter, ShowCanvasMode mode) {
    ShowTopMenu(true);
    ShowRightMenu();
    // ShowLastMenu() does work besides giving an answer, and it runs whether or not the return to
    // the shelter is forced. When forced, HideAll() below clears the canvases again.
    const bool backToStats = statsMenu && statsMenu->ShowLastMenu();
    if (backToStats && !forceReturnToShelter) {
        require(masterCanvas, "masterCanvas").Show("UI_StatsMenu", mode);
        SetActiveScreen(UIScreen::StatsMenu);
        return;
    }
    TurnOffAnimalDetailsCamera();
    if (masterCanvas) masterCanvas->HideAll();
    // A care begun from the animal list (or in first person) leaves the list open under the reward: it goes
    // with the reward, so that its cards take no touch meant for the shelter.
    if (animalMenu) animalMenu->HideMenu();
    ShowShelterMenu();
    // Repeats what ShowShelterMenu() has set, so lastActiveScreen becomes ShelterMenu as well and
    // no way back leads to the finished reward.
    SetActiveScreen(UIScreen::ShelterMenu);
    if (FPP) FPP->FPPReward = false;
}

void KelUIController::ShowNextLevelScreen(bool fromMinigame, std::uint32_t bonus, KelAnimal* animal,
                                          std::function<void()> onExit) {
    HideTopMenu();
    HideRightMenu();
    require(masterCanvas, "masterCanvas").Show("UI_LevelUpScreen", ShowCanvasMode::SingleAsync);
    // The screen gets the bonus raised by 3, so a bonus of 2 arrives as 5. A missing game manager
    // throws here, after the top and right menus are already hidden.
    require(levelUpScreen, "levelUpScreen").Show(250, bonus + 3, require(KelGameManager::instance.get(), "KelGameManager").Level(), fromMinigame, animal, std::move(onExit));
    SetActiveScreen(UIScreen::LevelUpScreen);
}

void KelUIController::ShowMessage(KelAnimal* a, Message m) {
    KelTutorialController* t = tutorial();
    switch (m) {
        case Message::Null: return;
        case Message::TrainForAgilityChampionship:
            // This kind has its own view and its own condition, the finished Agility chain, and
            // returns in either case without reaching the general path below.
            if (t && t->IsTutorialCompleted(TutorialChain::Agility) && !t->IsAgilityTutorialActive)
                ShowTrainForAgilityChampionshipView(a);
            return;
        default: break;
    }
    // Other messages are dropped, not queued, until the Main tutorial is completed; a missing
    // tutorial controller counts as not completed.
    if (!t || !t->IsTutorialCompleted(TutorialChain::Main)) return;
    KelGameManager* gm = KelGameManager::instance.get();
    const KelMessage* record = gm && gm->messageController ? gm->messageController->GetMessage(m) : nullptr;
    if (!record) return;  // a kind without an authored record is not shown
    require(masterCanvas, "masterCanvas").Show("UI_MessageScreen", ShowCanvasMode::SingleSync);
    require(messageScreen, "messageScreen").SetUp(a, *record);
}

void KelUIController::PlayFadeToBlackAnimation(float animationTime, std::function<void()> onScreenCompletelyBlack,
                                               std::function<void()> onAnimationEnded) {
    // Has to come first: it hides whatever _activeScreen names, which the next line overwrites.
    // The hidden screen then stands in lastActiveScreen.
    HideActiveMenu();
    SetActiveScreen(UIScreen::FadeToBlack);
    HideRightMenu();
    HideTopMenu();
    // The first callback runs at full black, when a change of scenery cannot be seen. FadeToBlack
    // stays the active screen until someone sets another, which the callbacks can do.
    require(fadeToBlackAnimation, "fadeToBlackAnimation").PlayAnimation(animationTime, std::move(onScreenCompletelyBlack), std::move(onAnimationEnded));
}

// ---- animal list, details and rename box ----

void KelUIController::RunSteps(const std::function<void()>& steps) {
    // Runs the steps at once, so lambdas may capture the caller's locals by reference. After an
    // exception the steps already done stay done and the method returns normally. A return inside
    // the lambda ends the steps, not the method around them.
    try {
        steps();
    } catch (const std::exception& e) {
        engine::Log::error(e.what());
    }
}

void KelUIController::ShowAnimalsMenu() {
    Record("ShowAnimalsMenu");
    RunSteps([&] {
        require(topMenu, "topMenu").Show(true);
        require(rightMenu, "rightMenu").Show();
        // The animals go back to their cages before the list opens, since adoption and other
        // screens may have moved them.
        require(roster(), "animalController").ReturnAllAnimalsToCages();
        require(rightMenu, "rightMenu").SelectButton(RightMenuOption::Animals);
        require(animalMenu, "animalMenu").ShowMenu();
        SetActiveScreen(UIScreen::AnimalsMenu);
    });
}

void KelUIController::ShowAnimalsMenuWithAnimation() {
    Record("ShowAnimalsMenuWithAnimation");
    RunSteps([&] {
        // Brings up the list's own canvas first; plain ShowAnimalsMenu() leaves masterCanvas
        // alone. The inner call catches its own exceptions, so a failure there is logged once.
        require(masterCanvas, "masterCanvas").Show("UI_AnimalsMenu", ShowCanvasMode::SingleSync);
        ShowAnimalsMenu();
    });
}

void KelUIController::HideAnimalMenu() {
    Record("HideAnimalMenu");
    RunSteps([&] { require(animalMenu, "animalMenu").HideMenu(); });
}

void KelUIController::ShowAnimalDetailsMenu(const std::vector<KelAnimal*>& animals, int index) {
    Record("ShowAnimalDetailsMenu");
    // A copy: the caller's array may be the details menu's own.
    const std::vector<KelAnimal*> list = animals;
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_AnimalDetailsMenu", ShowCanvasMode::SingleAsync);
        require(animalDetailsMenu, "animalDetailsMenu").ShowMenu(list, index);
        require(rightMenu, "rightMenu").Show();
        require(topMenu, "topMenu").Show(true);
        ShowBottomMenu(false, false);
        require(rightMenu, "rightMenu").SelectButton(RightMenuOption::Animals);
        SetActiveScreen(UIScreen::AnimalDetailsMenu);
        // The menu is open and set as active by now; without a valid index just the animal's move
        // and the camera change are left out. An id that was not found arrives here as -1.
        if (index < 0 || index >= static_cast<int>(list.size())) return;  // no animal selected
        KelAnimal* animal = list[static_cast<std::size_t>(index)];
        // The animal is put into its cage before the camera is sent to it, or the camera would aim
        // at its old place.
        require(positions(), "animalPositionController").MoveAnimalToCage(animal, true);
        KelCameraController& c = require(cameras(), "cameraController");
        c.TurnOffShelter3DCamera();
        c.TurnOnAnimalDetailsCamera();
        c.MoveAnimalDetailsCameraToAnimal(animal, 1);
    });
}

void KelUIController::ShowAnimalDetailsMenu(const std::string& animalID) {
    std::vector<KelAnimal*> list;
    if (KelAnimalController* r = roster()) list = r->GetAnimalsForUIDisplay();
    // Stays -1 when the list is empty or no animal has this id; the other overload then opens the
    // menu without a chosen animal.
    int index = -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->AnimalID == animalID) {
            index = static_cast<int>(i);
            break;
        }
    ShowAnimalDetailsMenu(list, index);
}

void KelUIController::ShowAnimalDetailsMenuFromShelter(KelCage* cage) {
    Record("ShowAnimalDetailsMenuFromShelter");
    std::vector<KelAnimal*> list;
    int index = -1;
    KelAnimalController* r = roster();
    // Leaves before the shelter is hidden, so a cage that yields no animals changes nothing on the
    // screen.
    if (!r || !r->GetAnimalsFromCage(cage, list, index)) return;
    HideShelterMenu();
    ShowAnimalDetailsMenu(list, index);
}

void KelUIController::ReturnToAnimalDetailsMenu(KelAnimal* animal) {
    Record("ReturnToAnimalDetailsMenu");
    RunSteps([&] {
        // Animals in a normal cage return to the ordinary details. A null animal, or one kept
        // elsewhere, goes to the championship details below.
        if (animal && animal->IsInNormalCage()) {
            require(masterCanvas, "masterCanvas").Show("UI_AnimalDetailsMenu", ShowCanvasMode::SingleSync);
            require(animalDetailsMenu, "animalDetailsMenu").ShowLastMenu();
            // Setting the same screen twice would put AnimalDetailsMenu into lastActiveScreen too
            // and lose the way back from it.
            if (_activeScreen != UIScreen::AnimalDetailsMenu) SetActiveScreen(UIScreen::AnimalDetailsMenu);
            require(rightMenu, "rightMenu").Show();
            require(topMenu, "topMenu").Show(true);
            ShowBottomMenu(false, false);
            require(positions(), "animalPositionController").MoveAnimalToCage(animal, true);
            KelCameraController& c = require(cameras(), "cameraController");
            c.TurnOnAnimalDetailsCamera();
            c.MoveAnimalDetailsCameraToAnimal(animal, 1);
            return;
        }
        ShowChampionshipAnimalDetailsWithLastAnimal(ShowCanvasMode::Additive);
        require(rightMenu, "rightMenu").Show();
        require(topMenu, "topMenu").Show(true);
        ShowBottomMenu(false, false);
    });
}

void KelUIController::HideAnimalDetailsMenu() {
    Record("HideAnimalDetailsMenu");
    RunSteps([&] {
        HideBottomMenu();
        require(cameras(), "cameraController").TurnOffAnimalDetailsCamera();
        require(animalDetailsMenu, "animalDetailsMenu").HideMenu();
    });
}

void KelUIController::ShowChangeNameScreen(KelAnimal* animal) {
    Record("ShowChangeNameScreen");
    RunSteps([&] {
        // The box opens over the present screen and sets no active one, so HideChangeNameScreen()
        // has just the top and right menus to restore.
        require(rightMenu, "rightMenu").Hide();
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.Show(true);
        SetCornerButtonsActive(top, false);
        require(changeNameScreen, "changeNameScreen").ShowScreen(animal);
    });
}

void KelUIController::HideChangeNameScreen() {
    Record("HideChangeNameScreen");
    RunSteps([&] {
        require(topMenu, "topMenu").Show(true);
        require(rightMenu, "rightMenu").Show();
    });
}

// ---- adoption ----

void KelUIController::ShowAdoptionMenu(KelAnimal* animal, std::function<void()> onHide) {
    Record("ShowAdoptionMenu");
    RunSteps([&] {
        require(rightMenu, "rightMenu").SelectButton(RightMenuOption::Animals);
        HideBottomMenu();
        require(topMenu, "topMenu").Show(true);
        require(rightMenu, "rightMenu").Show();
        require(masterCanvas, "masterCanvas").Show("UI_AdoptionMenu", ShowCanvasMode::SingleAsync);
        // onHide is moved out of the parameter, which is fine because the steps run once and do
        // not use it again.
        require(adoptionMenu, "adoptionMenu").ShowMenu(animal, std::move(onHide));
        SetActiveScreen(UIScreen::AdoptionMenu);
        // The place depends on where the animal lives: its cage, or the adoption point of the
        // agility pen. An animal in neither place is not moved.
        if (animal && animal->IsInNormalCage()) {
            require(positions(), "animalPositionController").MoveAnimalToCage(animal, true);
        } else if (animal && animal->IsInAgilityPen()) {
            KelGameManager* gm = KelGameManager::instance.get();
            if (gm && gm->AgilityPenController)
                gm->AgilityPenController->TryMoveAnimalToAdoptionPointAndHideOtherAnimals(animal);
        }
        KelCameraController& c = require(cameras(), "cameraController");
        c.TurnOnAnimalDetailsCamera();
        // After the move above, so the camera goes to the animal's new place. Without an animal
        // the camera is switched on but stays where it was.
        if (animal) c.MoveAnimalDetailsCameraToAnimal(animal, 1);
    });
}

void KelUIController::ReturnToAdoptionMenu() {
    Record("ReturnToAdoptionMenu");
    RunSteps([&] {
        // Restores the menus and the active screen but moves neither animal nor camera; it relies
        // on the placing done by ShowAdoptionMenu().
        require(topMenu, "topMenu").Show(true);
        require(rightMenu, "rightMenu").Show();
        require(adoptionMenu, "adoptionMenu").ReturnToMenu();
        SetActiveScreen(UIScreen::AdoptionMenu);
    });
}

void KelUIController::ShowAdoptionNotReadyMenu() {
    Record("ShowAdoptionNotReadyMenu");
    RunSteps([&] {
        // Laid over the present canvas and not reported as a screen, so _activeScreen and the
        // history stay as they are.
        HideRightMenu();
        HideTopMenu();
        require(masterCanvas, "masterCanvas").Show("UI_AdoptionNotReady", ShowCanvasMode::Additive);
    });
}

void KelUIController::ShowAdoptionConfirmMenu() {
    Record("ShowAdoptionConfirmMenu");
    RunSteps([&] {
        HideRightMenu();
        HideTopMenu();
        // Set before the canvas comes up, so listeners and tutorials for this screen run first. If
        // the canvas then fails to show, the new active screen remains.
        SetActiveScreen(UIScreen::AdoptionConfirmMenu);
        require(masterCanvas, "masterCanvas").Show("UI_AdoptionConfirm", ShowCanvasMode::Additive);
    });
}

void KelUIController::ShowFindAdoptionCandidateMenu() {
    Record("ShowFindAdoptionCandidateMenu");
    RunSteps([&] {
        SetActiveScreen(UIScreen::AdoptionFindCandidateMenu);
        require(masterCanvas, "masterCanvas").Show("UI_FindAdoptionCandidateMenu", ShowCanvasMode::Additive);
    });
}

void KelUIController::ShowCandidateFoundScreen(const KelAdoptionCandidate& candidate) {
    Record("ShowCandidateFoundScreen");
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_CandidateFoundMenu", ShowCanvasMode::Additive);
        // The canvas is laid over the adoption menu, which also fills in the candidate; the
        // removal box below works the same way.
        require(adoptionMenu, "adoptionMenu").ShowCandidateFoundScreen(candidate);
    });
}

void KelUIController::ShowRemoveCandidateMenu(const KelAdoptionCandidate& candidate) {
    Record("ShowRemoveCandidateMenu");
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_RemoveCandidateMenu", ShowCanvasMode::Additive);
        require(adoptionMenu, "adoptionMenu").ShowRemoveCandidateMenu(candidate);
    });
}

void KelUIController::HideAdoptionMenu() {
    Record("HideAdoptionMenu");
    RunSteps([&] {
        require(cameras(), "cameraController").TurnOffAnimalDetailsCamera();
        require(masterCanvas, "masterCanvas").HideAll();
        // Comes after HideAll(), which would otherwise close again whatever the adoption menu
        // opens while it hides.
        require(adoptionMenu, "adoptionMenu").HideMenu();
    });
}

// ---- photo mode ----

void KelUIController::ShowPhotoModeMenu() {
    Record("ShowPhotoModeMenu");
    RunSteps([&] {
        SetActiveScreen(UIScreen::PhotoMode);
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.SetMissionsButtonActive(false);
        top.SetLevelLabelActive(false);
        HideRightMenu();
        HideBottomMenu();
        require(masterCanvas, "masterCanvas").Show("UI_PhotoModeMenu", ShowCanvasMode::SingleSync);
        KelCameraController& c = require(cameras(), "cameraController");
        // Whichever camera is running goes off before the details camera comes on, since photo
        // mode can be entered from different views.
        c.TurnOffActiveCamera();
        c.TurnOnAnimalDetailsCamera();
        // Last, when the canvas and the camera are in place.
        require(photoModeMenu, "photoModeMenu").Refresh();
    });
}

void KelUIController::ShowPhotoModeMenu(KelAnimal* animal) {
    Record("ShowPhotoModeMenu(animal)");
    // In its own RunSteps() call, so a failure to set the animal is logged and the screen still
    // opens. SetUp() has to come first because ShowPhotoModeMenu() ends with a refresh.
    RunSteps([&] { require(photoModeMenu, "photoModeMenu").SetUp(animal); });
    ShowPhotoModeMenu();
}

void KelUIController::ShowPhotoModeBlockedPopup() {
    Record("ShowPhotoModeBlockedPopup");
    // The box lies over the present canvas and sets no active screen, so hiding the canvas of the
    // same name is all that closing it takes.
    RunSteps([&] { require(masterCanvas, "masterCanvas").Show("UI_PhotoModeBlockedView", ShowCanvasMode::Additive); });
}

void KelUIController::HidePhotoModeBlockedPopup() {
    Record("HidePhotoModeBlockedPopup");
    RunSteps([&] { require(masterCanvas, "masterCanvas").Hide("UI_PhotoModeBlockedView"); });
}

// ---- office ----

void KelUIController::ShowAdoptionHistoryTab() {
    Record("ShowAdoptionHistoryTab");
    // An existing office menu handles the change of tab itself; the steps below switch the two
    // tabs directly when there is none.
    if (officeMenu) {
        officeMenu->OnAdoptionHistoryClicked();
        return;
    }
    RunSteps([&] {
        KelGameManager* gm = KelGameManager::instance.get();
        KelAdoptionHistoryController* history = gm ? gm->adoptionHistoryController : nullptr;
        // Tested before the tabs are touched: with no adoptions the adoptions tab stays in view,
        // and Show() is not reached with an empty history.
        if (!history || history->NumberOfAdoptions() == 0) return;
        require(adoptionsTab, "adoptionsTab").Hide();
        require(adoptionHistoryTab, "adoptionHistoryTab").Show(history->GetNextAdoptionHistoryElement(-1));
    });
}
