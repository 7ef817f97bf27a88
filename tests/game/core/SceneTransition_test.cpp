/*
 * Drives the main scene's SceneTransition through loads, an unload and failing loads, and checks
 * when its callbacks run against the covering, the paws and the loaded scenes. The fixture finds
 * the transition in the started scene. A test then starts a transition, steps frames with
 * runToIdle and compares what the callbacks noted on the way. State that holds only for a moment,
 * such as the closed iris, is read inside a callback, since the covering is hidden again by the
 * time the transition is idle.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/GameScenes.h"
#include "game/core/SceneTransition.h"
#include "game/ui/KelUIController.h"

namespace {

class SceneTransitionTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(2);
        transition = engine::SceneManager::findObjectOfType<SceneTransition>(true);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use the
        // pointer unchecked.
        ASSERT_NE(transition, nullptr);
    }
    bool loaded(const std::string& name) { return engine::SceneManager::getSceneByName(name) != nullptr; }
    bool coverShown() { return transition->BlackTop->gameObject().activeSelf(); }
    double now() { return engine::Time::realtimeSinceStartup(); }
    // Runs frames until the transition is idle again, recording the lit paws each frame.
    std::vector<int> runToIdle() {
        std::vector<int> lit;
        // The cap of 1200 frames keeps a transition that never turns idle from hanging the run.
        // When the phase is already idle on entry, no frame runs and the list comes back empty.
        for (int i = 0; i < 1200 && transition->phase() != SceneTransition::Phase::Idle; ++i) {
            frames(1);
            lit.push_back(transition->paws());
        }
        return lit;
    }
    SceneTransition* transition = nullptr;
    const std::string test = GameScenes::TransitionTestSceneName;
};

TEST_F(SceneTransitionTest, CoveringHiddenUntilTheFirstTransition) {
    EXPECT_FALSE(coverShown());
    EXPECT_FALSE(transition->loadingText->gameObject().activeSelf());
    for (engine::Image* paw : transition->LoadingPaws) EXPECT_FALSE(paw->gameObject().activeSelf());
}

TEST_F(SceneTransitionTest, LoadsAdditivelyBehindTheCoveringWithPawsOneByOne) {
    std::vector<std::string> order;
    double loadedAt = 0, startedAt = now();
    bool coveredWhenLoaded = false, sceneThereWhenComplete = false;
    transition->LoadScene(
        test, false,
        [&] {
            order.push_back("loaded");
            loadedAt = now();
            // An exact zero width is asked for, so an iris that is merely nearly shut does not
            // pass.
            coveredWhenLoaded = coverShown() && transition->MaskTransform->sizeDelta().x == 0.f;
        },
        [&] {
            order.push_back("animation");
            sceneThereWhenComplete = loaded(test);
        },
        [&] { order.push_back("failed"); });
    EXPECT_EQ(transition->phase(), SceneTransition::Phase::Closing);
    const std::vector<int> lit = runToIdle();

    // Comparing the whole list also rules out a failure call and a callback that runs twice.
    EXPECT_EQ(order, (std::vector<std::string>{"loaded", "animation"}));
    EXPECT_TRUE(coveredWhenLoaded) << "the scene activates behind the closed iris";
    EXPECT_TRUE(sceneThereWhenComplete);
    EXPECT_TRUE(loaded(test));
    EXPECT_TRUE(loaded(GameScenes::MainSceneName)) << "loaded over the main scene";
    // The iris closing and the paws fading in come first, then at least 1.5 s of paws.
    EXPECT_GT(loadedAt - startedAt, transition->FadeInTime + transition->PawsFadeInTime + SceneTransition::PawsSeconds);
    const int maxPaws = static_cast<int>(transition->LoadingPaws.size());
    ASSERT_EQ(maxPaws, 4);
    int previous = 0, changes = 0;
    for (int p : lit) {
        EXPECT_LE(p - previous, 1) << "at most one paw a frame";
        // Four paws give steps such as 0, 1, 2, 3, 4, which are four changes however many frames
        // each count lasts. Falling back to 0 before the transition is idle would add a fifth.
        changes += p != previous;
        previous = p;
    }
    EXPECT_EQ(changes, maxPaws);
    EXPECT_FALSE(coverShown());
    EXPECT_FALSE(transition->loadingText->gameObject().activeSelf());
}

TEST_F(SceneTransitionTest, UnloadCompletesOnlyWithTheIrisOpen) {
    transition->LoadScene(test, false, nullptr, nullptr);
    runToIdle();
    ASSERT_TRUE(loaded(test));
    bool unloadedCalled = false, openWhenDone = false;
    float sizeWhenDone = 0;
    transition->UnloadScene(
        test, [&] { unloadedCalled = true; },
        [&] {
            // Both values are read while the completion callback runs: a hidden covering alone
            // would not show that the iris had reached its open size.
            openWhenDone = !coverShown();
            sizeWhenDone = transition->MaskTransform->sizeDelta().x;
        });
    runToIdle();
    EXPECT_TRUE(unloadedCalled);
    EXPECT_TRUE(openWhenDone);
    EXPECT_FLOAT_EQ(sizeWhenDone, transition->OpenSize());
    EXPECT_FALSE(loaded(test));
}

TEST_F(SceneTransitionTest, MissingSceneRunsTheFailurePathAndRestoresTouch) {
    using Scenes = std::optional<std::vector<std::string>>;
    // Without a bundle list, or with one that does not name the scene, a bundle load fails. The
    // path ending in keltransitiontest.unity fails too, so the match respects case.
    const struct {
        const char* name;
        bool fromBundle;
        Scenes bundle;
        bool loads;
    } cases[] = {
        {"KelTransitionTest", true, std::nullopt, false},
        {"KelTransitionTest", true, Scenes{{"Assets/Scenes/Other.unity"}}, false},
        {"KelTransitionTest", true, Scenes{{"Assets/Scenes/keltransitiontest.unity"}}, false},
        {"NoSuchScene", false, std::nullopt, false},
        {"KelTransitionTest", true, Scenes{{"Assets/Scenes/KelTransitionTest.unity"}}, true},
    };
    // The row that loads stands last, because its scene stays loaded and the failing rows expect
    // the same name to be absent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string(c.bundle ? " with a bundle" : " without a bundle"));
        transition->bundleScenes = [&c](const std::string& bundle) {
            EXPECT_EQ(bundle, SceneTransition::SceneBundleName);
            return c.bundle;
        };
        // Touch is switched off beforehand, so finding the raycaster enabled later shows that the
        // failure path turned it on.
        gm().uiController->SetMainUIRaycasterEnabled(false);
        engine::LogCapture log;
        std::vector<std::string> calls;
        transition->LoadScene(
            c.name, c.fromBundle, [&] { calls.push_back("loaded"); }, [&] { calls.push_back("animation"); },
            [&] { calls.push_back("failed"); });
        runToIdle();
        EXPECT_FALSE(coverShown());
        if (c.loads) {
            EXPECT_EQ(calls, (std::vector<std::string>{"loaded", "animation"}));
            EXPECT_TRUE(loaded(c.name));
        } else {
            EXPECT_EQ(calls, (std::vector<std::string>{"failed"}));
            EXPECT_TRUE(gm().uiController->mainUIRaycaster->enabled()) << "touch is restored";
            EXPECT_TRUE(log.contains("Scene transition failed", engine::LogLevel::Error));
            EXPECT_FALSE(loaded(c.name));
        }
    }
}

TEST_F(SceneTransitionTest, WithoutPawsActivationWaitsOnlyForTheScene) {
    for (engine::Image* paw : transition->LoadingPaws) paw->gameObject().setActive(false);
    transition->LoadingPaws.clear();
    double startedAt = now(), loadedAt = 0;
    transition->LoadScene(test, false, [&] { loadedAt = now(); }, nullptr);
    runToIdle();
    EXPECT_TRUE(loaded(test));
    // The sum that is the lower bound with four paws is the upper bound here: an empty paw list
    // must not cost the paw time.
    EXPECT_LT(loadedAt - startedAt, transition->FadeInTime + transition->PawsFadeInTime + SceneTransition::PawsSeconds);
}

}  // namespace
