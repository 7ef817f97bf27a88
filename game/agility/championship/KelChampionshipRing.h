#pragma once
#include <array>

#include "engine/scene/object.h"

// A highlight ring on the ground where the animal must run next, with an optional pointing hand.
class KelChampionshipRing : public engine::Component {
public:
    // The whole effect and its five parts (two discs and three circles).
    engine::GameObject* p = nullptr;
    std::array<engine::GameObject*, 5> parts{};
    engine::GameObject* hand = nullptr;
    bool handActive = false;
    float currentScale = 1.f;
    // The sizes at scale 1.
    static constexpr float p1DefaultSize = 7.f, p2DefaultSize = 7.f, p3DefaultSize = 1.f, p3DefaultRadius = 2.6f,
                           p4DefaultSize = 1.f, p5DefaultSize = 1.f, p5DefaultRadius = 2.6f;

    // Sizes the parts for that scale; the same scale again changes nothing.
    void SetScale(float scale);
    // Shows the hand bobbing above the ring, or hides it.
    void SetHandActive(bool active);
    // How often the effect was replayed for a new scale.
    int replays = 0;
};
