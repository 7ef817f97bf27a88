/*
 * Checks a visit to a second scene that is loaded beside the main scene, from entering to coming
 * back. A visit switches the main scene's objects and touch input off, hands over the controller
 * found in the visited scene, and puts everything back on leaving, on failure or when the visit is
 * destroyed. Enter and Leave only start the work. The transition carries it out over later frames,
 * so the tests run frames until it is idle and then read the recorded switches and callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/core/AdditiveSceneVisit.h"
#include "game/core/SceneTransition.h"
#include "engine/ui/canvas.h"
#include "game/ui/KelUIController.h"

namespace {

// What runs the visited scene.
class VisitProbe : public engine::Component {
public:
    int handed = 0;
};

class AdditiveSceneVisitTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        // Two scenes that differ only in the probe: the first has a controller to hand over, the
        // second loads but has none.
        engine::SceneManager::registerScene(901, "VisitWithController",
                                            [](engine::Scene&) { engine::GameObject::create("Root")->addComponent<VisitProbe>(); });
        engine::SceneManager::registerScene(902, "VisitWithoutController",
                                            [](engine::Scene&) { engine::GameObject::create("Root"); });
        frames(2);
        transition = engine::SceneManager::findObjectOfType<SceneTransition>(true);
        ASSERT_NE(transition, nullptr);
    }
    // A visit that records the main scene's switches.
    std::unique_ptr<AdditiveSceneVisit> visit(const std::string& scene) {
        auto v = std::make_unique<AdditiveSceneVisit>(scene);
        // The switch is recorded, not carried out. The callback writes into the fixture's list, so
        // the order and number of switches can be compared later.
        v->main.setObjectsActive = [this](bool on) { objects.push_back(on); };
        return v;
    }
    // The limit of 1200 frames keeps a stuck transition from hanging the run. Reaching it reports
    // nothing here, so callers check the state afterwards.
    void runToIdle() {
        for (int i = 0; i < 1200 && transition->phase() != SceneTransition::Phase::Idle; ++i) frames(1);
    }
    bool loaded(const std::string& name) { return engine::SceneManager::getSceneByName(name) != nullptr; }
    bool touches() { return gm().uiController->mainUIRaycaster->enabled(); }

    SceneTransition* transition = nullptr;
    std::vector<bool> objects;
};

TEST_F(AdditiveSceneVisitTest, GoesInHandsTheControllerAndComesBack) {
    auto v = visit("VisitWithController");
    VisitProbe* handed = nullptr;
    bool touchWhileLoading = true, objectsOffWhenHanded = false;
    ASSERT_TRUE(v->Enter<VisitProbe>(
        [&](VisitProbe& probe) {
            // By the time the controller is handed over, the main scene's objects must have been
            // switched off exactly once.
            handed = &probe;
            objectsOffWhenHanded = objects == std::vector<bool>{false};
        },
        [](const std::string& why) { ADD_FAILURE() << why; }));
    // Read before any frame has run: touch input has to be off as soon as Enter returns.
    touchWhileLoading = touches();
    EXPECT_FALSE(v->Enter<VisitProbe>(nullptr, nullptr)) << "one visit at a time";
    runToIdle();
    EXPECT_FALSE(touchWhileLoading);
    ASSERT_NE(handed, nullptr);
    EXPECT_TRUE(objectsOffWhenHanded);
    EXPECT_EQ(v->state(), AdditiveSceneVisit::State::Inside);
    EXPECT_EQ(v->scene(), engine::SceneManager::getSceneByName("VisitWithController"));

    std::vector<std::string> order;
    // The first callback comes when the visited scene is gone and the objects are on again, the
    // second when the transition has opened and touch works.
    ASSERT_TRUE(v->Leave([&] { order.push_back(objects.back() ? "gone, objects on" : "gone, objects off"); },
                         [&] { order.push_back(touches() ? "opened, touch on" : "opened, touch off"); }));
    EXPECT_FALSE(v->Leave()) << "already leaving";
    runToIdle();
    EXPECT_EQ(order, (std::vector<std::string>{"gone, objects on", "opened, touch on"}));
    EXPECT_EQ(v->state(), AdditiveSceneVisit::State::Outside);
    EXPECT_FALSE(loaded("VisitWithController"));
    EXPECT_TRUE(loaded(GameScenes::MainSceneName));
}

TEST_F(AdditiveSceneVisitTest, AFailedVisitPutsTheShelterBackAndSaysWhy) {
    const struct {
        const char* scene;
        const char* why;
    } cases[] = {
        {"VisitNowhere", "could not be loaded"},
        {"VisitWithoutController", "has no controller"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // The list belongs to the fixture and would otherwise carry over the switches of the case
        // before.
        objects.clear();
        auto v = visit(c.scene);
        std::vector<std::string> failures;
        engine::LogCapture log;
        // Enter accepts even a scene that cannot be loaded. The failure arrives later, through the
        // callback.
        ASSERT_TRUE(v->Enter<VisitProbe>([](VisitProbe&) { ADD_FAILURE() << "no controller to hand"; },
                                         [&](const std::string& why) { failures.push_back(why); }));
        runToIdle();
        // Waiting once more would bring out a second failure report or a transition that starts
        // again.
        runToIdle();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find(c.why), std::string::npos) << failures[0];
        EXPECT_EQ(v->state(), AdditiveSceneVisit::State::Outside);
        EXPECT_FALSE(loaded(c.scene));
        EXPECT_TRUE(touches());
        // The list may be empty, since a visit can fail before the objects were switched off. If
        // they were, the last switch must be on.
        EXPECT_TRUE(objects.empty() || objects.back()) << "the shelter's objects are back";
    }
}

TEST_F(AdditiveSceneVisitTest, DroppedInsideTheSceneTheShelterComesBack) {
    auto v = visit("VisitWithController");
    ASSERT_TRUE(v->Enter<VisitProbe>([](VisitProbe&) {}, nullptr));
    runToIdle();
    ASSERT_EQ(v->state(), AdditiveSceneVisit::State::Inside);
    // No frames run after this, so the destructor itself has to restore the objects and touch.
    v.reset();
    EXPECT_EQ(objects, (std::vector<bool>{false, true}));
    EXPECT_TRUE(touches());
}

}  // namespace
