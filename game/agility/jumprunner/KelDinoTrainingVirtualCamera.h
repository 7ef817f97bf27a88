#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

// The jump-runner's camera rig: after every frame it stands beside the followed object at a fixed
// offset and looks at it. Sideways it keeps up exactly; upward it rises with the part of a jump
// above `heightFollowedFrom`, eased, so low hops keep the track still and a high jump stays in view.
class KelDinoTrainingVirtualCamera : public engine::Component {
public:
    /// The object the rig stays beside.
    engine::Ref<engine::GameObject> Follow;
    /// The object the rig looks at.
    engine::Ref<engine::GameObject> LookAt;
    /// The rig's place relative to the followed object.
    engine::Vector3 offset{1.5f, 1.1f, -4.5f};
    /// The point looked at, relative to the looked-at object.
    engine::Vector3 lookOffset{1.5f, 0.35f, 0.f};
    /// Heights of the followed object below this leave the rig's height alone.
    float heightFollowedFrom = 0.3f;
    /// Share of the height above `heightFollowedFrom` the rig rises with.
    float heightShare = 1.f;
    /// How fast the rig's height catches up (per second).
    float heightRate = 60.f;

protected:
    void lateUpdate() override;

private:
    float height_ = 0.f;
    bool placed_ = false;
};
