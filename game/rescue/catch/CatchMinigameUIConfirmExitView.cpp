/*
 * Asks the player to confirm and passes the answer to the callbacks given to Show, which Hide
 * drops again.
 */
#include "game/rescue/catch/CatchMinigameUIConfirmExitView.h"

#include "game/ui/UIButton.h"

void CatchMinigameUIConfirmExitView::Hook() {
    // The buttons play their own click sound.
    if (yesButton) yesButton->OnClick.connect([this] {
        // Called through a copy, because the answer may call Hide, which clears the member while
        // the function is still running.
        if (auto f = YesButtonClicked) f();
    });
    if (noButton) noButton->OnClick.connect([this] {
        if (auto f = NoButtonClicked) f();
    });
}

void CatchMinigameUIConfirmExitView::Show(std::function<void()> onYes, std::function<void()> onNo) {
    YesButtonClicked = std::move(onYes);
    NoButtonClicked = std::move(onNo);
    gameObject().setActive(true);
}

void CatchMinigameUIConfirmExitView::Hide() {
    YesButtonClicked = nullptr;
    NoButtonClicked = nullptr;
    gameObject().setActive(false);
}
