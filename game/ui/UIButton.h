#pragma once
#include <cstdint>

#include "engine/core/easing.h"
#include "engine/scene/audio.h"
#include "engine/ui/ui_controls.h"
#include "game/ui/UIElement.h"

namespace BUI {

// An element with an engine button: plays a click sound and a click squeeze
// before its bound action runs.
class UIButton : public UIElement {
public:
    enum class OnClickAnimationType : std::int32_t {
        None = 0,
        Scale = 1,
    };

    struct BaseOnClickAnimation {
        float Duration = 0.3f;
        engine::Ease Easing = engine::Ease::InOutQuad;
    };

    struct OnClickAnimationScaleInfo : BaseOnClickAnimation {
        float ScaleMultiplier = 0.8f;
    };

    // The bound action, raised after the click animation.
    engine::Signal<> OnClick;
    // Played through the master canvas on every click; may be null.
    const engine::AudioClip* OnClickAudioClip = nullptr;
    OnClickAnimationType OnClickAnimation = OnClickAnimationType::None;
    OnClickAnimationScaleInfo OnClickAnimationScale;

    // The engine button on the same object, once looked up.
    engine::Button* Button() const { return _button; }

    // Click handler added to the engine button.
    void HandleButtonClick();

protected:
    void onEnable() override;

private:
    engine::Button* _button = nullptr;
    bool _buttonHooked = false;
};

}  // namespace BUI
