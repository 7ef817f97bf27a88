#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class RectTransform;
}

// Picks one of two scales by the screen's aspect ratio (long side / short
// side, so turning the device changes nothing).
class KelUISimpleScaler : public engine::Component {
public:
    float defaultScaleX = 1, defaultScaleY = 1, defaultScaleZ = 1;
    float ifAspectLessThan = 1.4f;
    float newScaleX = 1.2f, newScaleY = 1.2f, newScaleZ = 1.2f;
    engine::Ref<engine::RectTransform> uiRecTransform;  // own rectangle, found on the first frame
    float currentAspect = 0;
    float lastCheckedAspect = 0;

protected:
    void start() override;
    void update() override;
};
