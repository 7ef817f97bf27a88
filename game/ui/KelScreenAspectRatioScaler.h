#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}

// Each time it is enabled, scales its object by how far the view's aspect
// ratio lies from the reference one, within the first matching range.
class KelScreenAspectRatioScaler : public engine::Component {
public:
    enum class ScalerBehaviourType { None = 0, ScaleDown = 1, ScaleUp = 2 };

    // A ratio range (MinAspectRatio, MaxAspectRatio] and its scaling.
    struct RangedBehaviour {
        float MinAspectRatio = 0;
        float MaxAspectRatio = 0;
        ScalerBehaviourType ScalerBehaviour = ScalerBehaviourType::None;
        engine::Vector3 MultiplyVector;  // scale change per unit of ratio distance
    };

    struct ScreenSize {
        int x = 2436;
        int y = 1125;
    };

    ScreenSize defaultScreenSize;
    engine::Vector3 defaultScale{1, 1, 1};
    std::vector<RangedBehaviour> behaviours;
    engine::Ref<engine::Camera> camera;  // the main camera when unset
    float lastCheckRatio = 0;

    // Width / height of the camera's view, else of the screen.
    float CurrentRatio() const;

protected:
    void onEnable() override;
};
