/*
 * Passes the three button presses on as signals and, when shown animated, holds the no button back
 * for a moment.
 */
#include "game/rescue/catch/CatchMinigameUILeftThrowsView.h"

#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphics.h"
#include "game/ui/UIButton.h"

// Call it once: a second call would emit each signal twice per press.
void CatchMinigameUILeftThrowsView::Hook() {
    if (yesPremiumButton) yesPremiumButton->OnClick.connect([this] { YesPremiumButtonClicked.emit(); });
    if (yesAdButton) yesAdButton->OnClick.connect([this] { YesAdButtonClicked.emit(); });
    if (noButton) noButton->OnClick.connect([this] { NoButtonClicked.emit(); });
}

void CatchMinigameUILeftThrowsView::Show(bool animated) {
    gameObject().setActive(true);
    // The amount charged is CatchMinigameUIGame::ExtraThrowsCoinsPrice, so the two must change
    // together.
    if (coinsPriceText) coinsPriceText->setText("5");
    engine::CanvasGroup* group = noButtonCanvasGroup;
    if (!group) return;
    engine::Tweens::kill(group);
    if (!animated) {
        group->setAlpha(1.f);
        group->setInteractable(true);
        return;
    }
    // Unseen and untouchable until the fade is complete: 1.5 s of delay and 0.3 s of fading, so
    // about 1.8 s.
    group->setAlpha(0.f);
    group->setInteractable(false);
    engine::Tweens::to([group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); }, 1.f, 0.3f)
        .setDelay(1.5f)
        .setTarget(group, group->lifeToken())
        .onComplete([group] { group->setInteractable(true); });
}

void CatchMinigameUILeftThrowsView::Hide() { gameObject().setActive(false); }
