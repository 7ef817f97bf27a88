/*
 * Component lifecycle, object lookups, parenting and destruction are tested by running frames and
 * comparing the calls that components receive. Probe components write each call into a log reached
 * through a global pointer, which LifecycleTest points at its own vector. Tests empty the log with
 * take() after setting up, so that a comparison covers just the step in question. Adding to an
 * active object wakes and enables a component at once, while its start waits for a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

// Null outside LifecycleTest, in which case probes record nothing.
std::vector<std::string>* gLog = nullptr;

// Records every lifecycle call as "name:call".
class Probe : public Component {
public:
    // The execution order is set in the constructor, so it is in place before the component is
    // enabled and joins its group.
    explicit Probe(std::string label, int order = 0) : label_(std::move(label)) { setExecutionOrder(order); }
    std::string label_;
    int updates = 0;

protected:
    // Joins label and call into one string, so a single vector comparison checks both which calls
    // came and their order across components.
    void note(const char* call) {
        if (gLog) gLog->push_back(label_ + ":" + call);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        ++updates;
        note("update");
    }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

class LifecycleTest : public enginetest::EngineTest {
protected:
    std::vector<std::string> log;
    void SetUp() override {
        EngineTest::SetUp();
        gLog = &log;
    }
    void TearDown() override {
        // The base teardown runs while the pointer is still set, so calls made by it land in the
        // log, which is still alive. The pointer must be cleared afterwards, because the vector
        // goes away with the fixture.
        EngineTest::TearDown();
        gLog = nullptr;
    }
    // Hands over the calls so far and leaves the log empty, so each comparison starts where the
    // last one ended.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, AddingToActiveObjectCreatesAndEnablesAtOnceAndStartsNextStep) {
    GameObject* o = GameObject::create("A");
    o->addComponent<Probe>("a");
    EXPECT_EQ(take(), (Calls{"a:awake", "a:enable"}));
    frames(1);
    EXPECT_EQ(take(), (Calls{"a:start", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersCreationUntilActivated) {
    GameObject* o = GameObject::create("A");
    o->setActive(false);
    auto* p = o->addComponent<Probe>("a");
    frames(1);
    EXPECT_TRUE(take().empty());
    // On an inactive object the component exists but has not been woken, and running a frame does
    // not change that.
    EXPECT_FALSE(p->created());
    o->setActive(true);
    EXPECT_EQ(take(), (Calls{"a:awake", "a:enable"}));
    o->setActive(false);
    // Turning the object off disables the component without destroying it. No frame ran while it
    // was active, so there was no start or update either.
    EXPECT_EQ(take(), (Calls{"a:disable"}));
}

TEST_F(LifecycleTest, ParentDeactivationDisablesChildrenButKeepsTheirOwnFlags) {
    GameObject* parent = GameObject::create("P");
    GameObject* child = GameObject::create("C", parent);
    child->addComponent<Probe>("c");
    take();
    parent->setActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(take(), (Calls{"c:disable"}));
    // The child is already disabled through its parent, so clearing its own flag makes no call.
    // Turning the parent back on then makes none either, as that flag still holds the child off.
    child->setActive(false);
    parent->setActive(true);
    EXPECT_TRUE(take().empty());  // the child is still off by itself
}

TEST_F(LifecycleTest, GroupsRunLowFirstThenInEnableOrder) {
    GameObject* o = GameObject::create("A");
    // Added first but with order 100, so its update must come after both probes of group 0.
    o->addComponent<Probe>("late", 100);
    o->addComponent<Probe>("x", 0);
    o->addComponent<Probe>("y", 0);
    take();
    frames(1);
    Calls calls = take();
    Calls updates;
    for (auto& c : calls)
        if (c.ends_with(":update")) updates.push_back(c);
    EXPECT_EQ(updates, (Calls{"x:update", "y:update", "late:update"}));
}

TEST_F(LifecycleTest, ReEnablingMovesToEndOfGroup) {
    GameObject* o = GameObject::create("A");
    auto* x = o->addComponent<Probe>("x");
    o->addComponent<Probe>("y");
    // Switched off and on outside a step, x gives up its place and lines up again behind y.
    x->setEnabled(false);
    x->setEnabled(true);
    take();
    frames(1);
    Calls updates;
    for (auto& c : take())
        if (c.ends_with(":update")) updates.push_back(c);
    EXPECT_EQ(updates, (Calls{"y:update", "x:update"}));
}

TEST_F(LifecycleTest, SwitchesDuringAStepShowInItOnlyForComponentsAlreadyListed) {
    // During a step the list of the step stays: one switched off is skipped, one
    // switched off and on again keeps its place; the new places show from the next step.
    struct Switcher : Component {
        // The probes being switched. The switcher is added before them, so its update runs first
        // in the step and its changes meet a list whose other entries have not run yet.
        Probe *a = nullptr, *b = nullptr, *c = nullptr;
        int step = 0;
        void update() override {
            if (gLog) gLog->push_back("s:update");
            if (++step == 1) {
                b->setEnabled(false);
                a->setEnabled(false);
                a->setEnabled(true);
                // For the rest of this step c keeps its old place ahead of d. From the next step
                // on it runs in group 200, behind d in group 100.
                c->setExecutionOrder(200);
                c->setEnabled(false);
                c->setEnabled(true);
            } else if (step == 2) {
                // b was off when this step's list was made, so it does not run until the third
                // step. It then comes after a, which was enabled again earlier.
                b->setEnabled(true);
            }
        }
    };
    GameObject* o = GameObject::create("A");
    auto* s = o->addComponent<Switcher>();
    s->a = o->addComponent<Probe>("a");
    s->b = o->addComponent<Probe>("b");
    s->c = o->addComponent<Probe>("c");
    o->addComponent<Probe>("d", 100);
    take();
    // Reduces the log to labels: "a:update" becomes "a", and other calls are left out.
    auto updates = [&] {
        Calls out;
        for (auto& c : take())
            if (c.ends_with(":update")) out.push_back(c.substr(0, c.find(':')));
        return out;
    };
    frames(1);
    // b was switched off before its turn and is skipped, while a was switched off and on and still
    // runs in place.
    EXPECT_EQ(updates(), (Calls{"s", "a", "c", "d"}));
    frames(1);
    EXPECT_EQ(updates(), (Calls{"s", "a", "d", "c"}));
    frames(1);
    EXPECT_EQ(updates(), (Calls{"s", "a", "b", "d", "c"}));
    // The switcher and four probes: switching on and off must neither lose a component nor list it
    // twice.
    EXPECT_EQ(Runtime::instance().liveCount(), 5u);
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndRefsEmptyAfterwards) {
    GameObject* o = GameObject::create("A");
    GameObject* child = GameObject::create("B", o);
    auto* p = child->addComponent<Probe>("b");
    // Both references are taken while the objects live. The probe sits on a child of the destroyed
    // object, so this also shows that destruction reaches down the tree.
    Ref<Probe> ref(p);
    Ref<GameObject> objRef(o);
    frames(1);
    take();
    Destroy(o);
    EXPECT_TRUE(ref.alive());  // still answers until the frame ends
    EXPECT_TRUE(o->destroyPending());
    frames(1);
    Calls calls = take();
    // Just the last two calls are compared, disable before destroy. What the probe still receives
    // earlier in its final frame is left open.
    EXPECT_EQ(calls.back(), "b:destroy");
    EXPECT_EQ(calls[calls.size() - 2], "b:disable");
    EXPECT_FALSE(ref.alive());
    EXPECT_FALSE(objRef.alive());
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool spawned = false;
        void update() override {
            // The flag keeps this to one probe; without it each update would add another.
            if (!spawned) {
                spawned = true;
                gameObject().addComponent<Probe>("new");
            }
        }
    };
    GameObject* o = GameObject::create("A");
    o->addComponent<Spawner>();
    frames(1);
    // The new probe misses even the late update of this frame, although that phase comes after the
    // update that created it.
    EXPECT_EQ(take(), (Calls{"new:awake", "new:enable"}));
    frames(1);
    EXPECT_EQ(take(), (Calls{"new:start", "new:update", "new:late"}));
}

TEST_F(LifecycleTest, SceneBuildCreatesEverythingBeforeAnyStartAndHonoursGroups) {
    SceneManager::registerScene(0, "Main", [](Scene&) {
        GameObject* a = GameObject::create("A");
        // Built first but with order 100. Waking waits until the whole scene is built and then
        // goes by group, so this probe comes last in both the wake and the start order.
        a->addComponent<Probe>("later", 100);
        GameObject* b = GameObject::create("B");
        b->addComponent<Probe>("b");
        GameObject* c = GameObject::create("C", b);
        c->addComponent<Probe>("c");
    });
    SceneManager::loadScene(0);
    // Each component is woken and enabled before the next one is woken, and loading by itself
    // starts none of them.
    EXPECT_EQ(take(), (Calls{"b:awake", "b:enable", "c:awake", "c:enable", "later:awake", "later:enable"}));
    frames(1);
    Calls starts;
    for (auto& s : take())
        if (s.ends_with(":start")) starts.push_back(s);
    EXPECT_EQ(starts, (Calls{"b:start", "c:start", "later:start"}));
}

TEST_F(LifecycleTest, LookupsOnChildrenSkipInactiveAndParentsWalkUp) {
    GameObject* root = GameObject::create("Root");
    GameObject* off = GameObject::create("Off", root);
    GameObject* on = GameObject::create("On", root);
    GameObject* leaf = GameObject::create("Leaf", on);
    auto* hidden = off->addComponent<Probe>("hidden");
    auto* shown = leaf->addComponent<Probe>("shown");
    off->setActive(false);
    // The inactive branch comes first among the children, so the result shows whether it was
    // skipped. Passing true includes it, and then its probe is the one found.
    EXPECT_EQ(root->getComponentInChildren<Probe>(), shown);
    EXPECT_EQ(root->getComponentInChildren<Probe>(true), hidden);
    // The walk upwards begins at the object itself, so leaf finds its own probe, while on has none
    // and goes up to the root.
    EXPECT_EQ(leaf->getComponentInParent<Probe>(), shown);
    auto* top = root->addComponent<Probe>("top");
    EXPECT_EQ(on->getComponentInParent<Probe>(), top);
    // The path given to find starts below the object it is called on, whereas path() includes the
    // root's name.
    EXPECT_EQ(root->find("On/Leaf"), leaf);
    EXPECT_EQ(leaf->path(), "Root/On/Leaf");
    // Finds the probes on leaf and root; the one on the inactive object is not counted.
    EXPECT_EQ(SceneManager::findObjectsOfType<Probe>().size(), 2u);
}

using TransformTest = enginetest::EngineTest;

TEST_F(TransformTest, WorldPositionFollowsParentRotationAndScale) {
    GameObject* parent = GameObject::create("P");
    parent->transform().setLocalPosition({10, 0, 0});
    parent->transform().setLocalEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    GameObject* child = GameObject::create("C", parent);
    child->transform().setLocalPosition({0, 0, 1});
    // The local offset of 1 along z is scaled to 2 and turned by 90 degrees onto +x, then added to
    // the parent's 10, which gives 12.
    Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 12, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    child->setParent(nullptr);  // world position stays
    p = child->transform().position();
    EXPECT_NEAR(p.x, 12, 1e-4);
    child->transform().setPosition({1, 2, 3});
    // Attaching keeps the world position as well, so the local one must be worked out through the
    // parent's turn and scale to give (1, 2, 3) again.
    child->setParent(parent);
    p = child->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
}

}  // namespace

namespace {

using DestroyOrderTest = enginetest::EngineTest;

// A child queued for destruction whose parent is destroyed at once with its
// scene must not be touched again at the end of the frame.
TEST_F(DestroyOrderTest, QueuedChildOfAnObjectDestroyedAtOnceIsForgotten) {
    SceneManager::registerScene(0, "A", [](Scene&) {
        GameObject* parent = GameObject::create("Parent");
        GameObject::create("Child", parent)->addComponent<Probe>("child");
    });
    SceneManager::loadScene(0);
    GameObject* child = SceneManager::activeScene()->find("Parent/Child");
    // The object and then its component are queued separately, so two entries of the queue refer
    // to things the unload takes away.
    Destroy(child);
    Destroy(child->getComponent<Probe>());
    // Takes the scene and its objects down at once, before the queue is worked off at the end of
    // the frame below.
    SceneManager::unloadAll();
    frames(1);  // the queued destroys ran on freed objects before
    EXPECT_EQ(SceneManager::sceneCount(), 0);
}

}  // namespace
