/*
 * Drives the scene manager through loading, additive loading, unloading and teardown, using three
 * small scenes registered by number and name before each test. Asynchronous operations only move
 * on when frames are run, so the tests alternate between running frames and looking at the
 * operation. Ref handles are taken before a scene goes away and show afterwards whether its
 * objects were really destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

// Counts its own awake calls, so a scene object that was set up twice would show.
struct Marker : Component {
    int created = 0;
    void awake() override { ++created; }
};

class SceneTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first; the scenes are registered on top of the state it leaves.
        EngineTest::SetUp();
        SceneManager::registerScene(0, "Boot", [](Scene&) { GameObject::create("BootObj")->addComponent<Marker>(); });
        SceneManager::registerScene(1, "Main", [](Scene&) { GameObject::create("MainObj")->addComponent<Marker>(); });
        SceneManager::registerScene(2, "Extra", [](Scene&) { GameObject::create("ExtraObj"); });
    }
};

TEST_F(SceneTest, AsyncSingleLoadReplacesScenesAndHoldsAtNinetyPercent) {
    SceneManager::loadScene(0);
    Ref<GameObject> boot(SceneManager::activeScene()->find("BootObj"));
    auto op = SceneManager::loadSceneAsync(1);
    ASSERT_TRUE(op);
    // Must be cleared before any frame runs. The load then waits at 0.9 with the old scene still
    // alive, however many frames pass.
    op->setAllowSceneActivation(false);
    frames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(boot.alive());
    int completed = 0;
    // Registered while the load is held back, so the count proves that completion comes from the
    // activation below and comes once.
    op->onCompleted([&](AsyncOperation& o) {
        ++completed;
        EXPECT_EQ(o.scene()->name(), "Main");
    });
    op->setAllowSceneActivation(true);
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(boot.alive());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::activeScene()->name(), "Main");
    EXPECT_EQ(SceneManager::findObjectOfType<Marker>()->created, 1);
}

TEST_F(SceneTest, AdditiveLoadAndUnloadKeepTheOtherScene) {
    SceneManager::loadScene(1);
    auto op = SceneManager::loadSceneAsync("Extra", LoadSceneMode::Additive);
    // The second argument bounds the wait, so a load that never finishes cannot hang the test.
    driver.runUntil([&] { return op->isDone(); }, 20);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::activeScene()->name(), "Main");
    // The handle is taken while the scene is still loaded; after the unload there is no scene left
    // to find the object in.
    Ref<GameObject> extra(SceneManager::getSceneByName("Extra")->find("ExtraObj"));
    bool unloaded = false;
    auto un = SceneManager::unloadSceneAsync("Extra");
    un->onCompleted([&](AsyncOperation&) { unloaded = true; });
    frames(1);
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(extra.alive());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

// Puts a new object in its scene when switched off, as a basket that puts its ball back does.
struct RespawnsOnDisable : Component {
    bool* sawUnloading = nullptr;
    void onDisable() override {
        *sawUnloading = gameObject().scene()->isUnloading();
        // Adds an object to a scene that is already being emptied, so a teardown that walks only
        // the objects it started with would leave this one behind.
        GameObject* late = GameObject::createIn(*gameObject().scene(), "Late");
        late->addComponent<Marker>();
        GameObject::destroy(late);  // a destroy queued for an object the unload must still reach
    }
};

TEST_F(SceneTest, ObjectsMadeWhileASceneIsTornDownGoWithIt) {
    // An unload, a single load replacing the scene, and the shutdown reset.
    const std::vector<std::pair<const char*, std::function<void()>>> teardowns{
        {"unload", [&] { SceneManager::unloadSceneAsync("Extra"), frames(1); }},
        {"single load", [&] { SceneManager::loadScene(1); }},
        {"reset", [&] { Runtime::instance().reset(); }},
    };
    // Each round begins with a single load of Boot and puts Extra on top, so the three teardowns
    // start from the same pair of scenes.
    for (const auto& [name, tearDown] : teardowns) {
        SCOPED_TRACE(name);
        SceneManager::loadScene(0);
        Scene* extra = SceneManager::loadScene(2, LoadSceneMode::Additive);
        bool sawUnloading = false;
        auto* basket = GameObject::createIn(*extra, "Basket")->addComponent<RespawnsOnDisable>();
        // onDisable writes through this pointer without a check, so it must be set before the
        // teardown switches the component off.
        basket->sawUnloading = &sawUnloading;
        Ref<RespawnsOnDisable> ref(basket);
        // Created before the teardown so that it is listening when the warning about 'Late' is
        // logged.
        LogCapture log;
        tearDown();
        frames(1);
        EXPECT_TRUE(sawUnloading);
        EXPECT_TRUE(log.contains("while it was being unloaded: 'Late'", LogLevel::Warning));
        EXPECT_FALSE(ref.alive());
        EXPECT_EQ(SceneManager::getSceneByName("Extra"), nullptr);
    }
}

TEST_F(SceneTest, UnknownScenesAreRefused) {
    EXPECT_EQ(SceneManager::loadSceneAsync(42), nullptr);
    EXPECT_EQ(SceneManager::loadScene("Nope"), nullptr);
    // "Main" is registered but not loaded here, so there is nothing to unload and no operation is
    // returned.
    EXPECT_EQ(SceneManager::unloadSceneAsync("Main"), nullptr);
}

}  // namespace
