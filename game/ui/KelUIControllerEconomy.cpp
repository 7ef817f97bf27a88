/*
 * Opens and closes the shop, money exchange, VIP, daily reward, lucky spin, free prizes,
 * connection and tutorial screens. The two money screens strip the HUD down and receive a snapshot
 * of its earlier state, while the others either show their own view or add a canvas through
 * masterCanvas. Several of them also change the active screen, which the closing methods for VIP,
 * lucky spin and free prizes set again. Two queries report whether the shop or one of the popups
 * is open.
 */
#include "game/ui/KelUIController.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "game/economy/KelUIBuyVipScreen.h"
#include "game/economy/KelUIDailyRewardScreen.h"
#include "game/economy/KelUIFreePrizesView.h"
#include "game/economy/KelUILuckySpinView.h"
#include "game/economy/KelUIMoneyExchangeScreen.h"
#include "game/economy/KelUIShopScreen.h"
#include "game/services/ads/KelAdsController.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/tutorial/KelUITutorial.h"
#include "game/ui/KelUIControllerSteps.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"

using BUI::ShowCanvasMode;
using namespace uisteps;

// ---- economy screens ----

void KelUIController::ShowPremiumShop(ShopScreenType screenType) {
    // The counter and the last type are set before any step runs, so they describe requests, even
    // one whose screen could not be shown.
    ++premiumShopRequests;
    lastShopType = screenType;
    Record("ShowPremiumShop");
    // Must be taken before the steps below, which hide the corner buttons, level label and right
    // menu. Taken later, it would hand the shop the stripped HUD as the state to remember.
    // ShowMoneyExchangeScreen keeps the same order.
    const HudSnapshot hud = TakeHudSnapshot();
    RunSteps([&] {
        require(topMenu, "topMenu").Show(true);
        SetCornerButtonsActive(*topMenu, false);
        topMenu->SetLevelLabelActive(false);
        HideRightMenu();
        // There is no default case, so a newly added shop type raises no screen until it gets a
        // case here; the shop itself is still shown.
        switch (screenType) {
            case ShopScreenType::PremiumShopFromRightMenu: RaiseOpened(UIScreen::PremiumShopScreenGoldFromRightMenu); break;
            case ShopScreenType::PremiumShop: RaiseOpened(UIScreen::PremiumShopScreenGold); break;
            case ShopScreenType::MoneyExchange: RaiseOpened(UIScreen::PremiumShopScreenMoney); break;
            case ShopScreenType::PremiumShopDinoTraining:
            case ShopScreenType::PremiumShopChampionship: break;  // the agility scenes' shops raise no screen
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
        SetCornerButtonsActive(*topMenu, false);
        topMenu->SetLevelLabelActive(false);
        HideRightMenu();
        require(moneyExchangeScreen, "moneyExchangeScreen").ShowScreen(static_cast<int>(missingMoney), hud);
    });
}

void KelUIController::ShowBuyVipScreen(std::function<void()> onScreenExit) {
    Record("ShowBuyVipScreen");
    // Copied before SetUp takes the callback by move, after which onScreenExit must not be read.
    lastVipExit = onScreenExit;
    // With the ads already off there is no offer; the caller still goes on.
    if (!KelAdsController::InterstitialAdsActive) {
        // The check matters because calling an empty std::function throws. On this path no canvas
        // is added and the active screen stays as it was.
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
    // The VIP offer is looked up by canvas name among the visible canvases, while the other popups
    // are judged by their own object's active flag. A missing master canvas or screen counts as
    // closed. The premium shop is not included; IsPremiumShopViewActive answers for it.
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
    // Goes to the shelter whatever screen was active before the spin, and does so even when the
    // view is missing. HideFreePrizesView does the same.
    SetActiveScreen(UIScreen::ShelterMenu);
}

void KelUIController::ShowFreePrizesView(const std::map<KelLuckySpinItemType, int>& chanceByType) {
    Record("ShowFreePrizesView");
    RunSteps([&] {
        KelUIFreePrizesView& view = require(freePrizesView, "freePrizesView");
        view.SetCanExit(true);
        // Filled in while the object may still be inactive, so the view does not appear with the
        // chances of an earlier call.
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
        BUI::UIMasterCanvas& master = require(masterCanvas, "masterCanvas");
        // The main chain's steps stay among the screens, under the popups (the developer page opens over its
        // first step). Once it is done, a step lies over every screen, the confirmations that must be answered
        // (which the agility chain explains) included.
        const KelTutorialController* t = uisteps::tutorial();
        // With the main chain complete and an answer layer present, the tutorial canvas moves to
        // that layer; otherwise it goes back under the master canvas, so a later call can undo an
        // earlier move. The function is written uisteps::tutorial() because the parameter of the
        // same name hides it.
        const bool overAll = t && t->IsTutorialCompleted(TutorialChain::Main) && master.AnswerLayer();
        engine::GameObject* layer = overAll ? master.AnswerLayer() : &master.gameObject();
        // Only a canvas under the wrong parent is moved, and before Show, so the step appears in
        // its final layer.
        for (BUI::UICanvas* c : master.Canvases())
            if (c->CanvasName() == "UI_TutorialScreen" && c->gameObject().parent() != layer)
                c->gameObject().setParent(layer, false);
        master.Show("UI_TutorialScreen", canvasMode);
        require(tutorialScreen, "tutorialScreen").Show(tutorial);
    });
}
