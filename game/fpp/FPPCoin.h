#pragma once
#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {
class Renderer;
}
class FPPToggle;
class FPPInteractions;

// A coin hidden in the shelter: seen, bobbing and spinning only in first person.
class FPPCoin : public engine::Component {
public:
    // Lowest and highest world height of the bobbing.
    engine::Vector2 MinMaxBobbleHeight{0.7f, 1.f};
    static constexpr float BobbleSpeed = 0.6f;
    // Degrees per second about the vertical.
    static constexpr float RotateSpeed = 24.f;
    engine::Renderer* MeshRenderer = nullptr;
    // Outlined while the hand aims at it.
    bool Outline = false;
    FPPToggle* FPP = nullptr;
    FPPInteractions* Interactions = nullptr;
    bool Bobble = true;

    void awake() override;
    void update() override;
};
