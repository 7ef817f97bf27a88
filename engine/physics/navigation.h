#pragma once
// A navigation agent that walks its object over the ground toward a
// destination. There is no navigation mesh: the way is a straight line in the
// horizontal plane, obstacles are ignored and the object's height stays as it
// is. Every destination counts as reachable.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {

/// Moves its object toward a destination in its per-frame call, by the scaled
/// frame time, speeding up by `acceleration` to `speed`, turning to face the way
/// it goes, and stopping `stoppingDistance` short of the destination.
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
};

}  // namespace engine
