/*
 * Compares width-to-height ratios: against 16:9 (about 1.78), a 1920 by 1200 screen (1.6) differs
 * by 0.18 and fails.
 */
#include "game/ui/UIConditionalInitialTransform.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"

namespace BUI {

bool UIConditionalInitialTransform::MeetsTheRequirements() const {
    const float screenAspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    return std::fabs(screenAspect - Resolution.x / Resolution.y) < 0.1f;
}

}  // namespace BUI
