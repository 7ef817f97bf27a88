#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class RectTransform;
}

// One heart of a floating-hearts background. Its place (x, y) is a fraction
// of the parent rectangle; it rises and re-enters from the bottom once it is
// 20% above the top.
class HeartParticle : public engine::Component {
public:
    engine::Ref<engine::RectTransform> Trans;  // own rectangle when unset
    float speed = 0;  // parent heights per second
    float x = 0;
    float y = 0;

    // Re-enters from the bottom at a new random x.
    void Respawn();

protected:
    void onEnable() override;
    void update() override;

private:
    void Spawn();
    void Place();
};
