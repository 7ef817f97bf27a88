/*
 * Asks the player to go to the car-upgrade menu, showing the current level beside the next one.
 * Show rewires and places the buttons before the canvas goes up. Confirming takes the canvas down
 * and opens the menu with a back action that returns to the last active screen, while refusing
 * just hides the pop-up.
 */
#include "game/rescue/car/KelUICarUpgradePopup.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/car/KelUIUpgradeCarLabel.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIMasterCanvas.h"

namespace {
constexpr const char* kCanvas = "UI_CarUpgradePopup";
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelUIController* ui() { return gm() ? gm()->uiController : nullptr; }
void click() {
    if (gm() && gm()->audioController) gm()->audioController->PlayUIClick();
}
}  // namespace

void KelUICarUpgradePopup::Show(bool showNoButton, UIScreen origin) {
    from = origin;
    // The old handlers go first, so a second Show does not leave one tap answered twice and a
    // hidden refuse button keeps no handler.
    confirm_.disconnect();
    refuse_.disconnect();
    if (confirmButton) confirm_ = confirmButton->OnClick.connect([this] { OnConfirmButtonClicked(); });
    if (refuseButton) {
        refuseButton->gameObject().setActive(showNoButton);
        if (showNoButton) refuse_ = refuseButton->OnClick.connect([this] { OnRefuseButtonClicked(); });
        // Alone, the confirm button sits in the middle; beside the refuse button, mirrored across from it.
        auto* refuseRect = refuseButton->getComponent<engine::RectTransform>();
        auto* confirmRect = confirmButton ? confirmButton->getComponent<engine::RectTransform>() : nullptr;
        // With the refuse button at x = -150 the confirm button goes to 150, or to 0 when it
        // stands alone. Its height is kept.
        if (refuseRect && confirmRect)
            confirmRect->setAnchoredPosition(
                {showNoButton ? -refuseRect->anchoredPosition().x : 0.f, confirmRect->anchoredPosition().y});
    }
    if (fromLevelText) fromLevelText->setText(CarLevelFraction(0));
    // At level 2 of 5 the two labels read 2/5 and 3/5.
    if (toLevelText) toLevelText->setText(CarLevelFraction(1));
    gameObject().setActive(true);
    if (KelUIController* c = ui(); c && c->masterCanvas) c->masterCanvas->Show(kCanvas, BUI::ShowCanvasMode::Additive);
}

void KelUICarUpgradePopup::Hide() {
    if (KelUIController* c = ui(); c && c->masterCanvas) c->masterCanvas->Hide(kCanvas);
}

bool KelUICarUpgradePopup::IsShown() const {
    KelUIController* c = ui();
    return c && c->masterCanvas && c->masterCanvas->IsVisible(kCanvas);
}

void KelUICarUpgradePopup::OnConfirmButtonClicked() {
    // The button plays its click sound itself.
    Hide();
    KelUIController* c = ui();
    if (!c) return;
    // The back action runs long after this call has returned, so it holds a reference it can test
    // instead of a bare pointer.
    engine::Ref<KelUIController> controller = c;
    c->ShowCarUpgradeMenu(
        [controller] {
            if (!controller) return;
            click();
            controller->RestoreLastActiveScreen();
            controller->HideCarUpgradeMenu();
        },
        from);
}

void KelUICarUpgradePopup::OnRefuseButtonClicked() { Hide(); }
