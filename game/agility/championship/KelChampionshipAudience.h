#pragma once
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace engine {
class Renderer;
}

// One spectator: its body and the state its animation plays (the animator's "state" parameter).
class KelChampionshipAudience : public engine::Component {
public:
    engine::Renderer* skinnedMeshRenderer = nullptr;
    // The animator's "state" and speed.
    int state = 0;
    float animatorSpeed = 1.f;

    void SetMaterial(engine::MaterialPtr material);
    // A reacting state; the speed stays.
    void SetState(int value) { state = value; }
    // An idle state with a speed drawn from [0.9, 1.1].
    void SetIdle(int value);

protected:
    // Bobs the body with its state: idle spectators sway, clapping and cheering ones bounce.
    void update() override;

private:
    float phase = 0.f;
    float baseHeight = 0.f;
    bool placed = false;
};
