#pragma once
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "game/ui/AnimationsSet.h"

namespace engine {
class RectTransform;
}

namespace BUI {

class UIMasterCanvas;

// A rectangle of a canvas that slides and scales between its rest transform
// and a hidden transform, and may run an idle animation while shown.
class UIElement : public engine::Component {
public:
    enum class State : std::int32_t {
        Unknown = 0,
        Idle = 1,
        Hidden = 2,
        AnimatingIn = 3,
        AnimatingOut = 4,
    };

    enum class IdleAnimationType : std::int32_t {
        None = 0,
        PunchScale = 1,
        Pulsing = 2,
    };

    struct IdleAnimationInfo {
        float Duration = 0.3f;
    };

    struct IdlePunchScaleInfo : IdleAnimationInfo {
        float Power = 0.25f;
    };

    struct IdlePulsingInfo : IdleAnimationInfo {
        float MinScale = 0.9f;
        float MaxScale = 1.1f;
        float TimeOffset = 0.f;
        float SpeedComponent = 1.25f;
    };

    // Set by the canvas that owns the element.
    UIMasterCanvas* MasterCanvas = nullptr;
    State ElementState = State::Unknown;

    // The rest transform, taken on the first enable.
    engine::Vector2 InitialAnchoredPosition{0.f, 0.f};
    engine::Vector3 InitialScale{1.f, 1.f, 1.f};

    bool EnableAnimationsIn = false;
    AnimationsSet AnimationsIn;
    bool EnableAnimationsOut = false;
    AnimationsSet AnimationsOut;

    bool EnableIdleAnimation = false;
    IdleAnimationType IdleAnimation = IdleAnimationType::None;
    IdlePunchScaleInfo IdlePunchScale;
    IdlePulsingInfo IdlePulsing;

    // The element's rectangle (looked up once), or nullptr.
    engine::RectTransform* Rect();

    // Replaces the rest position without moving the element.
    void OvverrideInitialAnchoredPosition(engine::Vector2 position);

    // Plays the in animation, then starts the idle animation (state Idle).
    engine::Routine AnimateIn();
    // Stops the idle animation and plays the out animation (state Hidden).
    engine::Routine AnimateOut();
    void StartIdleAnimation();
    void StopIdleAnimation();

    // True while an idle animation was started and not stopped.
    bool IdleAnimationRunning() const { return _idleAnimationRunning; }

protected:
    // Takes the rest transform, once.
    void onEnable() override;

private:
    engine::Routine Pulse();

    engine::RectTransform* _rect = nullptr;
    bool _initialTransformTaken = false;
    bool _idleAnimationRunning = false;
};

}  // namespace BUI
