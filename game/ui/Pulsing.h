#pragma once
#include "engine/core/easing.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace _SCRIPTS::Tamsk {

// Scales its object between startScale and targetScale, back and forth, while enabled.
class Pulsing : public engine::Component {
public:
    engine::Vector3 startScale{1, 1, 1};
    engine::Vector3 targetScale{1.1f, 1.1f, 1.1f};
    float duration = 1;
    engine::Ease ease = engine::Ease::InOutSine;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace _SCRIPTS::Tamsk
