#pragma once
#include <vector>

#include "engine/core/messenger.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class RectTransform;
class CanvasGroup;
}
namespace BUI {
class UIButton;
}
namespace BUI {
class UIElement;
}
class CatchMinigameSnackController;
class CatchMinigameAnimal;
class CatchMinigameUITutorialView;
class CatchMinigameUILeftThrowsView;
class CatchMinigameUIConfirmExitView;

// The catch scene's own canvas: the snack panel that slides up while a snack may be bought, the
// exit button with its confirmation, the whistle while the pet walks to a snack, the add-money and
// add-coins buttons, the shared shop screens over the scene, the offer of more throws and the
// explanation at the start.
class CatchMinigameUIGame : public engine::Component {
public:
    static constexpr int ExtraThrowsCoinsPrice = 5;

    engine::RectTransform* SnackPanel = nullptr;
    BUI::UIElement* StatDisplay = nullptr;
    float SnackPanelShowBottom = 0.f, SnackPanelHideBottom = -420.f;
    /// The catch scene's canvas (switched off while a shared screen is over it).
    engine::GameObject* MinigameCanvas = nullptr;
    CatchMinigameUITutorialView* tutorialView = nullptr;
    BUI::UIButton* summonButton = nullptr;
    CatchMinigameSnackController* catchMinigameSnackController = nullptr;
    CatchMinigameUILeftThrowsView* leftThrowsView = nullptr;
    BUI::UIButton* exitButton = nullptr;
    CatchMinigameUIConfirmExitView* confirmExitView = nullptr;
    BUI::UIButton* addMoneyButton = nullptr;
    BUI::UIButton* addCoinsButton = nullptr;
    float moveSpeed = 10.f;

    /// The player confirmed leaving.
    engine::Signal<> ExitButtonClicked;
    bool IsExitButtonActive() const { return isExitButtonActive; }
    CatchMinigameAnimal* Animal() const { return animal; }

    void ShowPremiumShop();
    void ShowMoneyExchange();
    /// The money exchange for the missing money.
    void ForceBuyMoney(int amount);
    void ClosePremiumShop();
    void ShowStatDisplay();
    void HideStatDisplay();
    void ShowPanel();
    void HidePanel();
    void ShowExitButton();
    void HideExitButton();
    void ShowSummonButton();
    void HideSummonButton();
    void OnSummonButtonClicked();
    void OnExitButtonClicked();
    void HideViewsAndAnimalRunAway();
    void OnLeftThrowsViewOnYesPremiumButtonClicked();
    void OnLeftThrowsViewOnYesAdButtonClicked();
    void OnLeftThrowsViewOnNoButtonClicked();
    void AddExtraThrowsAndCloseLeftThrowsView();
    void TutorialViewOnContinueButtonClicked();

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void ShopCloseRestoreMinigameCanvas();
    void ExchangeCloseRestoreMinigameCanvas();
    void CoverScene(bool covered);
    bool ShopActive() const;
    bool ExchangeActive() const;
    void PanelStep(float target);
    void FadeExit(bool show);
    void HideMainInterface();

    CatchMinigameAnimal* animal = nullptr;
    bool forceHidenPanel = true;
    bool summonButtonVisible = false;
    bool isExitButtonActive = false;
    bool subscribedToShopClose = false, subscribedToExchangeClose = false;
    engine::CanvasGroup* summonButtonCanvasGroup = nullptr;
    engine::CanvasGroup* exitButtonCanvasGroup = nullptr;
    engine::ScopedConnection shopClose, exchangeClose, summonPress;
    engine::Subscription spawned;
    // The shelter's menus that were shown when the scene opened; shown again when it closes.
    std::vector<engine::Ref<engine::GameObject>> hiddenMainInterface;
};
