#pragma once
#include "engine/core/easing.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/tween.h"

namespace engine {
class RectTransform;
}

// Moves its rectangle to TargetAnchorPosition again and again (restarting loops).
class KelDoAnchorPosition : public engine::Component {
public:
    engine::Vector3 StartAnchorPosition;   // x and y are used
    engine::Vector3 TargetAnchorPosition;  // x and y are used
    float Duration = 1;
    engine::Ease Ease = engine::Ease::OutQuad;
    float Delay = 0;
    bool ResetPositionOnStart = false;
    bool KillOnDisable = true;  // off: the move goes on while the object is hidden
    engine::Ref<engine::RectTransform> rectTransform;  // own rectangle when unset
    engine::Tween moveTweener;

protected:
    void onEnable() override;
    void onDisable() override;
};
