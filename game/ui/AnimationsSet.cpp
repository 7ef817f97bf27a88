/*
 * Starts the slide and scale tweens for an element's entrance or exit and returns the time its
 * caller should wait. Both parts begin in the same call, each with its own delay, duration and
 * easing.
 */
#include "game/ui/AnimationsSet.h"

#include "engine/scene/tween.h"
#include "engine/ui/rect_transform.h"

namespace BUI {

float AnimationsSet::Animate(engine::RectTransform* rect, engine::Vector2 initialAnchoredPosition,
                             engine::Vector3 initialScale, bool animateIn) const {
    float wait = 0.f;
    const AnimationInOutSlide& slide = BaseAnimationSlide;
    if (slide.Enabled) {
        if (rect) {
            const engine::Vector2 hidden = initialAnchoredPosition + slide.HiddenElementOffset;
            // The start value is set at once, so during a delay the element already stands where
            // its movement begins.
            rect->setAnchoredPosition(animateIn ? hidden : initialAnchoredPosition);
            engine::Tweens::to([rect] { return rect->anchoredPosition(); },
                               [rect](engine::Vector2 v) { rect->setAnchoredPosition(v); },
                               animateIn ? initialAnchoredPosition : hidden, slide.Duration)
                .setEase(slide.Easing)
                .setDelay(slide.Delay)
                .setTarget(&rect->gameObject());
        }
        // Counted even without a rectangle, so the wait does not depend on it. A 0.5 second slide
        // delayed by 0.1 adds 0.6.
        wait += slide.Duration + slide.Delay;
    }
    const AnimationInOutScale& scale = BaseAnimationScale;
    if (scale.Enabled) {
        if (rect) {
            rect->transform().setLocalScale(animateIn ? scale.HiddenScale : initialScale);
            engine::Tweens::scale(rect->gameObject(), animateIn ? initialScale : scale.HiddenScale, scale.Duration)
                .setEase(scale.Easing)
                .setDelay(scale.Delay);
        }
        wait += scale.Duration + scale.Delay;
    }
    return wait;
}

}  // namespace BUI
