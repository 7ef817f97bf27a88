/*
 * Runs coroutines on a component and checks in which frame each one resumes. The tests start a
 * routine on a host, step the engine with frames(n), and compare a trace whose entries carry the
 * frame number at which they were written. The later tests cover what ends a routine early, where
 * endOfFrame() falls within a frame, and when a start is refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

class Host : public Component {};

class RoutineTest : public enginetest::EngineTest {
protected:
    Host* host = nullptr;
    std::vector<std::string> trace;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::create("Host")->addComponent<Host>();
    }
    // Gives entries such as "b@1": step b ran in frame 1.
    void mark(std::string s) { trace.push_back(s + "@" + std::to_string(Time::frameCount())); }
};

TEST_F(RoutineTest, RunsAtOnceUntilFirstWaitThenNextFrame) {
    // The lambda is kept in a named variable because the coroutine reads its captures through the
    // lambda object after each wait. A temporary lambda would be gone by then.
    auto body = [this]() -> Routine {
        mark("a");
        co_await nextFrame();
        mark("b");
        co_await nextFrame();
        mark("c");
    };
    host->startRoutine(body());
    // No frame has run yet: startRoutine itself runs the body up to its first wait.
    EXPECT_EQ(trace, (std::vector<std::string>{"a@0"}));
    frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"a@0", "b@1", "c@2"}));
}

TEST_F(RoutineTest, TimedWaitsUseScaledOrUnscaledClock) {
    auto scaled = [this]() -> Routine {
        co_await waitSeconds(0.5);
        mark("scaled");
    };
    auto real = [this]() -> Routine {
        co_await waitRealSeconds(0.5);
        mark("real");
    };
    Time::setTimeScale(0.5f);
    host->startRoutine(scaled());
    host->startRoutine(real());
    frames(30);  // 0.5 s unscaled, 0.25 s scaled
    // Thirty frames make 0.5 s, so a frame is 1/60 s. At half speed the scaled wait has seen 0.25
    // s and needs thirty more frames, ending at frame 60.
    EXPECT_EQ(trace, (std::vector<std::string>{"real@30"}));
    frames(30);
    EXPECT_EQ(trace.back(), "scaled@60");
}

TEST_F(RoutineTest, ZeroOrNegativeWaitStillWaitsOneFrame) {
    auto body = [this]() -> Routine {
        co_await waitSeconds(0);
        mark("zero");
        co_await waitSeconds(-1);
        mark("neg");
    };
    host->startRoutine(body());
    // Even a wait of zero suspends, so nothing is marked during the start.
    EXPECT_TRUE(trace.empty());
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"zero@1"}));
    frames(1);
    EXPECT_EQ(trace.back(), "neg@2");
}

TEST_F(RoutineTest, NestedRoutineIsAwaitedAndConditionWaits) {
    bool flag = false;
    auto child = [this]() -> Routine {
        mark("child-start");
        co_await nextFrame();
        mark("child-end");
    };
    auto parent = [&, this]() -> Routine {
        co_await child();
        mark("parent-after-child");
        co_await waitUntil([&] { return flag; });
        mark("flag");
    };
    host->startRoutine(parent());
    frames(1);
    // The child ends in frame 1 and the parent goes on in that same frame, without losing one to
    // the handover.
    EXPECT_EQ(trace, (std::vector<std::string>{"child-start@0", "child-end@1", "parent-after-child@1"}));
    frames(3);
    EXPECT_EQ(trace.size(), 3u);
    flag = true;
    frames(1);
    // Frames 2 to 4 find the condition false. It turns true before frame 5, which resumes the
    // parent.
    EXPECT_EQ(trace.back(), "flag@5");
}

TEST_F(RoutineTest, StopsWithoutResumingWhenOwnerStopsIsDisabledOrDestroyed) {
    int after = 0;
    // Two waits: a destroy takes effect at the end of the frame, so one resume may still happen.
    auto body = [&]() -> Routine {
        co_await nextFrame();
        co_await nextFrame();
        ++after;
    };
    struct Case {
        const char* name;
        std::function<void(Host*)> stop;
    };
    std::vector<Case> cases = {
        {"stop-all", [](Host* h) { h->stopAllRoutines(); }},
        {"disable", [](Host* h) { h->setEnabled(false); }},
        {"deactivate", [](Host* h) { h->gameObject().setActive(false); }},
        {"destroy", [](Host* h) { Destroy(&h->gameObject()); }},
    };
    for (auto& c : cases) {
        Host* h = GameObject::create(c.name)->addComponent<Host>();
        h->startRoutine(body());
        // The routine already stands at its first wait when it is stopped.
        c.stop(h);
        // Three frames are more than the two waits need, so a routine that was not stopped would
        // have raised the counter.
        frames(3);
        EXPECT_EQ(after, 0) << c.name;
        // The scheduler must have dropped the routine too, not just left it suspended.
        EXPECT_EQ(RoutineScheduler::instance().countFor(h), 0u) << c.name;
    }
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdate) {
    struct Late : Component {
        std::vector<std::string>* out = nullptr;
        void lateUpdate() override { out->push_back("late"); }
    };
    auto* late = GameObject::create("L")->addComponent<Late>();
    late->out = &trace;
    auto body = [this]() -> Routine {
        co_await endOfFrame();
        trace.push_back("eof");
    };
    // A first frame passes before the routine starts, and its "late" entry is cleared, so the
    // trace below holds exactly one frame.
    frames(1);
    trace.clear();
    host->startRoutine(body());
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"late", "eof"}));
}

TEST_F(RoutineTest, StartingOnInactiveComponentIsRefused) {
    host->gameObject().setActive(false);
    int ran = 0;
    auto body = [&]() -> Routine {
        ++ran;
        // Without a co_return or co_await the lambda would not be a coroutine.
        co_return;
    };
    EXPECT_FALSE(host->startRoutine(body()).running());
    // Refusal comes before the body runs at all, even though a start normally runs it up to the
    // first wait.
    EXPECT_EQ(ran, 0);
}

}  // namespace
