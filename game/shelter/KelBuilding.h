/*
 * Pairs trigger callbacks that toggle a list of roof objects with a switch by which other code can
 * suspend them and set the roofs itself.
 */
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

class FPPToggle;

// A shelter building whose roofs hide while the top-view camera is inside it.
class KelBuilding : public engine::Component, public engine::CollisionListener {
public:
    static constexpr const char* CameraTriggerTag = "Kel3DCameraTrigger";

    std::vector<engine::GameObject*> roofsGameObjects;
    // While false, both trigger callbacks leave the roofs alone; SetRoofVisivility still works,
    // which is how a purchase keeps them shown.
    bool allowCameraInteractions = true;
    engine::Ref<FPPToggle> FPP;

    void SetRoofVisivility(bool visible) { KelChangeVisibilityOfAllRoofs(visible); }
    void AllowAutoRoofHiding(bool allow) { allowCameraInteractions = allow; }
    void KelChangeVisibilityOfAllRoofs(bool visible);

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

protected:
    void start() override;

private:
    bool CameraMayHideRoofs(engine::Collider& other) const;
};
