#pragma once
#include <functional>

#include "engine/object.h"
#include "engine/routine.h"
#include "game/shelter/KelCage.h"

// Buildings, equipment and decorations.
class KelBuildingController : public engine::Component {
public:
    // Whether some build-menu item costs less than the balance of its currency.
    bool BuildingAvailable() const { return buildingAvailable; }
    bool buildingAvailable = false;
    // Cage customisation is switched on.
    bool cageCustomisationSystemEnabled = true;

    // Raises `building` from 3 units below to its target (the cage's spawn
    // position when a cage is given) and then runs `onComplete`. Stand-in: it
    // lands on the next frame without camera, dust or sound.
    engine::Routine LiftBuildingFromTheGround(engine::GameObject* building, std::function<void()> onComplete,
                                              float smoothTime, float particleRadius, KelCage* cage) {
        (void)smoothTime, (void)particleRadius;
        const engine::Vector3 target = cage ? cage->SpawnPosition : building->transform().position();
        building->transform().setPosition(building->transform().position() - engine::Vector3{0, 3, 0});
        building->setActive(true);
        co_await engine::nextFrame();
        building->transform().setPosition(target);
        if (onComplete) onComplete();
    }
};
