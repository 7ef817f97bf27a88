#pragma once
#include "engine/easing.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/tween.h"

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
