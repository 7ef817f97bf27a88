/*
 * Runs an endless tween on a rectangle's anchored position while the component is enabled.
 * onEnable() finds the rectangle, resets it if asked and builds the tween; onDisable() ends it
 * unless KillOnDisable is off.
 */
#include "game/ui/KelDoAnchorPosition.h"

#include "engine/ui/rect_transform.h"

void KelDoAnchorPosition::onEnable() {
    if (rectTransform.unset()) rectTransform = getComponent<engine::RectTransform>();
    engine::RectTransform* rect = rectTransform.get();
    if (!rect) return;
    // Comes before the tween is built, so that its getter reads the start place and not wherever
    // the last run stopped.
    if (ResetPositionOnStart) rect->setAnchoredPosition({StartAnchorPosition.x, StartAnchorPosition.y});
    // A move left running while hidden would fight the new one.
    moveTweener.kill();
    // The callbacks hold this reference instead of the raw pointer and test it on each call, so a
    // rectangle that has gone is skipped.
    engine::Ref<engine::RectTransform> target = rect;
    moveTweener = engine::Tweens::to([target] { return target ? target->anchoredPosition() : engine::Vector2{}; },
                                     [target](engine::Vector2 v) {
                                         if (target) target->setAnchoredPosition(v);
                                     },
                                     engine::Vector2{TargetAnchorPosition.x, TargetAnchorPosition.y}, Duration)
                      .setEase(Ease)
                      .setDelay(Delay)
                      .setLoops(-1, engine::LoopType::Restart)
                      .setTarget(rect, rect->lifeToken());
}

void KelDoAnchorPosition::onDisable() {
    if (KillOnDisable) moveTweener.kill();
}
