/*
 * Turns commands for an animal into state, movement and a text log. AnimalLocomotion keeps the
 * states, modes and abilities and turns the object about the vertical axis over several updates.
 * AnimalAI steers a NavMeshAgent and takes its speed from the locomotion found on its object or a
 * parent. Both write to that locomotion's log, so their commands appear in one sequence; without a
 * locomotion, AnimalAI keeps its own.
 */
#include "engine/physics/locomotion.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/time.h"

namespace engine {

namespace {

constexpr float kRadToDeg = 57.29577951308232f;

// Degrees from +z toward +x: +z gives 0, +x gives 90 and -x gives -90.
float yawOf(Vector3 dir) { return std::atan2(dir.x, dir.z) * kRadToDeg; }

std::string onOff(bool on) { return on ? " on" : " off"; }

}  // namespace

// ---- AnimalLocomotion ----

std::string AnimalLocomotion::formatVector(Vector3 v) {
    std::ostringstream out;
    // + 0.f turns -0 into 0.
    out << '(' << v.x + 0.f << ',' << v.y + 0.f << ',' << v.z + 0.f << ')';
    return out.str();
}

void AnimalLocomotion::setState(int id, bool on) {
    record("state " + std::to_string(id) + onOff(on));
    if (on) {
        states_.insert(id);
    } else {
        states_.erase(id);
        // -1 stands for no active state.
        if (activeState_ == id) activeState_ = -1;
    }
}

// Also switches the state on if it was off; other states that are on stay on.
void AnimalLocomotion::setActiveState(int id) {
    record("state " + std::to_string(id) + " active");
    states_.insert(id);
    activeState_ = id;
}

// Switching a mode on does not make it active; it becomes the one that the next setAbility()
// activates.
void AnimalLocomotion::setMode(int modeId, bool on) {
    record("mode " + std::to_string(modeId) + onOff(on));
    if (on) {
        modes_.insert(modeId);
        lastModeOn_ = modeId;
        return;
    }
    modes_.erase(modeId);
    // Falls back to the largest id still on, not the most recent: after 5, 2 and 3 are switched
    // on, switching 3 off leaves 5.
    if (lastModeOn_ == modeId) lastModeOn_ = modes_.empty() ? -1 : *modes_.rbegin();
    if (activeMode_ == modeId) {
        activeMode_ = -1;
        activeAbility_ = -1;
    }
}

// Switching on ties the ability to the mode last switched on, or to -1 when there is none.
// Switching off clears the ability but leaves the mode active.
void AnimalLocomotion::setAbility(int abilityId, bool on) {
    record("ability " + std::to_string(abilityId) + onOff(on));
    if (on) {
        activeAbility_ = abilityId;
        activeMode_ = lastModeOn_;
    } else if (activeAbility_ == abilityId) {
        activeAbility_ = -1;
    }
}

// Ends the active mode and ability, while the modes that were switched on remain so.
void AnimalLocomotion::interruptMode() {
    record("interruptMode");
    activeMode_ = -1;
    activeAbility_ = -1;
}

void AnimalLocomotion::setSprint(bool on) {
    record(std::string("sprint") + onOff(on));
    sprint_ = on;
}

void AnimalLocomotion::turnToward(Vector3 direction) {
    record("turnToward " + formatVector(direction));
    Vector3 flat{direction.x, 0.f, direction.z};
    // A direction with no horizontal part gives no heading, so a turn already under way continues
    // to its old target.
    if (flat.sqrMagnitude() < 1e-10f) return;
    targetYaw_ = yawOf(flat);
    turning_ = true;
    // Without a positive turn speed the whole turn happens within this call.
    if (turnSpeed_ <= 0) update();
}

void AnimalLocomotion::stop() {
    record("stop");
    turning_ = false;
}

void AnimalLocomotion::update() {
    if (!turning_) return;
    Transform& t = transform();
    Vector3 fwd = t.forward();
    fwd.y = 0;
    float current = fwd.sqrMagnitude() > 1e-8f ? yawOf(fwd) : 0.f;
    // Takes the shorter way round: from -170 to 170 the plain difference is 340, which becomes
    // -20.
    float delta = std::remainder(targetYaw_ - current, 360.f);
    if (turnSpeed_ > 0) {
        float most = turnSpeed_ * Time::deltaTime();
        // The largest turn for this frame: 90 degrees per second over 0.1 s allows 9.
        if (std::fabs(delta) > most) {
            t.setRotation(Quaternion::angleAxis(delta > 0 ? most : -most, Vector3::up) * t.rotation());
            return;
        }
    }
    // The rest fits into this frame, so the turn lands on the target and ends.
    t.setRotation(Quaternion::angleAxis(delta, Vector3::up) * t.rotation());
    turning_ = false;
}

// ---- AnimalAI ----

void AnimalAI::awake() { agent(); }

// Finds the agent or adds one on first use. An agent obtained after the AI was switched off is
// disabled too, so creating it late does not undo setAIEnabled(false).
NavMeshAgent* AnimalAI::agent() {
    if (NavMeshAgent* a = agent_.get()) return a;
    NavMeshAgent* a = getComponent<NavMeshAgent>();
    if (!a) a = gameObject().addComponent<NavMeshAgent>();
    agent_ = Ref<NavMeshAgent>(a);
    if (!aiEnabled_) a->setEnabled(false);
    return a;
}

AnimalLocomotion* AnimalAI::locomotion() const {
    // Kept until an object or component is added, removed, moved, switched or destroyed.
    if (locomotionVersion_ != SceneVersion::structure) {
        locomotion_ = Ref<AnimalLocomotion>(getComponentInParent<AnimalLocomotion>(true));
        locomotionVersion_ = SceneVersion::structure;
    }
    return locomotion_.get();
}

void AnimalAI::record(const std::string& entry) {
    if (AnimalLocomotion* loco = locomotion())
        loco->record(entry);
    else
        log_.push_back(entry);
}

const std::vector<std::string>& AnimalAI::log() const {
    if (AnimalLocomotion* loco = locomotion()) return loco->log();
    return log_;
}

// Clears both logs, since entries may have been stored here before a locomotion was present.
void AnimalAI::clearLog() {
    if (AnimalLocomotion* loco = locomotion()) loco->clearLog();
    log_.clear();
}

// Replaces any followed target and lets a stopped agent move again.
void AnimalAI::goTo(Vector3 position) {
    record("goTo " + AnimalLocomotion::formatVector(position));
    target_.reset();
    NavMeshAgent* a = agent();
    a->followTarget(nullptr);
    a->setStopped(false);
    a->setDestination(position);
}

void AnimalAI::follow(GameObject* target) {
    record("follow " + (target ? target->name() : std::string("none")));
    NavMeshAgent* a = agent();
    target_ = Ref<GameObject>(target);
    a->followTarget(target);
    // Following nothing does not restart an agent that was stopped.
    if (target) a->setStopped(false);
}

void AnimalAI::clearTarget() {
    record("clearTarget");
    target_.reset();
    agent()->followTarget(nullptr);
}

void AnimalAI::dropTarget() {
    record("dropTarget");
    target_.reset();
    agent()->resetPath();
}

void AnimalAI::stopAI() {
    record("stopAI");
    agent()->setStopped(true);
}

void AnimalAI::setAIEnabled(bool on) {
    record(std::string("ai") + onOff(on));
    aiEnabled_ = on;
    agent()->setEnabled(on);
}

// Reads the stored reference instead of calling agent(), so asking does not add a component;
// without an agent the answer is false.
bool AnimalAI::isMoving() const {
    NavMeshAgent* a = agent_.get();
    return a && aiEnabled_ && a->isActiveAndEnabled() && a->hasPath() && !a->isStopped();
}

// Copies the speed at each update, so a speed set directly on the agent lasts only until the next
// one while a locomotion is present.
void AnimalAI::update() {
    if (AnimalLocomotion* loco = locomotion())
        if (NavMeshAgent* a = agent_.get()) a->setSpeed(loco->currentSpeed());
}

}  // namespace engine
