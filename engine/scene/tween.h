#pragma once
// Tweens: values driven from their current value to an end value over time,
// advanced once per frame in the tween step of the frame loop. `Tween` and
// `Sequence` are cheap handles; a tween lives until it completes or is killed,
// whether or not a handle to it is kept.
//
// Timing: a tween advances by the frame time in the tween step of the frame it
// is created in. One created by a callback during the tween step starts there
// without advancing, so chained tweens lose no time. Its start value is read
// when its delay has passed. Its last frame sets the exact end
// value before the completion callback. Callbacks may create and kill tweens.
#include <functional>
#include <memory>

#include "engine/core/easing.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Sequence;
class Tweens;

namespace detail {
struct TweenCore;
struct SequenceCore;
}  // namespace detail

/// How a tween with several loops repeats.
enum class LoopType {
    Restart,  ///< every loop jumps back to the start value and plays again
    Yoyo,     ///< every other loop plays backwards, towards the start value
};

/// Handle to a tween or a sequence. Copies refer to the same tween; calls on an
/// empty handle or on a tween that has finished do nothing. A tween placed in a
/// sequence is driven by it: its setters still work, its control calls
/// (kill, complete, pause, play, restart) are ignored.
class Tween {
public:
    /// An empty handle.
    Tween() = default;

    /// Sets the easing curve (default OutQuad; Linear for punches).
    Tween& setEase(Ease ease);
    /// Waits this many seconds (of its clock) before starting; once, not per loop.
    Tween& setDelay(float seconds);
    /// Plays `loops` times (-1 or below: endlessly; 0 counts as 1), repeating as `type`.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    /// Uses the unscaled clock instead of the scaled frame time.
    Tween& setUnscaled(bool unscaled = true);
    /// Ties the tween to `target` for Tweens::kill and isTweening; when `life` is
    /// given and turns dead, the tween is killed without completing (only onKill runs).
    Tween& setTarget(const void* target, std::shared_ptr<LifeToken> life = nullptr);
    /// Ties the tween to an object and to its lifetime.
    Tween& setTarget(GameObject* object);
    /// Runs once, when the delay has passed and the start value was read.
    Tween& onStart(std::function<void()> callback);
    /// Runs after every change of the value.
    Tween& onUpdate(std::function<void()> callback);
    /// Runs once, after the final value was set.
    Tween& onComplete(std::function<void()> callback);
    /// Runs once when the tween ends for any reason: completion, kill or a dead target
    /// (not on Tweens::clear).
    Tween& onKill(std::function<void()> callback);

    /// Stops the tween where it is; with `complete`, first jumps to the end value
    /// and runs onComplete. onKill runs in both cases.
    void kill(bool complete = false);
    /// Jumps to the end value, runs onComplete and ends the tween (an endless
    /// tween jumps to the end of its current loop).
    void complete();
    /// Stops advancing until play().
    void pause();
    /// Resumes after pause().
    void play();
    /// Rewinds to the start value and plays again, delay included.
    void restart();

    /// True until the tween completes or is killed.
    bool isActive() const;
    /// True while active and not paused.
    bool isPlaying() const;
    /// Length of one loop in seconds, without delay (a sequence: its furthest end).
    float duration() const;
    /// Seconds played since the delay passed, over all loops.
    float elapsed() const;
    /// Number of loops (-1: endless).
    int loops() const;
    /// True when both handles refer to the same tween (or both are empty).
    bool operator==(const Tween& other) const;

private:
    friend class Tweens;
    friend class Sequence;
    explicit Tween(std::shared_ptr<detail::TweenCore> core);
    std::shared_ptr<detail::TweenCore> lock() const;
    std::weak_ptr<detail::TweenCore> core_;
};

/// Handle to a sequence: tweens, intervals and callbacks placed on one
/// timeline, played as one tween. Build it right after Tweens::sequence(),
/// before its first frame; changes once it has begun playing are ignored.
/// Tweens added to it are owned by it and no longer run on their own.
class Sequence {
public:
    /// An empty handle.
    Sequence() = default;

    /// Places `tween` at the current end of the timeline.
    Sequence& append(Tween tween);
    /// Places `tween` at the start of the last appended, joined or inserted tween.
    Sequence& join(Tween tween);
    /// Places `tween` at `atSeconds` from the start.
    Sequence& insert(float atSeconds, Tween tween);
    /// Extends the timeline by `seconds` of nothing.
    Sequence& appendInterval(float seconds);
    /// Runs `callback` when playback reaches the current end of the timeline.
    Sequence& appendCallback(std::function<void()> callback);
    /// Runs `callback` when playback reaches `atSeconds`.
    Sequence& insertCallback(float atSeconds, std::function<void()> callback);

    /// See Tween::setDelay.
    Sequence& setDelay(float seconds);
    /// See Tween::setLoops; a restart loop rewinds every tween of the sequence.
    Sequence& setLoops(int loops, LoopType type = LoopType::Restart);
    /// See Tween::setUnscaled.
    Sequence& setUnscaled(bool unscaled = true);
    /// See Tween::setTarget.
    Sequence& setTarget(const void* target, std::shared_ptr<LifeToken> life = nullptr);
    /// See Tween::setTarget.
    Sequence& setTarget(GameObject* object);
    /// See Tween::onStart.
    Sequence& onStart(std::function<void()> callback);
    /// See Tween::onUpdate (runs after every frame it advances).
    Sequence& onUpdate(std::function<void()> callback);
    /// See Tween::onComplete.
    Sequence& onComplete(std::function<void()> callback);
    /// See Tween::onKill.
    Sequence& onKill(std::function<void()> callback);

    /// See Tween::kill; killing with `complete` plays the rest of the timeline at once.
    void kill(bool complete = false);
    /// See Tween::complete.
    void complete();
    /// See Tween::pause.
    void pause();
    /// See Tween::play.
    void play();
    /// See Tween::restart.
    void restart();
    /// See Tween::isActive.
    bool isActive() const;
    /// See Tween::isPlaying.
    bool isPlaying() const;
    /// Length of the timeline (its furthest end), without delay and loops.
    float duration() const;
    /// See Tween::elapsed.
    float elapsed() const;

    /// The sequence as a tween handle (to nest it or store it with tweens).
    operator Tween() const;

private:
    friend class Tweens;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);
    std::shared_ptr<detail::SequenceCore> lock() const;
    Tween handle() const;
    std::weak_ptr<detail::SequenceCore> core_;
};

/// Creates and runs tweens (all static).
class Tweens {
public:
    /// Tweens a float from get() to `end` over `duration` seconds.
    static Tween to(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    /// Tweens a 2D vector.
    static Tween to(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
    /// Tweens a 3D vector.
    static Tween to(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
    /// Tweens a colour, channel by channel.
    static Tween to(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

    /// Moves the object to a world position.
    static Tween move(GameObject& object, Vector3 worldEnd, float duration);
    /// Moves the object to a position relative to its parent.
    static Tween localMove(GameObject& object, Vector3 end, float duration);
    /// Scales the object (local scale).
    static Tween scale(GameObject& object, Vector3 end, float duration);
    /// Scales the object uniformly (local scale).
    static Tween scale(GameObject& object, float uniformEnd, float duration);
    /// Turns the object to world Euler angles in degrees, each axis the short way round.
    static Tween rotate(GameObject& object, Vector3 eulerEnd, float duration);
    /// Turns the object to local Euler angles in degrees, each axis the short way round.
    static Tween localRotate(GameObject& object, Vector3 eulerEnd, float duration);
    /// Punches the local scale: see punch().
    static Tween punchScale(GameObject& object, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    /// Shakes a value around its start: `vibrato` oscillations over `duration`,
    /// the first swing towards start + `punch`, the amplitude decaying to 0, ending
    /// exactly at the start. `elasticity` (0..1) scales the swings to the opposite side.
    static Tween punch(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch,
                       float duration, int vibrato = 10, float elasticity = 1);

    /// A new, empty sequence, running from this frame.
    static Sequence sequence();

    /// Kills every running tween and sequence whose target is `target` (never
    /// matches a null target); returns how many.
    static int kill(const void* target, bool complete = false);
    /// Kills every running tween and sequence targeting the object.
    static int kill(GameObject* target, bool complete = false);
    /// True when a running (or paused) tween or sequence targets `target`.
    static bool isTweening(const void* target);
    /// Number of running tweens and sequences, not counting tweens inside sequences.
    static int activeCount();

    /// Advances every tween by its clock; hooked into the frame loop's tween
    /// step on first use.
    static void update();
    /// Drops every tween without running callbacks (tests, runtime reset).
    static void clear();

private:
    friend class Tween;
    friend class Sequence;
    static Tween add(std::shared_ptr<detail::TweenCore> core);
};

}  // namespace engine
