/*
 * Drives SceneManager through single, additive and refused loads and checks what each leaves
 * loaded. SetUp registers three scenes whose builders each create one named object, so a test can
 * tell which scene was built by finding that object. Frames are stepped by hand through the
 * fixture, and a Ref taken before a load or unload shows afterwards whether its object outlived
 * it.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "engine/scene.h"

using namespace engine;

namespace {

struct Marker : Component {
    int created = 0;
    void awake() override { ++created; }
};

class SceneTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::registerScene(0, "Boot", [](Scene&) { GameObject::create("BootObj")->addComponent<Marker>(); });
        SceneManager::registerScene(1, "Main", [](Scene&) { GameObject::create("MainObj")->addComponent<Marker>(); });
        SceneManager::registerScene(2, "Extra", [](Scene&) { GameObject::create("ExtraObj"); });
    }
};

TEST_F(SceneTest, AsyncSingleLoadReplacesScenesAndHoldsAtNinetyPercent) {
    SceneManager::loadScene(0);
    // A Ref can still be asked alive() after its object is destroyed, which a raw pointer could
    // not answer.
    Ref<GameObject> boot(SceneManager::activeScene()->find("BootObj"));
    auto op = SceneManager::loadSceneAsync(1);
    ASSERT_TRUE(op);
    op->setAllowSceneActivation(false);
    // Ten frames are more than the load needs, so progress parks at 0.9 and the old scene stays
    // until activation is allowed.
    frames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(boot.alive());
    int completed = 0;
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
    // The counter belongs to one Marker, so 1 means awake ran exactly once on the new object.
    EXPECT_EQ(SceneManager::findObjectOfType<Marker>()->created, 1);
}

TEST_F(SceneTest, AdditiveLoadAndUnloadKeepTheOtherScene) {
    SceneManager::loadScene(1);
    auto op = SceneManager::loadSceneAsync("Extra", LoadSceneMode::Additive);
    driver.runUntil([&] { return op->isDone(); }, 20);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::activeScene()->name(), "Main");
    Ref<GameObject> extra(SceneManager::getSceneByName("Extra")->find("ExtraObj"));
    bool unloaded = false;
    auto un = SceneManager::unloadSceneAsync("Extra");
    un->onCompleted([&](AsyncOperation&) { unloaded = true; });
    frames(1);
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(extra.alive());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, UnknownScenesAreRefused) {
    EXPECT_EQ(SceneManager::loadSceneAsync(42), nullptr);
    EXPECT_EQ(SceneManager::loadScene("Nope"), nullptr);
    // "Main" is registered but not loaded in this test, and unloading works only on loaded scenes.
    EXPECT_EQ(SceneManager::unloadSceneAsync("Main"), nullptr);
}

}  // namespace
