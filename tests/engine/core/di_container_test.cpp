/*
 * Tests a container that maps integer or enum ids to objects, and the process-wide project context
 * built on top of it. A lookup takes the nearest binding on the way from a container up through
 * its parents, then checks that the requested type matches the bound one. The context collects
 * installers, runs them in registration order when its container is first asked for, and hands out
 * scene containers that fall back to it. It is static state, so its tests reset it before and
 * after.
 */
#include "engine/core/di_container.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Service {
    int value = 0;
};
struct OtherService {
    std::string name;
};
struct Base {
    virtual ~Base() = default;
};
// Converts to Base implicitly, so the tests can show that lookup goes by the type named at bind
// time, not by inheritance.
struct Derived : Base {};

enum class Ids { First = 1, Second = 2 };

// Ids are plain numbers underneath, so 1 and Ids::First name the same slot.
TEST(DiContainer, ResolvesByIdAndExactType) {
    engine::DiContainer c;
    Service service{5};
    auto other = std::make_shared<OtherService>(OtherService{"x"});
    Derived derived;
    // A raw pointer is bound without ownership: the object lives on the stack, so the container
    // must not delete it.
    c.bind(1, &service);
    c.bind(Ids::Second, other);
    // The explicit template argument stores the object under Base. Asking for Derived later gives
    // null although the object is one.
    c.bind<Base>(3, &derived);

    EXPECT_EQ(c.resolve<Service>(1), &service);
    EXPECT_EQ(c.resolve<OtherService>(Ids::Second), other.get());
    // Asking for the const type finds the binding made with the non-const one.
    EXPECT_EQ(c.resolve<const Service>(Ids::First), &service);  // same id as the enum value
    EXPECT_EQ(c.resolve<Base>(3), &derived);

    EXPECT_EQ(c.resolve<OtherService>(1), nullptr);  // wrong type
    EXPECT_EQ(c.resolve<Derived>(3), nullptr);       // bound as Base
    EXPECT_EQ(c.resolve<Service>(4), nullptr);       // unbound
    EXPECT_TRUE(c.has(Ids::Second));
    EXPECT_FALSE(c.has(4));
}

TEST(DiContainer, RebindAndUnbindReleaseOwnedObjects) {
    engine::DiContainer c;
    auto owned = std::make_shared<Service>(Service{1});
    // Watches the object without keeping it alive.
    std::weak_ptr<Service> watch = owned;
    // The move leaves the container as the only owner, so the weak pointer expires exactly when
    // the binding is dropped.
    c.bind(1, std::move(owned));
    EXPECT_FALSE(watch.expired());  // the container keeps it alive

    OtherService replacement;
    // Binding a used id replaces the entry, type included, and releases the old owner. The size
    // stays at 1.
    c.bind(1, &replacement);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(c.resolve<Service>(1), nullptr);
    EXPECT_EQ(c.resolve<OtherService>(1), &replacement);
    EXPECT_EQ(c.size(), 1u);

    c.unbind(1);
    EXPECT_FALSE(c.has(1));
    EXPECT_EQ(c.resolve<OtherService>(1), nullptr);
}

TEST(DiContainer, FallsBackToTheParentChain) {
    engine::DiContainer root;
    engine::DiContainer middle(&root);
    // Lookups run leaf, middle, root. Id 2 is bound in both root and middle, with different types,
    // so the middle entry hides the one in root.
    engine::DiContainer leaf(&middle);
    Service inRoot{1}, inLeaf{2};
    OtherService shadow;
    root.bind(1, &inRoot);
    root.bind(2, &inRoot);
    middle.bind(2, &shadow);

    EXPECT_EQ(leaf.resolve<Service>(1), &inRoot);
    EXPECT_TRUE(leaf.has(1));
    // has() follows the parents, hasLocal() does not.
    EXPECT_FALSE(leaf.hasLocal(1));
    // The nearest binding decides, even when its type does not match.
    EXPECT_EQ(leaf.resolve<Service>(2), nullptr);
    EXPECT_EQ(leaf.resolve<OtherService>(2), &shadow);

    leaf.bind(1, &inLeaf);
    EXPECT_EQ(leaf.resolve<Service>(1), &inLeaf);
    EXPECT_EQ(root.resolve<Service>(1), &inRoot);  // parents never see the child
    // Removes only the leaf's own entry, which uncovers the root binding again.
    leaf.unbind(1);
    EXPECT_EQ(leaf.resolve<Service>(1), &inRoot);
    root.unbind(1);
    // The leaf no longer holds id 1, so this also covers unbinding an id that isn't there.
    leaf.unbind(1);
    EXPECT_EQ(leaf.resolve<Service>(1), nullptr);
}

// b already has a as its parent, so making b the parent of a would close the loop a, b, a. A
// container as its own parent is the shortest such loop.
TEST(DiContainer, RefusesAParentCycle) {
    engine::DiContainer a;
    engine::DiContainer b(&a);
    // Must exist before the setParent calls, so that it sees the one error each refusal logs.
    engine::LogCapture capture;
    EXPECT_FALSE(a.setParent(&b));
    EXPECT_FALSE(a.setParent(&a));
    EXPECT_EQ(capture.count(engine::LogLevel::Error), 2);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_FALSE(b.has(1));  // a cycle would loop here
}

class ProjectContextTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ProjectContext::reset(); }
    void TearDown() override { engine::ProjectContext::reset(); }
};

// Writes its name to a shared log when run and binds its own Service. The address found under id 1
// therefore tells which installer ran last.
struct CountingInstaller : engine::DiInstaller {
    // Not owned. The vector must still exist whenever the installer runs.
    std::vector<std::string>* log;
    std::string name;
    Service service;
    CountingInstaller(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void installBindings(engine::DiContainer& c) override {
        log->push_back(name);
        c.bind(1, &service);  // later installers replace id 1
    }
};

TEST_F(ProjectContextTest, BuildsOnceOnFirstUseRunningInstallersInOrder) {
    std::vector<std::string> log;
    auto first = std::make_shared<CountingInstaller>(&log, "first");
    auto second = std::make_shared<CountingInstaller>(&log, "second");
    engine::ProjectContext::registerInstaller(first);
    engine::ProjectContext::registerInstaller([&](engine::DiContainer& c) {
        log.push_back("function");
        c.bind(Ids::Second, std::make_shared<OtherService>(OtherService{"owned"}));
    });
    engine::ProjectContext::registerInstaller(second);
    EXPECT_EQ(engine::ProjectContext::installerCount(), 3u);
    // Registering alone builds nothing; the first container() call does.
    EXPECT_FALSE(engine::ProjectContext::exists());
    EXPECT_TRUE(log.empty());

    engine::DiContainer& c = engine::ProjectContext::container();
    EXPECT_TRUE(engine::ProjectContext::exists());
    EXPECT_EQ(log, (std::vector<std::string>{"first", "function", "second"}));
    // Both class installers bind id 1, so the one registered later wins.
    EXPECT_EQ(c.resolve<Service>(1), &second->service);
    EXPECT_EQ(c.resolve<OtherService>(Ids::Second)->name, "owned");

    EXPECT_EQ(&engine::ProjectContext::container(), &c);
    EXPECT_EQ(log.size(), 3u);  // not run again

    // The scene container has the project container as its parent: it finds id 1 there, while its
    // own id 3 stays invisible to the project.
    engine::DiContainer scene = engine::ProjectContext::makeSceneContainer();
    Service local{9};
    scene.bind(3, &local);
    EXPECT_EQ(scene.resolve<Service>(1), &second->service);
    EXPECT_EQ(scene.resolve<Service>(3), &local);
    EXPECT_FALSE(c.has(3));
}

TEST_F(ProjectContextTest, InstallersSeeTheContainerBeingBuilt) {
    int runs = 0;
    engine::DiContainer* seen = nullptr;
    engine::ProjectContext::registerInstaller([&](engine::DiContainer& c) {
        ++runs;
        // Asking for the container from inside an installer must return the one under
        // construction; starting another build would recurse without end.
        seen = &engine::ProjectContext::container();  // no second build
        EXPECT_EQ(seen, &c);
        // Registered in the middle of the build, yet still run as part of it, which brings runs to
        // 2.
        engine::ProjectContext::registerInstaller([&](engine::DiContainer&) { ++runs; });
    });
    engine::ProjectContext::container();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(seen, &engine::ProjectContext::container());

    // Registered after the build: runs at once on the existing container.
    engine::ProjectContext::registerInstaller([&](engine::DiContainer& c) { c.bind(5, seen); });
    EXPECT_EQ(engine::ProjectContext::container().resolve<engine::DiContainer>(5), seen);
    // The late registration ran only itself; the earlier installers were not repeated.
    EXPECT_EQ(runs, 2);
}

TEST_F(ProjectContextTest, ResetDropsContainerAndInstallers) {
    int runs = 0;
    engine::ProjectContext::registerInstaller([&](engine::DiContainer& c) {
        ++runs;
        c.bind(1, std::make_shared<Service>());
    });
    engine::ProjectContext::container();
    engine::ProjectContext::reset();
    EXPECT_FALSE(engine::ProjectContext::exists());
    EXPECT_EQ(engine::ProjectContext::installerCount(), 0u);
    // This call builds a fresh container. It has no id 1 and runs stays at 1, because reset
    // dropped the installer along with the old container.
    EXPECT_FALSE(engine::ProjectContext::container().has(1));
    EXPECT_EQ(runs, 1);
}

}  // namespace
