/*
 * Each frame this divides the screen's long side by its short side and rewrites the scale when the
 * ratio has moved by at least 0.01 since the last write.
 */
#include "game/ui/KelUISimpleScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"

void KelUISimpleScaler::start() {
    if (uiRecTransform.unset()) uiRecTransform = getComponent<engine::RectTransform>();
}

void KelUISimpleScaler::update() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    const float a = static_cast<float>(std::max(w, h)) / static_cast<float>(std::min(w, h));
    currentAspect = a;
    // lastCheckedAspect starts at 0 and the ratio is at least 1, so the first update applies a
    // scale. With the default limit, 1024x768 (1.33) gets the new scale and 1920x1080 (1.78) the
    // default one.
    if (std::fabs(a - lastCheckedAspect) < 0.01f) return;
    const engine::Vector3 scale = a < ifAspectLessThan ? engine::Vector3{newScaleX, newScaleY, newScaleZ}
                                                       : engine::Vector3{defaultScaleX, defaultScaleY, defaultScaleZ};
    engine::Transform& target = uiRecTransform ? uiRecTransform->transform() : transform();
    target.setLocalScale(scale);
    lastCheckedAspect = a;
}
