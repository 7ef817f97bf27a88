#pragma once
#include "engine/core/easing.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/tween.h"

namespace engine {
class SoftShadow;
}

// Pulses the size of a soft shadow between StartValue and EndValue while enabled.
class KelUITrueShadowSizeDo : public engine::Component {
public:
    engine::Ref<engine::SoftShadow> Component;
    float StartValue = 32;
    float EndValue = 64;
    float Duration = 1;
    engine::Ease Ease = engine::Ease::OutQuad;
    engine::Tween tweener;

protected:
    void onEnable() override;
    void onDisable() override;
};
