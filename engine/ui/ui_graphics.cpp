/*
 * Answers a graphic's questions about its object and the groups and canvas above it anew on each
 * call, and keeps an image's fill and material values.
 */
#include "engine/ui/ui_graphics.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Graphic::effectiveAlpha() const { return color_.a * CanvasGroup::alphaAt(gameObject()); }

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return getComponentInParent<Canvas>(true); }

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

// Looks up with find, so a miss adds no entry and hasMaterialFloat stays false.
float Image::materialFloat(const std::string& name, float fallback) const {
    auto it = materialFloats_.find(name);
    return it == materialFloats_.end() ? fallback : it->second;
}

}  // namespace engine
