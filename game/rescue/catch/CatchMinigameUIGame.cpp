/*
 * Drives the catch scene's widgets from the pet's state and the snack controller, which update
 * reads every frame to raise or lower the panel and to switch the exit button, the whistle and the
 * offer of throws. Until the spawn event has delivered the pet and the explanation's continue
 * button has been pressed, update only keeps the panel down. The shop and the money exchange
 * belong to the main interface, so opening one switches the scene's canvas off, and a listener on
 * its closing switches it back on. The shelter's menus are put away in start and brought back in
 * onDestroy.
 */
#include "game/rescue/catch/CatchMinigameUIGame.h"

#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/core/ShopScreenType.h"
#include "game/economy/KelUIMoneyExchangeScreen.h"
#include "game/economy/KelUIShopScreen.h"
#include "game/rescue/catch/CatchMinigameAnimal.h"
#include "game/rescue/catch/CatchMinigameAnimalEvents.h"
#include "game/rescue/catch/CatchMinigameSnackController.h"
#include "game/rescue/catch/CatchMinigameUIConfirmExitView.h"
#include "game/rescue/catch/CatchMinigameUILeftThrowsView.h"
#include "game/rescue/catch/CatchMinigameUITutorialView.h"
#include "game/services/ads/KelAdsController.h"
#include "game/core/KelUIOptionsMenu.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIRightMenu.h"
#include "game/ui/KelUIShelterMenu.h"
#include "game/ui/KelUITopMenu.h"
#include "game/ui/UIButton.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIElement.h"
#include "game/ui/UIScreen.h"

using AnimalState = CatchMinigameAnimal::CatchAnimalState;
using SnackState = CatchMinigameSnackController::SnackStates;

namespace {
// Null when there is no game manager or it has no controller, so each caller tests the result.
KelUIController* Ui() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->uiController : nullptr;
}
engine::Button* EngineButton(BUI::UIButton* b) { return b ? b->gameObject().getComponent<engine::Button>() : nullptr; }
void SetInteractable(BUI::UIButton* b, bool on) {
    if (engine::Button* e = EngineButton(b)) e->setInteractable(on);
}
}  // namespace

void CatchMinigameUIGame::HideMainInterface() {
    KelUIController* ui = Ui();
    if (!ui) return;
    // The shelter view's whole canvas goes (its walk button too), the menus with it.
    const BUI::UICanvas* shelterCanvas = ui->shelterMenu ? ui->shelterMenu->getComponentInParent<BUI::UICanvas>(true) : nullptr;
    const engine::Component* menus[] = {ui->topMenu, ui->rightMenu, ui->bottomMenu, shelterCanvas, ui->shelterMenu, ui->optionsMenu};
    for (const engine::Component* menu : menus)
        if (menu && menu->gameObject().activeSelf()) {
            // Only menus that are on get switched off and remembered, so one that was already
            // hidden stays hidden when onDestroy restores the list. The test reads the object's
            // own switch, so the shelter menu is still caught after its canvas has gone off.
            menu->gameObject().setActive(false);
            hiddenMainInterface.emplace_back(&menu->gameObject());
        }
}

void CatchMinigameUIGame::start() {
    // The scene has its own balances and buttons: the shelter's menus would lie over it.
    HideMainInterface();
    spawned = engine::Messenger::global().subscribe<CatchMinigameAnimalSpawnedEvent>(
        [this](const CatchMinigameAnimalSpawnedEvent& e) { animal = e.Animal; });
    summonButtonCanvasGroup = summonButton ? summonButton->gameObject().getComponent<engine::CanvasGroup>() : nullptr;
    exitButtonCanvasGroup = exitButton ? exitButton->gameObject().getComponent<engine::CanvasGroup>() : nullptr;
    if (tutorialView) tutorialView->ContinueButtonClicked.connect([this] { TutorialViewOnContinueButtonClicked(); });
    if (leftThrowsView) {
        leftThrowsView->YesPremiumButtonClicked.connect([this] { OnLeftThrowsViewOnYesPremiumButtonClicked(); });
        leftThrowsView->YesAdButtonClicked.connect([this] { OnLeftThrowsViewOnYesAdButtonClicked(); });
        leftThrowsView->NoButtonClicked.connect([this] { OnLeftThrowsViewOnNoButtonClicked(); });
    }
    if (exitButton) {
        // Handlers connected earlier are dropped, which leaves the confirmation as the one OnClick
        // handler of this button.
        exitButton->OnClick.disconnectAll();
        exitButton->OnClick.connect([this] { OnExitButtonClicked(); });
    }
    if (addMoneyButton) addMoneyButton->OnClick.connect([this] { ShowMoneyExchange(); });
    if (addCoinsButton) addCoinsButton->OnClick.connect([this] { ShowPremiumShop(); });
    // Holds the panel down while the explanation is up; TutorialViewOnContinueButtonClicked
    // releases it.
    forceHidenPanel = true;
    HideStatDisplay();
    HideSummonButton();
    HideExitButton();
    if (tutorialView) tutorialView->Show();
}

void CatchMinigameUIGame::onDestroy() {
    spawned.reset();
    // A menu may have been destroyed before this component, so each Ref is tested before use.
    for (auto& menu : hiddenMainInterface)
        if (menu) menu->setActive(true);
    hiddenMainInterface.clear();
    // A shared screen still open over the scene gives the main interface back its own state.
    KelUIController* ui = Ui();
    if ((subscribedToShopClose || subscribedToExchangeClose) && ui) ui->SetMainUIRaycasterEnabled(false);
}

// ---- the shared screens over the scene ----

bool CatchMinigameUIGame::ShopActive() const {
    KelUIController* ui = Ui();
    return ui && ui->shopScreen && ui->shopScreen->gameObject().activeInHierarchy();
}

bool CatchMinigameUIGame::ExchangeActive() const {
    KelUIController* ui = Ui();
    return ui && ui->moneyExchangeScreen && ui->moneyExchangeScreen->gameObject().activeInHierarchy();
}

void CatchMinigameUIGame::CoverScene(bool covered) {
    if (MinigameCanvas) MinigameCanvas->setActive(!covered);
    // The main interface takes no touches while the scene is open; a shared screen over it must.
    if (KelUIController* ui = Ui()) ui->SetMainUIRaycasterEnabled(covered);
}

void CatchMinigameUIGame::ShowPremiumShop() {
    KelUIController* ui = Ui();
    if (!ui) return;
    ui->ShowPremiumShop(ShopScreenType::PremiumShop);
    // One listener per opening: the flag keeps a second call from connecting again while the shop
    // is open, and the close handler clears it.
    if (!subscribedToShopClose && ui->shopScreen) {
        shopClose = ui->shopScreen->OnHide.connect([this] { ShopCloseRestoreMinigameCanvas(); });
        subscribedToShopClose = true;
    }
    CoverScene(true);
}

void CatchMinigameUIGame::ShowMoneyExchange() {
    KelUIController* ui = Ui();
    if (!ui) return;
    // Here the exchange is a page of the shop screen, so its closing is heard through the shop's
    // OnHide. ForceBuyMoney uses the separate exchange screen and listens to that one's OnClose.
    ui->ShowPremiumShop(ShopScreenType::MoneyExchange);
    if (!subscribedToShopClose && ui->shopScreen) {
        shopClose = ui->shopScreen->OnHide.connect([this] { ShopCloseRestoreMinigameCanvas(); });
        subscribedToShopClose = true;
    }
    CoverScene(true);
}

void CatchMinigameUIGame::ForceBuyMoney(int amount) {
    KelUIController* ui = Ui();
    // Zero or less means no money is missing. It must stop here, because the unsigned cast below
    // would turn -1 into 4294967295.
    if (!ui || amount <= 0) return;
    // The shop's close handler may uncover the scene here, as the exchange is not open yet. The
    // CoverScene(true) at the end covers it again, so it has to come after this call.
    ClosePremiumShop();
    ui->ShowMoneyExchangeScreen(static_cast<std::uint32_t>(amount));
    if (!subscribedToExchangeClose && ui->moneyExchangeScreen) {
        exchangeClose = ui->moneyExchangeScreen->OnClose.connect([this] { ExchangeCloseRestoreMinigameCanvas(); });
        subscribedToExchangeClose = true;
    }
    CoverScene(true);
}

void CatchMinigameUIGame::ClosePremiumShop() {
    KelUIController* ui = Ui();
    if (!ui || !ui->shopScreen) return;
    // Connected before the screen is switched off, so that the handler is in place even when other
    // code opened the shop.
    if (!subscribedToShopClose) {
        shopClose = ui->shopScreen->OnHide.connect([this] { ShopCloseRestoreMinigameCanvas(); });
        subscribedToShopClose = true;
    }
    ui->shopScreen->gameObject().setActive(false);
}

void CatchMinigameUIGame::ShopCloseRestoreMinigameCanvas() {
    // While the exchange is still open the scene stays covered. ExchangeCloseRestoreMinigameCanvas
    // makes the same test the other way round, so whichever screen closes last uncovers the scene.
    if (!ExchangeActive()) CoverScene(false);
    if (subscribedToShopClose) {
        shopClose = engine::ScopedConnection();
        subscribedToShopClose = false;
    }
}

void CatchMinigameUIGame::ExchangeCloseRestoreMinigameCanvas() {
    if (!ShopActive()) CoverScene(false);
    if (subscribedToExchangeClose) {
        exchangeClose = engine::ScopedConnection();
        subscribedToExchangeClose = false;
    }
}

// ---- the scene's own widgets ----

void CatchMinigameUIGame::ShowStatDisplay() {
    if (StatDisplay) StatDisplay->startRoutine(StatDisplay->AnimateIn());
}

void CatchMinigameUIGame::HideStatDisplay() {
    if (StatDisplay) StatDisplay->startRoutine(StatDisplay->AnimateOut());
}

// Moves the panel by a share of the distance still left, so it slows down near the target. At
// speed 10 and a frame of 0.02 s the share is 0.2, and a panel at -420 heading for 0 lands on -336
// after one step. The clamp keeps a frame longer than 0.1 s from overshooting. One call is one
// step, so ShowPanel and HidePanel must be called every frame.
void CatchMinigameUIGame::PanelStep(float target) {
    if (!SnackPanel) return;
    engine::Vector2 p = SnackPanel->anchoredPosition();
    p.y += (target - p.y) * std::clamp(KelGameManager::DeltaTime * moveSpeed, 0.f, 1.f);
    SnackPanel->setAnchoredPosition(p);
}

void CatchMinigameUIGame::ShowPanel() { PanelStep(SnackPanelShowBottom); }
void CatchMinigameUIGame::HidePanel() { PanelStep(SnackPanelHideBottom); }

void CatchMinigameUIGame::FadeExit(bool show) {
    // Set at once, not when the fade ends: update tests this flag, and a fade restarted every
    // frame would never finish.
    isExitButtonActive = show;
    engine::CanvasGroup* group = exitButtonCanvasGroup;
    if (!group) return;
    // The previous fade has to go first, or two tweens would pull the same alpha in opposite
    // directions.
    engine::Tweens::kill(group);
    group->setInteractable(false);
    auto tween = engine::Tweens::to([group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); },
                                    show ? 1.f : 0.f, 0.3f)
                     .setTarget(group, group->lifeToken());
    // The button takes presses only once it is fully visible; after a fade-out it stays off.
    if (show) tween.onComplete([group] { group->setInteractable(true); });
}

void CatchMinigameUIGame::ShowExitButton() { FadeExit(true); }
void CatchMinigameUIGame::HideExitButton() { FadeExit(false); }

void CatchMinigameUIGame::ShowSummonButton() {
    summonButtonVisible = true;
    if (!summonButton) return;
    // The whistle is connected only while the button is meant to be shown. HideSummonButton drops
    // the connection before the closing animation starts, so a late press on the fading button
    // calls nothing here.
    summonPress = summonButton->OnClick.connect([this] { OnSummonButtonClicked(); });
    // Stops a closing animation that is still running, so that the two do not work against each
    // other.
    summonButton->stopAllRoutines();
    summonButton->startRoutine(summonButton->AnimateIn());
}

void CatchMinigameUIGame::HideSummonButton() {
    summonButtonVisible = false;
    summonPress = engine::ScopedConnection();
    if (!summonButton) return;
    summonButton->stopAllRoutines();
    summonButton->startRoutine(summonButton->AnimateOut());
}

void CatchMinigameUIGame::OnSummonButtonClicked() {
    if (animal) animal->OnUseWhistle();
}

void CatchMinigameUIGame::OnExitButtonClicked() {
    if (!confirmExitView) return;
    confirmExitView->Show([this] { HideViewsAndAnimalRunAway(); }, [this] { confirmExitView->Hide(); });
}

// Both ways of leaving end here: the exit button and the refusal of more throws. RunningAway is
// not a waiting state, so the next update lowers the panel and fades the exit button out.
void CatchMinigameUIGame::HideViewsAndAnimalRunAway() {
    if (confirmExitView) confirmExitView->Hide();
    if (leftThrowsView) leftThrowsView->Hide();
    SetInteractable(addMoneyButton, false);
    SetInteractable(addCoinsButton, false);
    if (animal) animal->State = AnimalState::RunningAway;
    ExitButtonClicked.emit();
}

void CatchMinigameUIGame::OnLeftThrowsViewOnYesPremiumButtonClicked() {
    // With too few coins the shop opens and the offer is left as it is, so the player can buy
    // coins and press again. At a price of 5, a player with 4 coins goes to the shop and one with
    // 5 pays.
    if (KelGameManager::GoldCoins < static_cast<std::uint32_t>(ExtraThrowsCoinsPrice)) {
        ShowPremiumShop();
        return;
    }
    if (KelGameManager::PayGoldCoins(ExtraThrowsCoinsPrice, true)) AddExtraThrowsAndCloseLeftThrowsView();
}

void CatchMinigameUIGame::OnLeftThrowsViewOnYesAdButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->adsController) return;
    // The video may end after the scene has closed, so the callback keeps a Ref and gives the
    // throws only if this component still exists.
    engine::Ref<CatchMinigameUIGame> self(this);
    gm->adsController->PlayRewardVideoAd([self] {
        if (self) self->AddExtraThrowsAndCloseLeftThrowsView();
    }, UIScreen::NoThrowsForCatchMinigame);
}

void CatchMinigameUIGame::OnLeftThrowsViewOnNoButtonClicked() {
    if (confirmExitView)
        confirmExitView->Show([this] { HideViewsAndAnimalRunAway(); },
                              [this] {
                                  confirmExitView->Hide();
                                  // Shown again here without animation, so the no button is ready
                                  // at once. Left to update, the offer would return through
                                  // Show(true) and make the player wait for that button again.
                                  if (leftThrowsView) leftThrowsView->Show(false);
                              });
    if (leftThrowsView) leftThrowsView->Hide();
}

void CatchMinigameUIGame::AddExtraThrowsAndCloseLeftThrowsView() {
    if (catchMinigameSnackController) {
        catchMinigameSnackController->AddThrows(CatchMinigameSnackController::DefaultThrowsCount);
        // Throws above zero together with the state None are what update needs to raise the panel
        // again.
        catchMinigameSnackController->SnackState = SnackState::None;
    }
    if (leftThrowsView) leftThrowsView->Hide();
}

void CatchMinigameUIGame::TutorialViewOnContinueButtonClicked() {
    forceHidenPanel = false;
    ShowStatDisplay();
}

void CatchMinigameUIGame::update() {
    CatchMinigameSnackController* snacks = catchMinigameSnackController;
    if (!animal || forceHidenPanel || !snacks) {
        HidePanel();
        return;
    }
    const AnimalState state = animal->State;
    const bool waiting = state == AnimalState::Hiding || state == AnimalState::WaitingForNextSnack;
    if (waiting) {
        // While the pet waits there are three cases. A snack in play or an unfinished first hiding
        // lowers the panel, and throws left raise it. With none left the offer opens, unless it or
        // the exit question is already up; the panel is not moved then and stays where it was.
        if (snacks->SnackState != SnackState::None || !animal->FirstHidingAnimationCompleted()) {
            HidePanel();
            if (isExitButtonActive) HideExitButton();
        } else if (snacks->LeftThrows > 0) {
            ShowPanel();
            if (!isExitButtonActive) ShowExitButton();
        } else if (leftThrowsView && !leftThrowsView->Shown() && !(confirmExitView && confirmExitView->Shown())) {
            leftThrowsView->Show(true);
        }
    } else {
        if (isExitButtonActive) HideExitButton();
        HidePanel();
    }
    // Wider than the condition for the panel: the add buttons also work in the snack state Waiting
    // and with no throws left.
    const bool shopping = waiting && animal->FirstHidingAnimationCompleted() &&
                          (snacks->SnackState == SnackState::None || snacks->SnackState == SnackState::Waiting);
    SetInteractable(addMoneyButton, shopping);
    SetInteractable(addCoinsButton, shopping);
    // Acts on changes only, because ShowSummonButton and HideSummonButton restart the button's
    // animation on each call.
    if (state == AnimalState::GoingToSnack && !summonButtonVisible) ShowSummonButton();
    else if ((state == AnimalState::EatingSnack || state == AnimalState::AngryAtSnack) && summonButtonVisible) HideSummonButton();
    if (summonButtonVisible && summonButtonCanvasGroup) {
        const bool sprinting = animal->IsSprinting();
        // Set every frame, so the whistle comes back by itself as soon as the sprint ends.
        summonButtonCanvasGroup->setAlpha(sprinting ? 0.5f : 1.f);
        summonButtonCanvasGroup->setInteractable(!sprinting);
    }
}
