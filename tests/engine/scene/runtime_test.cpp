// The frame's hooks: each runs in its phase; hooks added or removed by a hook
// take effect without disturbing the run that is going on. The frame's calls
// reach the components whose class has them, however they come and go.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "tests/engine/engine_fixture.h"

namespace {

using engine::FramePhase;
using engine::Runtime;

// A component with only a late call, and one with only a fixed-step call, beside ones with none.
struct LateOnly : engine::Component {
    int* count;
    explicit LateOnly(int* c) : count(c) {}
    void lateUpdate() override { ++*count; }
};
struct FixedOnly : engine::Component {
    int* count;
    explicit FixedOnly(int* c) : count(c) {}
    void fixedUpdate() override { ++*count; }
};
struct Silent : engine::Component {};

class FrameCallsTest : public enginetest::EngineTest {};

TEST_F(FrameCallsTest, ReachComponentsWithThemEveryFrameAsOthersComeGoAndSwitch) {
    int late = 0, lateLater = 0, fixed = 0;
    engine::GameObject* o = engine::GameObject::create("A");
    o->addComponent<Silent>();
    auto* first = o->addComponent<LateOnly>(&late);
    o->addComponent<FixedOnly>(&fixed);
    frames(3);
    EXPECT_EQ(late, 3);
    EXPECT_GT(fixed, 0);
    // More components without the call, one with it that comes later, and a switch off and on.
    for (int i = 0; i < 3; ++i) o->addComponent<Silent>();
    o->addComponent<LateOnly>(&lateLater);
    frames(2);
    EXPECT_EQ(late, 5);
    EXPECT_EQ(lateLater, 2);
    first->setEnabled(false);
    frames(1);
    first->setEnabled(true);
    frames(1);
    EXPECT_EQ(late, 6);
    EXPECT_EQ(lateLater, 4);
    const int fixedBefore = fixed;
    frames(60);
    EXPECT_GT(fixed, fixedBefore);
}

class HookTest : public enginetest::EngineTest {
protected:
    void TearDown() override {
        for (auto id : ids) Runtime::instance().removeHook(id);
        EngineTest::TearDown();
    }
    std::uint64_t add(FramePhase phase, std::function<void()> fn) {
        ids.push_back(Runtime::instance().addHook(phase, std::move(fn)));
        return ids.back();
    }
    std::vector<std::uint64_t> ids;
    std::vector<std::string> calls;
};

TEST_F(HookTest, EachRunsInItsPhaseInTheOrderAdded) {
    add(FramePhase::AfterFrame, [this] { calls.push_back("after"); });
    add(FramePhase::BeforeFrame, [this] { calls.push_back("before 1"); });
    add(FramePhase::Tweens, [this] { calls.push_back("tweens"); });
    add(FramePhase::BeforeFrame, [this] { calls.push_back("before 2"); });
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"before 1", "before 2", "tweens", "after"}));
}

TEST_F(HookTest, OneRemovedByAnEarlierHookDoesNotRunAndOneAddedRunsFromTheNextFrame) {
    std::uint64_t second = 0;
    add(FramePhase::AfterFrame, [&] {
        calls.push_back("first");
        if (second) {
            Runtime::instance().removeHook(second);
            second = 0;
            add(FramePhase::AfterFrame, [this] { calls.push_back("added"); });
        }
    });
    second = add(FramePhase::AfterFrame, [this] { calls.push_back("second"); });
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

TEST_F(HookTest, OneThatRemovesItselfFinishesItsCallAndRunsNoMore) {
    std::uint64_t self = 0;
    int runs = 0;
    std::string kept = "captured text outlives the removal";
    self = add(FramePhase::Tweens, [&, kept] {
        ++runs;
        Runtime::instance().removeHook(self);
        calls.push_back(kept);
    });
    frames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{kept}));
}

}  // namespace

// The application's pause: each change reaches the enabled components of active objects, in the order they were
// enabled; setting the state it has already raises nothing.
struct PauseHeard : engine::Component {
    std::vector<std::string>* heard;
    explicit PauseHeard(std::vector<std::string>* h) : heard(h) {}
    void onApplicationPause(bool paused) override {
        heard->push_back(gameObject().name() + (paused ? " paused" : " resumed"));
    }
};

class PauseTest : public enginetest::EngineTest {};

TEST_F(PauseTest, AChangeReachesEveryLiveComponentOnceAndARepeatNone) {
    std::vector<std::string> heard;
    engine::GameObject::create("A")->addComponent<PauseHeard>(&heard);
    engine::GameObject* off = engine::GameObject::create("Inactive");
    off->addComponent<PauseHeard>(&heard);
    off->setActive(false);
    engine::GameObject::create("Disabled")->addComponent<PauseHeard>(&heard)->setEnabled(false);
    engine::GameObject::create("B")->addComponent<PauseHeard>(&heard);
    frames(1);
    ASSERT_FALSE(engine::Application::isPaused());

    engine::Application::setPaused(true);
    EXPECT_TRUE(engine::Application::isPaused());
    engine::Application::setPaused(true);
    engine::Application::setPaused(false);
    engine::Application::setPaused(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"A paused", "B paused", "A resumed", "B resumed"}));
    EXPECT_FALSE(engine::Application::isPaused());
}

TEST_F(PauseTest, TheFramesGoOnWhilePausedAndAResetEndsThePause) {
    std::vector<std::string> heard;
    engine::GameObject::create("A")->addComponent<PauseHeard>(&heard);
    frames(1);
    engine::Application::setPaused(true);
    const auto before = engine::Time::frameCount();
    frames(3);
    EXPECT_EQ(engine::Time::frameCount(), before + 3);
    engine::Application::reset();
    EXPECT_FALSE(engine::Application::isPaused());
    EXPECT_EQ(heard, std::vector<std::string>{"A paused"}) << "a reset tells no component";
}
