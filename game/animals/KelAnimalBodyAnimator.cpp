/*
 * Derives a pose each frame from how far the body travelled and what its locomotion reports, and
 * spreads the trunk's materials to the other pieces. start() resolves the shape's joints to scene
 * objects, so Setup must have run by then; update() syncs materials first, then poses. Posing
 * eases a set of weights toward 0 or 1 and adds weighted offsets to the stored rest transforms, so
 * poses cross-fade and no offset builds up in a joint. Walking is judged by measured movement;
 * sitting, lying, eating, petting and happiness come from locomotion.
 */
#include "game/animals/KelAnimalBodyAnimator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/core/time.h"
#include "engine/physics/locomotion.h"
#include "game/animals/AnimalAnimationHelper.h"
#include "game/animals/KelAnimalModel.h"

using engine::Quaternion;
using engine::Vector3;
using Tint = KelAnimalBodyPlan::Tint;
using Stance = KelAnimalBodyPlan::Stance;

namespace {
constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

// Moves `value` toward `target`, most of the way in about a third of a second.
void Ease(float& value, float target, float dt) { value += (target - value) * std::min(1.f, dt * 6.f); }

// Alpha is set to 1, so a mixed shade is opaque whatever the coat's alpha.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.f};
}
}  // namespace

// A coat without its own accent value is mixed halfway to near-black: a red of 0.8 becomes 0.425.
engine::Color KelAnimalBodyAnimator::AccentOf(const engine::Material& coat) {
    if (coat.hasColor(AccentColorProperty)) return coat.getColor(AccentColorProperty);
    return Mix(coat.color(), engine::Color{0.05f, 0.04f, 0.03f, 1.f}, 0.5f);
}

engine::Color KelAnimalBodyAnimator::LightOf(const engine::Material& coat) {
    if (coat.hasColor(LightColorProperty)) return coat.getColor(LightColorProperty);
    return Mix(coat.color(), engine::Color{0.97f, 0.95f, 0.9f, 1.f}, 0.6f);
}

void KelAnimalBodyAnimator::Setup(std::shared_ptr<const KelAnimalBodyShape> shape, const KelAnimalBodyPlan& plan) {
    shape_ = std::move(shape);
    stance_ = plan.Posture;
    legLength_ = plan.LegLength;
    length_ = plan.Length;
}

// Add pieces before start(): FollowCoat acts only when the trunk's materials change, so a later
// piece keeps its own coat until the next coat change.
void KelAnimalBodyAnimator::AddPiece(engine::Renderer* renderer, Tint tint) {
    if (renderer) pieces_.push_back({renderer, tint, nullptr});
}

void KelAnimalBodyAnimator::start() {
    if (!shape_) return;
    std::map<std::string, std::string> paths;  // each joint's path below the body
    for (const KelAnimalBodyShape::Joint& j : shape_->Joints) {
        const auto parent = paths.find(j.Parent);
        // Parents must come before their children in the shape's list. Joint B under a known A is
        // sought at "A/B", but under a parent not yet seen only at "B".
        const std::string path = parent == paths.end() ? j.Name : parent->second + "/" + j.Name;
        paths[j.Name] = path;
        engine::GameObject* object = gameObject().find(path);
        if (!object) continue;
        joints_.push_back({j.Name, {object, j.Position, j.Rotation}});
        if (j.Name == KelAnimalBodyShape::Trunk) trunk_ = object->getComponent<engine::Renderer>();
    }
    // Same order as the PosedJoint enum, because the position here becomes the index into posed_.
    const char* names[PosedJoints] = {KelAnimalBodyShape::Trunk,   KelAnimalBodyShape::Legs[0], KelAnimalBodyShape::Legs[1],
                                      KelAnimalBodyShape::Legs[2], KelAnimalBodyShape::Legs[3], KelAnimalBodyShape::Head,
                                      KelAnimalBodyShape::Tail};
    for (int k = 0; k < PosedJoints; ++k) {
        posed_[k] = -1;
        for (std::size_t i = 0; i < joints_.size() && posed_[k] < 0; ++i)
            if (joints_[i].first == names[k]) posed_[k] = static_cast<int>(i);
    }
    FollowCoat();
}

// Null when the shape has no such joint or its object is gone; callers then skip that part of the
// pose.
KelAnimalBodyAnimator::JointState* KelAnimalBodyAnimator::Posed(int which) {
    const int at = posed_[which];
    if (at < 0) return nullptr;
    JointState& j = joints_[static_cast<std::size_t>(at)].second;
    return j.object ? &j : nullptr;
}

const engine::AnimalLocomotion* KelAnimalBodyAnimator::Locomotion() {
    // The raw pointer is reused only while the structure counter stands still; a component added
    // or removed calls for a new lookup.
    if (locomotionVersion_ != engine::SceneVersion::structure) {
        locomotion_ = getComponent<engine::AnimalLocomotion>();
        locomotionVersion_ = engine::SceneVersion::structure;
    }
    return locomotion_;
}

void KelAnimalBodyAnimator::update() {
    FollowCoat();
    Pose(engine::Time::deltaTime());
}

void KelAnimalBodyAnimator::FollowCoat() {
    engine::Renderer* trunk = trunk_.get();
    if (!trunk) return;
    const engine::MaterialPtr coat = trunk->sharedMaterial(KelAnimalModel::CoatSlot);
    const engine::MaterialPtr dirt = trunk->sharedMaterial(KelAnimalModel::DirtSlot);
    // Handles are compared, not contents: a colour edited inside the same coat material does not
    // refresh the accent and light pieces.
    if (coat == coat_ && dirt == dirt_) return;
    const bool newCoat = coat != coat_;
    coat_ = coat;
    dirt_ = dirt;
    for (PieceState& piece : pieces_) {
        engine::Renderer* r = piece.renderer.get();
        if (!r) continue;
        if (newCoat && coat && (piece.tint == Tint::Coat || piece.tint == Tint::Accent || piece.tint == Tint::Light)) {
            if (piece.tint == Tint::Coat) {
                piece.own = coat;
            } else {
                // A plain colour: the coat's pattern stays on the coat.
                const bool accent = piece.tint == Tint::Accent;
                piece.own = std::make_shared<engine::Material>(coat->name() + (accent ? "Accent" : "Light"),
                                                               accent ? AccentOf(*coat) : LightOf(*coat));
            }
            r->setSharedMaterial(KelAnimalModel::CoatSlot, piece.own);
        }
        if (r->materialCount() > KelAnimalModel::DirtSlot) {
            // Clean (the dirt slot holds the coat itself): the piece's own colour; else the same dirt.
            const bool dirty = dirt && dirt != coat;
            // Must follow the coat step above, since a clean piece copies whatever its coat slot
            // holds now.
            r->setSharedMaterial(KelAnimalModel::DirtSlot, dirty ? dirt : r->sharedMaterial(KelAnimalModel::CoatSlot));
        }
    }
}

void KelAnimalBodyAnimator::Pose(float dt) {
    // A frame without elapsed time has no speed, and dt divides below.
    if (!shape_ || dt <= 0.f) return;
    clock_ += dt;
    const Vector3 here = transform().position();
    // The first frame has no earlier position to measure from, so it only records one. Height is
    // ignored, so rising or falling does not count as walking.
    if (placed_) {
        const Vector3 step{here.x - lastPosition_.x, 0.f, here.z - lastPosition_.z};
        // A warp to another place is no step.
        const float speed = step.magnitude() / dt;
        Ease(speed_, speed > 20.f ? 0.f : speed, dt);
    }
    lastPosition_ = here;
    placed_ = true;

    const engine::AnimalLocomotion* loc = Locomotion();
    // The eased speed lags behind the body: after a stop from speed 1 at 60 frames a second, it
    // takes 29 frames to fall below 0.05.
    const bool moving = speed_ > 0.05f;
    const bool sprint = loc && loc->sprint();
    // Without a locomotion every state reads as off, and the body still walks when it moves.
    const auto on = [loc](int state) { return loc && loc->isStateOn(state); };
    const bool eating = loc && loc->activeAbility() == AnimalAnimationHelper::EatAbility;
    const bool petting = loc && loc->activeAbility() == AnimalAnimationHelper::PetAbility;
    Ease(weights_.walk, moving ? 1.f : 0.f, dt);
    Ease(weights_.trot, moving && sprint ? 1.f : 0.f, dt);
    // Lying wins when both states are on, so their trunk offsets overlap only during a cross-fade.
    Ease(weights_.sit, !moving && on(AnimalAnimationHelper::Sit) && !on(AnimalAnimationHelper::LieDown) ? 1.f : 0.f, dt);
    Ease(weights_.lie, !moving && on(AnimalAnimationHelper::LieDown) ? 1.f : 0.f, dt);
    Ease(weights_.eat, eating ? 1.f : 0.f, dt);
    Ease(weights_.pet, petting ? 1.f : 0.f, dt);
    Ease(weights_.happy, on(AnimalAnimationHelper::Fun) ? 1.f : 0.f, dt);
    const Weights& w = weights_;

    // Steps a second: a trot has quicker, longer strides.
    const float stride = std::max(0.05f, legLength_ * (2.2f + 1.3f * w.trot));
    // One turn of phase_ is a full leg cycle. Legs of 0.15 at a walk give a stride of 0.33, so
    // speed 0.66 makes two cycles a second. The clamp keeps slow steps visible and fast ones
    // readable. Wrapping at whole turns leaves the sines below without a jump.
    if (moving) phase_ = std::fmod(phase_ + dt * kTwoPi * std::clamp(speed_ / stride, 0.8f, 4.5f), kTwoPi * 64.f);
    const float t = clock_;
    // Idle head motion fades out as walking, eating or petting takes over.
    const float rest = 1.f - std::max(w.walk, std::max(w.eat, w.pet));

    const bool hopper = stance_ == Stance::Hopper, crawler = stance_ == Stance::Crawler;
    // Sitting and lying lower and tip the trunk; walking bobs it; a happy animal hops.
    float trunkPitch = -24.f * w.sit, trunkYaw = 0.f;
    float lift = std::sin(t * 2.2f) * 0.004f * legLength_;
    lift -= w.sit * legLength_ * 0.42f + w.lie * legLength_ * (crawler ? 0.5f : 0.82f);
    // The absolute sine gives a hopper two leaps per turn, never below its resting height; others
    // bob lightly around it.
    lift += hopper ? w.walk * std::abs(std::sin(phase_)) * legLength_ * 0.6f
                   : w.walk * std::sin(2.f * phase_) * legLength_ * 0.05f;
    lift += w.happy * (1.f - w.walk) * std::abs(std::sin(t * 6.f)) * legLength_ * 0.12f;
    if (crawler) trunkYaw = w.walk * 6.f * std::sin(phase_);
    if (JointState* trunk = Posed(TrunkJoint)) {
        trunk->object->transform().setLocalPosition(trunk->position + Vector3{0, lift, -w.sit * length_ * 0.1f});
        trunk->object->transform().setLocalRotation(trunk->rotation * Quaternion::fromEuler(trunkPitch, trunkYaw, 0));
    }

    // Legs: diagonal pairs swing together; a hopper's feet push off together.
    const float swing = (28.f + 12.f * w.trot) * w.walk;
    // Legs 0 and 1 are the hind pair, 2 and 3 the front; even ones take side -1. Legs 0 and 3
    // swing together, half a turn apart from 1 and 2.
    for (int leg = 0; leg < 4; ++leg) {
        JointState* j = Posed(FirstLegJoint + leg);
        if (!j) continue;
        const bool front = leg >= 2;
        const float side = leg % 2 == 0 ? -1.f : 1.f;
        const bool firstPair = (leg == 0 || leg == 3);
        float pitch = 0.f, yaw = 0.f, roll = 0.f;
        if (hopper) {
            pitch = front ? 10.f * w.walk * std::sin(phase_) : -swing * std::sin(phase_);
        } else if (crawler) {
            yaw = side * swing * 0.8f * std::sin(phase_ + (firstPair ? 0.f : std::numbers::pi_v<float>));
        } else {
            pitch = swing * std::sin(phase_ + (firstPair ? 0.f : std::numbers::pi_v<float>));
        }
        if (front) {
            pitch += 24.f * w.sit;                      // upright under the raised chest
            pitch -= (hopper ? 30.f : 80.f) * w.lie;    // stretched out in front
        } else {
            pitch -= (hopper ? 20.f : 62.f) * w.sit;    // folded under the hips
            pitch -= (hopper ? 40.f : 72.f) * w.lie;
            if (hopper) roll = side * 10.f * w.lie;
        }
        // A crawler's legs never pitch, so the sit and lie angles added above are discarded and
        // lying only rolls them.
        if (crawler) {
            pitch = 0.f;
            roll = -side * 25.f * w.lie;
        }
        j->object->transform().setLocalRotation(j->rotation * Quaternion::fromEuler(pitch, yaw, roll));
    }

    // Head: a nod with each step, a look around at rest, down to eat, a tilt while petted.
    if (JointState* head = Posed(HeadJoint)) {
        float pitch = w.walk * 4.f * std::sin(2.f * phase_) + rest * 3.f * std::sin(t * 0.7f);
        // Raises the pitch against most of the trunk's -24 degrees while sitting.
        pitch += 20.f * w.sit + 8.f * w.lie * (crawler ? 0.f : 1.f);
        pitch += w.eat * (40.f + 6.f * std::sin(t * 7.f));
        const float yaw = rest * 14.f * std::sin(t * 0.45f) * (1.f - w.lie * 0.5f);
        const float roll = w.pet * 12.f * std::sin(t * 1.6f) + w.happy * 7.f * std::sin(t * 3.f);
        head->object->transform().setLocalRotation(head->rotation * Quaternion::fromEuler(pitch, yaw, roll));
    }

    // Tail: a slow sway, brisker while walking, a fast wide wag when happy or petted.
    if (JointState* tail = Posed(TailJoint)) {
        // The larger weight, not the sum, so an animal both happy and petted wags no harder.
        const float glad = std::max(w.happy, w.pet);
        const float amp = 8.f + 6.f * w.walk + 28.f * glad;
        // The wag keeps its own running phase because its rate varies, from 2 at rest to 10 when
        // glad; multiplying the clock by a changing rate would make the tail jump.
        wag_ = std::fmod(wag_ + dt * (2.f + 2.f * w.walk + 8.f * glad), kTwoPi * 64.f);
        float yaw = amp * std::sin(wag_);
        // A crawler's tail ignores the wag and swings against its trunk's yaw while walking.
        if (crawler) yaw = 5.f * std::sin(t * 0.8f) - w.walk * 14.f * std::sin(phase_);
        const float pitch = -12.f * glad + (hopper ? 0.f : 10.f * w.lie);
        tail->object->transform().setLocalRotation(tail->rotation * Quaternion::fromEuler(pitch, yaw, 0));
    }
}
