#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>

#include "engine/core/time.h"
#include "engine/scene/runtime.h"

namespace engine {

namespace {

constexpr float kEpsilon = 1e-6f;

struct Registry {
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    struct Pair {
        Collider* a;
        Collider* b;
        bool trigger;
    };
    std::vector<Pair> pairs;  // overlaps found by the last step
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Ref<Collider> a, b;
        bool trigger;
        Kind kind;
    };
    // The last step's contact events: its pairs in order, then the pairs that ended.
    std::vector<Event> events;
    // The colliders by the left side of their boxes as the last step found them
    // (indices into `colliders`), good while `colliders` is unchanged.
    std::vector<std::uint32_t> order;
    std::uint64_t listChanges = 0, orderFor = ~0ull;
    bool hooked = false;
    std::uint64_t generation = 1;  // a collider is registered while it holds this value
};

Registry& registry() {
    static Registry r;
    return r;
}

bool isRegistered(const Collider* c) { return Physics::isRegistered(c); }

bool inMask(int layer, int mask) {
    if (layer < 0 || layer > 31) return false;
    return ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

Vector3 absScale(Vector3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

float component(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

Vector3 unitAxis(int i) { return i == 0 ? Vector3::right : (i == 1 ? Vector3::up : Vector3::forward); }

Vector3 closestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    if (len2 < kEpsilon) return a;
    float t = std::clamp(Vector3::dot(p - a, ab) / len2, 0.f, 1.f);
    return a + ab * t;
}

// Squared distance between segments p1-q1 and p2-q2.
float segmentSegmentSqr(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::dot(d2, r);
    float s = 0, t = 0;
    if (a < kEpsilon && e < kEpsilon) return r.sqrMagnitude();
    if (a < kEpsilon) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        float c = Vector3::dot(d1, r);
        if (e < kEpsilon) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            float b = Vector3::dot(d1, d2);
            float denom = a * e - b * b;
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

Vector3 closestOnBox(const Collider::Box& box, Vector3 p) {
    Vector3 d = p - box.center;
    Vector3 out = box.center;
    for (int i = 0; i < 3; ++i) {
        float h = component(box.half, i);
        out += box.axis[i] * std::clamp(Vector3::dot(d, box.axis[i]), -h, h);
    }
    return out;
}

// Distance from a segment to a box; the distance along the segment is convex,
// so a ternary search finds its minimum.
float segmentBoxDistance(Vector3 a, Vector3 b, const Collider::Box& box) {
    auto at = [&](float t) {
        Vector3 p = a + (b - a) * t;
        return (closestOnBox(box, p) - p).magnitude();
    };
    if ((b - a).sqrMagnitude() < kEpsilon) return at(0);
    float lo = 0, hi = 1;
    for (int i = 0; i < 48; ++i) {
        float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (at(m1) <= at(m2))
            hi = m2;
        else
            lo = m1;
    }
    return std::min({at(lo), at(0), at(1)});
}

// Separating-axis test of two oriented boxes.
bool boxesOverlap(const Collider::Box& A, const Collider::Box& B) {
    const float eps = 1e-5f;
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::dot(A.axis[i], B.axis[j]);
            AbsR[i][j] = std::fabs(R[i][j]) + eps;
        }
    Vector3 tw = B.center - A.center;
    float t[3] = {Vector3::dot(tw, A.axis[0]), Vector3::dot(tw, A.axis[1]), Vector3::dot(tw, A.axis[2])};
    float a[3] = {A.half.x, A.half.y, A.half.z};
    float b[3] = {B.half.x, B.half.y, B.half.z};
    for (int i = 0; i < 3; ++i) {
        float rb = b[0] * AbsR[i][0] + b[1] * AbsR[i][1] + b[2] * AbsR[i][2];
        if (std::fabs(t[i]) > a[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = a[0] * AbsR[0][j] + a[1] * AbsR[1][j] + a[2] * AbsR[2][j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + b[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
            float rb = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
            float d = std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]);
            if (d > ra + rb) return false;
        }
    }
    return true;
}

Bounds boundsOfCapsule(const Collider::Capsule& c) {
    Vector3 lo{std::min(c.a.x, c.b.x), std::min(c.a.y, c.b.y), std::min(c.a.z, c.b.z)};
    Vector3 hi{std::max(c.a.x, c.b.x), std::max(c.a.y, c.b.y), std::max(c.a.z, c.b.z)};
    Vector3 r{c.radius, c.radius, c.radius};
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f + r};
}

Vector3 closestOnCapsule(const Collider::Capsule& c, Vector3 p) {
    Vector3 q = closestOnSegment(p, c.a, c.b);
    Vector3 d = p - q;
    float len = d.magnitude();
    if (len <= c.radius) return p;
    return q + d * (c.radius / len);
}

// Nearest t >= 0 where the ray (unit direction) meets a sphere from outside.
bool raySphere(Vector3 o, Vector3 d, Vector3 center, float r, float& t) {
    Vector3 oc = o - center;
    float b = Vector3::dot(oc, d);
    float c = oc.sqrMagnitude() - r * r;
    float disc = b * b - c;
    if (disc < 0) return false;
    float hit = -b - std::sqrt(disc);
    if (hit < 0) return false;
    t = hit;
    return true;
}

bool rayCapsule(const Ray& ray, const Collider::Capsule& cap, float maxDistance, RaycastHit& hit) {
    Vector3 o = ray.origin, d = ray.direction;
    if ((closestOnSegment(o, cap.a, cap.b) - o).magnitude() <= cap.radius) return false;  // starts inside
    float best = std::numeric_limits<float>::infinity();
    Vector3 normal;
    float t = 0;
    for (Vector3 end : {cap.a, cap.b})
        if (raySphere(o, d, end, cap.radius, t) && t < best) {
            best = t;
            normal = (o + d * t - end).normalized();
        }
    Vector3 ab = cap.b - cap.a;
    float len = ab.magnitude();
    if (len > kEpsilon) {
        Vector3 n = ab / len;
        Vector3 oc = o - cap.a;
        Vector3 dp = d - n * Vector3::dot(d, n);
        Vector3 op = oc - n * Vector3::dot(oc, n);
        float A = dp.sqrMagnitude(), B = 2 * Vector3::dot(dp, op), C = op.sqrMagnitude() - cap.radius * cap.radius;
        float disc = B * B - 4 * A * C;
        if (A > kEpsilon && disc >= 0) {
            float tc = (-B - std::sqrt(disc)) / (2 * A);
            float y = Vector3::dot(oc + d * tc, n);
            if (tc >= 0 && y >= 0 && y <= len && tc < best) {
                best = tc;
                normal = (o + d * tc - (cap.a + n * y)).normalized();
            }
        }
    }
    if (!std::isfinite(best) || !(best <= maxDistance)) return false;
    hit.point = o + d * best;
    hit.normal = normal;
    hit.distance = best;
    return true;
}

bool live(const Ref<Collider>& c) { return c.get() && isRegistered(c.get()); }

Bounds boundsOfBox(const Collider::Box& box) {
    Vector3 ext;
    for (int i = 0; i < 3; ++i) {
        float h = component(box.half, i);
        ext += Vector3{std::fabs(box.axis[i].x), std::fabs(box.axis[i].y), std::fabs(box.axis[i].z)} * h;
    }
    return {box.center, ext};
}

// Two shapes in the world, each an oriented box or a segment with a radius.
bool shapesOverlap(bool aIsBox, const Collider::Box& aBox, const Collider::Capsule& a, bool bIsBox,
                   const Collider::Box& bBox, const Collider::Capsule& b) {
    if (aIsBox && bIsBox) return boxesOverlap(aBox, bBox);
    if (aIsBox || bIsBox) {
        const Collider::Box& box = aIsBox ? aBox : bBox;
        const Collider::Capsule& c = aIsBox ? b : a;
        return segmentBoxDistance(c.a, c.b, box) <= c.radius + 1e-5f;
    }
    float r = a.radius + b.radius + 1e-5f;
    return segmentSegmentSqr(a.a, a.b, b.a, b.b) <= r * r;
}

}  // namespace

// ---- Bounds ----

bool Bounds::contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

// ---- Collider ----

void Collider::onEnable() { Physics::registerCollider(this); }

void Collider::onDisable() { Physics::unregisterCollider(this); }

Rigidbody* Collider::attachedRigidbody() const {
    // Kept until an object or component is added, removed, moved, switched or destroyed.
    if (bodyVersion_ != SceneVersion::structure) {
        body_ = getComponentInParent<Rigidbody>();
        bodyVersion_ = SceneVersion::structure;
    }
    return body_;
}

bool Collider::overlaps(const Collider& other) const {
    const bool box = isBox(), otherBox = other.isBox();
    return shapesOverlap(box, box ? worldBox() : Box{}, box ? Capsule{} : worldCapsule(), otherBox,
                         otherBox ? other.worldBox() : Box{}, otherBox ? Capsule{} : other.worldCapsule());
}

const Collider::WorldShape& Collider::worldShape() const {
    bool fresh = shape_.valid && shape_.structure == SceneVersion::structure;
    for (const GameObject* o = &gameObject(); fresh && o; o = o->parent())
        fresh = o->transform().changedAt() <= shape_.moves;
    if (!fresh) {
        shape_.isBox = isBox();
        if (shape_.isBox) {
            shape_.box = worldBox();
            shape_.bounds = boundsOfBox(shape_.box);
        } else {
            shape_.capsule = worldCapsule();
            shape_.bounds = boundsOfCapsule(shape_.capsule);
        }
        shape_.structure = SceneVersion::structure;
        shape_.moves = SceneVersion::moves;
        shape_.valid = true;
    }
    return shape_;
}

// The components of its object that listen for its callbacks, and those of its
// rigid body's object when that is another object.
struct Collider::Listeners {
    struct Target {
        Ref<Component> component;
        CollisionListener* listener;
    };
    std::vector<Target> own, body;
};

const std::shared_ptr<const Collider::Listeners>& Collider::listeners() const {
    if (!listeners_ || listenersVersion_ != SceneVersion::structure) {
        auto fresh = std::make_shared<Listeners>();
        auto collect = [](GameObject& object, std::vector<Listeners::Target>& out) {
            for (Component* c : object.components())
                if (auto* listener = dynamic_cast<CollisionListener*>(c)) out.push_back({Ref<Component>(c), listener});
        };
        collect(gameObject(), fresh->own);
        if (Rigidbody* body = attachedRigidbody(); body && &body->gameObject() != &gameObject())
            collect(body->gameObject(), fresh->body);
        listeners_ = std::move(fresh);
        listenersVersion_ = SceneVersion::structure;
    }
    return listeners_;
}

// ---- BoxCollider ----

void BoxCollider::setSize(Vector3 s) {
    size_ = absScale(s);
    shapeChanged();
}

Collider::Box BoxCollider::worldBox() const {
    const Transform& t = transform();
    Quaternion q = t.rotation();
    Box box;
    box.center = t.transformPoint(center());
    for (int i = 0; i < 3; ++i) box.axis[i] = q * unitAxis(i);
    box.half = Vector3::scale(size_ * 0.5f, absScale(t.lossyScale()));
    return box;
}

Bounds BoxCollider::bounds() const { return boundsOfBox(worldBox()); }

Vector3 BoxCollider::closestPoint(Vector3 point) const { return closestOnBox(worldBox(), point); }

bool BoxCollider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    Box box = worldBox();
    Vector3 rel = ray.origin - box.center;
    float tMin = -std::numeric_limits<float>::infinity(), tMax = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        float o = Vector3::dot(rel, box.axis[i]);
        float d = Vector3::dot(ray.direction, box.axis[i]);
        float h = component(box.half, i);
        if (std::fabs(o) > h) inside = false;
        if (std::fabs(d) < kEpsilon) {
            if (std::fabs(o) > h) return false;
            continue;
        }
        float t1 = (-h - o) / d, t2 = (h - o) / d;
        float sign = -1;  // entering through the -h face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tMin) {
            tMin = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    if (inside || enterAxis < 0 || tMin < 0 || tMin > maxDistance) return false;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = tMin;
    hit.point = ray.getPoint(tMin);
    hit.normal = box.axis[enterAxis] * enterSign;
    return true;
}

// ---- SphereCollider ----

Collider::Capsule SphereCollider::worldCapsule() const {
    const Transform& t = transform();
    Vector3 s = absScale(t.lossyScale());
    Vector3 c = t.transformPoint(center());
    return {c, c, radius_ * std::max({s.x, s.y, s.z})};
}

Bounds SphereCollider::bounds() const { return boundsOfCapsule(worldCapsule()); }

Vector3 SphereCollider::closestPoint(Vector3 point) const { return closestOnCapsule(worldCapsule(), point); }

bool SphereCollider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    Capsule c = worldCapsule();
    if ((ray.origin - c.a).magnitude() <= c.radius || c.radius <= 0) return false;
    float t = 0;
    if (!raySphere(ray.origin, ray.direction, c.a, c.radius, t) || t > maxDistance) return false;
    hit.collider = const_cast<SphereCollider*>(this);
    hit.distance = t;
    hit.point = ray.getPoint(t);
    hit.normal = (hit.point - c.a).normalized();
    return true;
}

// ---- CapsuleCollider ----

Collider::Capsule CapsuleCollider::worldCapsule() const {
    const Transform& t = transform();
    Vector3 s = absScale(t.lossyScale());
    float along = component(s, direction_);
    float across = std::max(component(s, (direction_ + 1) % 3), component(s, (direction_ + 2) % 3));
    float r = radius_ * across;
    float half = std::max(0.f, height_ * along * 0.5f - r);
    Vector3 c = t.transformPoint(center());
    Vector3 axis = t.rotation() * unitAxis(direction_);
    return {c - axis * half, c + axis * half, r};
}

Bounds CapsuleCollider::bounds() const { return boundsOfCapsule(worldCapsule()); }

Vector3 CapsuleCollider::closestPoint(Vector3 point) const { return closestOnCapsule(worldCapsule(), point); }

bool CapsuleCollider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    Capsule c = worldCapsule();
    if (c.radius <= 0 || !rayCapsule(ray, c, maxDistance, hit)) return false;
    hit.collider = const_cast<CapsuleCollider*>(this);
    return true;
}

// ---- Rigidbody ----

void Rigidbody::onEnable() { Physics::registerBody(this); }

void Rigidbody::onDisable() {
    Physics::unregisterBody(this);
    pendingAcceleration_ = Vector3::zero;
}

void Rigidbody::addForce(Vector3 force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: pendingAcceleration_ += force / mass_; break;
        case ForceMode::Acceleration: pendingAcceleration_ += force; break;
        case ForceMode::Impulse: velocity_ += force / mass_; break;
        case ForceMode::VelocityChange: velocity_ += force; break;
    }
}

Vector3 Rigidbody::frozen(Vector3 v) const {
    if (hasConstraint(constraints_, RigidbodyConstraints::FreezePositionX)) v.x = 0;
    if (hasConstraint(constraints_, RigidbodyConstraints::FreezePositionY)) v.y = 0;
    if (hasConstraint(constraints_, RigidbodyConstraints::FreezePositionZ)) v.z = 0;
    return v;
}

void Rigidbody::integrate(float dt) {
    Vector3 accel = pendingAcceleration_;
    pendingAcceleration_ = Vector3::zero;
    if (isKinematic_ || dt <= 0) return;
    if (useGravity_) accel += Physics::gravity();
    Vector3 v0 = frozen(velocity_);
    Vector3 v1 = frozen(v0 + accel * dt);
    if (drag_ > 0) v1 *= std::max(0.f, 1.f - drag_ * dt);
    // Trapezoid rule: exact for a constant acceleration.
    Transform& t = transform();
    t.setPosition(t.position() + (v0 + v1) * (0.5f * dt));
    velocity_ = v1;

    if (!Physics::groundPlane()) return;
    float lowest = std::numeric_limits<float>::infinity();
    for (Collider* c : gameObject().getComponentsInChildren<Collider>())
        if (c->isActiveAndEnabled() && !c->isTrigger() && c->attachedRigidbody() == this)
            lowest = std::min(lowest, c->bounds().min().y);
    if (lowest == std::numeric_limits<float>::infinity()) lowest = t.position().y;
    if (lowest < 0) {
        t.setPosition(t.position() + Vector3{0, -lowest, 0});
        if (velocity_.y < 0) velocity_.y = 0;
    }
}

// ---- Physics ----

namespace {
// The runtime's reset empties the physics world too.
[[maybe_unused]] const bool clearedOnReset = (Runtime::addResetListener(&Physics::clear), true);
}  // namespace

void Physics::ensureHooked() {
    auto& r = registry();
    if (r.hooked) return;
    r.hooked = true;
    Runtime::instance().addHook(FramePhase::FixedStep, [] { Physics::simulate(Time::fixedDeltaTime()); });
}

void Physics::registerCollider(Collider* c) {
    ensureHooked();
    if (isRegistered(c)) return;
    c->registeredIn_ = registry().generation;
    registry().colliders.push_back(c);
    ++registry().listChanges;
}

bool Physics::isRegistered(const Collider* c) { return c->registeredIn_ == registry().generation; }

void Physics::unregisterCollider(Collider* c) {
    auto& r = registry();
    if (!isRegistered(c)) return;
    c->registeredIn_ = 0;
    std::erase(r.colliders, c);
    ++r.listChanges;
    std::erase_if(r.pairs, [c](const Registry::Pair& p) { return p.a == c || p.b == c; });
}

void Physics::registerBody(Rigidbody* b) {
    ensureHooked();
    auto& list = registry().bodies;
    if (std::find(list.begin(), list.end(), b) == list.end()) list.push_back(b);
}

void Physics::unregisterBody(Rigidbody* b) { std::erase(registry().bodies, b); }

const std::vector<Collider*>& Physics::colliders() { return registry().colliders; }

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
    auto all = raycastAll(ray, maxDistance, layerMask, hitTriggers);
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

bool Physics::raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      bool hitTriggers) {
    return raycast(Ray{origin, direction}, hit, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    Ray unit{ray.origin, ray.direction.normalized()};
    if (unit.direction == Vector3::zero || !(maxDistance >= 0)) return hits;
    for (Collider* c : registry().colliders) {
        if (!inMask(c->gameObject().layer(), layerMask) || (c->isTrigger() && !hitTriggers)) continue;
        RaycastHit h;
        if (c->raycast(unit, h, maxDistance)) hits.push_back(h);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> Physics::overlapSphere(Vector3 center, float radius, int layerMask, bool hitTriggers) {
    std::vector<Collider*> out;
    for (Collider* c : registry().colliders) {
        if (!inMask(c->gameObject().layer(), layerMask) || (c->isTrigger() && !hitTriggers)) continue;
        if ((c->closestPoint(center) - center).magnitude() <= radius + 1e-5f) out.push_back(c);
    }
    return out;
}

void Physics::simulate(float dt) {
    auto& r = registry();
    // Held by references, as a body's move may destroy another; the list keeps its memory between steps.
    static std::vector<Ref<Rigidbody>> bodies;
    bodies.assign(r.bodies.begin(), r.bodies.end());
    for (auto& ref : bodies)
        if (Rigidbody* b = ref.get(); b && b->isActiveAndEnabled()) b->integrate(dt);
    bodies.clear();
    dispatchContacts();
}

void Physics::dispatchContacts() {
    auto& r = registry();
    // The last step's pairs and this one's; both lists keep their memory between steps.
    static std::vector<Registry::Pair> previous;
    previous.swap(r.pairs);
    r.pairs.clear();
    const std::vector<Registry::Pair>& current = r.pairs;
    const auto& list = r.colliders;

    // What each collider brings to its pairs, read once per step: its body, its
    // shape in the world and the box around it.
    struct Entry {
        Collider* collider;
        Rigidbody* body;
        bool simulated;  // a body the step moves
        bool trigger;
        const Collider::WorldShape* shape;
        float minX, maxX;
    };
    // The broad phase's lists are kept between steps, so that a step takes no memory for them
    // (the callbacks come after the last use of them).
    static std::vector<Entry> entries;
    entries.clear();
    entries.reserve(list.size());
    for (Collider* c : list) {
        Rigidbody* body = c->attachedRigidbody();
        const Collider::WorldShape& shape = c->worldShape();
        entries.push_back({c, body, body && !body->isKinematic(), c->isTrigger(), &shape, shape.bounds.min().x,
                           shape.bounds.max().x});
    }

    // Broad phase: sweep along x; only boxes that overlap on x meet the other tests.
    // The last step's order is nearly right (few colliders move), so an insertion sort mends it.
    std::vector<std::uint32_t>& order = r.order;
    if (r.orderFor != r.listChanges || order.size() != entries.size()) {
        order.resize(entries.size());
        for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
        r.orderFor = r.listChanges;
    }
    auto leftOf = [&](std::uint32_t a, std::uint32_t b) {
        return entries[a].minX != entries[b].minX ? entries[a].minX < entries[b].minX : a < b;
    };
    for (std::size_t i = 1; i < order.size(); ++i)
        for (std::size_t j = i; j > 0 && leftOf(order[j], order[j - 1]); --j) std::swap(order[j], order[j - 1]);
    struct Found {
        std::uint32_t i, j;  // registration order, i < j
        bool trigger;
    };
    static std::vector<Found> found;
    found.clear();
    // A pair needs a rigid body (two static colliders never meet), and a trigger or a
    // simulated body (two solids without one never meet). The open boxes are kept in
    // four groups by those two marks, and each group meets only the groups it can pair with.
    enum Group : unsigned { StaticSolid, StaticTrigger, BodySolid, BodyActive };
    auto groupOf = [](const Entry& e) {
        if (!e.body) return e.trigger ? StaticTrigger : StaticSolid;
        return e.trigger || e.simulated ? BodyActive : BodySolid;
    };
    // Bit g of meets[h]: group h pairs with group g.
    constexpr unsigned meets[4] = {1u << BodyActive, 1u << BodySolid | 1u << BodyActive,
                                   1u << StaticTrigger | 1u << BodyActive, 0xfu};
    static std::vector<std::uint32_t> open[4];
    for (auto& group : open) group.clear();
    auto meet = [&](std::uint32_t o, std::uint32_t k) {
        const std::uint32_t i = std::min(o, k), j = std::max(o, k);
        const Entry& a = entries[i];
        const Entry& b = entries[j];
        // The colliders of one body never meet each other.
        if (a.body == b.body) return;
        const Collider::WorldShape& x = *a.shape;
        const Collider::WorldShape& y = *b.shape;
        if (!x.bounds.intersects(y.bounds) ||
            !shapesOverlap(x.isBox, x.box, x.capsule, y.isBox, y.box, y.capsule))
            return;
        found.push_back({i, j, a.trigger || b.trigger});
    };
    for (std::uint32_t k : order) {
        const Entry& e = entries[k];
        const unsigned group = groupOf(e);
        auto ended = [&](std::uint32_t o) { return entries[o].maxX < e.minX; };
        // A group's ended boxes are dropped only when a box that could meet them comes.
        for (unsigned g = 0; g < 4; ++g) {
            if (!(meets[group] >> g & 1u)) continue;
            std::erase_if(open[g], ended);
            for (std::uint32_t o : open[g]) meet(o, k);
        }
        // A box with no extent on x (or a broken one) still meets the boxes that start at its place.
        if (!(e.maxX < e.minX)) open[group].push_back(k);
    }
    // Registration order, as the callbacks have always come.
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.i != y.i ? x.i < y.i : x.j < y.j; });
    for (const Found& f : found) r.pairs.push_back({entries[f.i].collider, entries[f.j].collider, f.trigger});

    // Most steps find the pairs of the last one, in the same order: each goes on, none ends.
    const bool unchanged = std::equal(current.begin(), current.end(), previous.begin(), previous.end(),
                                      [](const Registry::Pair& x, const Registry::Pair& y) {
                                          return x.a == y.a && x.b == y.b && x.trigger == y.trigger;
                                      });

    // The pairs of the last step and of this one, keyed by their two colliders in
    // either order and whether they are a trigger overlap, sorted for lookups.
    using Key = std::tuple<const Collider*, const Collider*, bool>;
    auto key = [](const Registry::Pair& p) {
        return Key{std::min(p.a, p.b, std::less<>()), std::max(p.a, p.b, std::less<>()), p.trigger};
    };
    auto sortedKeys = [&](const std::vector<Registry::Pair>& pairs) {
        std::vector<Key> keys;
        keys.reserve(pairs.size());
        for (const auto& p : pairs) keys.push_back(key(p));
        std::sort(keys.begin(), keys.end(), std::less<>());
        return keys;
    };
    const std::vector<Key> before = unchanged ? std::vector<Key>{} : sortedKeys(previous),
                           now = unchanged ? std::vector<Key>{} : sortedKeys(current);
    auto in = [](const std::vector<Key>& keys, const Key& k) {
        return std::binary_search(keys.begin(), keys.end(), k, std::less<>());
    };

    using Kind = Registry::Kind;
    using Event = Registry::Event;
    // The last step's events lead with its pairs, so a step that found the same pairs
    // keeps their references (taking a reference costs two atomic counts) and reads
    // each as going on; the last step's exits are dropped.
    std::vector<Event>& events = r.events;
    const auto sameEvent = [](const Event& e, const Registry::Pair& p) {
        return e.a.get() == p.a && e.b.get() == p.b && e.trigger == p.trigger;
    };
    if (unchanged && events.size() >= current.size() &&
        std::equal(current.begin(), current.end(), events.begin(),
                   [&](const Registry::Pair& p, const Event& e) { return sameEvent(e, p); })) {
        events.resize(current.size());
        for (Event& e : events) e.kind = Kind::Stay;
    } else {
        events.clear();
        for (const auto& p : current)
            events.push_back({Ref<Collider>(p.a), Ref<Collider>(p.b), p.trigger,
                              unchanged || in(before, key(p)) ? Kind::Stay : Kind::Enter});
        if (!unchanged)
            for (const auto& q : previous)
                if (!in(now, key(q))) events.push_back({Ref<Collider>(q.a), Ref<Collider>(q.b), q.trigger, Kind::Exit});
    }

    using Fn = void (CollisionListener::*)(Collider&);
    // The listeners of `self`: on its own object, then, while it is still there, on its body's object.
    auto notify = [](const Ref<Collider>& self, const Ref<Collider>& other, Fn fn) {
        if (!live(self) || !live(other)) return;
        // Most colliders have no listener: their side of a contact costs no more than this look.
        const std::shared_ptr<const Collider::Listeners>& kept = self.get()->listeners();
        if (kept->own.empty() && kept->body.empty()) return;
        const std::shared_ptr<const Collider::Listeners> listeners = kept;
        auto call = [&](const std::vector<Collider::Listeners::Target>& targets) {
            for (const auto& target : targets) {
                if (!live(other)) return false;
                Component* c = target.component.get();
                if (c && c->isActiveAndEnabled()) (target.listener->*fn)(*other.get());
            }
            return true;
        };
        if (call(listeners->own) && !listeners->body.empty() && live(self)) call(listeners->body);
    };
    // Walked by index: the list stays as it is until the next step.
    for (std::size_t i = 0, count = events.size(); i < count; ++i) {
        const Event& e = events[i];
        Fn fn = nullptr;
        switch (e.kind) {
            case Kind::Enter: fn = e.trigger ? &CollisionListener::onTriggerEnter : &CollisionListener::onCollisionEnter; break;
            case Kind::Stay: fn = e.trigger ? &CollisionListener::onTriggerStay : &CollisionListener::onCollisionStay; break;
            case Kind::Exit: fn = e.trigger ? &CollisionListener::onTriggerExit : &CollisionListener::onCollisionExit; break;
        }
        notify(e.a, e.b, fn);
        notify(e.b, e.a, fn);
    }
}

void Physics::clear() {
    auto& r = registry();
    ++r.generation;  // every collider counts as unregistered now
    r.colliders.clear();
    ++r.listChanges;
    r.bodies.clear();
    r.pairs.clear();
    r.events.clear();
    gravity_ = {0.f, -9.81f, 0.f};
    groundPlane_ = false;
}

}  // namespace engine
