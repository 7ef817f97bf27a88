#pragma once
#include "engine/core/easing.h"
#include "engine/core/math.h"

namespace engine {
class RectTransform;
}

namespace BUI {

// Timing shared by the slide and scale parts of an in or out animation.
struct BaseAnimationInOut {
    bool Enabled = false;
    float Duration = 0.5f;
    float Delay = 0.f;
    engine::Ease Easing = engine::Ease::InOutQuad;
};

// Slides the element between its rest position and rest + HiddenElementOffset.
struct AnimationInOutSlide : BaseAnimationInOut {
    engine::Vector2 HiddenElementOffset{0.f, 0.f};
};

// Scales the element between its rest scale and HiddenScale.
struct AnimationInOutScale : BaseAnimationInOut {
    engine::Vector3 HiddenScale{0.f, 0.f, 0.f};
};

// The slide and scale parts of one direction of an element's animation.
struct AnimationsSet {
    AnimationInOutSlide BaseAnimationSlide;
    AnimationInOutScale BaseAnimationScale;

    // Starts the tweens of the enabled parts on `rect` (towards the rest
    // transform when `animateIn`, away from it otherwise) and returns how long
    // to wait: the sum of Duration + Delay over the enabled parts.
    float Animate(engine::RectTransform* rect, engine::Vector2 initialAnchoredPosition, engine::Vector3 initialScale,
                  bool animateIn) const;
};

}  // namespace BUI
