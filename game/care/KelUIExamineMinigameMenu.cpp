/*
 * Places a target reticle on the examine screen and keeps it pulsing and turning.
 * ShowTargetReticle sets the position and base scale, then starts a routine that runs frame by
 * frame until animateReticle drops or the reticle is gone. HideTargetReticle drops that flag, and
 * finishing the minigame hides the reticle too.
 */
#include "game/care/KelUIExamineMinigameMenu.h"

#include "engine/ui/rect_transform.h"
#include "game/core/KelGameManager.h"

void KelUIExamineMinigameMenu::HideTargetReticle() {
    if (TargetReticle) TargetReticle->setActive(false);
    animateReticle = false;
}

void KelUIExamineMinigameMenu::ShowTargetReticle(float screenX, float screenY, float scale) {
    if (!TargetReticle) return;
    TargetReticle->setActive(true);
    baseScale = scale;
    TargetReticle->transform().setLocalScale({scale, scale, scale});
    auto* reticle = TargetReticle->getComponent<engine::RectTransform>();
    engine::GameObject* parent = TargetReticle->parent();
    auto* parentRect = parent ? parent->getComponent<engine::RectTransform>() : nullptr;
    // The anchored position is relative to the parent, so the screen point is first converted into
    // the parent's space.
    if (reticle && parentRect) reticle->setAnchoredPosition(parentRect->screenToLocalPoint({screenX, screenY}));
    if (!animateReticle) startRoutine(AnimateReticle());
}

void KelUIExamineMinigameMenu::ShowFinishButton() {
    HandleMinigameFinished();
    HideTargetReticle();
}

engine::Routine KelUIExamineMinigameMenu::AnimateReticle() {
    // Both bounds are fixed when the routine starts: a base scale of 2 pulses between 2.8 and 3.2.
    const float min = 1.4f * baseScale;
    const float max = 1.6f * baseScale;
    TargetReticle->transform().setLocalScale({baseScale, baseScale, baseScale});
    float s = min;
    bool up = true;
    animateReticle = true;
    while (animateReticle && TargetReticle) {
        const float dt = KelGameManager::DeltaTime;
        s += (up ? 1.f : -1.f) * dt * pulseRate;
        TargetReticle->transform().setLocalScale({s, s, s});
        engine::Vector3 angles = TargetReticle->transform().localEulerAngles();
        angles.z += dt * 12;
        TargetReticle->transform().setLocalEulerAngles(angles);
        // The step comes before this check, so the scale can pass a bound by up to one frame's
        // step before it turns back.
        if (!up && s <= min)
            up = true;
        else if (up && s >= max)
            up = false;
        co_await engine::nextFrame();
    }
}
