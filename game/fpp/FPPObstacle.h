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

    // An obstacle's rectangle as it stands, on the ground.
    struct Footprint {
        engine::Vector3 middle;
        // The rectangle's right and forward directions on the ground, unit length.
        engine::Vector3 right, forward;
        // Half its size along them.
        float hx = 0, hz = 0;
        // No point of the rectangle lies farther from its middle than this.
        float reach = 0;

        // True when a body of `radius` standing at `point` (its height ignored) overlaps the rectangle.
        bool Overlaps(engine::Vector3 point, float radius) const;
    };

    // True when a body of `radius` standing at `point` (its height ignored) overlaps an obstacle.
    static bool Blocks(engine::Vector3 point, float radius);
    // The footprints of the obstacles in the way now, for many tests of one moment (a walk's planning) without
    // working out each obstacle's place again for every test.
    static std::vector<Footprint> Ground();
    // As `Blocks`, over footprints taken by `Ground`.
    static bool Blocks(const std::vector<Footprint>& ground, engine::Vector3 point, float radius);
    // Where a body of `radius` comes to stand when it steps from `from` to `to`: pushed back out of every
    // obstacle it would enter, so that it slides along their sides. The height stays `to`'s.
    static engine::Vector3 Step(engine::Vector3 from, engine::Vector3 to, float radius);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // The rectangle where it stands now.
    Footprint Place() const;
    // Moves `point` out of the rectangle grown by `radius`; false when it was not inside.
    bool PushOut(engine::Vector3& point, float radius) const;
    static std::vector<FPPObstacle*>& Active();
};
