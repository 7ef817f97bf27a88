#pragma once
// Animal locomotion and its navigation controller, as a small stand-in:
// numbered states, modes and mode abilities are kept as bookkeeping (their
// meaning belongs to the animations that would play them), turning and
// sprinting act on the body, and the controller walks the body with a
// NavMeshAgent. Every request is written, in order, to a log that tests read.
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/navigation.h"
#include "engine/scene/object.h"

namespace engine {

/// The locomotion part, on the animal's body.
///
/// Log entries: "state N on", "state N off", "state N active", "mode N on",
/// "mode N off", "ability N on", "ability N off", "interruptMode",
/// "sprint on", "sprint off", "turnToward (x,y,z)", "stop". Vectors are
/// written with up to six significant digits, e.g. "(1,0,-2.5)".
class AnimalLocomotion : public Component {
public:
    /// Switches state `id` on or off; switching off the active state leaves no active state (-1).
    void setState(int id, bool on);
    /// Makes state `id` the active one (switching it on as well).
    void setActiveState(int id);
    /// True while state `id` is on.
    bool isStateOn(int id) const { return states_.count(id) != 0; }
    /// The active state, or -1 when none.
    int activeState() const { return activeState_; }
    /// The states that are on, in increasing order.
    std::vector<int> statesOn() const { return {states_.begin(), states_.end()}; }

    /// Switches mode `modeId` on or off; switching off the running mode ends it.
    void setMode(int modeId, bool on);
    /// True while mode `modeId` is on.
    bool isModeOn(int modeId) const { return modes_.count(modeId) != 0; }
    /// Starts (on) or ends (off) ability `abilityId` of the mode switched on
    /// last; starting it makes that mode the running one (-1 when no mode is on).
    void setAbility(int abilityId, bool on);
    /// The running mode, or -1.
    int activeMode() const { return activeMode_; }
    /// The running ability, or -1.
    int activeAbility() const { return activeAbility_; }
    /// Ends the running mode and its ability; the modes stay on.
    void interruptMode();

    /// Switches sprinting on or off.
    void setSprint(bool on);
    /// True while sprinting.
    bool sprint() const { return sprint_; }
    /// Starts turning the body (about the vertical axis) to face `direction`
    /// at `turnSpeed`; a direction without horizontal length is ignored.
    void turnToward(Vector3 direction);
    /// Stops any turn in progress.
    void stop();
    /// True while a turn started by turnToward is in progress.
    bool isTurning() const { return turning_; }

    /// Height of the animal in local units (default 1).
    float height() const { return height_; }
    /// Sets the height.
    void setHeight(float h) { height_ = h; }
    /// Turning speed of turnToward in degrees per second (default 360); 0 or less turns at once.
    float turnSpeed() const { return turnSpeed_; }
    /// Sets the turning speed.
    void setTurnSpeed(float degreesPerSecond) { turnSpeed_ = degreesPerSecond; }
    /// Walking speed the navigation controller gives its agent (default 3.5).
    float walkSpeed() const { return walkSpeed_; }
    /// Sets the walking speed.
    void setWalkSpeed(float s) { walkSpeed_ = s; }
    /// Speed while sprinting (default 7).
    float sprintSpeed() const { return sprintSpeed_; }
    /// Sets the sprinting speed.
    void setSprintSpeed(float s) { sprintSpeed_ = s; }
    /// The walking or sprinting speed, whichever applies now.
    float currentSpeed() const { return sprint_ ? sprintSpeed_ : walkSpeed_; }

    /// Every request so far, oldest first (the navigation controller on this
    /// body or below writes here too).
    const std::vector<std::string>& log() const { return log_; }
    /// Empties the log.
    void clearLog() { log_.clear(); }
    /// Appends an entry to the log.
    void record(const std::string& entry) { log_.push_back(entry); }

    /// "(x,y,z)" with up to six significant digits, as the log writes vectors.
    static std::string formatVector(Vector3 v);

protected:
    /// Carries on a turn in progress.
    void update() override;

private:
    std::set<int> states_;
    int activeState_ = -1;
    std::set<int> modes_;
    int lastModeOn_ = -1;
    int activeMode_ = -1;
    int activeAbility_ = -1;
    bool sprint_ = false;
    bool turning_ = false;
    float targetYaw_ = 0.f;
    float height_ = 1.f;
    float turnSpeed_ = 360.f;
    float walkSpeed_ = 3.5f;
    float sprintSpeed_ = 7.f;
    std::vector<std::string> log_;
};

/// The navigation controller of an animal: walks the body through the
/// NavMeshAgent on its own object (added when missing). Put it on the body
/// itself or on an object below it; the agent moves the object it is on.
/// While an AnimalLocomotion is on its object or above, the agent's speed
/// follows that locomotion's walking or sprinting speed every frame.
///
/// Log entries (in the locomotion's log when there is one, else its own):
/// "goTo (x,y,z)", "follow NAME" ("follow none" for nullptr), "clearTarget",
/// "dropTarget", "stopAI", "ai on", "ai off".
class AnimalAI : public Component {
public:
    /// Walks to `position`, forgetting any followed object.
    void goTo(Vector3 position);
    /// Follows `target` until told otherwise; nullptr is the same as clearTarget.
    void follow(GameObject* target);
    /// Forgets the followed object; the walk to its last known position goes on.
    void clearTarget();
    /// Forgets the followed object and the destination; the body stands.
    void dropTarget();
    /// Holds the agent where it is; goTo and follow release it.
    void stopAI();
    /// Switches the controller on or off (off: the agent is disabled and the body stands).
    void setAIEnabled(bool on);
    /// True while the controller is on (default true).
    bool aiEnabled() const { return aiEnabled_; }
    /// The followed object, or nullptr.
    GameObject* target() const { return target_.get(); }
    /// True while the agent has somewhere to go and is not held.
    bool isMoving() const;

    /// The agent it drives (added to its object when missing).
    NavMeshAgent* agent();
    /// The locomotion on its object or above, or nullptr.
    AnimalLocomotion* locomotion() const;

    /// The log it writes to (see the class comment).
    const std::vector<std::string>& log() const;
    /// Empties that log.
    void clearLog();

protected:
    /// Finds or adds the agent.
    void awake() override;
    /// Passes the locomotion's speed to the agent.
    void update() override;

private:
    void record(const std::string& entry);

    Ref<NavMeshAgent> agent_;
    mutable Ref<AnimalLocomotion> locomotion_;  // locomotion() as of SceneVersion::structure == locomotionVersion_
    mutable std::uint64_t locomotionVersion_ = 0;
    Ref<GameObject> target_;
    bool aiEnabled_ = true;
    std::vector<std::string> log_;
};

}  // namespace engine
