#pragma once
#include "engine/core/math.h"

namespace engine {
class RectTransform;
}

// Optional anchored position and scale for a picture (lucky-spin prizes).
struct KelRectTransformSettings {
    bool OverrideAnchorPosition = false;
    engine::Vector3 AnchorPosition;  // x and y are used
    bool OverrideLocalScale = false;
    engine::Vector3 LocalScale{1, 1, 1};

    // Applies the overrides that are switched on.
    void Apply(engine::RectTransform& rect) const;
};
