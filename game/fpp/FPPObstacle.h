#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

// Ground the first-person body cannot enter: a rectangle of `Size` (its x and z) around the object's position
// plus `Center`, turned with the object. It stands in the way while its object is active and it is enabled.
class FPPObstacle : public engine::Component {
public:
    // Offset of the rectangle's middle from the object, in local units.
    engine::Vector3 Center;
    // Full size along the local x and z axes (y is not read).
    engine::Vector3 Size{1, 1, 1};

    // True when a body of `radius` standing at `point` (its height ignored) overlaps an obstacle.
    static bool Blocks(engine::Vector3 point, float radius);
    // Where a body of `radius` comes to stand when it steps from `from` to `to`: pushed back out of every
    // obstacle it would enter, so that it slides along their sides. The height stays `to`'s.
    static engine::Vector3 Step(engine::Vector3 from, engine::Vector3 to, float radius);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Moves `point` out of the rectangle grown by `radius`; false when it was not inside.
    bool PushOut(engine::Vector3& point, float radius) const;
    static std::vector<FPPObstacle*>& Active();
};
