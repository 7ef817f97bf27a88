#pragma once
#include "engine/scene/object.h"

// The bowl of the feeding minigames and of the cage bowls: moves its content
// between an empty and a full height.
class KelBowl : public engine::Component {
public:
    // Local heights of the content when empty and when full (authored).
    float _minBowlContentHeight = 0.f;
    float _maxBowlContentHeight = 0.f;
    // The content object (authored); nothing moves while unset.
    engine::GameObject* BowlContent = nullptr;

    // Places the content at the fill level h (0 empty, 1 full, clamped), keeping its local x and z.
    void SetBowlContentHeight(float h);
};
