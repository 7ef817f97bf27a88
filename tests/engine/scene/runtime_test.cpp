// The frame's hooks: each runs in its phase; hooks added or removed by a hook
// take effect without disturbing the run that is going on.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"

namespace {

using engine::FramePhase;
using engine::Runtime;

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
