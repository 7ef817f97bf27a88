#pragma once
#include "engine/easing.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/tween.h"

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
