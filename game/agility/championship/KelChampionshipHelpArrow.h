#pragma once
#include "engine/core/math.h"
#include "engine/scene/object.h"

// The arrow at the animal's feet that points to where it must go when that is far or off the screen.
class KelChampionshipHelpArrow : public engine::Component {
public:
    engine::Vector3 positionOffset{0, 0.05f, 0};

    void SetPosition(engine::Vector3 point) { transform().setPosition(point + positionOffset); }
    // Turns it toward the point about the vertical axis only.
    void SetLookAtTarget(engine::Vector3 target);
    void UpdateState(engine::Vector3 animalPoint, engine::Vector3 targetPoint) {
        SetPosition(animalPoint);
        SetLookAtTarget(targetPoint);
    }
};
