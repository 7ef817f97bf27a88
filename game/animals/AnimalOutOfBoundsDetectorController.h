#pragma once
#include "engine/core/messenger.h"
#include "engine/scene/object.h"

// Keeps the out-of-bounds detector on only while the ball or walk minigame runs.
class AnimalOutOfBoundsDetectorController : public engine::Component {
public:
    // The detector's object (set in the scene).
    engine::GameObject* animalOutOfBoundsDetector = nullptr;

protected:
    void start() override;
    void onDestroy() override;

private:
    void SetDetectorActive(bool active);
    engine::Subscription ballSubscription_;
    engine::Subscription walkSubscription_;
};
