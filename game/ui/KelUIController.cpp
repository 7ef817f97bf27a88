#include "game/ui/KelUIController.h"
#include "game/care/KelUIToolSelectMenu.h"

#include <stdexcept>

#include "engine/canvas.h"
#include "engine/event_system.h"
#include "engine/input.h"
#include "engine/rect_transform.h"
#include "engine/ui_controls.h"
#include "engine/log.h"
#include "engine/messenger.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelUIBandageMinigameMenu.h"
#include "game/care/KelUIExamineMinigameMenu.h"
#include "game/care/KelUIMinigameMenu.h"
#include "game/care/KelUIPreMinigameMenu.h"
#include "game/care/KelUIStandartMinigameMenu.h"
#include "game/care/KelUIStatsMenu.h"
#include "game/agility/KelNutriment.h"
#include "game/care/KelTool.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/core/KelUIOptionsMenu.h"
#include "game/core/TryCatch.h"
#include "game/economy/KelMessageController.h"
#include "game/economy/KelUIMissionsScreen.h"
#include "game/economy/KelUIOfficeMenu.h"
#include "game/economy/KelUIShelterRatingScreen.h"
#include "game/economy/KelTutorialController.h"
#include "game/economy/KelUITutorial.h"
#include "game/services/KelAdsController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelUINewRareAnimalScreen.h"
#include "game/animals/KelUINoRoomForNewAnimalScreen.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/animals/KelUIAnimalDetailsMenu.h"
#include "game/animals/KelUIAnimalsMenu.h"
#include "game/animals/KelUIChangeNameScreen.h"
#include "game/animals/KelAdoptionHistoryController.h"
#include "game/animals/KelUIAdoptionHistoryTab.h"
#include "game/animals/KelUIAdoptionMenu.h"
#include "game/animals/KelUIAdoptionsTab.h"
#include "game/animals/KelUIPhotoModeMenu.h"
#include "game/agility/KelAgilityPenController.h"
#include "game/shelter/FPPToggle.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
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
#include "game/ui/KelFadeToBlackAnimation.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUILevelUpScreen.h"
#include "game/ui/KelUIMessage.h"
#include "game/ui/KelUIRewardScreen.h"
#include "game/ui/KelUIRightMenu.h"
#include "game/ui/KelUIShelterMenu.h"
#include "game/ui/KelUITopMenu.h"
#include "game/ui/UIMasterCanvas.h"
#include "game/ui/UICanvas.h"
#include "game/economy/KelUIShopScreen.h"
#include "game/economy/KelUIBuyVipScreen.h"
#include "game/economy/KelUIMoneyExchangeScreen.h"
#include "game/economy/KelUIFreePrizesView.h"
#include "game/economy/KelUILuckySpinView.h"
#include "game/economy/KelUIDailyRewardScreen.h"
#include "game/economy/KelUINewsScreen.h"
#include "game/economy/KelUINewsletterScreen.h"

using BUI::ShowCanvasMode;

namespace {
KelCameraController* cameras() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->cameraController : nullptr;
}
// A reference the scene must set; a missing one fails the step that needs it.
template <class T>
T& require(T* ref, const char* name) {
    if (!ref) throw std::runtime_error(std::string(name) + " is not set");
    return *ref;
}
KelAnimalController* roster() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->animalController : nullptr;
}
KelAnimalPositionController* positions() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->animalPositionController : nullptr;
}
KelTutorialController* tutorial() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->tutorialController : nullptr;
}
KelMinigameController* minigames() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->minigameController : nullptr;
}
}  // namespace

// ---- active screen ----

void KelUIController::SetActiveScreen(UIScreen v) {
    const UIScreen previous = _activeScreen;
    lastActiveScreen = _activeScreen;
    _activeScreen = v;
    RaiseOpened(v);
    KelTutorialController* t = tutorial();
    if (!t) return;
    t->ShowTutorial(TutorialChain::Main, v, nullptr, false);
    if (!t->IsTutorialCompleted(TutorialChain::Main)) return;
    if (t->ShowTutorial(TutorialChain::Agility, v, nullptr, false)) return;
    if (t->ShowTutorial(TutorialChain::Upgrade, v, nullptr, false)) return;
    t->ShowTutorial(TutorialChain::PhotoMode, v, nullptr, false);
    engine::Messenger::global().publish(ActiveUIScreenSetEvent{v, previous});
}

void KelUIController::RaiseOpened(UIScreen screen) {
    auto handlers = onUIMenuOpened;
    for (auto& h : handlers)
        if (h) h(screen);
}

void KelUIController::RegisterOnUIOpenedEvent(UIScreen screen, std::function<void()> action) {
    onUIMenuOpened.push_back([screen, action = std::move(action)](UIScreen raised) {
        if (raised == screen && action) action();
    });
}

void KelUIController::start() {
    if (masterCanvas) masterCanvas->Show("UI_ShelterMenu", ShowCanvasMode::SingleSync);
    // The bottom menu as the shelter view sets it (the right menu's Shelter button starts selected in the scene).
    ShowBottomMenu(true, true);
    SetActiveScreen(UIScreen::ShelterMenu);
    BlockClicks();
    startRoutine(UnblockClicksLater(0.5f));
}

engine::Routine KelUIController::UnblockClicksLater(float seconds) {
    co_await engine::waitSeconds(seconds);
    UnblockClicks();
}

void KelUIController::BlockClicks() {
    if (GlobalClickBlocker) GlobalClickBlocker->setActive(true);
}

void KelUIController::UnblockClicks() {
    if (GlobalClickBlocker) GlobalClickBlocker->setActive(false);
}

void KelUIController::ShowGUI(bool value) {
    if (masterCanvas) masterCanvas->gameObject().setActive(value);
}

void KelUIController::SetMainUIRaycasterEnabled(bool enabled) {
    if (mainUIRaycaster) mainUIRaycaster->setEnabled(enabled);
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
    for (const auto& ref : backButtons) {
        engine::Button* button = ref.get();
        auto* rect = button ? button->gameObject().getComponent<engine::RectTransform>() : nullptr;
        if (!rect || !button->isActiveAndEnabled() || !button->isInteractableInHierarchy()) continue;
        if (engine::EventSystem::selectableAt(rect->screenCenter()) != button) continue;
        button->click();
        return;
    }
}

void KelUIController::HideActiveMenu() {
    Record("HideActiveMenu");
    engine::Log::info(std::string("Hiding screen: ") + UIScreenName(_activeScreen));
    switch (_activeScreen) {
        case UIScreen::ShelterMenu: HideShelterMenu(); break;
        case UIScreen::AnimalsMenu:
            if (animalMenu) animalMenu->HideMenu();
            break;
        case UIScreen::AnimalDetailsMenu: HideAnimalDetailsMenu(); break;
        case UIScreen::StatsMenu: HideStatsMenu(true); break;
        case UIScreen::OfficeMenu: HideOfficeMenu(); break;
        case UIScreen::BuildMenu:
            if (masterCanvas) masterCanvas->HideAll();
            break;
        default: break;  // the other screens come with their features
    }
}

void KelUIController::ReturnToLastMenu(KelAnimal* animal) {
    KelLogger::Log(std::string("Opening last menu ") + UIScreenName(lastActiveScreen));
    switch (lastActiveScreen) {
        case UIScreen::ShelterMenu: ShowShelterMenu(); break;
        case UIScreen::MapMenu:
        case UIScreen::MapSearchMenu: ShowMapMenu(true); break;
        case UIScreen::OfficeMenu: ShowOfficeMenu(); break;
        case UIScreen::StatsMenu:
            if (!animal) {
                HideRewardScreen(false, ShowCanvasMode::SingleSync);
                break;
            }
            [[fallthrough]];
        case UIScreen::AnimalDetailsMenu: ReturnToAnimalDetailsMenu(animal); break;
        case UIScreen::ChampionshipAnimalDetailsMenu: NotBuiltYet("ShowChampionshipAnimalDetails"); break;
        default: ShowAnimalsMenu(); break;
    }
}

void KelUIController::ReturnToLastMenuFromAnimalDetails() {
    switch (lastActiveScreen) {
        case UIScreen::ShelterMenu: ShowShelterMenu(); break;
        case UIScreen::OfficeMenu: ShowOfficeMenu(); break;
        default: ShowAnimalsMenu(); break;
    }
}

void KelUIController::NavigateToLastLocation() {
    switch (lastActiveScreen) {
        case UIScreen::ShelterMenu: ShowShelterMenu(); break;
        case UIScreen::AnimalsMenu: ShowAnimalsMenuWithAnimation(); break;
        case UIScreen::MapMenu: ShowMapMenu(true); break;
        case UIScreen::MapSearchMenu:
            ShowMapMenu(true);
            NotBuiltYet("KelUIMapMenu.OnSearchButtonClicked");
            break;
        default:
            ShowShelterMenu();
            KelLogger::LogWarning(std::string("UI NAVIGATION ERROR! NO NAVIGATION FROM ") +
                                  UIScreenName(lastActiveScreen));
            break;
    }
}

void KelUIController::RestoreLastActiveScreen() { SetActiveScreen(lastActiveScreen); }

void KelUIController::OnAnimalStatisticChanged(const std::string& id, const KelAnimalStatus* animalStatus) {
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
    HideBottomMenu();
    if (shelterMenu) shelterMenu->HideMenu();
    if (KelCameraController* c = cameras()) c->TurnOffShelter3DCamera();
}

void KelUIController::TurnOffAnimalDetailsCamera() {
    if (KelCameraController* c = cameras()) c->TurnOffAnimalDetailsCamera();
}

void KelUIController::NotBuiltYet(const std::string& operation) {
    engine::Log::info("Screen not available yet: " + operation);
    Record(operation);
}

void KelUIController::ShowTrainForAgilityChampionshipView(KelAnimal*) {
    NotBuiltYet("ShowTrainForAgilityChampionshipView");
}
void KelUIController::ShowNoEmptyAgilitySlotView() { NotBuiltYet("ShowNoEmptyAgilitySlotView"); }
void KelUIController::ShowChampionshipAnimalDetailsWithLastAnimal(ShowCanvasMode) {
    NotBuiltYet("ShowChampionshipAnimalDetailsWithLastAnimal");
}
void KelUIController::ShowChampionshipAnimalDetails(KelAnimal*) { NotBuiltYet("ShowChampionshipAnimalDetails"); }
void KelUIController::ShowMapMenu(bool modifyMasterCanvas) {
    NotBuiltYet(modifyMasterCanvas ? "ShowMapMenu(true)" : "ShowMapMenu(false)");
}
void KelUIController::ShowOfficeMenu() {
    Record("ShowOfficeMenu");
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_OfficeMenu", ShowCanvasMode::SingleSync);
        require(rightMenu, "rightMenu").SelectButton(RightMenuOption::Office);
        ShowBottomMenu(false, false);
        require(officeMenu, "officeMenu").Show();
        SetActiveScreen(UIScreen::OfficeMenu);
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
        SetActiveScreen(lastActiveScreen);
    });
}

void KelUIController::ShowNewsScreen() {
    Record("ShowNewsScreen");
    RunSteps([&] {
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
        top.SetMissionsButtonActive(false);
        top.SetOptionsButtonActive(false);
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
    if (_activeScreen == UIScreen::ShelterRating) return;
    RunSteps([&] {
        KelUIShelterRatingScreen& screen = require(shelterRatingScreen, "shelterRatingScreen");
        const HudSnapshot hud = TakeHudSnapshot();
        HideRightMenu();
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.Show(true);
        top.SetMissionsButtonActive(false);
        top.SetOptionsButtonActive(false);
        RaiseOpened(UIScreen::ShelterRateScreen);
        require(masterCanvas, "masterCanvas").Show("UI_ShelterRatingScreen", ShowCanvasMode::Additive);
        screen.Show(hud.topMenuActive, hud.missionsButtonActive, hud.optionsButtonActive, hud.levelLabelActive,
                    hud.rightMenuActive);
        SetActiveScreen(UIScreen::ShelterRating);
        if (bottomMenu) bottomMenu->SetFreePrizeButtonActive(false);
    });
}
// ---- economy screens ----

void KelUIController::ShowPremiumShop(ShopScreenType screenType) {
    ++premiumShopRequests;
    lastShopType = screenType;
    Record("ShowPremiumShop");
    const HudSnapshot hud = TakeHudSnapshot();
    RunSteps([&] {
        require(topMenu, "topMenu").Show(true);
        topMenu->SetMissionsButtonActive(false);
        topMenu->SetOptionsButtonActive(false);
        topMenu->SetLevelLabelActive(false);
        HideRightMenu();
        switch (screenType) {
            case ShopScreenType::PremiumShopFromRightMenu: RaiseOpened(UIScreen::PremiumShopScreenGoldFromRightMenu); break;
            case ShopScreenType::PremiumShop: RaiseOpened(UIScreen::PremiumShopScreenGold); break;
            case ShopScreenType::MoneyExchange: RaiseOpened(UIScreen::PremiumShopScreenMoney); break;
            default: break;
        }
        require(shopScreen, "shopScreen").Show(screenType, hud);
    });
}

void KelUIController::ShowMoneyExchangeScreen(std::uint32_t missingMoney) {
    ++moneyExchangeRequests;
    lastMissingMoney = missingMoney;
    Record("ShowMoneyExchangeScreen");
    const HudSnapshot hud = TakeHudSnapshot();
    RunSteps([&] {
        require(topMenu, "topMenu").Show(true);
        topMenu->SetMissionsButtonActive(false);
        topMenu->SetOptionsButtonActive(false);
        topMenu->SetLevelLabelActive(false);
        HideRightMenu();
        require(moneyExchangeScreen, "moneyExchangeScreen").ShowScreen(static_cast<int>(missingMoney), hud);
    });
}

void KelUIController::ShowBuyVipScreen(std::function<void()> onScreenExit) {
    Record("ShowBuyVipScreen");
    lastVipExit = onScreenExit;
    // With the ads already off there is no offer; the caller still goes on.
    if (!KelAdsController::InterstitialAdsActive) {
        if (onScreenExit) onScreenExit();
        return;
    }
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_BuyVip", ShowCanvasMode::Additive);
        require(buyVipScreen, "buyVipScreen").SetUp(std::move(onScreenExit));
        SetActiveScreen(UIScreen::VipScreen);
    });
}

void KelUIController::HideVipScreen() {
    if (masterCanvas) masterCanvas->Hide("UI_BuyVip");
    SetActiveScreen(lastActiveScreen);
}

bool KelUIController::IsPremiumShopViewActive() const { return shopScreen && shopScreen->gameObject().activeSelf(); }

bool KelUIController::IsEconomyPopupActive() const {
    const auto open = [](const engine::Component* c) { return c && c->gameObject().activeSelf(); };
    const bool vipOpen = masterCanvas && [this] {
        for (BUI::UICanvas* c : masterCanvas->FindVisibleCanvases())
            if (c->CanvasName() == "UI_BuyVip") return true;
        return false;
    }();
    return vipOpen || open(moneyExchangeScreen) || open(freePrizesView) || open(luckySpinView) ||
           open(dailyRewardScreen);
}

void KelUIController::ShowDailyRewardScreen() {
    Record("ShowDailyRewardScreen");
    RunSteps([&] {
        require(dailyRewardScreen, "dailyRewardScreen").Show();
        SetActiveScreen(UIScreen::DailyRewardScreen);
    });
}

void KelUIController::HideDailyRewardScreen() {
    if (dailyRewardScreen) dailyRewardScreen->Hide();
}

void KelUIController::ShowLuckySpin(const KelLuckySpin* luckySpin, bool isFreeSpin, int spinNumber) {
    Record("ShowLuckySpin");
    RunSteps([&] {
        SetActiveScreen(UIScreen::LuckySpin);
        require(luckySpinView, "luckySpinView").Show(luckySpin, isFreeSpin, spinNumber);
    });
}

void KelUIController::HideLuckySpin() {
    if (luckySpinView) luckySpinView->Hide();
    SetActiveScreen(UIScreen::ShelterMenu);
}

void KelUIController::ShowFreePrizesView(const std::map<KelLuckySpinItemType, int>& chanceByType) {
    Record("ShowFreePrizesView");
    RunSteps([&] {
        KelUIFreePrizesView& view = require(freePrizesView, "freePrizesView");
        view.SetCanExit(true);
        view.Render(chanceByType);
        view.gameObject().setActive(true);
        SetActiveScreen(UIScreen::FreePrizes);
    });
}

void KelUIController::HideFreePrizesView() {
    if (freePrizesView) freePrizesView->gameObject().setActive(false);
    SetActiveScreen(UIScreen::ShelterMenu);
}

void KelUIController::ShowNoInternetConnectionScreen() {
    if (masterCanvas) masterCanvas->Show("UI_NoInternetConnectionScreen", ShowCanvasMode::Additive);
}

void KelUIController::ShowTutorialMenu(const KelTutorialStep& tutorial, ShowCanvasMode canvasMode) {
    Record("ShowTutorialMenu");
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_TutorialScreen", canvasMode);
        require(tutorialScreen, "tutorialScreen").Show(tutorial);
    });
}

// ---- message, reward, level-up and fade screens ----

void KelUIController::ShowRewardScreen(StatType type, std::uint32_t bonus, KelAnimal* animal) {
    require(masterCanvas, "masterCanvas").Show("UI_RewardScreen", ShowCanvasMode::SingleSync);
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
    if (FPP) FPP->FPPReward = true;
    SetActiveScreen(UIScreen::RewardScreen);
}

void KelUIController::HideRewardScreen(bool forceReturnToShelter, ShowCanvasMode mode) {
    ShowTopMenu(true);
    ShowRightMenu();
    const bool backToStats = statsMenu && statsMenu->ShowLastMenu();
    if (backToStats && !forceReturnToShelter) {
        require(masterCanvas, "masterCanvas").Show("UI_StatsMenu", mode);
        SetActiveScreen(UIScreen::StatsMenu);
        return;
    }
    TurnOffAnimalDetailsCamera();
    if (masterCanvas) masterCanvas->HideAll();
    ShowShelterMenu();
    SetActiveScreen(UIScreen::ShelterMenu);
    if (FPP) FPP->FPPReward = false;
}

void KelUIController::ShowNextLevelScreen(bool fromMinigame, std::uint32_t bonus, KelAnimal* animal,
                                          std::function<void()> onExit) {
    HideTopMenu();
    HideRightMenu();
    require(masterCanvas, "masterCanvas").Show("UI_LevelUpScreen", ShowCanvasMode::SingleAsync);
    require(levelUpScreen, "levelUpScreen").Show(250, bonus + 3, require(KelGameManager::instance.get(), "KelGameManager").Level(), fromMinigame, animal, std::move(onExit));
    SetActiveScreen(UIScreen::LevelUpScreen);
}

void KelUIController::ShowMessage(KelAnimal* a, Message m) {
    KelTutorialController* t = tutorial();
    switch (m) {
        case Message::Null: return;
        case Message::TrainForAgilityChampionship:
            if (t && t->IsTutorialCompleted(TutorialChain::Agility) && !t->IsAgilityTutorialActive)
                NotBuiltYet("ShowTrainForAgilityChampionshipView");
            return;
        default: break;
    }
    if (!t || !t->IsTutorialCompleted(TutorialChain::Main)) return;
    KelGameManager* gm = KelGameManager::instance.get();
    const KelMessage* record = gm && gm->messageController ? gm->messageController->GetMessage(m) : nullptr;
    if (!record) return;  // a kind without an authored record is not shown
    require(masterCanvas, "masterCanvas").Show("UI_MessageScreen", ShowCanvasMode::SingleSync);
    require(messageScreen, "messageScreen").SetUp(a, *record);
}

void KelUIController::PlayFadeToBlackAnimation(float animationTime, std::function<void()> onScreenCompletelyBlack,
                                               std::function<void()> onAnimationEnded) {
    HideActiveMenu();
    SetActiveScreen(UIScreen::FadeToBlack);
    HideRightMenu();
    HideTopMenu();
    require(fadeToBlackAnimation, "fadeToBlackAnimation").PlayAnimation(animationTime, std::move(onScreenCompletelyBlack), std::move(onAnimationEnded));
}

// ---- animal list, details and rename box ----

void KelUIController::RunSteps(const std::function<void()>& steps) {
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
        require(roster(), "animalController").ReturnAllAnimalsToCages();
        require(roster(), "animalController").UpdateAnimalsTextures();
        require(rightMenu, "rightMenu").SelectButton(RightMenuOption::Animals);
        require(animalMenu, "animalMenu").ShowMenu();
        SetActiveScreen(UIScreen::AnimalsMenu);
    });
}

void KelUIController::ShowAnimalsMenuWithAnimation() {
    Record("ShowAnimalsMenuWithAnimation");
    RunSteps([&] {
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
        if (index < 0 || index >= static_cast<int>(list.size())) return;  // no animal selected
        KelAnimal* animal = list[static_cast<std::size_t>(index)];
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
    if (!r || !r->GetAnimalsFromCage(cage, list, index)) return;
    HideShelterMenu();
    ShowAnimalDetailsMenu(list, index);
}

void KelUIController::ReturnToAnimalDetailsMenu(KelAnimal* animal) {
    Record("ReturnToAnimalDetailsMenu");
    RunSteps([&] {
        if (animal && animal->IsInNormalCage()) {
            require(masterCanvas, "masterCanvas").Show("UI_AnimalDetailsMenu", ShowCanvasMode::SingleSync);
            require(animalDetailsMenu, "animalDetailsMenu").ShowLastMenu();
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
        require(rightMenu, "rightMenu").Hide();
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.Show(true);
        top.SetMissionsButtonActive(false);
        top.SetOptionsButtonActive(false);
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

// ---- care road: stats menu, item and tool choice, minigame start ----

void KelUIController::ShowStatsMenu(StatType statType, KelAnimal* animal) {
    Record("ShowStatsMenu");
    RunSteps([&] {
        require(topMenu, "topMenu").Show(true);
        require(rightMenu, "rightMenu").Show();
        ShowBottomMenu(false, false);
        require(masterCanvas, "masterCanvas").Show("UI_StatsMenu", ShowCanvasMode::SingleAsync);
        require(cameras(), "cameraController").TurnOnAnimalDetailsCamera();
        require(statsMenu, "statsMenu").ShowMenu(statType, animal);
        MoveCameraToProperStatLocation(statType, animal, 1);
        SetActiveScreen(UIScreen::StatsMenu);
    });
}

void KelUIController::HideStatsMenu(bool returnAnimal) {
    Record("HideStatsMenu");
    RunSteps([&] {
        HideBottomMenu();
        require(statsMenu, "statsMenu").HideMenu(returnAnimal);
    });
}

void KelUIController::MoveCameraToProperStatLocation(StatType statType, KelAnimal* animal, float movementTime) {
    Record("MoveCameraToProperStatLocation");
    RunSteps([&] {
        if (!animal) return;
        KelAnimalPositionController& place = require(positions(), "animalPositionController");
        KelCameraController& c = require(cameras(), "cameraController");
        switch (statType) {
            case StatType::Health: {
                place.MoveAnimalToHealthPoint(animal, true);
                c.MoveCameraToHealthPoint(movementTime);
                KelAnimalModel* body = animal->MyModel.get();
                if (body && body->ChangeCameraFovOnHealthLocation())
                    c.ChangeCameraFov(body->CameraFovOnHealthLocation(), movementTime / 2);
                return;
            }
            case StatType::Food:
                if (animal->IsInAgilityPen()) return;
                place.MoveAnimalToCage(animal, true);
                break;
            case StatType::Hygiene: place.MoveAnimalToCage(animal, true); break;
            case StatType::Fun: place.MoveAnimalToFunPoint(animal, true); break;
            default: return;
        }
        c.MoveAnimalDetailsCameraToAnimal(animal, movementTime);
        c.SetCameraDefaultFov();
    });
}

// Pre-minigame window (food, water, snack, medicine).

void KelUIController::ShowFoodPreMinigameContent(StatAction properAction, std::uint8_t amount, KelAnimal* animal) {
    RunSteps([&] { require(minigameMenu, "minigameMenu").Prepare(std::move(properAction), amount, StatType::Food); });
    ShowPreMininigameWindow(MinigameType::Food, animal);
}

void KelUIController::ShowWaterPreMinigameContent(StatAction properAction, std::uint8_t amount, KelAnimal* animal) {
    RunSteps([&] { require(minigameMenu, "minigameMenu").Prepare(std::move(properAction), amount, StatType::Food); });
    ShowPreMininigameWindow(MinigameType::Water, animal);
}

void KelUIController::ShowSnackPreMinigameContent(StatAction properAction, std::uint8_t amount, KelAnimal* animal) {
    RunSteps([&] { require(minigameMenu, "minigameMenu").Prepare(std::move(properAction), amount, StatType::Food); });
    ShowPreMininigameWindow(MinigameType::Snack, animal);
}

void KelUIController::ShowMedicinePreMinigameContent(StatAction properAction, std::uint8_t amount,
                                                     KelAnimal* animal) {
    RunSteps(
        [&] { require(minigameMenu, "minigameMenu").Prepare(std::move(properAction), amount, StatType::Health); });
    ShowPreMininigameWindow(MinigameType::Medicine, animal);
}

void KelUIController::ShowPreMininigameWindow(MinigameType type, KelAnimal* animal) {
    Record("ShowPreMininigameWindow");
    RunSteps([&] {
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.Show(true);
        require(masterCanvas, "masterCanvas").Show("UI_PreMinigameScreen", ShowCanvasMode::SingleSync);
        top.SetMissionsButtonActive(false);
        top.SetOptionsButtonActive(false);
        require(preMinigameMenu, "preMinigameMenu").Show(type, animal);
    });
}

void KelUIController::ShowMinigameAfterPreMinigameScreen() {
    Record("ShowMinigameAfterPreMinigameScreen");
    RunSteps([&] {
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.SetMissionsButtonActive(true);
        top.SetOptionsButtonActive(true);
        top.Hide();
        require(masterCanvas, "masterCanvas").HideAll();
        require(minigameMenu, "minigameMenu").ShowPrepared();
    });
}

// Starting after the window or the tool choice.

void KelUIController::StartAfterWindow(const std::string& operation, KelAnimal* animal, MinigameType type, bool bonus,
                                       const std::function<void(KelMinigameController&, KelUIStandartMinigameMenu*)>& start) {
    Record(operation);
    ShowMinigameAfterPreMinigameScreen();
    RunSteps([&] {
        KelUIStandartMinigameMenu* screen =
            require(minigameMenu, "minigameMenu").StartMinigame(animal, type, StatType::Health, bonus);
        start(require(minigames(), "minigameController"), screen);
    });
}

void KelUIController::ShowFoodMinigameMenu(KelAnimal* animal, bool superFood) {
    StartAfterWindow("ShowFoodMinigameMenu", animal, MinigameType::Food, superFood,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartFoodMinigame(s, animal, superFood); });
}

void KelUIController::ShowWaterMinigameMenu(KelAnimal* animal, bool superWater) {
    StartAfterWindow("ShowWaterMinigameMenu", animal, MinigameType::Water, superWater,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartWaterMinigame(s, animal, superWater); });
}

void KelUIController::ShowSnackMinigameMenu(KelAnimal* animal, bool superSnack) {
    StartAfterWindow("ShowSnackMinigameMenu", animal, MinigameType::Snack, superSnack,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartSnackMinigame(s, animal, superSnack); });
}

void KelUIController::ShowMedicineMinigameMenu(KelAnimal* animal, bool superMedicine) {
    StartAfterWindow("ShowMedicineMinigameMenu", animal, MinigameType::Medicine, superMedicine,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) {
                         m.StartMedicineMinigame(s, animal, superMedicine);
                     });
}

void KelUIController::ShowBallMinigameMenu(KelAnimal* animal, int toolIndex) {
    StartAfterWindow("ShowBallMinigameMenu", animal, MinigameType::Ball, false,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartBallMinigame(s, animal, toolIndex); });
}

void KelUIController::ShowBallMinigameMenu(KelAnimal* animal, const std::string& toolId) {
    StartAfterWindow("ShowBallMinigameMenu", animal, MinigameType::Ball, false,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartBallMinigame(s, animal, toolId); });
}

void KelUIController::ShowCleaningMinigameMenu(KelAnimal* animal, int toolIndex) {
    StartAfterWindow("ShowCleaningMinigameMenu", animal, MinigameType::Clean, false,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartCleanMinigame(s, animal, toolIndex); });
}

void KelUIController::ShowCleaningMinigameMenu(KelAnimal* animal, const std::string& toolId) {
    StartAfterWindow("ShowCleaningMinigameMenu", animal, MinigameType::Clean, false,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartCleanMinigame(s, animal, toolId); });
}

void KelUIController::ShowWashMinigameMenu(KelAnimal* animal, int toolIndex) {
    StartAfterWindow("ShowWashMinigameMenu", animal, MinigameType::Wash, false,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartWashMinigame(s, animal, toolIndex); });
}

void KelUIController::ShowWashMinigameMenu(KelAnimal* animal, const std::string& toolId) {
    StartAfterWindow("ShowWashMinigameMenu", animal, MinigameType::Wash, false,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartWashMinigame(s, animal, toolId); });
}

void KelUIController::ShowNutrimentMinigameMenu(KelAnimal* animal, const KelNutriment& nutriment) {
    Record("ShowNutrimentMinigameMenu");
    RunSteps([&] { require(minigameMenu, "minigameMenu").Prepare(nullptr, 0, StatType::Food); });
    ShowMinigameAfterPreMinigameScreen();
    HideRightMenu();
    RunSteps([&] {
        KelUIStandartMinigameMenu* screen = require(minigameMenu, "minigameMenu")
                                                .StartMinigame(animal, MinigameType::Nutriment, StatType::Health,
                                                               nutriment.IsSuper);
        require(minigames(), "minigameController").StartNutrimentMinigame(screen, animal, nutriment.IsSuper);
    });
}

// Minigames without a window: the minigame menu shows at once.

void KelUIController::ShowBandageMinigameMenu(StatAction action, std::uint8_t amount, KelAnimal* animal) {
    Record("ShowBandageMinigameMenu");
    RunSteps([&] {
        KelUIMinigameMenu& menu = require(minigameMenu, "minigameMenu");
        menu.Show(std::move(action), amount, StatType::Health);
        menu.StartMinigame(animal, MinigameType::Bandage, StatType::Health, false);
        require(minigames(), "minigameController").StartBandageMinigame(menu.BandageMinigameMenu, animal);
    });
}

void KelUIController::ShowExamineMinigameMenu(StatAction action, std::uint8_t amount, KelAnimal* animal) {
    Record("ShowExamineMinigameMenu");
    RunSteps([&] {
        KelUIMinigameMenu& menu = require(minigameMenu, "minigameMenu");
        menu.Show(std::move(action), amount, StatType::Health);
        menu.StartMinigame(animal, MinigameType::Examine, StatType::Health, false);
        require(minigames(), "minigameController").StartExamineMinigame(menu.ExamineMinigameMenu, animal);
    });
}

void KelUIController::ShowWalkMinigameMenu(StatAction action, std::uint8_t amount, KelAnimal* animal) {
    Record("ShowWalkMinigameMenu");
    RunSteps([&] {
        KelUIMinigameMenu& menu = require(minigameMenu, "minigameMenu");
        menu.Show(std::move(action), amount, StatType::Fun);
        KelUIStandartMinigameMenu* screen = menu.StartMinigame(animal, MinigameType::Walk, StatType::Fun, false);
        require(minigames(), "minigameController").StartWalkMinigame(screen, animal);
    });
}

void KelUIController::ShowPettingMinigameMenu(StatAction action, std::uint8_t amount, KelAnimal* animal) {
    Record("ShowPettingMinigameMenu");
    RunSteps([&] {
        KelUIMinigameMenu& menu = require(minigameMenu, "minigameMenu");
        menu.Show(std::move(action), amount, StatType::Fun);
        KelUIStandartMinigameMenu* screen = menu.StartMinigame(animal, MinigameType::Pet, StatType::Fun, false);
        require(minigames(), "minigameController").StartPetMinigame(screen, animal);
    });
}

// Tool choice (ball, clean, wash).

void KelUIController::ShowBallMinigameToolSelectionMenu(StatAction action, std::uint8_t amount, KelAnimal* animal) {
    Record("ShowBallMinigameToolSelectionMenu");
    RunSteps([&] { require(minigameMenu, "minigameMenu").Prepare(std::move(action), amount, StatType::Fun); });
    ShowToolMenu(MinigameType::Ball, animal);
}

void KelUIController::ShowCleanToolSelectionMenu(StatAction action, std::uint8_t amount, KelAnimal* animal) {
    Record("ShowCleanToolSelectionMenu");
    bool showList = false;
    std::string defaultBroom;
    RunSteps([&] {
        require(positions(), "animalPositionController").MoveAnimalToCleanPoint(animal);
        KelCage* cage = animal ? animal->MyCage.get() : nullptr;
        require(cameras(), "cameraController").MoveAnimalDetailsCameraToTarget(cage ? cage->CameraAnchor.get() : nullptr, 1);
        KelGameManager* gm = KelGameManager::instance.get();
        if (gm && gm->cageCustomisationController) gm->cageCustomisationController->HideCageUpgrades(cage);
        require(minigameMenu, "minigameMenu").Prepare(std::move(action), amount, StatType::Hygiene);
        KelTutorialController* t = tutorial();
        showList = t && t->IsTutorialCompleted(TutorialChain::Main);
        if (!showList) {
            KelMinigameController& m = require(minigames(), "minigameController");
            defaultBroom = m.CleanBrooms.at(static_cast<std::size_t>(m.defaultBroom)).ID();
        }
    });
    if (showList)
        ShowToolMenu(MinigameType::Clean, animal);
    else if (!defaultBroom.empty())
        ShowCleaningMinigameMenu(animal, defaultBroom);
}

void KelUIController::ShowWashToolSelectionMenu(StatAction action, std::uint8_t amount, KelAnimal* animal) {
    Record("ShowWashToolSelectionMenu");
    bool showList = false;
    std::string defaultHose;
    RunSteps([&] {
        require(positions(), "animalPositionController").MoveAnimalToWashPoint(animal, true);
        require(cameras(), "cameraController").MoveAnimalDetailsCameraToAnimal(animal, 1);
        require(minigameMenu, "minigameMenu").Prepare(std::move(action), amount, StatType::Hygiene);
        KelTutorialController* t = tutorial();
        showList = t && t->IsTutorialCompleted(TutorialChain::Main) && !t->IsAgilityTutorialActive;
        if (!showList) {
            KelMinigameController& m = require(minigames(), "minigameController");
            defaultHose = m.WashHoses.at(static_cast<std::size_t>(m.defaultHose)).ID();
        }
    });
    if (showList)
        ShowToolMenu(MinigameType::Wash, animal);
    else if (!defaultHose.empty())
        ShowWashMinigameMenu(animal, defaultHose);
}

void KelUIController::ShowToolMenu(MinigameType type, KelAnimal* animal) {
    Record("ShowToolMenu");
    RunSteps([&] {
        HideRightMenu();
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.Show(true);
        top.SetMissionsButtonActive(false);
        top.SetOptionsButtonActive(false);
        top.SetLevelLabelActive(false);
        require(masterCanvas, "masterCanvas").Show("UI_ToolSelectMenu", ShowCanvasMode::SingleSync);
        KelMinigameController& m = require(minigames(), "minigameController");
        std::vector<KelTool*> tools;
        int defaultTool = 0;
        if (type == MinigameType::Ball) {
            m.CreateBallToysTextures();
            for (auto& t : m.BallToys) tools.push_back(&t);
            defaultTool = m.defaultBall;
        } else if (type == MinigameType::Wash) {
            m.CreateWashHosesTextures();
            for (auto& t : m.WashHoses) tools.push_back(&t);
            defaultTool = m.defaultHose;
        } else if (type == MinigameType::Clean) {
            m.CreateCleanBroomsTextures();
            for (auto& t : m.CleanBrooms) tools.push_back(&t);
            defaultTool = m.defaultBroom;
        }
        require(toolSelectMenu, "toolSelectMenu").SetUp(tools, defaultTool, animal, type);
    });
}

void KelUIController::HideMinigameMenu() {
    Record("HideMinigameMenu");
    RunSteps([&] {
        require(minigameMenu, "minigameMenu").Hide();
        require(minigames(), "minigameController").StopCurrentMinigame();
    });
}

void KelUIController::ShowFinishedNutrimentView() {
    Record("ShowFinishedNutrimentView");
    if (masterCanvas) masterCanvas->Show("UI_FinishedNutrimentView", ShowCanvasMode::Additive);
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->audioController) gm->audioController->PlaySFX("UIApply");
}

// ---- build menu, cages, decorations and pen and cage upgrades ----

namespace {
KelCageCustomisationController* cageCustomisation() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->cageCustomisationController : nullptr;
}
KelAnimalPenCustomisationController* penCustomisation() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->penCustomizationController : nullptr;
}
}  // namespace

void KelUIController::ShowBuildMenu() {
    Record("ShowBuildMenu");
    RunSteps([&] {
        HideBottomMenu();
        require(masterCanvas, "masterCanvas").Show("UI_BuildMenu", ShowCanvasMode::SingleSync);
        require(buildMenu, "buildMenu").SetUp();
        SetActiveScreen(UIScreen::BuildMenu);
        require(cameras(), "cameraController").TurnOffShelter3DCamera();
    });
}

void KelUIController::HideBuildMenu() {
    Record("HideBuildMenu");
    if (masterCanvas) masterCanvas->HideAll();
}

void KelUIController::ShowBuildCageScreen() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->cageManager && gm->cageManager->NumberOfActiveCages() > 11) {
        ShowNoRoomInShlterScreen();
        return;
    }
    Record("ShowBuildCageScreen");
    RunSteps([&] {
        HideRightMenu();
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.SetMissionsButtonActive(false);
        top.SetOptionsButtonActive(false);
        require(masterCanvas, "masterCanvas").Show("UI_BuildCageScreen", ShowCanvasMode::SingleAsync);
        require(buildCageScreen, "buildCageScreen").ShowScreen();
        SetActiveScreen(UIScreen::BuildCageScreen);
    });
}

void KelUIController::ShowNoRoomInShlterScreen() {
    Record("ShowNoRoomInShlterScreen");
    RunSteps([&] {
        HideRightMenu();
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.SetMissionsButtonActive(false);
        top.SetOptionsButtonActive(false);
        require(masterCanvas, "masterCanvas").Show("UI_NoRoomInShelterScreen", ShowCanvasMode::SingleAsync);
        require(noRoomInShelterScreen, "noRoomInShelterScreen").ShowScreen();
        SetActiveScreen(UIScreen::NoRoomInShelterScreen);
    });
}

void KelUIController::HideBuildCageScreen() {
    Record("HideBuildCageScreen");
    RunSteps([&] {
        require(cameras(), "cameraController").TurnOffShelter3DCamera();
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.SetMissionsButtonActive(true);
        top.SetOptionsButtonActive(true);
        ShowRightMenu();
    });
}

void KelUIController::ShowNewCageReadyScreen(KelCage* c) {
    Record("ShowNewCageReadyScreen");
    lastCageScreenCage = c;
    RunSteps([&] {
        HideRightMenu();
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.Show(true);
        top.SetMissionsButtonActive(false);
        top.SetOptionsButtonActive(false);
        require(masterCanvas, "masterCanvas").Show("UI_NewCageReadyScreen", ShowCanvasMode::SingleSync);
        require(newCageReadyScreen, "newCageReadyScreen").ShowScreen(c);
    });
}

void KelUIController::ShowDecorationCompletedScreen(KelBuildMenuItem* item) {
    Record("ShowDecorationCompletedScreen");
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_DecorationCompleteScreen", ShowCanvasMode::SingleAsync);
        require(decorationCompleteScreen, "decorationCompleteScreen").ShowScreen(item);
    });
}

void KelUIController::ShowDecorationCompletedScreen(const KelCustomisationOption* item) {
    Record("ShowDecorationCompletedScreen");
    std::function<void()> confirm;
    if (_activeScreen == UIScreen::PhotoMode) confirm = [this] { ShowPhotoModeMenu(nullptr); };
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_DecorationCompleteScreen", ShowCanvasMode::SingleAsync);
        require(decorationCompleteScreen, "decorationCompleteScreen").ShowScreen(item, confirm);
    });
}

void KelUIController::ShowDecorationCompletedScreen(const KelCustomisationOption* item, KelCage* c) {
    Record("ShowDecorationCompletedScreen");
    const bool photoMode = _activeScreen == UIScreen::PhotoMode ||
                           (cageUpgradeMenu && cageUpgradeMenu->returnScreen == UIScreen::PhotoMode);
    engine::Ref<KelCage> cage(c);
    std::function<void()> confirm = photoMode ? std::function<void()>([this] { ShowPhotoModeMenu(nullptr); })
                                              : std::function<void()>([this, cage] {
                                                    HideBuildCageScreen();
                                                    if (cage) ShowAnimalDetailsMenuFromShelter(cage.get());
                                                });
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_DecorationCompleteScreen", ShowCanvasMode::SingleAsync);
        require(decorationCompleteScreen, "decorationCompleteScreen").ShowScreen(item, confirm);
    });
}

void KelUIController::ShowPenUpgradeMenu() {
    Record("ShowPenUpgradeMenu");
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_PenUpgradeMenu", ShowCanvasMode::SingleSync);
        require(penUpgradeMenu, "penUpgradeMenu").SetUp();
        KelCameraController& c = require(cameras(), "cameraController");
        c.TurnOffActiveCamera();
        c.TurnOnShelter3DCamera();
        c.MoveShelterCameraToTarget(KelAnimalPenCustomisationController::PenCustomizationCameraPosition, 1);
        c.SetShelterCameraZoom(60, false);
        c.AllowShelterCameraMovement(false);
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.SetLevelLabelActive(false);
        top.SetMissionsButtonActive(false);
        HideRightMenu();
        HideBottomMenu();
    });
}

void KelUIController::HidePenUpgradeMenu() {
    Record("HidePenUpgradeMenu");
    RunSteps([&] {
        require(cameras(), "cameraController").AllowShelterCameraMovement(true);
        if (KelAnimalPenCustomisationController* pen = penCustomisation()) pen->HideAnimalPenUpgradeMarkers();
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.SetLevelLabelActive(true);
        top.SetMissionsButtonActive(true);
        ShowRightMenu();
        ShowBottomMenu(true, true);
    });
}

void KelUIController::ShowPenSlotMenu(KelCustomisationSlot* slot) {
    Record("ShowPenSlotMenu");
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_PenSlotMenu", ShowCanvasMode::SingleAsync);
        if (slot && slot->SlotReference)
            require(cameras(), "cameraController")
                .MoveShelterCameraToTarget(slot->SlotReference->transform().position() + engine::Vector3{-4, 0, 3}, 1);
        require(cameras(), "cameraController").SetShelterCameraZoom(40, false);
        if (KelAnimalPenCustomisationController* pen = penCustomisation(); pen && slot) pen->SelectSlot(*slot);
        require(penUpgradeSlotMenu, "penUpgradeSlotMenu").SetUp(slot);
    });
}

void KelUIController::ShowCageUpgradeMenu(KelAnimal* a) {
    Record("ShowCageUpgradeMenu");
    const UIScreen cameFrom = _activeScreen;
    RunSteps([&] {
        SetActiveScreen(UIScreen::CageUpgradeScreen);
        require(masterCanvas, "masterCanvas").Show("UI_CageUpgradeMenu", ShowCanvasMode::SingleAsync);
        KelUICageUpgradeMenu& menu = require(cageUpgradeMenu, "cageUpgradeMenu");
        menu.returnScreen = cameFrom;
        menu.SetUp(a);
        KelCage* cage = a ? a->MyCage.get() : nullptr;
        if (cage) {
            if (KelCageCustomisationController* cc = cageCustomisation()) cc->ShowCageUpgradeMarkers(cage);
            const engine::Vector3 at = cage->transform().position();
            const float anchorX = cage->CameraAnchor ? cage->CameraAnchor->transform().position().x : at.x;
            const float dx = anchorX - at.x < 0 ? -1.4f : 1.4f;
            KelCameraController& c = require(cameras(), "cameraController");
            c.MoveAnimalDetailsCameraToTarget(at + engine::Vector3{dx, 2, 0}, 0.5f, false);
            c.TurnCameraInDirection(engine::Vector3{0, -0.85f, 0} - cage->transform().forward());
        }
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.SetLevelLabelActive(false);
        top.SetMissionsButtonActive(false);
        HideRightMenu();
        HideBottomMenu();
    });
}

void KelUIController::ShowPreviousCageUpgradeMenu() {
    Record("ShowPreviousCageUpgradeMenu");
    RunSteps([&] {
        SetActiveScreen(UIScreen::CageUpgradeScreen);
        require(masterCanvas, "masterCanvas").Show("UI_CageUpgradeMenu", ShowCanvasMode::SingleSync);
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.SetLevelLabelActive(false);
        top.SetMissionsButtonActive(false);
        HideRightMenu();
        HideBottomMenu();
    });
}

void KelUIController::HideCageUpgradeMenu(KelAnimal* a) {
    Record("HideCageUpgradeMenu");
    RunSteps([&] {
        if (a) require(cameras(), "cameraController").MoveAnimalDetailsCameraToAnimal(a, 1);
        if (KelCageCustomisationController* cc = cageCustomisation()) cc->HideCageUpgradeMarkers();
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.SetLevelLabelActive(true);
        top.SetMissionsButtonActive(true);
        ShowRightMenu();
        ShowBottomMenu(false, false);
    });
}

void KelUIController::ShowCageUpgradeSlotMenu(KelCustomisationSlot* slot, KelCage* c) {
    Record("ShowCageUpgradeSlotMenu");
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_CageUpgradeSlotMenu", ShowCanvasMode::SingleAsync);
        require(cageUpgradeSlotMenu, "cageUpgradeSlotMenu").SetUp(slot, c);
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
        require(adoptionMenu, "adoptionMenu").ShowMenu(animal, std::move(onHide));
        SetActiveScreen(UIScreen::AdoptionMenu);
        if (animal && animal->IsInNormalCage()) {
            require(positions(), "animalPositionController").MoveAnimalToCage(animal, true);
        } else if (animal && animal->IsInAgilityPen()) {
            KelGameManager* gm = KelGameManager::instance.get();
            if (gm && gm->AgilityPenController)
                gm->AgilityPenController->TryMoveAnimalToAdoptionPointAndHideOtherAnimals(animal);
        }
        KelCameraController& c = require(cameras(), "cameraController");
        c.TurnOnAnimalDetailsCamera();
        if (animal) c.MoveAnimalDetailsCameraToAnimal(animal, 1);
    });
}

void KelUIController::ReturnToAdoptionMenu() {
    Record("ReturnToAdoptionMenu");
    RunSteps([&] {
        require(topMenu, "topMenu").Show(true);
        require(rightMenu, "rightMenu").Show();
        require(adoptionMenu, "adoptionMenu").ReturnToMenu();
        SetActiveScreen(UIScreen::AdoptionMenu);
    });
}

void KelUIController::ShowAdoptionNotReadyMenu() {
    Record("ShowAdoptionNotReadyMenu");
    RunSteps([&] {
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
        c.TurnOffActiveCamera();
        c.TurnOnAnimalDetailsCamera();
        require(photoModeMenu, "photoModeMenu").Refresh();
    });
}

void KelUIController::ShowPhotoModeMenu(KelAnimal* animal) {
    Record("ShowPhotoModeMenu(animal)");
    RunSteps([&] { require(photoModeMenu, "photoModeMenu").SetUp(animal); });
    ShowPhotoModeMenu();
}

void KelUIController::ShowPhotoModeBlockedPopup() {
    Record("ShowPhotoModeBlockedPopup");
    RunSteps([&] { require(masterCanvas, "masterCanvas").Show("UI_PhotoModeBlockedView", ShowCanvasMode::Additive); });
}

void KelUIController::HidePhotoModeBlockedPopup() {
    Record("HidePhotoModeBlockedPopup");
    RunSteps([&] { require(masterCanvas, "masterCanvas").Hide("UI_PhotoModeBlockedView"); });
}

// ---- office ----

void KelUIController::ShowAdoptionHistoryTab() {
    Record("ShowAdoptionHistoryTab");
    if (officeMenu) {
        officeMenu->OnAdoptionHistoryClicked();
        return;
    }
    RunSteps([&] {
        KelGameManager* gm = KelGameManager::instance.get();
        KelAdoptionHistoryController* history = gm ? gm->adoptionHistoryController : nullptr;
        if (!history || history->NumberOfAdoptions() == 0) return;
        require(adoptionsTab, "adoptionsTab").Hide();
        require(adoptionHistoryTab, "adoptionHistoryTab").Show(history->GetNextAdoptionHistoryElement(-1));
    });
}
