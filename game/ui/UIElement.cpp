/*
 * Drives one element between rest and hidden. The first enable records the rest transform, which
 * both animation sets, the pulse and the idle stop then use as their reference. AnimateIn and
 * AnimateOut advance ElementState, which the owning canvas polls, so each path has to end in Idle
 * or Hidden while the element lives. Idle motion runs only between the two.
 */
#include "game/ui/UIElement.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/UIConditionalInitialTransform.h"

namespace BUI {

engine::RectTransform* UIElement::Rect() {
    if (!_rect) _rect = getComponent<engine::RectTransform>();
    return _rect;
}

void UIElement::OvverrideInitialAnchoredPosition(engine::Vector2 position) { InitialAnchoredPosition = position; }

void UIElement::onEnable() {
    // Taken once only: on a later enable the element may still stand where an out animation left
    // it, and that must not become its rest place.
    if (_initialTransformTaken) return;
    engine::RectTransform* rect = Rect();
    bool conditional = false;
    for (auto* candidate : gameObject().getComponents<UIConditionalInitialTransform>()) {
        if (!candidate->MeetsTheRequirements()) continue;
        InitialAnchoredPosition = candidate->InitialAnchoredPosition;
        InitialScale = candidate->InitialScale;
        if (rect) rect->setAnchoredPosition(InitialAnchoredPosition);
        transform().setLocalScale(InitialScale);
        conditional = true;
        // The first matching candidate wins; any later ones are ignored.
        break;
    }
    if (!conditional) {
        if (rect) InitialAnchoredPosition = rect->anchoredPosition();
        InitialScale = transform().localScale();
    }
    _initialTransformTaken = true;
}

engine::Routine UIElement::AnimateIn() {
    // The routine runs on the canvas; stop if the element goes away meanwhile.
    const std::shared_ptr<engine::LifeToken> life = lifeToken();
    if (EnableAnimationsIn) {
        ElementState = State::AnimatingIn;
        // Animate returns the seconds to wait, and the state turns Idle only after them.
        const float wait = AnimationsIn.Animate(Rect(), InitialAnchoredPosition, InitialScale, true);
        co_await engine::waitSeconds(wait);
        if (!life->alive) co_return;
        StartIdleAnimation();
    } else {
        StartIdleAnimation();
        co_await engine::nextFrame();
    }
}

engine::Routine UIElement::AnimateOut() {
    const std::shared_ptr<engine::LifeToken> life = lifeToken();
    // Has to come before the state changes, because StopIdleAnimation restores the rest transform
    // only while the state is still Idle.
    StopIdleAnimation();
    if (EnableAnimationsOut) {
        ElementState = State::AnimatingOut;
        const float wait = AnimationsOut.Animate(Rect(), InitialAnchoredPosition, InitialScale, false);
        co_await engine::waitSeconds(wait);
        if (!life->alive) co_return;
    }
    ElementState = State::Hidden;
    co_await engine::nextFrame();
}

void UIElement::StartIdleAnimation() {
    ElementState = State::Idle;
    // The running flag keeps a second call from stacking another pulse or punch on the first.
    if (!EnableIdleAnimation || _idleAnimationRunning) return;
    _idleAnimationRunning = true;
    switch (IdleAnimation) {
        case IdleAnimationType::Pulsing:
            startRoutine(Pulse());
            break;
        case IdleAnimationType::PunchScale:
            if (engine::RectTransform* rect = Rect()) {
                const float p = IdlePunchScale.Power;
                engine::Tweens::punchScale(rect->gameObject(), {p, p, p}, IdlePunchScale.Duration, 10, 1.f)
                    .setLoops(-1);
            }
            break;
        case IdleAnimationType::None:
            break;
    }
}

void UIElement::StopIdleAnimation() {
    if (EnableIdleAnimation && ElementState == State::Idle) {
        // Ends Pulse, which was started on this element. AnimateIn and AnimateOut are started by
        // the canvas on another component, so they are not cut off here.
        stopAllRoutines();
        if (engine::RectTransform* rect = Rect()) {
            engine::Tweens::kill(&rect->gameObject());
            rect->setAnchoredPosition(InitialAnchoredPosition);
        }
        transform().setLocalScale(InitialScale);
    }
    _idleAnimationRunning = false;
}

engine::Routine UIElement::Pulse() {
    while (true) {
        const float phase = engine::Time::time() * IdlePulsing.SpeedComponent + IdlePulsing.TimeOffset;
        // Maps the sine from -1..1 to 0..1. With the default scales, a sine of 0 gives 0.5 and so
        // 1.0 times the rest scale; 1 gives 1.1 times.
        const float a = std::clamp((std::sin(phase) + 1.f) / 2.f, 0.f, 1.f);
        const engine::Vector3 low = InitialScale * IdlePulsing.MinScale;
        const engine::Vector3 high = InitialScale * IdlePulsing.MaxScale;
        transform().setLocalScale(low + (high - low) * a);
        co_await engine::nextFrame();
    }
}

}  // namespace BUI
