#pragma once
#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace BUI {

// Gives the element beside it another rest transform on screens of the
// aspect ratio of `Resolution`.
class UIConditionalInitialTransform : public engine::Component {
public:
    engine::Vector2 Resolution{16.f, 9.f};
    engine::Vector2 InitialAnchoredPosition{0.f, 0.f};
    engine::Vector3 InitialScale{1.f, 1.f, 1.f};

    // True when the screen's aspect ratio is within 0.1 of Resolution's.
    bool MeetsTheRequirements() const;
};

}  // namespace BUI
