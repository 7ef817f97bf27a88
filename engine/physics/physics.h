#pragma once
// Simple 3D physics: box, sphere and capsule colliders, rays and overlap
// queries, rigid bodies moved at each fixed step, and trigger and contact
// callbacks. There is no collision response: bodies pass through each other
// (and through static colliders); contacts are only reported. The one
// exception is the optional ground plane at y = 0.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"

namespace engine {

class Collider;
class Rigidbody;

/// An axis-aligned box in the world.
struct Bounds {
    Vector3 center;   ///< middle of the box
    Vector3 extents;  ///< half the size along each axis

    /// The smallest corner.
    Vector3 min() const { return center - extents; }
    /// The largest corner.
    Vector3 max() const { return center + extents; }
    /// Full size along each axis.
    Vector3 size() const { return extents * 2.f; }
    /// True when `p` is inside or on the box.
    bool contains(Vector3 p) const;
    /// True when the two boxes overlap or touch.
    bool intersects(const Bounds& other) const;
};

/// Where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;  ///< the collider hit
    Vector3 point;                 ///< the hit point in the world
    Vector3 normal;                ///< unit surface normal at the hit point
    float distance = 0.f;          ///< distance from the ray's origin to the point
};

/// How `Rigidbody::addForce` reads its vector.
enum class ForceMode {
    Force,           ///< a force in newtons, applied over the next fixed step (divided by mass)
    Impulse,         ///< an impulse, changes the velocity at once by vector / mass
    VelocityChange,  ///< changes the velocity at once by the vector, whatever the mass
    Acceleration,    ///< an acceleration applied over the next fixed step, whatever the mass
};

/// Smoothing of a body's drawn position between fixed steps (kept as a setting only).
enum class RigidbodyInterpolation {
    None,         ///< no smoothing
    Interpolate,  ///< smooths from the previous step
    Extrapolate,  ///< predicts the next step
};

/// Callbacks for triggers and contacts. A component that also derives from
/// this class receives them while it is enabled and its object active: for a
/// collider on its own object, and for colliders on descendants that share
/// its object's rigid body.
class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    /// First fixed step in which one of its colliders overlaps trigger `other` (or is a trigger overlapping it).
    virtual void onTriggerEnter(Collider& other) { (void)other; }
    /// Each later fixed step in which the trigger overlap goes on.
    virtual void onTriggerStay(Collider& other) { (void)other; }
    /// First fixed step in which the trigger overlap has ended.
    virtual void onTriggerExit(Collider& other) { (void)other; }
    /// First fixed step in which two solid colliders touch.
    virtual void onCollisionEnter(Collider& other) { (void)other; }
    /// Each later fixed step in which the contact goes on.
    virtual void onCollisionStay(Collider& other) { (void)other; }
    /// First fixed step in which the contact has ended.
    virtual void onCollisionExit(Collider& other) { (void)other; }
};

/// Base of every collider. Its world shape follows the object's position,
/// rotation and scale. It takes part in queries and callbacks while it is
/// enabled and its object is active.
class Collider : public Component {
public:
    /// A segment with a radius in the world (a sphere has both ends equal).
    struct Capsule {
        Vector3 a;            ///< one end of the inner segment
        Vector3 b;            ///< the other end
        float radius = 0.f;   ///< distance of the surface from the segment
    };
    /// An oriented box in the world.
    struct Box {
        Vector3 center;   ///< middle of the box
        Vector3 axis[3];  ///< unit axes
        Vector3 half;     ///< half extents along the axes
    };

    /// A trigger reports overlaps through the trigger callbacks instead of contacts (default false).
    bool isTrigger() const { return isTrigger_; }
    /// Makes the collider a trigger or a solid.
    void setIsTrigger(bool trigger) { isTrigger_ = trigger; }
    /// Offset of the shape's middle from the object, in local units (default zero).
    Vector3 center() const { return center_; }
    /// Sets the offset of the shape's middle.
    void setCenter(Vector3 c) {
        center_ = c;
        shapeChanged();
    }

    /// The world box around the shape.
    virtual Bounds bounds() const = 0;
    /// The point of the shape nearest to `point` (the point itself when inside).
    virtual Vector3 closestPoint(Vector3 point) const = 0;
    /// Casts a ray against this collider alone; a ray starting inside misses.
    virtual bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;
    /// True when the two shapes overlap or touch.
    bool overlaps(const Collider& other) const;
    /// The rigid body on its object or nearest ancestor (active ones only), or nullptr.
    Rigidbody* attachedRigidbody() const;

protected:
    /// Joins the physics registry.
    void onEnable() override;
    /// Leaves the physics registry; its current overlaps end without callbacks.
    void onDisable() override;
    /// True for box shapes, which are read through `worldBox`.
    virtual bool isBox() const { return false; }
    /// World box (box colliders).
    virtual Box worldBox() const { return {}; }
    /// World segment and radius (sphere and capsule colliders).
    virtual Capsule worldCapsule() const { return {}; }
    /// Its size, radius or axis changed: the world shape kept for the physics step is read again.
    void shapeChanged() { shape_.valid = false; }

private:
    friend class Physics;
    struct Listeners;
    /// The world shape and the box around it, as the physics step reads them.
    struct WorldShape {
        bool valid = false;
        bool isBox = false;
        Box box;
        Capsule capsule;
        Bounds bounds;
        std::uint64_t structure = 0;  // SceneVersion::structure when it was read
        std::uint64_t moves = 0;      // SceneVersion::moves when it was read
    };
    /// The world shape, read again only once its object or an ancestor moved or the structure changed.
    const WorldShape& worldShape() const;
    /// The listeners its callbacks reach, kept until the structure changes.
    const std::shared_ptr<const Listeners>& listeners() const;

    bool isTrigger_ = false;
    std::uint64_t registeredIn_ = 0;  // the registry generation it joined, 0 when out
    mutable Rigidbody* body_ = nullptr;  // attachedRigidbody as of SceneVersion::structure == bodyVersion_
    mutable std::uint64_t bodyVersion_ = 0;
    mutable std::shared_ptr<const Listeners> listeners_;  // as of SceneVersion::structure == listenersVersion_
    mutable std::uint64_t listenersVersion_ = 0;
    mutable WorldShape shape_;
    Vector3 center_{0, 0, 0};
};

/// A box, oriented with its object.
class BoxCollider : public Collider {
public:
    /// Full size along the local axes, before scaling (default (1, 1, 1)).
    Vector3 size() const { return size_; }
    /// Sets the size (negative values are taken as their magnitude).
    void setSize(Vector3 s);

    /// The world box around the oriented box.
    Bounds bounds() const override;
    /// Nearest point of the oriented box.
    Vector3 closestPoint(Vector3 point) const override;
    /// Ray against the oriented box.
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

protected:
    /// Always true.
    bool isBox() const override { return true; }
    /// Centre, axes and half extents in the world.
    Box worldBox() const override;

private:
    Vector3 size_{1, 1, 1};
};

/// A sphere; its world radius uses the largest scale axis.
class SphereCollider : public Collider {
public:
    /// Radius before scaling (default 0.5).
    float radius() const { return radius_; }
    /// Sets the radius (negative values are taken as 0).
    void setRadius(float r) {
        radius_ = r < 0 ? 0 : r;
        shapeChanged();
    }

    /// The world box around the sphere.
    Bounds bounds() const override;
    /// Nearest point of the sphere.
    Vector3 closestPoint(Vector3 point) const override;
    /// Ray against the sphere.
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

protected:
    /// The sphere as a segment of length zero.
    Capsule worldCapsule() const override;

private:
    float radius_ = 0.5f;
};

/// A capsule: a cylinder with half-sphere ends, along one local axis. Its
/// world radius uses the larger scale of the two other axes; the height
/// (end to end) scales with its own axis.
class CapsuleCollider : public Collider {
public:
    /// Radius before scaling (default 0.5).
    float radius() const { return radius_; }
    /// Sets the radius (negative values are taken as 0).
    void setRadius(float r) {
        radius_ = r < 0 ? 0 : r;
        shapeChanged();
    }
    /// Height from end to end before scaling (default 2); below twice the radius it is a sphere.
    float height() const { return height_; }
    /// Sets the height (negative values are taken as 0).
    void setHeight(float h) {
        height_ = h < 0 ? 0 : h;
        shapeChanged();
    }
    /// Local axis of the capsule: 0 = x, 1 = y (default), 2 = z.
    int direction() const { return direction_; }
    /// Sets the axis (values outside 0..2 are ignored).
    void setDirection(int axis) {
        if (axis >= 0 && axis <= 2) direction_ = axis;
        shapeChanged();
    }

    /// The world box around the capsule.
    Bounds bounds() const override;
    /// Nearest point of the capsule.
    Vector3 closestPoint(Vector3 point) const override;
    /// Ray against the capsule.
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

protected:
    /// The capsule's inner segment and radius in the world.
    Capsule worldCapsule() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

/// Axes a body may not move or turn along (bits, combined with `|`).
enum class RigidbodyConstraints : unsigned {
    None = 0,                 ///< free
    FreezePositionX = 1u << 1,  ///< no motion along x
    FreezePositionY = 1u << 2,  ///< no motion along y
    FreezePositionZ = 1u << 3,  ///< no motion along z
    FreezeRotationX = 1u << 4,  ///< no turning about x (rotation is not simulated; kept as a setting)
    FreezeRotationY = 1u << 5,  ///< no turning about y (kept as a setting)
    FreezeRotationZ = 1u << 6,  ///< no turning about z (kept as a setting)
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),  ///< no motion at all
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),  ///< no turning at all
    FreezeAll = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6),  ///< neither
};
/// Both sets of frozen axes.
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
/// True when `a` holds every axis of `b`.
constexpr bool hasConstraint(RigidbodyConstraints a, RigidbodyConstraints b) {
    return (static_cast<unsigned>(a) & static_cast<unsigned>(b)) == static_cast<unsigned>(b);
}

/// A body moved by the physics step: gravity, forces and drag change its
/// velocity, the velocity moves its object. Rotation is not simulated.
class Rigidbody : public Component {
public:
    /// Mass in kilograms (default 1).
    float mass() const { return mass_; }
    /// Sets the mass (values at or below 0 are ignored).
    void setMass(float m) {
        if (m > 0) mass_ = m;
    }
    /// Velocity in units per second.
    Vector3 velocity() const { return velocity_; }
    /// Sets the velocity.
    void setVelocity(Vector3 v) { velocity_ = v; }
    /// Angular velocity in radians per second; kept but not simulated.
    Vector3 angularVelocity() const { return angularVelocity_; }
    /// Sets the angular velocity (kept only).
    void setAngularVelocity(Vector3 v) { angularVelocity_ = v; }
    /// Whether gravity pulls the body (default true).
    bool useGravity() const { return useGravity_; }
    /// Switches gravity for this body.
    void setUseGravity(bool on) { useGravity_ = on; }
    /// A kinematic body is not moved by the physics step; code moves it (default false).
    bool isKinematic() const { return isKinematic_; }
    /// Makes the body kinematic or simulated.
    void setIsKinematic(bool on) { isKinematic_ = on; }
    /// Linear drag: the velocity loses the fraction drag × step each step (default 0).
    float drag() const { return drag_; }
    /// Sets the drag (negative values are taken as 0).
    void setDrag(float d) { drag_ = d < 0 ? 0 : d; }
    /// Frozen axes (default None): the velocity along a frozen position axis stays 0, whatever pushes it.
    RigidbodyConstraints constraints() const { return constraints_; }
    /// Sets the frozen axes; the velocity along newly frozen position axes drops to 0.
    void setConstraints(RigidbodyConstraints c) {
        constraints_ = c;
        velocity_ = frozen(velocity_);
    }
    /// Position smoothing setting (default None); has no effect here.
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    /// Sets the smoothing setting.
    void setInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }

    /// Adds a force, impulse, velocity change or acceleration (see ForceMode);
    /// ignored by kinematic bodies.
    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Advances the body by one step of `dt` seconds (the physics step calls it).
    void integrate(float dt);

protected:
    /// Joins the physics step.
    void onEnable() override;
    /// Leaves the physics step.
    void onDisable() override;

private:
    /// `v` with the components along frozen position axes set to 0.
    Vector3 frozen(Vector3 v) const;

    float mass_ = 1.f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_{0, 0, 0};
    Vector3 angularVelocity_{0, 0, 0};
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float drag_ = 0.f;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    Vector3 pendingAcceleration_{0, 0, 0};
};

/// World queries and the physics step (all static). Layer masks have bit n
/// set for objects on layer n.
class Physics {
public:
    /// Mask with every layer.
    static constexpr int AllLayers = ~0;
    /// No limit on a ray's length.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// The nearest hit along the ray within `maxDistance`, among colliders on
    /// layers in `layerMask`; triggers only with `hitTriggers`.
    static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = AllLayers,
                        bool hitTriggers = true);
    /// The same for a ray from `origin` along `direction` (need not be unit length).
    static bool raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = AllLayers, bool hitTriggers = true);
    /// Every hit along the ray, nearest first (one per collider).
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers,
                                              bool hitTriggers = true);
    /// Colliders that overlap or touch the sphere, in the order they were enabled.
    static std::vector<Collider*> overlapSphere(Vector3 center, float radius, int layerMask = AllLayers,
                                                bool hitTriggers = true);

    /// Gravity acceleration (default (0, -9.81, 0)).
    static Vector3 gravity() { return gravity_; }
    /// Sets the gravity.
    static void setGravity(Vector3 g) { gravity_ = g; }
    /// Whether a floor at y = 0 stops falling bodies (default false): after a
    /// step, a simulated body whose solid colliders (or, without any, its
    /// position) reach below 0 is lifted so they rest on 0 and loses its
    /// downward speed. The floor raises no callbacks.
    static bool groundPlane() { return groundPlane_; }
    /// Switches the floor at y = 0.
    static void setGroundPlane(bool on) { groundPlane_ = on; }

    /// Enabled colliders on active objects, in the order they were enabled.
    static const std::vector<Collider*>& colliders();
    /// One physics step of `dt` seconds: moves the bodies, then raises the
    /// trigger and contact callbacks. The frame loop runs it after each fixed
    /// step's fixed-step calls.
    static void simulate(float dt);
    /// Forgets every collider, body and overlap and restores the settings (tests).
    static void clear();

    /// Adds a collider to the queries (its enabled call does this).
    static void registerCollider(Collider* c);
    /// Removes a collider and forgets its overlaps without callbacks (its disabled call does this).
    static void unregisterCollider(Collider* c);
    /// True while the collider takes part in queries and callbacks.
    static bool isRegistered(const Collider* c);
    /// Adds a body to the step (its enabled call does this).
    static void registerBody(Rigidbody* b);
    /// Removes a body from the step (its disabled call does this).
    static void unregisterBody(Rigidbody* b);

private:
    static void ensureHooked();
    static void dispatchContacts();

    static inline Vector3 gravity_{0.f, -9.81f, 0.f};
    static inline bool groundPlane_ = false;
};

}  // namespace engine
