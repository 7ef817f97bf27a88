/*
 * Picks a scale from the view's aspect ratio on enable and skips the work while the ratio equals
 * lastCheckRatio.
 */
#include "game/ui/KelScreenAspectRatioScaler.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/scene/camera.h"

float KelScreenAspectRatioScaler::CurrentRatio() const {
    engine::Camera* view = camera ? camera.get() : engine::Camera::main();
    if (view) return static_cast<float>(view->pixelWidth()) / static_cast<float>(view->pixelHeight());
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

void KelScreenAspectRatioScaler::onEnable() {
    const float current = CurrentRatio();
    if (current != lastCheckRatio) {
        // The first matching range wins, even one of type None, which leaves the scale alone.
        for (const RangedBehaviour& range : behaviours) {
            if (!(range.MinAspectRatio < current && current <= range.MaxAspectRatio)) continue;
            if (range.ScalerBehaviour != ScalerBehaviourType::None) {
                const float reference =
                    static_cast<float>(defaultScreenSize.x) / static_cast<float>(defaultScreenSize.y);
                // The sign of MultiplyVector decides between growing and shrinking. A 1125 x 1125
                // view has ratio 1 against about 2.17, so a factor of -0.1 gives about 1 - 0.117 =
                // 0.883.
                transform().setLocalScale(range.MultiplyVector * std::fabs(current - reference) + defaultScale);
            }
            break;
        }
    }
    lastCheckRatio = current;
}
