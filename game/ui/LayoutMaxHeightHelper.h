#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class RectTransform;
}

// Keeps an auto-sized rectangle no taller than maxHeight.
class LayoutMaxHeightHelper : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;  // the rectangle on this object when unset
    float maxHeight = 0;

    // Caps the height now; layout code calls it when the rectangle's size changes.
    void OnRectTransformDimensionsChange();

protected:
    void onEnable() override;
    void lateUpdate() override;
};
