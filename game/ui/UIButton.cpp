#include "game/ui/UIButton.h"

#include <memory>

#include "engine/scene/tween.h"
#include "game/ui/UIMasterCanvas.h"

namespace BUI {

void UIButton::onEnable() {
    UIElement::onEnable();
    if (_buttonHooked) return;
    _buttonHooked = true;
    _button = getComponent<engine::Button>();
    if (_button) _button->onClick().connect([this] { HandleButtonClick(); });
}

void UIButton::HandleButtonClick() {
    if (OnClickAudioClip && MasterCanvas) MasterCanvas->PlayAudioClip(OnClickAudioClip);

    if (OnClickAnimation == OnClickAnimationType::None) {
        OnClick.emit();
        return;
    }

    StopIdleAnimation();
    engine::GameObject* target = &gameObject();  // the rectangle's object
    engine::Tweens::kill(target);

    // Squeeze to S x multiplier and back; a later click kills these tweens, so
    // only the last click's action runs.
    const engine::Vector3 restScale = InitialScale;
    const float half = OnClickAnimationScale.Duration / 2.f;
    const engine::Ease ease = OnClickAnimationScale.Easing;
    const std::shared_ptr<engine::LifeToken> life = lifeToken();
    engine::Tweens::scale(*target, restScale * OnClickAnimationScale.ScaleMultiplier, half)
        .setEase(ease)
        .onComplete([this, target, restScale, half, ease, life] {
            if (!life->alive) return;
            engine::Tweens::scale(*target, restScale, half).setEase(ease).onComplete([this, life] {
                if (!life->alive) return;
                // A canvas that began to hide meanwhile keeps the button on its way out.
                if (ElementState != State::AnimatingOut && ElementState != State::Hidden) StartIdleAnimation();
                OnClick.emit();
            });
        });
}

}  // namespace BUI
