#pragma once
#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {
class Renderer;
}
class FPPToggle;
class FPPInteractions;

// A floating sign over an interactable: aiming at it aims at the object it stands for.
class FPPMarker : public engine::Component {
public:
    // Lowest and highest local height of the bobbing.
    engine::Vector2 MinMaxBobbleHeight{0.7f, 1.f};
    static constexpr float BobbleSpeed = 0.6f;
    // Degrees per second about its own vertical.
    static constexpr float RotateSpeed = 6.f;
    FPPToggle* FPP = nullptr;
    FPPInteractions* Interactions = nullptr;
    engine::Renderer* MeshRenderer = nullptr;
    // Hidden outside first person (else drawn still).
    bool HideOutsideFPP = true;
    bool Bobble = true;
    // The object the marker stands for.
    engine::GameObject* InteractTarget = nullptr;
    // Outlined while the hand aims at it.
    bool Outline = false;

    void awake() override;
    void update() override;
};
