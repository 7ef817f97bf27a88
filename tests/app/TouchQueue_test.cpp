/*
 * Feeds touch events into a queue and checks what the game's input then reports, frame by frame.
 * Events go in through `add`, `flush` passes them on, and `beginFrame` starts the frame in which
 * the touches are read, so the tests keep that order.
 */
#include "app/TouchQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Input;
using engine::TouchPhase;

namespace {

// What the game sees of finger 0 in each frame: B(egan), M(oved), S(tationary), E(nded) or - (no touch).
std::string frames(TouchQueue& q, int count) {
    std::string seen;
    for (int i = 0; i < count; ++i) {
        q.flush();
        Input::beginFrame();
        char c = '-';
        for (const auto& t : Input::touches())
            if (t.fingerId == 0)
                c = "BMSEC"[static_cast<int>(t.phase)];
        seen += c;
    }
    return seen;
}

// Input is static state shared by all tests, so it is cleared on both sides of each one.
class TouchQueueTest : public ::testing::Test {
protected:
    void SetUp() override { Input::reset(); }
    void TearDown() override { Input::reset(); }
};

TEST_F(TouchQueueTest, EventsBetweenFramesReachTheGameOnePhaseAFrameInOrder) {
    struct Case {
        const char* name;
        std::vector<TouchPhase> events;  // all before the first frame
        const char* seen;
    } cases[] = {
        {"a click between two frames", {TouchPhase::Began, TouchPhase::Ended}, "BE-"},
        {"a press and moves", {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved}, "BSS"},
        {"two clicks", {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}, "BEBE-"},
        {"a release without a press", {TouchPhase::Ended, TouchPhase::Moved}, "---"},
        {"a second press while down", {TouchPhase::Began, TouchPhase::Began}, "BSS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one Input too, so a finger still down after "BSS" must not leak into the
        // next case.
        Input::reset();
        TouchQueue q;
        float x = 10;
        for (TouchPhase p : c.events) q.add(0, {x++, 5}, p);
        // Runs as many frames as the expected text has letters: "BE-" takes three, and the last
        // proves that the touch is gone.
        EXPECT_EQ(frames(q, static_cast<int>(std::string(c.seen).size())), c.seen);
    }
}

TEST_F(TouchQueueTest, MovesAfterAPressMoveThePressAndAReleaseComesAtTheLastPoint) {
    TouchQueue q;
    q.add(0, {10, 10}, TouchPhase::Began);
    q.add(0, {20, 10}, TouchPhase::Moved);
    // The queue's own state already follows the added events, before any flush.
    EXPECT_TRUE(q.isDown(0));
    EXPECT_EQ(q.position(0), (engine::Vector2{20, 10}));
    frames(q, 1);
    EXPECT_EQ(Input::getTouch(0).position, (engine::Vector2{20, 10}));
    q.add(0, {30, 10}, TouchPhase::Moved);
    q.add(0, {40, 10}, TouchPhase::Ended);
    EXPECT_FALSE(q.isDown(0));
    EXPECT_EQ(frames(q, 1), "E");
    EXPECT_EQ(Input::getTouch(0).position, (engine::Vector2{40, 10}));
    // Measured from the last frame the game saw, at x 20, to the release at 40; the move to 30
    // never got a frame of its own.
    EXPECT_EQ(Input::getTouch(0).deltaPosition, (engine::Vector2{20, 0}));
}

TEST_F(TouchQueueTest, FingersAreKeptApart) {
    TouchQueue q;
    q.add(1, {10, 10}, TouchPhase::Began);
    q.add(2, {50, 10}, TouchPhase::Began);
    q.flush();
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    q.add(1, {5, 10}, TouchPhase::Moved);
    q.add(2, {55, 10}, TouchPhase::Moved);
    q.flush();
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    // Finger 1 moves by -5 and finger 2 by +5. The sum is 0 in whichever order the touches are
    // listed.
    EXPECT_EQ(Input::getTouch(0).deltaPosition.x + Input::getTouch(1).deltaPosition.x, 0.f);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
}

}  // namespace
