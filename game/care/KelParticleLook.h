#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

class KelParticleSystem;

// What a particle effect shows while its KelParticleSystem (on the same object) plays: a few
// copies of one small mesh (hearts, droplets, crumbs of dirt, sparkles) that move as the kind says
// and start again one after another, hidden while the effect does not play.
class KelParticleLook : public engine::Component {
public:
    enum class Motion {
        Rise,   // float up and spread, shrinking (hearts, sparkles)
        Spray,  // shoot out along the object's forward and fall (water from a hose)
        Burst,  // jump out all around and fall (dirt, crumbs, splashes)
    };
    Motion motion = Motion::Rise;
    // The piece drawn, and its material.
    engine::MeshPtr mesh;
    engine::MaterialPtr material;
    // How many pieces are out at once, and how long one lives, in seconds.
    int count = 6;
    float lifetime = 0.8f;
    // Speed of a piece at its start, in units per second.
    float speed = 0.6f;

protected:
    void start() override;
    void update() override;

private:
    KelParticleSystem* system_ = nullptr;
    std::vector<engine::GameObject*> pieces_;
    float clock_ = 0.f;
};
