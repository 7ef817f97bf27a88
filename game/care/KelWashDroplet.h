#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class PaintableTexture;
}

// A water droplet of the wash hose: where it meets a body its paint sphere
// paints the one texture it is restricted to, and the droplet is gone; one
// that meets nothing is gone after its lifetime.
class KelWashDroplet : public engine::Component {
public:
    // Seconds a droplet that reaches nothing lives.
    float lifetime = 2.f;
    // Reach of its contact test.
    float contactRadius = 0.02f;
    // The only texture it paints (the washed animal's coat).
    engine::Ref<engine::PaintableTexture> target;

protected:
    void fixedUpdate() override;
    void update() override;

private:
    void TryPaint();
    float age_ = 0.f;
};
