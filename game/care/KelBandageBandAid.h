#pragma once
#include <functional>

#include "engine/scene/object.h"

// The band-aid of the bandage minigame: when it meets the animal it paints
// itself on the body as a bandage, calls back and is gone.
class KelBandageBandAid : public engine::Component {
public:
    std::function<void()> onCollision;
    int woundLevel = 0;
    // Reach of its contact test.
    float radius = 0.03f;

    void SetUp(std::function<void()> callback, int level) {
        onCollision = std::move(callback);
        woundLevel = level;
    }

protected:
    void fixedUpdate() override;

private:
    bool landed_ = false;
};
