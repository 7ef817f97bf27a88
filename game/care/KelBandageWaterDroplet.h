#pragma once
#include <functional>

#include "engine/scene/object.h"

// A droplet of the bandage rinse hose: on its first contact it splashes, and
// on the animal it asks the running bandage minigame whether it hit the
// wound (then a health burst shows); it is gone after any contact.
class KelBandageWaterDroplet : public engine::Component {
public:
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    Template waterSplashParticleEffect;
    Template healthBurstParticleEffect;
    // Reach of the droplet's contact test.
    float radius = 0.02f;
    // Seconds a droplet that meets nothing lives.
    float lifetime = 2.f;

protected:
    void fixedUpdate() override;
    void update() override;

private:
    float age_ = 0.f;
    bool done_ = false;
};
