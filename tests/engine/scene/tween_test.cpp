/*
 * Checks tweens and sequences frame by frame: values, callback order, loops, delays, kills and
 * targets. A frame advances time by a sixtieth of a second at normal scale, so a duration of 1
 * ends on frame 60 and expected values can be worked out by hand. Tweens read and write plain
 * floats or object transforms through getters and setters, while callbacks append "label@frame"
 * strings to a shared event list. Tests run some frames, compare the value, then take the list.
 * Where cases run in a loop, resetAll starts the frame count over so the same frame numbers hold
 * for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/tween.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

class TweenTest : public enginetest::EngineTest {
protected:
    float value = 0;
    Events events;

    // Tweens `value` unless given another float. The getter and setter keep the raw pointer, so
    // the float must live as long as the tween runs.
    Tween tweenValue(float end, float duration, float* target = nullptr) {
        float* v = target ? target : &value;
        return Tweens::to([v] { return *v; }, [v](float x) { *v = x; }, end, duration);
    }
    /// A callback that records "label@frame".
    std::function<void()> note(const std::string& label) {
        // The frame number is read when the callback runs, not when it is made, so one note can be
        // registered long before the event it records.
        return [this, label] { events.push_back(label + "@" + std::to_string(Time::frameCount())); };
    }
    // Empties the list while returning it, so the next check sees only events raised since this
    // one.
    Events take() { return std::exchange(events, {}); }
    /// Runs frames until `done` or `limit`; returns the frame it became true, or -1.
    int runUntil(const std::function<bool()>& done, int limit = 1000) {
        for (int i = 0; i < limit; ++i) {
            frames(1);
            if (done()) return static_cast<int>(Time::frameCount());
        }
        return -1;
    }
};

TEST_F(TweenTest, OneSecondTweenEndsExactlyOnFrameSixtyWithEachCallbackOnce) {
    value = 0.1f;  // 0.1 -> 0.3 does not land on 0.3 by plain interpolation
    int updates = 0;
    float valueAtComplete = -1;
    Tween t = tweenValue(0.3f, 1.f)
                  .setEase(Ease::Linear)
                  .onStart(note("start"))
                  .onUpdate([&] { ++updates; })
                  .onComplete([&] {
                      // Read inside the callback to show that the end value has been written
                      // before completion is reported.
                      valueAtComplete = value;
                      note("complete")();
                  })
                  .onKill(note("kill"));
    EXPECT_EQ(value, 0.1f) << "nothing happens before the tween step";
    frames(1);
    // One linear step of sixty: 0.1 + 0.2 / 60 is about 0.1033.
    EXPECT_NEAR(value, 0.1f + 0.2f / 60, 1e-6f) << "advances in its first frame";
    frames(29);
    EXPECT_NEAR(value, 0.2f, 1e-5f);
    EXPECT_NEAR(t.elapsed(), 0.5f, 1e-5f);
    // Makes 1 + 29 + 29 = 59 frames, one short of the end, so the tween must still be running and
    // below its end value.
    frames(29);
    EXPECT_LT(value, 0.3f);
    EXPECT_TRUE(t.isActive());
    EXPECT_EQ(take(), (Events{"start@1"}));
    frames(1);
    EXPECT_EQ(value, 0.3f);
    EXPECT_EQ(valueAtComplete, 0.3f);
    // The last frame raises an update as well as the completion, which makes 60 and not 59.
    EXPECT_EQ(updates, 60);
    EXPECT_EQ(take(), (Events{"complete@60", "kill@60"}));
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(Tweens::activeCount(), 0);
    frames(5);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, EveryValueTypeEndsExactlyAndTheDefaultEaseIsOutQuad) {
    float f = 0;
    Vector2 v2{0.1f, -0.7f};
    Vector3 v3{0.3f, 0.6f, 0.9f};
    Color c{0.2f, 0.4f, 0.6f, 0.8f};
    const Vector2 e2{0.7f, 0.3f};
    const Vector3 e3{-0.1f, 0.7f, 1.3f};
    const Color ec{0.9f, 0.1f, 0.3f, 0.1f};
    Tweens::to([&] { return f; }, [&](float x) { f = x; }, 1.f, 1.f);
    Tweens::to([&] { return v2; }, [&](Vector2 x) { v2 = x; }, e2, 1.f);
    Tweens::to([&] { return v3; }, [&](Vector3 x) { v3 = x; }, e3, 1.f);
    Tweens::to([&] { return c; }, [&](Color x) { c = x; }, ec, 1.f);
    frames(30);
    // No ease is set, so this pins the default. OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75 of
    // the way, so v2.x is near 0.55 and the alpha near 0.275.
    EXPECT_NEAR(f, 0.75f, 1e-4f);
    EXPECT_NEAR(v2.x, 0.1f + 0.6f * 0.75f, 1e-4f);
    EXPECT_NEAR(c.a, 0.8f - 0.7f * 0.75f, 1e-4f);
    frames(30);
    // Exact comparison on purpose: an end value reached by interpolation could differ in its last
    // bits.
    EXPECT_EQ(f, 1.f);
    EXPECT_EQ(v2, e2);
    EXPECT_EQ(v3, e3);
    EXPECT_EQ(c, ec);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    // The delay takes 30 frames and the run another 60, so the start falls on frame 30 and the
    // completion on frame 90.
    tweenValue(1.f, 1.f).setEase(Ease::Linear).setDelay(0.5f).onStart(note("start")).onComplete(note("complete"));
    frames(10);
    EXPECT_EQ(value, 0.f);
    value = 0.5f;  // changed during the delay: becomes the start value
    frames(19);
    EXPECT_EQ(value, 0.5f);
    EXPECT_TRUE(events.empty());
    frames(1);
    EXPECT_EQ(take(), (Events{"start@30"}));
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    frames(30);
    // Halfway from the late start value: 0.5 + (1 - 0.5) * 0.5 = 0.75. Had the start been read at
    // creation, this would be 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-5f);
    frames(30);
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(take(), (Events{"complete@90"}));
}

TEST_F(TweenTest, ScaledAndUnscaledClocks) {
    struct Case {
        float timeScale;
        bool unscaled;
        // Half scale doubles the 60 frames to 120 and double scale halves them to 30. A scale of 0
        // stops a scaled tween for good, while an unscaled one still ends on frame 60.
        int completesOnFrame;  // -1: still running after 300 frames
    };
    const Case cases[] = {
        {1.f, false, 60}, {0.5f, false, 120}, {0.5f, true, 60}, {0.f, false, -1}, {0.f, true, 60}, {2.f, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << (c.unscaled ? " unscaled" : " scaled"));
        resetAll();
        Time::setTimeScale(c.timeScale);
        value = 0;
        Tween t = tweenValue(1.f, 1.f).setUnscaled(c.unscaled);
        // The limit of 300 is well past the slowest finishing case, 120, so -1 can only mean that
        // the tween stands still.
        EXPECT_EQ(runUntil([&] { return !t.isActive(); }, 300), c.completesOnFrame);
        EXPECT_EQ(value, c.completesOnFrame < 0 ? 0.f : 1.f);
    }
}

TEST_F(TweenTest, RestartAndYoyoLoops) {
    struct Case {
        LoopType type;
        int loops;
        // Frame 75 is a quarter into the second loop: a restart is at 0.25, a yoyo on its way back
        // is at 0.75. A yoyo ends on the start value after an even number of loops and on the end
        // value after an odd number.
        float at30, at75, last;  // value at frames 30 and 75 and after the last loop
    };
    const Case cases[] = {
        {LoopType::Restart, 2, 0.5f, 0.25f, 1.f},
        {LoopType::Yoyo, 2, 0.5f, 0.75f, 0.f},
        {LoopType::Yoyo, 3, 0.5f, 0.75f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.type == LoopType::Yoyo ? "yoyo " : "restart ") << c.loops);
        resetAll();
        // `value` belongs to the fixture and still holds the previous case's result; the new tween
        // would start from it.
        value = 0;
        int starts = 0, completes = 0;
        float valueAtComplete = -1;
        Tween t = tweenValue(1.f, 1.f)
                      .setEase(Ease::Linear)
                      .setLoops(c.loops, c.type)
                      .onStart([&] { ++starts; })
                      .onComplete([&] {
                          ++completes;
                          valueAtComplete = value;
                      });
        frames(30);
        EXPECT_NEAR(value, c.at30, 1e-5f);
        frames(45);
        EXPECT_NEAR(value, c.at75, 1e-5f);
        const int last = 60 * c.loops;
        // Stops one frame before the end. With 2 loops this runs 120 - 76 = 44 frames after the 75
        // already run, reaching frame 119.
        frames(last - 75 - 1);
        EXPECT_EQ(completes, 0);
        frames(1);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(value, c.last);
        EXPECT_EQ(valueAtComplete, c.last);
        // The start callback belongs to the whole run and is not raised again for later loops.
        EXPECT_EQ(starts, 1);
        EXPECT_FALSE(t.isActive());
    }
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilledByTarget) {
    int completes = 0;
    // A loop count of -1 never ends by itself. A pass of 0.4 s takes 24 frames, so the 1000 frames
    // below cover more than 41 passes.
    tweenValue(1.f, 0.4f).setLoops(-1, LoopType::Yoyo).setTarget(&value).onComplete([&] { ++completes; })
        .onKill(note("kill"));
    float lo = 1, hi = 0;
    for (int i = 0; i < 1000; ++i) {
        frames(1);
        lo = std::min(lo, value);
        hi = std::max(hi, value);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    // The bounds are exact, not approximate: turning round at either end must not overshoot by
    // even a rounding error.
    EXPECT_GE(lo, 0.f);
    EXPECT_LE(hi, 1.f);
    EXPECT_TRUE(Tweens::isTweening(&value));
    EXPECT_EQ(Tweens::kill(&value), 1);
    EXPECT_EQ(take(), (Events{"kill@1000"}));
    EXPECT_FALSE(Tweens::isTweening(&value));
    const float frozen = value;
    frames(10);
    EXPECT_EQ(value, frozen);
    // Neither the turns between passes nor a plain kill count as completion.
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesFirst) {
    struct Case {
        const char* name;
        bool complete;
        LoopType type;
        int loops;
        float delay;
        float expected;  // `here`: left where it was
        Events events;
    };
    // A marker outside the 0 to 1 range of the tween, so it cannot be mistaken for a real expected
    // value.
    const float here = -1;
    const Case cases[] = {
        {"plain kill", false, LoopType::Restart, 1, 0, here, {"kill@30"}},
        {"kill completing", true, LoopType::Restart, 1, 0, 1.f, {"complete@30", "kill@30"}},
        {"completing an even yoyo", true, LoopType::Yoyo, 2, 0, 0.f, {"complete@30", "kill@30"}},
        {"completing an endless restart", true, LoopType::Restart, -1, 0, 1.f, {"complete@30", "kill@30"}},
        {"completing during the delay", true, LoopType::Restart, 1, 1.f, 1.f,
         {"start@30", "complete@30", "kill@30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        events.clear();
        value = 0;
        Tween t = tweenValue(1.f, 1.f)
                      .setDelay(c.delay)
                      .setLoops(c.loops, c.type)
                      .onComplete(note("complete"))
                      .onKill(note("kill"));
        // For the undelayed cases this is the middle of a pass. For the case with a delay of 1 s
        // it is the middle of the wait, so the tween has not started yet.
        frames(30);
        t.onStart(note("start"));  // registered late so only a start caused by the kill shows
        const float before = value;
        // A completing kill goes to where the last loop would end: 0 for two yoyo passes, 1 for a
        // restart, even an endless one. A tween still in its delay is started first, which is why
        // only that case records a start.
        t.kill(c.complete);
        EXPECT_EQ(value, c.expected == here ? before : c.expected);
        frames(30);
        // Checked again 30 frames later, when a tween that was still being stepped would have
        // moved the value.
        EXPECT_EQ(value, c.expected == here ? before : c.expected);
        EXPECT_EQ(take(), c.events);
        EXPECT_FALSE(t.isActive());
        t.kill(true);  // a finished handle does nothing
        t.restart();
        frames(1);
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(TweenTest, PausePlayAndRestart) {
    Tween t = tweenValue(1.f, 1.f).setEase(Ease::Linear).onStart(note("start")).onComplete(note("complete"));
    frames(30);
    t.pause();
    EXPECT_FALSE(t.isPlaying());
    frames(30);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_TRUE(t.isActive());
    t.play();
    // 30 frames played, 30 paused and 30 still to play: the pause shifts the end from frame 60 to
    // 90.
    EXPECT_EQ(runUntil([&] { return !t.isActive(); }), 90);
    EXPECT_EQ(take(), (Events{"start@1", "complete@90"}));

    resetAll();
    // A start other than zero, so going back to the start value can be told from being reset to 0.
    value = 2;
    t = tweenValue(4.f, 1.f).onStart(note("start")).onComplete(note("complete"));
    frames(30);
    t.restart();
    EXPECT_EQ(value, 2.f) << "back to the start value at once";
    EXPECT_EQ(t.elapsed(), 0.f);
    EXPECT_EQ(t.duration(), 1.f);
    // The restart on frame 30 grants a full 60 frames again. The start callback is not repeated,
    // as the single "start@1" below shows.
    EXPECT_EQ(runUntil([&] { return !t.isActive(); }), 90);
    EXPECT_EQ(take(), (Events{"start@1", "complete@90"}));
}

TEST_F(TweenTest, ZeroDurationCompletesInItsFirstFrame) {
    // Creation alone changes nothing; the setter and all three callbacks wait for the first tween
    // step, and then come in their usual order.
    Tween t = tweenValue(5.f, 0.f).onStart(note("start")).onComplete(note("complete")).onKill(note("kill"));
    frames(1);
    EXPECT_EQ(value, 5.f);
    EXPECT_EQ(take(), (Events{"start@1", "complete@1", "kill@1"}));
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenWithoutCompleting) {
    GameObject* o = GameObject::create("Box");
    Tween move = Tweens::localMove(*o, {10, 0, 0}, 1.f).onComplete(note("complete")).onKill(note("kill"));
    Tween spin = Tweens::rotate(*o, {0, 0, 90}, 1.f).onKill(note("spin kill"));
    // Stands in for an owner that is not a game object. The tween below is tied to this token's
    // `alive` flag, while `&value` only serves as its target key.
    auto token = std::make_shared<LifeToken>();
    Tweens::to([&] { return value; }, [&](float v) { value = v; }, 1.f, 1.f)
        .setTarget(&value, token)
        .onKill(note("token kill"));
    frames(30);
    EXPECT_GT(o->transform().localPosition().x, 5.f);
    EXPECT_TRUE(Tweens::isTweening(o));
    Destroy(o);  // gone at the end of frame 31
    // Cleared before frame 31 runs, so that frame's tween step already sees it. The object is only
    // gone after that step, so its two tweens live one frame longer and are killed on frame 32.
    token->alive = false;
    frames(1);
    EXPECT_EQ(take(), (Events{"token kill@31"}));
    frames(1);
    EXPECT_EQ(take(), (Events{"kill@32", "spin kill@32"}));
    EXPECT_FALSE(move.isActive());
    EXPECT_FALSE(spin.isActive());
    EXPECT_EQ(Tweens::activeCount(), 0);
    frames(60);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, TransformShortcuts) {
    GameObject* parent = GameObject::create("Parent");
    parent->transform().setLocalPosition({5, 0, 0});
    GameObject* o = GameObject::create("Child", parent);
    o->transform().setLocalEulerAngles({0, 0, 350});
    Tweens::move(*o, {1, 2, 3}, 1.f);
    Tweens::scale(*o, 2.f, 1.f);
    Tweens::rotate(*o, {0, 0, 10}, 1.f).setEase(Ease::Linear);
    frames(30);
    // The short way round: through 0, not through 180.
    EXPECT_LT(Quaternion::angle(o->transform().rotation(), Quaternion::identity), 0.5f);
    frames(30);
    EXPECT_LT(Vector3::distance(o->transform().position(), {1, 2, 3}), 1e-5f);
    // The move target is a world position. With the parent at x = 5, reaching world x = 1 needs a
    // local x of 1 - 5 = -4.
    EXPECT_LT(Vector3::distance(o->transform().localPosition(), {-4, 2, 3}), 1e-5f);
    EXPECT_EQ(o->transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(o->transform().rotation(), Quaternion::fromEuler({0, 0, 10}));
    // The finished tweens are no longer tied to the object, so there is nothing left to kill.
    EXPECT_EQ(Tweens::kill(o), 0);
}

TEST_F(TweenTest, PunchSwingsAroundTheStartAndEndsThere) {
    for (float elasticity : {1.f, 0.5f, 0.f}) {
        SCOPED_TRACE(testing::Message() << "elasticity " << elasticity);
        resetAll();
        GameObject* o = GameObject::create("Punched");
        o->transform().setLocalScale({1, 2, 1});
        // Punches x and y equally and leaves z alone. The start scale differs between x and y, so
        // the checks below also show that the offset is added to the start and does not scale it.
        Tweens::punchScale(*o, {0.5f, 0.5f, 0.f}, 2.f, 10, elasticity);
        float hi = 1, lo = 1;
        int peakFrame = 0;
        // Runs 119 of the 120 frames that 2 s take. The last frame is run on its own after the
        // loop, where the scale must be exactly the start again.
        for (int i = 1; i < 120; ++i) {
            frames(1);
            const Vector3 s = o->transform().localScale();
            ASSERT_NEAR(s.y - 2, s.x - 1, 1e-6f);
            ASSERT_EQ(s.z, 1.f);
            if (s.x > hi) {
                hi = s.x;
                peakFrame = i;
            }
            lo = std::min(lo, s.x);
        }
        EXPECT_GT(hi, 1.45f);  // first swing close to the full punch
        EXPECT_LE(hi, 1.5f);
        EXPECT_LE(peakFrame, 4);
        // With elasticity 0 the swing never passes below the start. Otherwise the depth grows with
        // it: about 1 - 0.4625 = 0.5375 at elasticity 1 and about 0.769 at 0.5.
        if (elasticity == 0)
            EXPECT_EQ(lo, 1.f);
        else
            EXPECT_NEAR(lo, 1 - 0.5f * 0.925f * elasticity, 0.02f);  // first swing back
        frames(1);
        EXPECT_EQ(o->transform().localScale(), (Vector3{1, 2, 1}));
        EXPECT_EQ(Tweens::activeCount(), 0);
    }
}

TEST_F(TweenTest, EndlessPunchStaysNearTheStartAndCompletesOnIt) {
    Vector3 s = Vector3::one;
    Tweens::punch([&] { return s; }, [&](Vector3 v) { s = v; }, {0.25f, 0.25f, 0.25f}, 0.3f).setLoops(-1).setTarget(&s);
    frames(500);
    // The punch vector has length 0.25 * sqrt(3), about 0.433; the factor 1.74 allows just above
    // that. An offset that piled up from loop to loop would break the bound.
    EXPECT_LE(Vector3::distance(s, Vector3::one), 0.25f * 1.74f);
    // A loop lasts 18 frames, so frame 500 is partway through one. Completing must still land on
    // the start, because a punch ends where it began.
    Tweens::kill(&s, true);
    EXPECT_EQ(s, Vector3::one);
}

TEST_F(TweenTest, SequenceTimingsAndCallbackOrder) {
    float a = 0, b = 0, c = 0, d = 0;
    auto child = [&](float* v, float duration, const std::string& name) {
        return tweenValue(1.f, duration, v).onStart(note(name + "+")).onComplete(note(name + "-"));
    };
    Tween ta = child(&a, 1.f, "A");
    // A and B start together, and the interval moves the append point from 1 s to 1.5 s, frame 90,
    // where the callback and then D come. C is inserted at 0.25 s, frame 15, without moving that
    // point. D ends at 2.5 s, which is frame 150.
    Sequence s = Tweens::sequence()
                     .append(ta)
                     .join(child(&b, 0.5f, "B"))
                     .appendInterval(0.5f)
                     .appendCallback(note("cb"))
                     .insert(0.25f, child(&c, 0.25f, "C"))
                     .append(child(&d, 1.f, "D"))
                     .onStart(note("S+"))
                     .onComplete(note("S-"))
                     .onKill(note("Sk"));
    EXPECT_FLOAT_EQ(s.duration(), 2.5f);
    EXPECT_EQ(Tweens::activeCount(), 1) << "tweens in a sequence do not run on their own";
    ta.kill();  // owned by the sequence: ignored
    EXPECT_TRUE(ta.isActive());
    // One frame before C is due, so its value must be untouched although the sequence is already
    // running.
    frames(14);
    EXPECT_EQ(c, 0.f);
    frames(136);
    // Within one frame the sequence reports its start before its children and its completion after
    // them, with its kill last.
    EXPECT_EQ(take(), (Events{"S+@1", "A+@1", "B+@1", "C+@15", "B-@30", "C-@30", "A-@60", "cb@90", "D+@90",
                              "D-@150", "S-@150", "Sk@150"}));
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(c, 1.f);
    EXPECT_EQ(d, 1.f);
    EXPECT_FALSE(s.isActive());
    // A child's handle ends together with the sequence that owns it.
    EXPECT_FALSE(ta.isActive());
}

TEST_F(TweenTest, SequenceKilledWithCompletePlaysTheRestAtOnce) {
    float a = 0, b = 0;
    Sequence s = Tweens::sequence()
                     .append(tweenValue(1.f, 1.f, &a))
                     .appendCallback(note("cb"))
                     .append(tweenValue(2.f, 1.f, &b))
                     .setTarget(&a)
                     .onComplete(note("S-"));
    frames(10);
    // Counts as 1, since the sequence is the unit that is killed. What remains is played in order
    // within frame 10: `a` is finished, the callback runs, then `b` goes to its end.
    EXPECT_EQ(Tweens::kill(&a, true), 1);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 2.f);
    EXPECT_EQ(take(), (Events{"cb@10", "S-@10"}));
    EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, SequenceRestartLoopRewindsAndWaitsAgain) {
    // A sweep that waits half a second before running, every loop.
    float x = -1;
    int completes = 0;
    Tweens::sequence()
        .insert(0.5f, tweenValue(1.f, 0.5f, &x).setEase(Ease::Linear))
        .setLoops(2)
        .onStart([&] { x = 0; })
        .onComplete([&] { ++completes; });
    frames(1);
    EXPECT_EQ(x, 0.f);
    // Frame 45 is 0.75 s: 0.5 s of waiting and half of the 0.5 s sweep.
    frames(44);
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    frames(14);
    EXPECT_GT(x, 0.95f);
    // Frame 60 ends the first loop and begins the second, so the value seen is the rewound 0 and
    // not the 1 the sweep ended on.
    frames(1);
    EXPECT_EQ(x, 0.f) << "second loop starts over";
    frames(15);
    EXPECT_EQ(x, 0.f) << "and waits again";
    // Frame 105 is 45 frames into the second loop and matches frame 45 of the first.
    frames(30);
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    frames(14);
    EXPECT_EQ(completes, 0);
    frames(1);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ZeroLengthTweenInALoopingSequenceRunsEveryLoop) {
    float x = 0;
    int sets = 0;
    Tweens::sequence()
        .append(tweenValue(0.f, 0.f, &x).onComplete([&] { ++sets; }))
        .append(tweenValue(1.f, 0.5f, &x))
        .setLoops(3);
    // The loops begin at frames 0, 30 and 60, so by frame 89 the zero-length tween has completed
    // three times. A child's completion is raised in each loop, unlike that of the looping
    // sequence itself.
    frames(89);
    EXPECT_EQ(sets, 3);
    frames(1);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, SequenceYoyoPlaysItsTweensBackwards) {
    float v = 0;
    // Forward, the first tween goes from 0 to 1, then the callback sets 5, which the second tween
    // reads as its start and takes to 6. Backward, the callback is skipped: the second tween
    // returns to 5 by frame 180, where the first takes over at 1 and goes down to 0.
    Sequence s = Tweens::sequence()
                     .append(tweenValue(1.f, 1.f, &v).setEase(Ease::Linear))
                     .appendCallback([&] { v = 5; })  // forward only
                     .append(tweenValue(6.f, 1.f, &v).setEase(Ease::Linear))
                     .setLoops(2, LoopType::Yoyo);
    // Going back, the later tween rewinds first, so the earlier one has the last word.
    const std::pair<int, float> expected[] = {{30, 0.5f}, {60, 5.f},  {90, 5.5f}, {120, 6.f},
                                              {150, 5.5f}, {180, 1.f}, {210, 0.5f}};
    for (auto [frame, at] : expected) {
        // Converts absolute frame numbers into frames still to run, so the table must stay in
        // rising order.
        frames(frame - static_cast<int>(Time::frameCount()));
        EXPECT_NEAR(v, at, 1e-5f) << "frame " << frame;
    }
    frames(30);
    EXPECT_EQ(v, 0.f);
    EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, NestedSequenceAndDyingChildTarget) {
    GameObject* o = GameObject::create("Gone");
    float v = 0;
    // Two tweens of 0.5 s make the inner sequence 1 s long. The joined move lasts 2 s and so sets
    // the length of the outer one.
    Sequence inner = Tweens::sequence().append(tweenValue(1.f, 0.5f, &v)).append(tweenValue(2.f, 0.5f, &v));
    Sequence outer = Tweens::sequence()
                         .append(inner)
                         .join(Tweens::localMove(*o, {1, 0, 0}, 2.f).onKill(note("move kill")))
                         .onComplete(note("done"));
    EXPECT_FLOAT_EQ(outer.duration(), 2.f);
    EXPECT_EQ(Tweens::activeCount(), 1);
    frames(10);
    // Only the child whose target died is dropped, in the next frame's step. The inner sequence
    // goes on, and the outer one keeps its 2 s and completes on frame 120.
    GameObject::destroyImmediate(o);
    frames(50);
    EXPECT_EQ(v, 2.f);
    EXPECT_EQ(take(), (Events{"move kill@11"}));
    frames(60);
    EXPECT_EQ(take(), (Events{"done@120"}));
}

TEST_F(TweenTest, CompletionCallbackChainsTweensWithoutLosingFrames) {
    // A press squeeze: down in 0.15 s, back up in 0.15 s, then the action.
    GameObject* button = GameObject::create("Button");
    // 0.15 s is 9 frames. The tween made in the completion callback takes its first step in frame
    // 10, so the way back ends on frame 18 with no idle frame between the two.
    Tweens::scale(*button, 0.8f, 0.15f).setEase(Ease::InOutQuad).onComplete([&] {
        Tweens::scale(*button, 1.f, 0.15f).setEase(Ease::InOutQuad).onComplete(note("click"));
    });
    frames(9);
    EXPECT_EQ(button->transform().localScale(), (Vector3{0.8f, 0.8f, 0.8f}));
    frames(20);
    EXPECT_EQ(take(), (Events{"click@18"}));
    EXPECT_EQ(button->transform().localScale(), Vector3::one);
}

TEST_F(TweenTest, CallbacksMayKillOtherTweensThemselvesOrEverything) {
    float a = 0, b = 0, c = 0;
    Tween tb = tweenValue(1.f, 1.f, &b).setTarget(&b).onKill(note("b kill"));
    Tween ta = tweenValue(1.f, 1.f, &a).onUpdate([&] {
        if (Time::frameCount() == 10) Tweens::kill(&b);
    });
    // The callback holds `tc` by reference and uses it only once frames run, after the handle has
    // been assigned. The same goes for `td` below.
    Tween tc = tweenValue(1.f, 1.f, &c).onUpdate([&] {
        if (Time::frameCount() == 20) tc.kill(true);  // completes from inside its own update
    });
    tc.onComplete(note("c complete")).onKill(note("c kill"));
    Tween td;
    td = tweenValue(1.f, 1.f, &a).onUpdate([&] {
        if (Time::frameCount() == 60) td.kill();  // on its last frame: no completion
    });
    td.onComplete(note("d complete")).onKill(note("d kill"));
    frames(10);
    const float bAtKill = b;
    frames(20);
    EXPECT_EQ(b, bAtKill);
    EXPECT_FALSE(tb.isActive());
    EXPECT_EQ(c, 1.f);
    // Completing from inside its own update raises each callback once, although the tween was in
    // the middle of a step.
    EXPECT_EQ(take(), (Events{"b kill@10", "c complete@20", "c kill@20"}));
    EXPECT_TRUE(ta.isActive());
    frames(30);
    EXPECT_EQ(take(), (Events{"d kill@60"}));

    // Clearing from a callback drops everything, the caller included.
    tweenValue(5.f, 1.f, &c).onUpdate([] { Tweens::clear(); }).onKill(note("never"));
    // The clear happens in the first of these frames. It raises no kill callbacks, so "never" must
    // not appear in the list.
    frames(2);
    EXPECT_EQ(Tweens::activeCount(), 0);
    EXPECT_FALSE(ta.isActive());
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, KillByTargetCountsTweensAndSequences) {
    int target = 0;
    tweenValue(1.f, 1.f).setTarget(&target);
    tweenValue(1.f, 1.f).setTarget(&target).setDelay(5.f);
    Tweens::sequence().append(tweenValue(2.f, 1.f)).setTarget(&target);
    Tween other = tweenValue(1.f, 1.f, nullptr);
    frames(1);
    // The three tweens and one sequence count; the tween inside the sequence does not. The delayed
    // tween counts while it is still waiting.
    EXPECT_EQ(Tweens::activeCount(), 4);
    // A null target matches nothing, not even `other`, which was given no target. The cast states
    // which pointer type is meant.
    EXPECT_EQ(Tweens::kill(static_cast<const void*>(nullptr)), 0);
    EXPECT_EQ(Tweens::kill(&target), 3);
    EXPECT_EQ(Tweens::kill(&target), 0);
    EXPECT_FALSE(Tweens::isTweening(&target));
    EXPECT_TRUE(other.isActive());
    EXPECT_EQ(Tweens::activeCount(), 1);
}

}  // namespace
