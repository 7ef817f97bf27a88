#pragma once
// A navigation agent that walks its object over the ground toward a
// destination, and the obstacles it walks around. There is no navigation mesh:
// the way is a straight line in the horizontal plane where no obstacle stands
// in it, else a way around the obstacles found on a grid; the object's height
// stays as it is. Every destination counts as reachable.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {

/// A footprint on the ground that agents walk around: the box of `size` around
/// `center` in its object's space, taken along the world's x and z (its
/// object's turn is not followed). Counts while enabled on an active object.
/// An agent that starts or ends inside an obstacle walks straight through that
/// one (an animal in its own cage).
class NavMeshObstacle : public Component {
public:
    /// Full size; x and z are used (default 1, 1, 1).
    Vector3 size{1, 1, 1};
    /// Middle of the footprint in the object's space (default the origin).
    Vector3 center{0, 0, 0};

    /// The footprint in the world: lowest and highest x (as x) and z (as y).
    void footprint(Vector2& low, Vector2& high) const;
    /// Every obstacle that counts now.
    static std::vector<const NavMeshObstacle*> active();
    /// Grows by one whenever an obstacle starts or stops counting.
    static unsigned version();

protected:
    void onEnable() override;
    void onDisable() override;
};

/// Moves its object toward a destination in its per-frame call, by the scaled
/// frame time, speeding up by `acceleration` to `speed`, turning to face the way
/// it goes, and stopping `stoppingDistance` short of the destination. Where an
/// obstacle stands in the straight way it goes around it, keeping `radius` from
/// its edges, through the corners of a way found on a grid of half units.
class NavMeshAgent : public Component {
public:
    /// Top speed in units per second (default 3.5).
    float speed() const { return speed_; }
    /// Sets the top speed (negative values are taken as 0).
    void setSpeed(float s) { speed_ = s < 0 ? 0 : s; }
    /// Turning speed in degrees per second (default 120); 0 or less turns at once.
    float angularSpeed() const { return angularSpeed_; }
    /// Sets the turning speed.
    void setAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    /// Gain of speed per second from standing (default 8); 0 or less reaches top speed at once.
    /// There is no braking: the agent stops at full speed.
    float acceleration() const { return acceleration_; }
    /// Sets the acceleration.
    void setAcceleration(float a) { acceleration_ = a; }
    /// How far short of the destination it stops (default 0).
    float stoppingDistance() const { return stoppingDistance_; }
    /// Sets the stopping distance (negative values are taken as 0).
    void setStoppingDistance(float d) { stoppingDistance_ = d < 0 ? 0 : d; }
    /// Whether the agent turns its object to face the way it goes (default true).
    bool updateRotation() const { return updateRotation_; }
    /// Switches the turning.
    void setUpdateRotation(bool on) { updateRotation_ = on; }
    /// How far it keeps from the edges of obstacles (default 0.3).
    float radius() const { return radius_; }
    /// Sets the clearance (negative values are taken as 0).
    void setRadius(float r) { radius_ = r < 0 ? 0 : r; }
    /// The corners it still walks through before the destination (empty: straight there).
    const std::vector<Vector3>& corners() const { return corners_; }

    /// Heads for `target` (a new path replaces the old one); false only for a
    /// point that is not finite. Works while disabled too: it moves once enabled.
    bool setDestination(Vector3 target);
    /// The last destination set (the object's position before any).
    Vector3 destination() const;
    /// Horizontal distance from the object to the destination (0 before any destination).
    float remainingDistance() const;
    /// True while it has a destination it has not reached.
    bool hasPath() const { return hasPath_; }
    /// True while held: the path is kept but the agent does not move.
    bool isStopped() const { return stopped_; }
    /// Holds or releases the agent.
    void setStopped(bool stopped);
    /// Forgets the path and the followed object; the agent stands.
    void resetPath();
    /// Moves the object to `position` at once; the path is forgotten (a
    /// followed object is kept). Always true.
    bool warp(Vector3 position);
    /// Current velocity (zero while standing).
    Vector3 velocity() const { return velocity_; }

    /// Follows `target`: its position becomes the destination every frame;
    /// nullptr stops following (the path to its last position is kept).
    void followTarget(GameObject* target);
    /// The followed object, or nullptr (also once it has been destroyed).
    GameObject* followedTarget() const { return follow_.get(); }

protected:
    /// Moves and turns the object.
    void update() override;
    /// Stands still while disabled.
    void onDisable() override;

private:
    void arrive();
    // Finds the corners toward the destination when the destination or the obstacles changed.
    void plan();

    float speed_ = 3.5f;
    float angularSpeed_ = 120.f;
    float acceleration_ = 8.f;
    float stoppingDistance_ = 0.f;
    bool updateRotation_ = true;
    bool stopped_ = false;
    bool hasPath_ = false;
    bool hasDestination_ = false;
    Vector3 destination_{0, 0, 0};
    Vector3 velocity_{0, 0, 0};
    float currentSpeed_ = 0.f;
    Ref<GameObject> follow_;
    float radius_ = 0.3f;
    std::vector<Vector3> corners_;
    bool planned_ = false;
    Vector3 plannedFor_{0, 0, 0};
    unsigned plannedVersion_ = 0;
};

}  // namespace engine
