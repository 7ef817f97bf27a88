#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

// The ball basket: a fresh ball lies in it on every entry into first person.
class BallBasket : public engine::Component {
public:
    engine::Vector3 BallSpawnPosition;
    // The basket's ball (in the basket, on the ground or in the hand), or none.
    engine::Ref<engine::GameObject> currentBall;
    bool BallInBasket = false;

    // Replaces the basket's ball by a new default ball.
    void ReturnBallToBasket();
    void TakeBall() { BallInBasket = false; }

    void onEnable() override;
    void onDisable() override;
};
