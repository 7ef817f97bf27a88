/*
 * Checks ray and overlap queries, rigid body motion and contact callbacks against results worked
 * out by hand, and at the end against a simple pair-by-pair reference. The fixture's helpers build
 * named objects with a collider, and many tests run them through a table of cases. Recorder
 * components append a line of text per callback to one list in the fixture, so a test can compare
 * both the content and the order of events. Time moves either through the driver, which also runs
 * the components' fixed updates, or by a direct call to Physics::simulate, which leaves the fixed
 * step counter where it was.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

// Compares each component with its own non-fatal check, so one failure still reports the other
// two. The tolerance applies per component, not to the length of the difference.
void expectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Writes "<kind> <other object's name> @<fixed step>" for every callback.
class Recorder : public Component, public CollisionListener {
public:
    // Has to be set before the first callback arrives, since put() uses it unchecked. The
    // fixture's record() does this.
    std::vector<std::string>* sink = nullptr;
    void onTriggerEnter(Collider& o) override { put("triggerEnter", o); }
    void onTriggerStay(Collider& o) override { put("triggerStay", o); }
    void onTriggerExit(Collider& o) override { put("triggerExit", o); }
    void onCollisionEnter(Collider& o) override { put("collisionEnter", o); }
    void onCollisionStay(Collider& o) override { put("collisionStay", o); }
    void onCollisionExit(Collider& o) override { put("collisionExit", o); }

private:
    void put(const char* kind, Collider& o) {
        // The listener's own name comes first, so entries from several recorders can share one
        // list: "Zone triggerEnter Mover @2" was heard by Zone in fixed step 2. Tests that don't
        // care about the step cut the text at " @".
        sink->push_back(gameObject().name() + " " + kind + " " + o.gameObject().name() + " @" +
                        std::to_string(Time::fixedStepCount()));
    }
};

// Moves its object one unit along x in every fixed step.
class FixedMover : public Component {
protected:
    // Sets the world position directly and ignores the step's length, so the position after n
    // steps is the start plus n, whatever the time step is.
    void fixedUpdate() override { transform().setPosition(transform().position() + Vector3{1, 0, 0}); }
};

// The helpers are public because the case tables hold lambdas that call them through a PhysicsTest
// reference. Protected members could not be reached that way from the class TEST_F derives.
class PhysicsTest : public enginetest::EngineTest {
public:
    GameObject* object(const std::string& name, Vector3 position, int layer = 0) {
        GameObject* o = GameObject::create(name);
        o->transform().setPosition(position);
        o->setLayer(layer);
        return o;
    }
    // The size is the full edge length, not the half extent: size 2 at z = 5 has its near face at
    // z = 4.
    BoxCollider* box(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}, int layer = 0) {
        auto* c = object(name, position, layer)->addComponent<BoxCollider>();
        c->setSize(size);
        return c;
    }
    SphereCollider* sphere(const std::string& name, Vector3 position, float radius = 0.5f, int layer = 0) {
        auto* c = object(name, position, layer)->addComponent<SphereCollider>();
        c->setRadius(radius);
        return c;
    }
    Recorder* record(GameObject* o) {
        auto* r = o->addComponent<Recorder>();
        // Every recorder of a test writes to the same list, so the order of its entries is the
        // order in which the callbacks ran across all objects.
        r->sink = &events;
        return r;
    }
    std::vector<std::string> events;
};

// ---- Rays ----

TEST_F(PhysicsTest, RayMeetsEachShapeAtItsWorldSurface) {
    // Half the square root of 2: the x and z parts of a unit normal that is turned 45 degrees
    // about y.
    const float r2 = 0.70710678f;
    struct Case {
        const char* what;
        // Builds the shape after the world has been reset and returns the collider that the ray is
        // expected to hit.
        std::function<Collider*(PhysicsTest&)> make;
        Ray ray;
        Vector3 point;
        Vector3 normal;
        // Measured in world units, even if the ray's direction is not of unit length. The
        // direction {3, 4, 0} has length 5; the sphere's centre is 5 away and its radius is 1, so
        // 4 is expected, not 4 / 5.
        float distance;
    } cases[] = {
        {"box face", [](PhysicsTest& t) { return t.box("B", {0, 0, 5}, {2, 2, 2}); },
         {{0, 0, 0}, {0, 0, 1}}, {0, 0, 4}, {0, 0, -1}, 4},
        {"box with offset centre, from below", [](PhysicsTest& t) {
             auto* b = t.box("B", {0, 0, 0}, {1, 1, 1});
             // Moves the box within its object: the bottom face lies at 3 - 0.5 = 2.5, which is
             // 12.5 above the ray's start at -10.
             b->setCenter({0, 3, 0});
             return b;
         }, {{0, -10, 0}, {0, 1, 0}}, {0, 2.5f, 0}, {0, -1, 0}, 12.5f},
        {"box turned 45 degrees", [](PhysicsTest& t) {
             // Once turned, the box points an edge at the ray's side, at z = 5 - 1.414 for x = 0.
             // The face recedes one unit in z per unit in x, so at x = 0.5 it is met 0.5 later, at
             // about 4.086.
             auto* b = t.box("B", {0, 0, 5}, {2, 2, 2});
             b->transform().setEulerAngles({0, 45, 0});
             return b;
         }, {{0.5f, 0, 0}, {0, 0, 1}}, {0.5f, 0, 5 - 1.41421356f + 0.5f}, {r2, 0, -r2}, 5 - 1.41421356f + 0.5f},
        {"box scaled by its object", [](PhysicsTest& t) {
             auto* b = t.box("B", {0, 0, 0});
             // The default box has an edge of 1. Doubled along x it reaches from -1 to 1, so a ray
             // from -5 travels 4.
             b->transform().setLocalScale({2, 1, 1});
             return b;
         }, {{-5, 0, 0}, {1, 0, 0}}, {-1, 0, 0}, {-1, 0, 0}, 4},
        {"sphere scaled, with centre", [](PhysicsTest& t) {
             auto* s = t.sphere("S", {0, 0, 10}, 1);
             // The centre is scaled along with the radius: the offset of 1 becomes 2 in the world,
             // which is why the ray runs at y = 2, and the radius of 2 puts the hit at z = 10 - 2
             // = 8.
             s->setCenter({0, 1, 0});
             s->transform().setLocalScale({2, 2, 2});
             return s;
         }, {{0, 2, 0}, {0, 0, 1}}, {0, 2, 8}, {0, 0, -1}, 8},
        {"sphere, unnormalised direction", [](PhysicsTest& t) { return t.sphere("S", {3, 4, 0}, 1); },
         {{0, 0, 0}, {3, 4, 0}}, {2.4f, 3.2f, 0}, {-0.6f, -0.8f, 0}, 4},
        {"capsule side", [](PhysicsTest& t) {
             auto* c = t.object("C", {3, 0, 0})->addComponent<CapsuleCollider>();
             // The height includes both caps. With the default radius of 0.5 the straight part
             // covers y from -1 to 1, so the ray at y = 0.5 meets the side and gets a level
             // normal.
             c->setHeight(3);
             return c;
         }, {{0, 0.5f, 0}, {1, 0, 0}}, {2.5f, 0.5f, 0}, {-1, 0, 0}, 2.5f},
        {"capsule top cap", [](PhysicsTest& t) {
             auto* c = t.object("C", {3, 0, 0})->addComponent<CapsuleCollider>();
             // Half the height is 1.5, caps included, so the ray from y = 10 travels 8.5 to the
             // top.
             c->setHeight(3);
             return c;
         }, {{3, 10, 0}, {0, -1, 0}}, {3, 1.5f, 0}, {0, 1, 0}, 8.5f},
        {"capsule along z", [](PhysicsTest& t) {
             auto* c = t.object("C", {0, 0, 0})->addComponent<CapsuleCollider>();
             c->setDirection(2);
             c->setHeight(4);
             return c;
         }, {{0, 0, -10}, {0, 0, 1}}, {0, 0, -2}, {0, 0, -1}, 8},
        {"capsule along x, turned onto z", [](PhysicsTest& t) {
             auto* c = t.object("C", {0, 0, 0})->addComponent<CapsuleCollider>();
             // Direction 0 is the capsule's own x axis. The turn of 90 degrees about y lays it
             // along the world's z, where half the height of 4 puts the end at z = 2.
             c->setDirection(0);
             c->setHeight(4);
             c->transform().setEulerAngles({0, 90, 0});
             return c;
         }, {{0, 0, 10}, {0, 0, -1}}, {0, 0, 2}, {0, 0, 1}, 8},
        {"capsule scaled: height by its axis, radius by the others", [](PhysicsTest& t) {
             auto* c = t.object("C", {0, 0, 0})->addComponent<CapsuleCollider>();
             // The axis is y, so the default height of 2 doubles to 4. For the radius the x scale
             // of 3 wins over the z scale of 1: 0.5 * 3 = 1.5.
             c->transform().setLocalScale({3, 2, 1});  // radius 1.5, height 4
             return c;
         }, {{-10, 0, 0}, {1, 0, 0}}, {-1.5f, 0, 0}, {-1, 0, 0}, 8.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's shape, which could otherwise lie in the way of this ray.
        // Pointers from earlier cases must not be used after this.
        Runtime::instance().reset();
        Collider* made = c.make(*this);
        RaycastHit hit;
        // Fatal on a miss, because the checks below read fields that only a hit fills in.
        ASSERT_TRUE(Physics::raycast(c.ray, hit));
        EXPECT_EQ(hit.collider, made);
        expectNear(hit.point, c.point, 1e-4f, "point");
        expectNear(hit.normal, c.normal, 1e-4f, "normal");
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
}

// All three shapes stay in place for every case, so each ray must miss the other two as well. A
// ray that starts inside a shape does not report the far wall on its way out.
TEST_F(PhysicsTest, RaysThatMissOrStartInsideFindNothing) {
    box("B", {0, 0, 5}, {2, 2, 2});
    sphere("S", {10, 0, 0}, 1);
    // Default capsule: height 2 and radius 0.5, so its top is at y = 1. A ray at 1.01 just clears
    // the cap, and a start at 0.9 is still inside.
    auto* cap = object("C", {-10, 0, 0})->addComponent<CapsuleCollider>();
    (void)cap;
    struct Case {
        const char* what;
        Ray ray;
        float maxDistance;
    } cases[] = {
        {"pointing away from the box", {{0, 0, 0}, {0, 0, -1}}, Physics::Infinity},
        {"passing beside the box", {{1.01f, 0, 0}, {0, 0, 1}}, Physics::Infinity},
        {"box beyond max distance", {{0, 0, 0}, {0, 0, 1}}, 3.99f},
        {"from inside the box", {{0, 0, 5}, {0, 0, 1}}, Physics::Infinity},
        {"from inside the sphere", {{10, 0.5f, 0}, {1, 0, 0}}, Physics::Infinity},
        {"past the capsule's cap", {{-10, 1.01f, -5}, {0, 0, 1}}, Physics::Infinity},
        {"from inside the capsule", {{-10, 0.9f, 0}, {0, 1, 0}}, Physics::Infinity},
        {"zero direction", {{0, 0, 0}, {0, 0, 0}}, Physics::Infinity},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        EXPECT_FALSE(Physics::raycast(c.ray, hit, c.maxDistance)) << c.what;
        EXPECT_TRUE(Physics::raycastAll(c.ray, c.maxDistance).empty()) << c.what;
    }
    // The counterpart of the case with 3.99: the near face is at z = 4, so a limit of 4.01 reaches
    // it. This shows that the limit, not the ray, caused the miss above.
    RaycastHit hit;
    EXPECT_TRUE(Physics::raycast({{0, 0, 0}, {0, 0, 1}}, hit, 4.01f)) << "just within max distance";
}

// The near faces are at 2.5, 5.5 and 8.5. A limit of 6 therefore keeps Near and Mid, and a limit
// of 2 keeps none. A mask has one bit per layer: 0x2000 is bit 13, the layer of Mid, and 0x20000
// is bit 17, the layer of Far.
TEST_F(PhysicsTest, MasksTriggersAndDistanceChooseWhichCollidersCount) {
    // Registered far to near, so the sorting is visible; the middle one is a trigger.
    box("Far", {0, 0, 9}, {1, 1, 1}, 17);
    box("Mid", {0, 0, 6}, {1, 1, 1}, 13)->setIsTrigger(true);
    box("Near", {0, 0, 3}, {1, 1, 1}, 0);
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    struct Case {
        int mask;
        bool triggers;
        float maxDistance;
        std::vector<std::string> expected;
    } cases[] = {
        {Physics::AllLayers, true, Physics::Infinity, {"Near", "Mid", "Far"}},
        {Physics::AllLayers, false, Physics::Infinity, {"Near", "Far"}},
        {0x2000, true, Physics::Infinity, {"Mid"}},
        {0x2000, false, Physics::Infinity, {}},
        {0x20000, true, Physics::Infinity, {"Far"}},
        {0x2000 | 0x20000, true, Physics::Infinity, {"Mid", "Far"}},
        {0x2000 | 0x20000, false, Physics::Infinity, {"Far"}},
        {Physics::AllLayers, true, 6.f, {"Near", "Mid"}},
        {Physics::AllLayers, true, 2.f, {}},
        {0, true, Physics::Infinity, {}},
    };
    for (const auto& c : cases) {
        std::string label = "mask " + std::to_string(c.mask) + " triggers " + std::to_string(c.triggers) +
                            " max " + std::to_string(c.maxDistance);
        std::vector<std::string> names;
        // Below any real distance, so the first hit passes the strictly increasing check even if
        // it were at 0.
        float last = -1;
        for (const RaycastHit& h : Physics::raycastAll(ray, c.maxDistance, c.mask, c.triggers)) {
            names.push_back(h.collider->gameObject().name());
            EXPECT_GT(h.distance, last) << label;
            last = h.distance;
        }
        EXPECT_EQ(names, c.expected) << label;
        RaycastHit nearest;
        bool any = Physics::raycast(ray, nearest, c.maxDistance, c.mask, c.triggers);
        // Fatal on a mismatch: past this point a hit means that the expected list is not empty, so
        // front() is valid.
        ASSERT_EQ(any, !c.expected.empty()) << label;
        if (any) {
            EXPECT_EQ(nearest.collider->gameObject().name(), c.expected.front()) << label;
        }
    }
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOnActiveObjectsCount) {
    BoxCollider* b = box("B", {0, 0, 5});
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    RaycastHit hit;
    b->setEnabled(false);
    EXPECT_FALSE(Physics::raycast(ray, hit)) << "disabled collider";
    b->setEnabled(true);
    EXPECT_TRUE(Physics::raycast(ray, hit));

    GameObject* parent = GameObject::create("Parent");
    b->gameObject().setParent(parent);
    // Only the parent is switched off. The box leaves the collider list because an ancestor is
    // inactive, and it returns below without being touched itself.
    parent->setActive(false);
    EXPECT_FALSE(Physics::raycast(ray, hit)) << "inactive parent";
    EXPECT_TRUE(Physics::colliders().empty());
    parent->setActive(true);
    EXPECT_TRUE(Physics::raycast(ray, hit));

    // From here on b points to a destroyed component, so the remaining checks use only the ray and
    // the global collider list.
    GameObject::destroyImmediate(&b->gameObject());
    EXPECT_FALSE(Physics::raycast(ray, hit)) << "destroyed";
    EXPECT_TRUE(Physics::colliders().empty());
}

// Results come in the order the colliders were registered, not by distance: Capsule, the nearest
// at 0.5, is expected last. A shape that just touches the sphere counts as overlapping.
TEST_F(PhysicsTest, OverlapSphereFindsTouchingShapesOnMaskedLayers) {
    box("BoxIn", {1.4f, 0, 0}, {1, 1, 1});                // nearest face at 0.9
    box("BoxOut", {-1.6f, 0, 0}, {1, 1, 1});              // nearest face at 1.1
    sphere("SphereTouching", {0, 1.5f, 0}, 0.5f);         // touches at 1.0
    sphere("SphereOtherLayer", {0, -1.2f, 0}, 0.5f, 13);  // overlaps, layer 13
    auto* cap = object("Capsule", {0, 0, 3}, 17)->addComponent<CapsuleCollider>();
    cap->setDirection(2);
    cap->setHeight(5);  // reaches z = 0.5
    cap->setIsTrigger(true);

    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().name());
        return out;
    };
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 1)),
              (std::vector<std::string>{"BoxIn", "SphereTouching", "SphereOtherLayer", "Capsule"}));
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 1, 0x2000 | 0x20000)),
              (std::vector<std::string>{"SphereOtherLayer", "Capsule"}));
    // Layer 17 holds only the capsule, which is a trigger, so leaving triggers out empties the
    // result.
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 1, 0x20000, false)), std::vector<std::string>{});
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 0.2f)), std::vector<std::string>{});
}

TEST_F(PhysicsTest, OverlapTestsBetweenShapes) {
    struct Case {
        const char* what;
        std::function<std::pair<Collider*, Collider*>(PhysicsTest&)> make;
        bool overlap;
    } cases[] = {
        {"spheres touching", [](PhysicsTest& t) {
             // The centres are 2 apart and the radii add up to 2: exact contact counts as an
             // overlap.
             return std::pair<Collider*, Collider*>{t.sphere("A", {0, 0, 0}, 1), t.sphere("B", {2, 0, 0}, 1)};
         }, true},
        {"spheres apart", [](PhysicsTest& t) {
             return std::pair<Collider*, Collider*>{t.sphere("A", {0, 0, 0}, 1), t.sphere("B", {2.1f, 0, 0}, 1)};
         }, false},
        {"sphere near a box corner, inside its bounds only", [](PhysicsTest& t) {
             // The box's edge passes through (1, 1), which is 0.6 * 1.414 = 0.849 from the
             // sphere's centre, more than its radius of 0.8. The bounds do overlap, since 1.6 -
             // 0.8 is less than 1, so a test on bounds alone would give the wrong answer.
             return std::pair<Collider*, Collider*>{t.box("A", {0, 0, 0}, {2, 2, 2}),
                                                    t.sphere("B", {1.6f, 1.6f, 0}, 0.8f)};
         }, false},
        {"sphere on a box face", [](PhysicsTest& t) {
             return std::pair<Collider*, Collider*>{t.box("A", {0, 0, 0}, {2, 2, 2}), t.sphere("B", {0, 1.7f, 0}, 0.8f)};
         }, true},
        {"turned boxes whose bounds overlap but shapes do not", [](PhysicsTest& t) {
             auto* b = t.box("B", {2.2f, 0, 2.2f}, {2, 2, 2});
             b->transform().setEulerAngles({0, 45, 0});  // its face is 2.11 along the diagonal, A's corner 1.41
             return std::pair<Collider*, Collider*>{t.box("A", {0, 0, 0}, {2, 2, 2}), b};
         }, false},
        {"turned box corner into a box", [](PhysicsTest& t) {
             // Unturned, this box would start at x = 1.3 and miss the other, which ends at 1.
             // Turned, its edge reaches back to 2.3 - 1.414 = 0.886.
             auto* b = t.box("B", {2.3f, 0, 0}, {2, 2, 2});
             b->transform().setEulerAngles({0, 45, 0});
             return std::pair<Collider*, Collider*>{t.box("A", {0, 0, 0}, {2, 2, 2}), b};
         }, true},
        {"capsules crossing", [](PhysicsTest& t) {
             auto* a = t.object("A", {0, 0, 0})->addComponent<CapsuleCollider>();
             // The first axis is vertical and this one will lie along x, 0.9 apart at their
             // closest. The two default radii add up to 1, so the capsules intersect.
             auto* b = t.object("B", {0, 0, 0.9f})->addComponent<CapsuleCollider>();
             b->setDirection(0);
             b->setHeight(6);
             return std::pair<Collider*, Collider*>{a, b};
         }, true},
        {"capsule above a box", [](PhysicsTest& t) {
             // The capsule's lowest point is 1.6 - 1 = 0.6, just above the box's top at 0.5. The
             // next case lowers it by 0.2, to 0.4, and they overlap.
             auto* a = t.object("A", {0, 1.6f, 0})->addComponent<CapsuleCollider>();
             return std::pair<Collider*, Collider*>{a, t.box("B", {0, 0, 0}, {4, 1, 4})};
         }, false},
        {"capsule standing on a box", [](PhysicsTest& t) {
             auto* a = t.object("A", {0, 1.4f, 0})->addComponent<CapsuleCollider>();
             return std::pair<Collider*, Collider*>{a, t.box("B", {0, 0, 0}, {4, 1, 4})};
         }, true},
    };
    for (const auto& c : cases) {
        Runtime::instance().reset();
        auto [a, b] = c.make(*this);
        EXPECT_EQ(a->overlaps(*b), c.overlap) << c.what;
        // The answer must not depend on which shape asks, so each pair of shape kinds is tested
        // from both sides.
        EXPECT_EQ(b->overlaps(*a), c.overlap) << c.what << " (swapped)";
    }
}

TEST_F(PhysicsTest, BoundsFollowRotationAndScale) {
    BoxCollider* b = box("B", {1, 2, 3}, {2, 4, 6});
    b->transform().setEulerAngles({0, 90, 0});  // x and z swap
    // Extents are half sizes: {2, 4, 6} becomes {1, 2, 3}, and the quarter turn swaps x and z to
    // give {3, 2, 1}.
    Bounds bb = b->bounds();
    expectNear(bb.center, {1, 2, 3}, 1e-4f, "box centre");
    expectNear(bb.extents, {3, 2, 1}, 1e-4f, "box extents");

    auto* cap = object("C", {0, 0, 0})->addComponent<CapsuleCollider>();
    cap->setDirection(0);
    cap->transform().setLocalScale({2, 1, 1});  // height 4 along x, radius 0.5
    expectNear(cap->bounds().extents, {2, 0.5f, 0.5f}, 1e-4f, "capsule extents");
}

// ---- Rigid bodies ----

TEST_F(PhysicsTest, BodyFallsUnderGravityForOneSecond) {
    GameObject* o = object("Falling", {0, 10, 0});
    auto* body = o->addComponent<Rigidbody>();
    GameObject* held = object("Kinematic", {0, 10, 0});
    held->addComponent<Rigidbody>()->setIsKinematic(true);
    GameObject* floating = object("NoGravity", {0, 10, 0});
    floating->addComponent<Rigidbody>()->setUseGravity(false);

    // One second is 50 steps of 0.02 s.
    driver.runSeconds(1.0);
    ASSERT_EQ(Time::fixedStepCount(), 50);
    // The exact fall is 0.5 * 9.81 = 4.905. The tolerance is tight enough to pin the way a step
    // integrates: moving by the new speed alone would give about 5.003, and by the old speed alone
    // about 4.807.
    EXPECT_NEAR(o->transform().position().y, 10 - 4.905f, 1e-3f);
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f);
    EXPECT_EQ(held->transform().position(), (Vector3{0, 10, 0}));
    EXPECT_EQ(floating->transform().position(), (Vector3{0, 10, 0}));
}

// Force and Impulse are divided by the mass, Acceleration and VelocityChange are not. Force and
// Acceleration are also multiplied by the step: 10 / 2 * 0.02 = 0.1 and 10 * 0.02 = 0.2.
TEST_F(PhysicsTest, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float mass;
        Vector3 force;
        Vector3 velocityAfterOneStep;
    } cases[] = {
        {ForceMode::Force, 2, {10, 0, 0}, {0.1f, 0, 0}},  // a = 5, over 0.02 s
        {ForceMode::Acceleration, 2, {10, 0, 0}, {0.2f, 0, 0}},
        {ForceMode::Impulse, 2, {4, 0, 0}, {2, 0, 0}},
        {ForceMode::VelocityChange, 2, {4, 0, 0}, {4, 0, 0}},
    };
    for (const auto& c : cases) {
        Runtime::instance().reset();
        GameObject* o = object("Body", {0, 0, 0});
        auto* body = o->addComponent<Rigidbody>();
        body->setUseGravity(false);
        body->setMass(c.mass);
        body->addForce(c.force, c.mode);
        Physics::simulate(0.02f);
        expectNear(body->velocity(), c.velocityAfterOneStep, 1e-5f, "mode " + std::to_string(int(c.mode)));
        // No force is added before this second step, so an unchanged velocity shows that the first
        // step used the push up, in the instant modes as well.
        Physics::simulate(0.02f);
        expectNear(body->velocity(), c.velocityAfterOneStep, 1e-5f, "a force lasts one step only");
    }
}

TEST_F(PhysicsTest, FrozenAxesKeepTheirPlaceWhateverPushesThem) {
    GameObject* o = object("Runner", {1, 5, 2});
    auto* body = o->addComponent<Rigidbody>();
    // Set before the freeze, so that there is a speed of 4 along z for the constraint to remove.
    body->setVelocity({3, 0, 4});
    body->setConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(body->velocity().z, 0.f) << "freezing drops the speed along the axis at once";
    // Pushes along the frozen axis, once as an instant change and once as a force spread over a
    // step. Neither may show in the position, which is compared exactly below.
    body->addForce({0, 0, 7}, ForceMode::VelocityChange);
    body->addForce({0, 0, 50}, ForceMode::Force);
    driver.runSeconds(1.0);
    EXPECT_NEAR(o->transform().position().x, 4.f, 1e-3f);
    EXPECT_NEAR(o->transform().position().y, 5 - 4.905f, 1e-3f) << "gravity still pulls the free axis";
    EXPECT_EQ(o->transform().position().z, 2.f);
    EXPECT_TRUE(hasConstraint(body->constraints(), RigidbodyConstraints::FreezeRotationY));

    body->setConstraints(RigidbodyConstraints::None);
    // The body goes from z = 2 to 3 in one second only if the earlier pushes of 7 and 50 were
    // dropped while the axis was frozen, not saved up for its release.
    body->addForce({0, 0, 1}, ForceMode::VelocityChange);
    driver.runSeconds(1.0);
    EXPECT_NEAR(o->transform().position().z, 3.f, 1e-3f) << "unfrozen, it moves again";
}

TEST_F(PhysicsTest, ImpulseMovesTheBodyOverTime) {
    GameObject* o = object("Ball", {0, 0, 0});
    auto* body = o->addComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setMass(0.5f);
    body->addForce({1, 0, 2}, ForceMode::Impulse);
    // An impulse changes the velocity in the call itself, before any step runs: {1, 0, 2} / 0.5 =
    // {2, 0, 4}.
    expectNear(body->velocity(), {2, 0, 4}, 1e-5f, "velocity at once");
    driver.runSeconds(1.0);
    expectNear(o->transform().position(), {2, 0, 4}, 1e-3f, "after one second");

    // The speed is about 4.47 here. Exponential decay at rate 5 over 2 seconds leaves about 4.47 *
    // e^-10 = 0.0002, so the bound of 0.01 does not depend on the exact drag formula.
    body->setDrag(5);
    driver.runSeconds(2.0);
    EXPECT_LT(body->velocity().magnitude(), 0.01f) << "drag slows it down";
}

TEST_F(PhysicsTest, GroundPlaneStopsTheCollidersAtZero) {
    // A global setting of the physics, not of an object. The end of the test checks that a reset
    // clears it, so that it cannot carry over into other tests.
    Physics::setGroundPlane(true);
    GameObject* o = object("Ball", {0, 3, 0});
    o->addComponent<SphereCollider>()->setRadius(0.5f);
    auto* body = o->addComponent<Rigidbody>();
    GameObject* bare = object("Bare", {2, 1, 0});
    bare->addComponent<Rigidbody>();

    // The ball falls 2.5 units until its underside meets the plane, which takes about 0.7 s. The
    // rest of the time checks that it stays at its radius, 0.5, with no speed left.
    driver.runSeconds(2.0);
    EXPECT_NEAR(o->transform().position().y, 0.5f, 1e-5f);
    EXPECT_EQ(body->velocity().y, 0.f);
    EXPECT_NEAR(bare->transform().position().y, 0.f, 1e-5f) << "without a collider the position rests on 0";

    Runtime::instance().reset();
    EXPECT_FALSE(Physics::groundPlane()) << "reset restores the setting";
}

// ---- Callbacks ----

TEST_F(PhysicsTest, TriggerEnterStayExitAcrossFixedSteps) {
    BoxCollider* zoneCollider = box("Zone", {0, 0, 0}, {2, 2, 2});
    zoneCollider->setIsTrigger(true);
    record(&zoneCollider->gameObject());
    GameObject* mover = object("Mover", {-3, 0, 0});
    mover->addComponent<SphereCollider>();
    // A pair is only looked at if one side has a body. Being kinematic, this one is moved by
    // FixedMover alone, and that is enough for trigger events.
    mover->addComponent<Rigidbody>()->setIsKinematic(true);
    mover->addComponent<FixedMover>();
    record(mover);

    // Fixed step n moves the mover to x = n - 3 before the overlaps are compared:
    // inside (|x| <= 1.5) for steps 2 to 4.
    driver.runUntil([] { return Time::fixedStepCount() >= 6; }, 100);
    // Zone was registered first and so hears each event first. Steps 1 and 6, at x = -2 and x = 3,
    // lie outside and add nothing.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "Zone triggerEnter Mover @2", "Mover triggerEnter Zone @2",
                          "Zone triggerStay Mover @3", "Mover triggerStay Zone @3",
                          "Zone triggerStay Mover @4", "Mover triggerStay Zone @4",
                          "Zone triggerExit Mover @5", "Mover triggerExit Zone @5",
                      }));
}

TEST_F(PhysicsTest, ContactCallbacksReachBothObjectsAndTheBodyOwner) {
    BoxCollider* floor = box("Floor", {0, 0, 0}, {4, 0.2f, 4});
    record(&floor->gameObject());
    GameObject* animal = object("Animal", {0, 1, 0});
    // The body sits on the parent, which has no collider of its own. It hears the contacts of the
    // paw's collider because that collider belongs to its body.
    animal->addComponent<Rigidbody>();
    record(animal);
    GameObject* paw = GameObject::create("Paw", animal);
    paw->addComponent<SphereCollider>()->setRadius(0.2f);
    record(paw);

    // The paw leaves the floor at about y = -0.3, the floor's half height of 0.1 plus the radius
    // of 0.2. Stopping at -1 makes sure the exit has been recorded.
    driver.runUntil([&] { return animal->transform().position().y < -1; }, 200);
    // The body falls through the floor (no response): enter, a few stays, exit,
    // each heard by the floor, the paw and the paw's body owner, in that order.
    std::vector<std::string> kinds;
    for (const auto& e : events) kinds.push_back(e.substr(0, e.find(" @")));
    ASSERT_GE(kinds.size(), 9u);
    // Fatal, because the loop below takes three entries at a time and would read past the end if
    // one were missing.
    ASSERT_EQ(kinds.size() % 3, 0u);
    auto triple = [](const std::string& kind) {
        return std::vector<std::string>{"Floor " + kind + " Paw", "Paw " + kind + " Floor",
                                        "Animal " + kind + " Floor"};
    };
    for (std::size_t i = 0; i < kinds.size(); i += 3) {
        std::string kind = i == 0 ? "collisionEnter" : (i + 3 == kinds.size() ? "collisionExit" : "collisionStay");
        EXPECT_EQ(std::vector<std::string>(kinds.begin() + i, kinds.begin() + i + 3), triple(kind)) << i;
    }
}

// Three groups at x = 0, 10 and 20, too far apart to touch each other. Shapes overlap within each
// group, but every pair breaks a rule: no body at all, the same body on both sides, or a kinematic
// body against a solid without one.
TEST_F(PhysicsTest, PairsNeedARigidBodyAndSkipTheirOwnBody) {
    box("StaticA", {0, 0, 0});
    // Being a trigger does not help: without a body on either side the pair is still ignored.
    box("StaticB", {0.5f, 0, 0})->setIsTrigger(true);
    record(&box("StaticA2", {0, 0, 0})->gameObject());
    record(&box("StaticB2", {0.2f, 0, 0})->gameObject());

    GameObject* body = object("Body", {10, 0, 0});
    body->addComponent<Rigidbody>()->setUseGravity(false);
    body->addComponent<SphereCollider>();
    GameObject* part = GameObject::create("Part", body);
    part->addComponent<SphereCollider>();
    record(body);
    record(part);

    GameObject* kin = object("Kinematic", {20, 0, 0});
    kin->addComponent<Rigidbody>()->setIsKinematic(true);
    kin->addComponent<SphereCollider>();
    record(kin);
    record(&box("Wall", {20.5f, 0, 0})->gameObject());

    driver.runFrames(5);
    EXPECT_TRUE(events.empty()) << "static pairs, colliders of one body, kinematic against static solid: "
                                << (events.empty() ? "" : events.front());
}

TEST_F(PhysicsTest, DisabledListenersAndCollidersStayQuiet) {
    BoxCollider* zone = box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->setIsTrigger(true);
    Recorder* zoneRecorder = record(&zone->gameObject());
    GameObject* mover = object("Mover", {0, 0, 0});
    auto* moverCollider = mover->addComponent<SphereCollider>();
    mover->addComponent<Rigidbody>()->setIsKinematic(true);

    // Only the listener is off; the overlap itself is still tracked. That is why the next step,
    // with the listener back on, reports Stay and not Enter.
    zoneRecorder->setEnabled(false);
    Physics::simulate(0.02f);
    EXPECT_TRUE(events.empty()) << "disabled listener";
    zoneRecorder->setEnabled(true);
    Physics::simulate(0.02f);
    // The step number is 0 because Physics::simulate is called directly and the fixed step counter
    // does not advance.
    EXPECT_EQ(events, std::vector<std::string>{"Zone triggerStay Mover @0"});

    events.clear();
    moverCollider->setEnabled(false);
    Physics::simulate(0.02f);
    EXPECT_TRUE(events.empty()) << "a collider switched off ends its overlaps without an exit";
    // Switching the collider off made the physics forget the pair, so the same overlap now starts
    // again with Enter.
    moverCollider->setEnabled(true);
    Physics::simulate(0.02f);
    EXPECT_EQ(events, std::vector<std::string>{"Zone triggerEnter Mover @0"});
}

// Destroys the other object at once from inside the callback.
class Destroyer : public Component, public CollisionListener {
public:
    int calls = 0;
    void onTriggerEnter(Collider& other) override {
        ++calls;
        // The reference is dead after this call, so nothing may use it below. The physics is still
        // handing out this step's events at that moment.
        GameObject::destroyImmediate(&other.gameObject());
    }
};

TEST_F(PhysicsTest, CallbackThatDestroysTheOtherObjectEndsItsEvents) {
    BoxCollider* zone = box("Zone", {0, 0, 0}, {4, 4, 4});
    zone->setIsTrigger(true);
    auto* destroyer = zone->gameObject().addComponent<Destroyer>();
    // All three movers start inside the zone, at x = 0, 0.5 and 1. The zone was registered first,
    // so it is told first and destroys each mover before that mover's recorder would be called.
    for (int i = 0; i < 3; ++i) {
        GameObject* o = object("M" + std::to_string(i), {0.5f * i, 0, 0});
        o->addComponent<SphereCollider>();
        o->addComponent<Rigidbody>()->setIsKinematic(true);
        record(o);
    }
    Physics::simulate(0.02f);
    EXPECT_EQ(destroyer->calls, 3);
    EXPECT_TRUE(events.empty()) << "the destroyed side hears nothing";
    EXPECT_EQ(Physics::colliders().size(), 1u);
    // The pairs must be gone together with the objects: a second step neither enters them again
    // nor touches the destroyed colliders.
    Physics::simulate(0.02f);
    EXPECT_EQ(destroyer->calls, 3);
}

// The plain computation of one step's events: every pair of colliders in
// registration order, matched against the last step's pairs one by one.
struct PlainContacts {
    struct Pair {
        const Collider* a;
        const Collider* b;
        bool trigger;
    };
    // Carries over from one call of step() to the next, so step() has to run exactly once for each
    // physics step it is compared with.
    std::vector<Pair> last;

    // A collider that leaves forgets its pairs without callbacks.
    void forget(const GameObject* o) {
        std::erase_if(last, [o](const Pair& p) { return &p.a->gameObject() == o || &p.b->gameObject() == o; });
    }
    std::vector<std::string> step() {
        std::vector<Pair> now;
        const auto& list = Physics::colliders();
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                const Collider* a = list[i];
                const Collider* b = list[j];
                Rigidbody* ra = a->attachedRigidbody();
                Rigidbody* rb = b->attachedRigidbody();
                // Skips pairs without any body and pairs whose colliders belong to the same body.
                if ((!ra && !rb) || ra == rb) continue;
                const bool trigger = a->isTrigger() || b->isTrigger();
                // Two solids only count if at least one body is simulated; for a trigger a
                // kinematic body is enough.
                if (!trigger && !((ra && !ra->isKinematic()) || (rb && !rb->isKinematic()))) continue;
                if (a->overlaps(*b)) now.push_back({a, b, trigger});
            }
        auto same = [](const Pair& x, const Pair& y) {
            // The order within a pair does not matter, but the trigger flag does: a pair that
            // turned from solid to trigger would give one Exit and one Enter.
            return x.trigger == y.trigger && ((x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a));
        };
        std::vector<std::string> out;
        // The recorder hears for its own collider and for those that share its body.
        auto listener = [](const Collider* c) {
            // A collider without a recorder of its own is reported under the name of its body's
            // object. It must then have a body, which holds for "Second", the one such collider in
            // the test below.
            return c->gameObject().getComponent<Recorder>() ? c->gameObject().name()
                                                            : c->attachedRigidbody()->gameObject().name();
        };
        auto put = [&](const Pair& p, const char* kind) {
            const std::string k = std::string(p.trigger ? "trigger" : "collision") + kind;
            out.push_back(listener(p.a) + " " + k + " " + p.b->gameObject().name());
            out.push_back(listener(p.b) + " " + k + " " + p.a->gameObject().name());
        };
        // The order is part of the result: first the current pairs in registration order, Enter
        // and Stay mixed, then the exits in the order of the previous step.
        for (const Pair& p : now)
            put(p, std::any_of(last.begin(), last.end(), [&](const Pair& q) { return same(p, q); }) ? "Stay" : "Enter");
        for (const Pair& q : last)
            if (std::none_of(now.begin(), now.end(), [&](const Pair& p) { return same(p, q); })) put(q, "Exit");
        last = now;
        return out;
    }
};

// The physics step keeps each collider's world shape between steps: every change of the
// collider's object, of an ancestor, or of the collider's own size reaches the next step.
TEST_F(PhysicsTest, ShapesFollowEveryChangeOfTheirObjectTheirAncestorsAndTheirSize) {
    const Quaternion turn = Quaternion::angleAxis(90, Vector3::up);
    struct Parts {
        GameObject& root;    // at the origin
        GameObject& parent;  // 10 along x in the root
        BoxCollider& box;    // on a child of the parent, at its place
        SphereCollider& probe;
    };
    struct Case {
        const char* what;
        // The box starts at x = 10, away from the probe's default radius of 0.5. Each change
        // closes the gap by another route: the root's scale of 0.01 brings it to x = 0.1, a size
        // of 25 reaches back to 10 - 12.5 = -2.5, and a radius of 20 passes the box's near face at
        // 9.5.
        Vector3 probeAt;  // where the change brings the box
        std::function<void(Parts&)> change;
    } cases[] = {
        {"the parent's local position", {0, 0, 0}, [](Parts& p) { p.parent.transform().setLocalPosition({0, 0, 0}); }},
        {"the parent's position", {0, 0, 0}, [](Parts& p) { p.parent.transform().setPosition({0, 0, 0}); }},
        {"the root's scale", {0, 0, 0}, [](Parts& p) { p.root.transform().setLocalScale({0.01f, 1, 1}); }},
        {"the root's local rotation", turn * Vector3{10, 0, 0},
         [turn](Parts& p) { p.root.transform().setLocalRotation(turn); }},
        {"the root's rotation", turn * Vector3{10, 0, 0}, [turn](Parts& p) { p.root.transform().setRotation(turn); }},
        {"the box's centre", {0, 0, 0}, [](Parts& p) { p.box.setCenter({-10, 0, 0}); }},
        {"the box's size", {0, 0, 0}, [](Parts& p) { p.box.setSize({25, 1, 1}); }},
        {"the probe's radius", {0, 0, 0}, [](Parts& p) { p.probe.setRadius(20); }},
    };
    for (const Case& c : cases) {
        GameObject* root = object("Root", {0, 0, 0});
        GameObject* parent = GameObject::create("Parent", root);
        parent->transform().setLocalPosition({10, 0, 0});
        auto* box = GameObject::create("Box", parent)->addComponent<BoxCollider>();
        SphereCollider* probe = sphere("Probe", c.probeAt);
        probe->setIsTrigger(true);
        // Gives the pair the body it needs. The box has neither body nor recorder, so only the
        // probe can report.
        probe->gameObject().addComponent<Rigidbody>()->setIsKinematic(true);
        record(&probe->gameObject());
        Parts parts{*root, *parent, *box, *probe};
        events.clear();
        // A step of no length moves nothing but still compares the shapes. Running it before the
        // change lets the physics store the old shape, so a change that failed to refresh it would
        // show in the second step.
        Physics::simulate(0.f);
        EXPECT_TRUE(events.empty()) << c.what << ": touching before the change";
        c.change(parts);
        Physics::simulate(0.f);
        ASSERT_EQ(events.size(), 1u) << c.what;
        EXPECT_EQ(events[0].substr(0, events[0].find(" @")), "Probe triggerEnter Box") << c.what;
        GameObject::destroyImmediate(root);
        // The probe is not below the root and needs its own call. The world is not reset between
        // cases, so anything left here would touch the next case's shapes.
        GameObject::destroyImmediate(&probe->gameObject());
    }
}

TEST_F(PhysicsTest, ContactEventsMatchThePlainPairByPairComputationWhileShapesMove) {
    // Shapes of every kind, solid and trigger, simulated, kinematic and static,
    // one body with two colliders, moving at random through a small space.
    engine::Random random(7);
    std::vector<GameObject*> movers;
    for (int n = 0; n < 40; ++n) {
        const std::string name = "S" + std::to_string(n);
        const Vector3 at{random.range(-4.f, 4.f), random.range(-1.f, 1.f), random.range(-2.f, 2.f)};
        Collider* c = nullptr;
        switch (n % 3) {
            case 0: c = box(name, at, {random.range(0.f, 1.5f), 1, random.range(0.2f, 1.f)}); break;
            case 1: c = sphere(name, at, random.range(0.1f, 0.8f)); break;
            default: {
                auto* capsule = object(name, at)->addComponent<CapsuleCollider>();
                capsule->setDirection(n % 3);
                c = capsule;
            }
        }
        c->setIsTrigger(n % 5 == 0);
        c->transform().setEulerAngles({random.range(0.f, 90.f), random.range(0.f, 90.f), 0});
        // One in four stays static, and n % 4 == 2 is kinematic. The remainders by 3, 4 and 5
        // choose kind, body and trigger separately, so the combinations vary across the 40
        // objects.
        if (n % 4 != 3) {
            auto* body = c->gameObject().addComponent<Rigidbody>();
            body->setUseGravity(false);
            body->setIsKinematic(n % 4 == 2);
        }
        // S8 is a solid, simulated capsule. The extra sphere has no recorder, so its events must
        // arrive at S8 through the shared body. It is not listed in movers because it follows its
        // parent.
        if (n == 8) GameObject::create("Second", &c->gameObject())->addComponent<SphereCollider>()->setRadius(0.3f);
        record(&c->gameObject());
        movers.push_back(&c->gameObject());
    }
    PlainContacts plain;
    for (int step = 0; step < 60; ++step) {
        for (GameObject* o : movers) {
            const Vector3 p = o->transform().position();
            // Short moves within a small area keep pairs meeting, staying together and parting
            // throughout the run. The height never changes.
            o->transform().setPosition({std::clamp(p.x + random.range(-0.4f, 0.4f), -4.f, 4.f), p.y,
                                        std::clamp(p.z + random.range(-0.4f, 0.4f), -2.f, 2.f)});
        }
        if (step == 30) {
            movers[5]->setActive(false);  // leaves without callbacks
            // Without this the reference would report exits for the pairs that the switched-off
            // object had in the last step, while the physics stays silent about them.
            plain.forget(movers[5]);
        }
        // The reference needs no help here: the pairs were forgotten, so any overlap of the
        // returning object counts as Enter on both sides.
        if (step == 40) movers[5]->setActive(true);
        events.clear();
        // Computed after the moves and before the physics step, so both work on the same positions
        // and the same collider list.
        const std::vector<std::string> expected = plain.step();
        Physics::simulate(0.f);
        std::vector<std::string> seen;
        for (const std::string& e : events) seen.push_back(e.substr(0, e.find(" @")));
        // Compares order as well as content. It is fatal because both sides build on their
        // previous step, and one difference would lead to more.
        ASSERT_EQ(seen, expected) << "step " << step;
    }
}

}  // namespace
