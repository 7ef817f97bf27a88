/*
 * Advances values and timelines of values along a clock and tells callbacks about it. Once per
 * frame, Tweens::update walks the manager's list of root tweens and passes each new playhead
 * position to TweenCore::goTo, which handles delay, start, completion and callbacks and leaves the
 * visible result to the virtual render. ValueCore renders by easing between two values and calling
 * a setter; SequenceCore renders by moving its children through their own goTo. The root list and
 * sequence entries own the tweens, while handles hold weak pointers. Ending a tween just clears
 * its active flag; compact removes it from the list later, because callbacks may add or kill
 * tweens while the list is being walked.
 */
#include "engine/scene/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"

namespace engine::detail {

namespace {

// Slack for float frame times adding up to a duration.
constexpr double kEps = 1e-5;
constexpr double kTwoPi = 6.28318530717958647692;

// Exceptions derived from std::exception stop here, so the tween carries on after a failing
// callback. Other types pass through; in the frame step Tweens::update catches them and ends the
// root tween.
void fire(const std::function<void()>& callback) {
    if (!callback) return;
    auto copy = callback;  // the callback may replace itself
    try {
        copy();
    } catch (const std::exception& e) {
        Log::error(std::string("Exception in tween callback: ") + e.what());
    }
}

template <class T>
T mix(T a, T b, float e) {
    // Not clamped: an e outside 0 to 1 gives a value beyond a or b.
    return a + (b - a) * e;
}

// Brings an angle difference into -180 to 180. fmod keeps the sign and leaves less than a full
// turn, so one correction is enough: 350 becomes -10, -270 becomes 90, 540 becomes 180.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

// Offset of a punch at eased progress e, in units of the punch vector.
float punchOffset(float e, int vibrato, float elasticity) {
    // Makes `vibrato` full sine periods while e runs from 0 to 1. With 10 periods the first peak
    // is at e = 0.025, where the sine is 1 and the decay factor leaves an offset of 0.975.
    float swing = static_cast<float>(std::sin(kTwoPi * vibrato * e));
    if (swing < 0) swing *= elasticity;
    return (1.f - e) * swing;
}

}  // namespace

/// State shared by every kind of tween; handles point at it.
struct TweenCore : std::enable_shared_from_this<TweenCore> {
    // Instances must be owned by a shared_ptr, since goTo, end, kill and restart call
    // shared_from_this.
    virtual ~TweenCore() = default;

    Ease ease = Ease::OutQuad;
    // Counted once, ahead of the first loop, and included in pos and total().
    double delay = 0;
    // Negative means endless; jumpToEnd replaces that with a finite count.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    // Used as an identity to compare with, not dereferenced here.
    const void* target = nullptr;
    // Null means there is no lifetime to watch, and targetAlive() is then true.
    std::shared_ptr<LifeToken> life;
    std::function<void()> startCb, updateCb, completeCb, killCb;

    // Goes from true to false once and is not set back; handles treat an inactive tween as empty.
    bool active = true;
    bool paused = false;
    // Stays set through restarts and loops, so the start value is read once and onStart runs once.
    bool started = false;
    // Keeps onComplete to one run per arrival at the end. Moving away from the end, a restart or a
    // new sequence loop clears it.
    bool completed = false;
    // Set while kill(true) jumps to the end, so a kill() from a callback during the jump returns
    // at once.
    bool completing = false;
    bool ticked = false;              // advanced at least once
    bool fresh = false;               // created during the tween step: starts without advancing
    // Weak because the sequence's entry already owns this tween; a strong pointer back would form
    // a cycle.
    std::weak_ptr<TweenCore> parent;  // the sequence that owns it
    bool nested = false;
    double pos = 0;  // seconds since creation or restart, delay included

    /// One loop, in seconds.
    virtual double loopDuration() const = 0;
    /// Reads start values when the delay has passed.
    virtual void begin() {}
    /// Shows the state `t` seconds after the delay (unrolled over the loops);
    /// `atEnd` on the final position.
    virtual void render(double t, bool atEnd) = 0;
    /// Back to the start values (restart).
    virtual void rewind() = 0;
    /// Ends the tweens it owns.
    virtual void endChildren(bool /*callbacks*/) {}

    bool endless() const { return loops < 0; }
    // A delay of 0.5 with three loops of 2 seconds gives 6.5. Infinity for endless tweens leaves
    // the clamp in goTo without an upper limit.
    double total() const {
        return endless() ? std::numeric_limits<double>::infinity() : delay + loopDuration() * loops;
    }
    bool targetAlive() const { return !life || life->alive; }

    /// Moves the playhead to `p` and shows it, with the callbacks due.
    void goTo(double p, bool forward) {
        // A callback may release the last owner; this reference keeps the object alive until the
        // method returns.
        auto self = shared_from_this();
        ticked = true;
        const double end = total();
        // A frame that overshoots lands exactly on the end.
        p = std::clamp(p, 0.0, end);
        pos = p;
        const double t = p - delay;
        // Still inside the delay. When a started tween is moved back to here, it must show its
        // start state, or the value would stay where the last render left it.
        if (t < -kEps) {
            if (started && !forward) {
                render(0, false);
                if (active) fire(updateCb);
            }
            return;
        }
        if (!started) {
            // Set before begin() and the callback, so it holds even if one of them throws.
            started = true;
            begin();
            fire(startCb);
            // A callback may have ended the tween, hence the check after each step that can run
            // one.
            if (!active) return;
        }
        // Frame times adding up to 0.999995 of a 1 second tween count as the end, and render is
        // told so that it sets the exact final state. A zero-length tween is at its end as soon as
        // its delay has passed.
        const bool atEnd = !endless() && t >= loopDuration() * loops - kEps;
        if (!atEnd) completed = false;
        render(std::max(t, 0.0), atEnd);
        if (!active) return;
        fire(updateCb);
        if (!active) return;
        // Arriving at the end while being moved backwards, as in a yoyo sequence, does not count
        // as completion.
        if (atEnd && forward && !completed) {
            completed = true;
            fire(completeCb);
        }
    }

    /// Ends the tween; onKill runs when `callbacks`.
    void end(bool callbacks) {
        // The flag is cleared before any callback runs, so a kill from inside onKill returns here
        // and onKill cannot run twice.
        if (!active) return;
        auto self = shared_from_this();
        active = false;
        // Children end first, so their onKill callbacks run before the sequence's own.
        endChildren(callbacks);
        if (callbacks) fire(killCb);
    }

    /// Jumps to the end (an endless tween: the end of its current loop) and completes.
    void jumpToEnd() {
        // Turns the endless tween into a finite one ending with the current loop. With 2 second
        // loops and 5 seconds played, ceil(2.5) gives 3 loops, an end at 6. The slack makes
        // exactly 4 seconds played end at 4, not at 6.
        if (endless()) {
            const double d = loopDuration();
            const double t = std::max(0.0, pos - delay);
            double k = d > 0 ? std::ceil((t - kEps) / d) : 1;
            if (k < 1) k = 1;
            // Caps the count before the cast, since a double too large for an int has no defined
            // conversion.
            loops = k > 1e9 ? 1000000000 : static_cast<int>(k);
        }
        goTo(total(), true);
    }

    /// kill() of a handle.
    void kill(bool complete) {
        if (!active || nested || completing) return;
        auto self = shared_from_this();
        // With a dead target, or when completion has already been reached, there is nothing to
        // jump to and the tween just ends.
        if (complete && targetAlive() && !completed) {
            completing = true;
            jumpToEnd();
            completing = false;
            if (!active) return;
        }
        end(true);
    }

    /// restart() of a handle.
    void restart() {
        if (!active || nested) return;
        auto self = shared_from_this();
        // A dead target is not written to, but the playhead is still reset.
        if (targetAlive()) rewind();
        pos = 0;
        // Lets onComplete restart its own tween: Tweens::update ends a tween after goTo only if
        // this flag is still set.
        completed = false;
        paused = false;
    }
};

/// A value driven from its start to an end value, or punched around its start.
template <class T>
struct ValueCore : TweenCore {
    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    // May be replaced in begin() for angles, so it can differ from finalValue, which keeps the
    // value the caller asked for.
    T end{};
    T finalValue{};
    double length = 0;
    bool wrapAngles = false;  // Euler angles: each axis the short way round
    bool punch = false;
    T punchAmount{};
    int vibrato = 10;
    float elasticity = 1;

    double loopDuration() const override { return length; }

    void begin() override {
        // Without a getter, start keeps its default value.
        if (!targetAlive() || !get) return;
        start = get();
        if constexpr (std::is_same_v<T, Vector3>) {
            if (wrapAngles) {
                const Vector3 d = finalValue - start;
                // From 350 to 10 degrees the difference is -340, which wraps to 20, so the value
                // runs from 350 to 370 instead of turning back through 180. The last frame then
                // sets the requested 10.
                end = start + Vector3{wrapDegrees(d.x), wrapDegrees(d.y), wrapDegrees(d.z)};
            }
        }
    }

    void render(double t, bool atEnd) override {
        double frac;
        if (atEnd) {
            // Yoyo ends where its last loop ends: two loops finish at the start value, three at
            // the end value. Dividing t by the length here would point to a loop past the last
            // one.
            frac = (loopType == LoopType::Yoyo && loops % 2 == 0) ? 0 : 1;
        } else if (length <= 0) {
            // Avoids dividing by zero for an endless tween of zero length.
            frac = 1;
        } else {
            // With length 2 and t = 2.5, index is 1 and frac 0.25; under Yoyo the odd loop is
            // mirrored to 0.75.
            const double index = std::floor(t / length);
            frac = (t - index * length) / length;
            if (loopType == LoopType::Yoyo && std::fmod(index, 2.0) != 0) frac = 1 - frac;
        }
        apply(frac);
    }

    void rewind() override {
        // Before the start there is no start value to go back to, and applying one would write a
        // default.
        if (started) apply(0);
    }

    void apply(double frac) {
        if (!set || !targetAlive()) return;
        T value;
        // Both ends bypass the easing curve, so they are exact whatever the curve or rounding
        // gives. A punch has the same value at both ends.
        if (frac >= 1) {
            value = punch ? start : finalValue;
        } else if (frac <= 0) {
            value = start;
        } else {
            // Mirrored yoyo loops pass a falling frac, so they retrace the same curve backwards.
            const float e = evaluateEase(ease, static_cast<float>(frac));
            if constexpr (std::is_same_v<T, Vector3>) {
                if (punch) {
                    set(start + punchAmount * punchOffset(e, vibrato, elasticity));
                    return;
                }
            }
            value = mix(start, end, e);
        }
        set(value);
    }
};

/// A timeline of tweens and callbacks played as one tween.
struct SequenceCore : TweenCore {
    // Holds either a tween or a callback; the sweeps tell them apart by which one is set.
    struct Entry {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
        // One run per loop; resetMarks clears it for the next.
        bool fired = false;
    };
    std::vector<Entry> entries;  // by time, then by order of adding
    // Needed because an interval at the end of the timeline has no entry that would extend it.
    double intervalEnd = 0;
    // Moved by inserting tweens, not by callbacks or intervals; join() places its tween here.
    double lastStart = 0;
    long long loop = 0;  // inner playhead: loop index and time within it
    double local = 0;

    double loopDuration() const override {
        double d = intervalEnd;
        // Computed on each call because a child's delay, loops or own timeline can change after it
        // was added. A child at 1 with a delay of 0.5 and a 2 second loop ends at 3.5.
        for (const Entry& e : entries) d = std::max(d, e.at + (e.tween ? e.tween->total() : 0.0));
        return d;
    }

    void place(double at, std::shared_ptr<TweenCore> tween, std::function<void()> callback) {
        Entry entry;
        entry.at = std::max(0.0, at);
        entry.tween = std::move(tween);
        entry.callback = std::move(callback);
        // Finds the place after entries with the same time, which keeps them in order of adding.
        // The sweeps rely on this sorting.
        auto it = std::upper_bound(entries.begin(), entries.end(), entry.at,
                                   [](double a, const Entry& e) { return a < e.at; });
        entries.insert(it, std::move(entry));
    }

    void render(double t, bool atEnd) override {
        const double d = loopDuration();
        // Everything sits at time 0, so there are no loops to divide by.
        if (d <= 0) {
            sweep(0, 0);
            return;
        }
        long long targetLoop;
        double targetLocal;
        // The end belongs to the last loop. With three loops of 2 seconds, t = 6 means loop 2 at 2
        // seconds, where the division below would give loop 3 at 0.
        if (atEnd) {
            targetLoop = loops - 1;
            targetLocal = d;
        } else {
            targetLoop = static_cast<long long>(std::floor(t / d));
            targetLocal = t - static_cast<double>(targetLoop) * d;
        }
        // One step may span several loops, and each is played out so that no callback is skipped.
        // With 1 second loops, going from 0.8 to 2.3 finishes loop 0, plays all of loop 1, then
        // plays 0.3 of loop 2.
        while (loop < targetLoop) {
            sweepLoop(d, local, d);
            if (!active) return;
            // Under Yoyo the children stay where they are, since the next loop plays back from
            // there.
            if (loopType == LoopType::Restart) rewindChildren();
            resetMarks();
            if (!active) return;
            ++loop;
            local = 0;
        }
        // Reached when this sequence is itself moved backwards, for instance as the child of a
        // rewinding one.
        while (loop > targetLoop) {
            sweepLoop(d, local, 0);
            if (!active) return;
            if (loopType == LoopType::Restart) forwardChildren();
            if (!active) return;
            --loop;
            local = d;
        }
        sweepLoop(d, local, targetLocal);
    }

    void rewind() override {
        rewindChildren();
        resetMarks();
        loop = 0;
        local = 0;
    }

    void endChildren(bool callbacks) override {
        for (auto& e : entries)
            if (e.tween) e.tween->end(callbacks);
    }

    // Plays the inner playhead of the current loop from `from` to `to`.
    void sweepLoop(double d, double from, double to) {
        // Odd yoyo loops read the timeline mirrored: with d = 4, moving from 1 to 1.5 sweeps from
        // 3 to 2.5.
        const bool reversed = loopType == LoopType::Yoyo && loop % 2 != 0;
        local = to;
        if (reversed)
            sweep(d - from, d - to);
        else
            sweep(from, to);
    }

    // Moves the timeline from `a` to `b`: tweens in time order going forward,
    // in reverse order going back; callbacks fire going forward only.
    void sweep(double a, double b) {
        if (b >= a) {
            // `active` is tested on each pass because a callback may end the sequence.
            for (std::size_t i = 0; i < entries.size() && active; ++i) {
                // Entries are sorted by time, so the first one still ahead ends the pass. The
                // slack lets an entry at the very end run despite rounding.
                if (b < entries[i].at - kEps) break;
                if (entries[i].callback) {
                    // The mark, not `a`, decides whether a callback is due, so one at time 0 runs
                    // even when the sweep starts there.
                    if (!entries[i].fired) {
                        entries[i].fired = true;
                        fire(entries[i].callback);
                    }
                    continue;
                }
                auto child = entries[i].tween;
                if (!child->active) continue;
                // Just this child ends; the rest of the timeline plays on.
                if (!child->targetAlive()) {
                    child->end(true);
                    continue;
                }
                const double childEnd = child->total();
                const double p = std::clamp(b - entries[i].at, 0.0, childEnd);
                // Children already in place are left alone, so a finished one gets no update
                // callback each frame. The other two tests let a child start at position 0 and
                // complete when it already stands at its end. Completed children stay active so
                // that later loops can rewind them.
                if (p != child->pos || !child->started || (!child->completed && p >= childEnd))
                    child->goTo(p, true);
            }
        } else {
            // Reverse order matters when tweens share a value: with moves 0 to 5 and then 5 to 10,
            // going back must write 5 first and 0 last. The `i-- > 0` form suits an unsigned index
            // and an empty list.
            for (std::size_t i = entries.size(); i-- > 0 && active;) {
                auto child = entries[i].tween;
                if (!child || !child->active || !child->started) continue;
                if (!child->targetAlive()) {
                    child->end(true);
                    continue;
                }
                const double p = std::clamp(b - entries[i].at, 0.0, child->total());
                if (p != child->pos) child->goTo(p, false);
            }
        }
    }

    // Restart loop: back to the start values, latest tweens first.
    void rewindChildren() {
        for (std::size_t i = entries.size(); i-- > 0 && active;) {
            auto child = entries[i].tween;
            if (!child || !child->active || !child->started || !child->targetAlive()) continue;
            // Goes through goTo instead of rewind() so that pos returns to 0 as well, delay
            // included.
            child->goTo(0, false);
            // goTo leaves the flag set when it returns inside the delay or when the child has zero
            // length, so it is cleared here.
            child->completed = false;
        }
    }

    // Playing back over a restart loop boundary: tweens to their ends.
    void forwardChildren() {
        for (std::size_t i = 0; i < entries.size() && active; ++i) {
            // The loop is re-entered from its end, where its callbacks count as already run.
            entries[i].fired = true;
            auto child = entries[i].tween;
            if (!child || !child->active || !child->targetAlive()) continue;
            // Passing false puts the child at its end without running onComplete.
            child->goTo(child->total(), false);
        }
    }

    // Without this, callbacks and children's onComplete would run in the first loop and not in
    // later ones.
    void resetMarks() {
        for (auto& e : entries) {
            e.fired = false;
            if (e.tween) e.tween->completed = false;
        }
    }
};

namespace {

// `updating` guards against nested updates and holds back compact while the list is walked;
// `hooked` records that the frame hook is installed.
struct Manager {
    std::vector<std::shared_ptr<TweenCore>> roots;
    bool updating = false;
    bool hooked = false;
};

Manager& manager() {
    // Built on first call, so it does not depend on the initialisation order of other static
    // objects.
    static Manager m;
    return m;
}

void compact() {
    auto& roots = manager().roots;
    // Nested tweens leave the list too, as their sequence's entry now owns them. Erasing shifts
    // the elements, so this must not run while Tweens::update is indexing the list.
    std::erase_if(roots, [](const std::shared_ptr<TweenCore>& c) { return !c->active || c->nested; });
}

// Deactivates a whole tree of nested sequences without running a callback.
void dropSilently(TweenCore& core) {
    core.active = false;
    if (auto* seq = dynamic_cast<SequenceCore*>(&core))
        for (auto& e : seq->entries)
            if (e.tween) dropSilently(*e.tween);
}

template <class T>
std::shared_ptr<TweenCore> makeValue(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    auto core = std::make_shared<ValueCore<T>>();
    core->get = std::move(get);
    core->set = std::move(set);
    core->end = end;
    core->finalValue = end;
    // Negative and NaN durations both fail the comparison and become 0.
    core->length = duration > 0 ? duration : 0;
    return core;
}

}  // namespace

}  // namespace engine::detail

namespace engine {

using detail::SequenceCore;
using detail::TweenCore;

// ---- Tween ----

Tween::Tween(std::shared_ptr<TweenCore> core) : core_(core) {}

// Makes a finished tween look like an empty handle. The returned pointer also keeps the tween
// alive during the caller's work.
std::shared_ptr<TweenCore> Tween::lock() const {
    auto core = core_.lock();
    return core && core->active ? core : nullptr;
}

Tween& Tween::setEase(Ease ease) {
    if (auto c = lock()) c->ease = ease;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (auto c = lock()) c->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    if (auto c = lock()) {
        // An endless child would make the sequence's own length infinite.
        if (loops < 0 && c->nested) {
            Log::warning("An endless tween inside a sequence plays once");
            loops = 1;
        }
        // 0 becomes 1, and any negative count becomes -1.
        c->loops = loops < 0 ? -1 : std::max(1, loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    if (auto c = lock()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::setTarget(const void* target, std::shared_ptr<LifeToken> life) {
    if (auto c = lock()) {
        c->target = target;
        // Replaces any earlier token, so a call without one leaves the tween with no lifetime to
        // watch.
        c->life = std::move(life);
    }
    return *this;
}

Tween& Tween::setTarget(GameObject* object) {
    return setTarget(object, object ? object->lifeToken() : nullptr);
}

Tween& Tween::onStart(std::function<void()> callback) {
    // Each event holds one callback and a new one replaces it. Set after the start, this one does
    // not run.
    if (auto c = lock()) c->startCb = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    if (auto c = lock()) c->updateCb = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (auto c = lock()) c->completeCb = std::move(callback);
    return *this;
}

Tween& Tween::onKill(std::function<void()> callback) {
    if (auto c = lock()) c->killCb = std::move(callback);
    return *this;
}

void Tween::kill(bool complete) {
    if (auto c = lock()) c->kill(complete);
}

void Tween::complete() { kill(true); }

void Tween::pause() {
    if (auto c = lock(); c && !c->nested) c->paused = true;
}

void Tween::play() {
    if (auto c = lock(); c && !c->nested) c->paused = false;
}

void Tween::restart() {
    if (auto c = lock()) c->restart();
}

bool Tween::isActive() const { return lock() != nullptr; }

bool Tween::isPlaying() const {
    auto c = lock();
    return c && !c->paused;
}

float Tween::duration() const {
    auto c = lock();
    return c ? static_cast<float>(c->loopDuration()) : 0.f;
}

float Tween::elapsed() const {
    auto c = lock();
    return c ? static_cast<float>(std::max(0.0, c->pos - c->delay)) : 0.f;
}

int Tween::loops() const {
    auto c = lock();
    return c ? c->loops : 0;
}

bool Tween::operator==(const Tween& other) const {
    // Compares the objects themselves, without the active test in lock(), so two handles to an
    // ended tween that still exists are equal.
    return core_.lock() == other.core_.lock();
}

// ---- Sequence ----

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : core_(core) {}

std::shared_ptr<SequenceCore> Sequence::lock() const {
    auto core = core_.lock();
    return core && core->active ? core : nullptr;
}

// Lets the setters and controls below reuse Tween's code; its own lock() filters out an ended
// sequence.
Tween Sequence::handle() const { return Tween(core_.lock()); }

Sequence::operator Tween() const { return handle(); }

namespace {

// Checks that a sequence may still be changed and that `tween` may join it.
std::shared_ptr<TweenCore> adoptable(const std::shared_ptr<SequenceCore>& seq, std::shared_ptr<TweenCore> child) {
    if (!seq) return nullptr;
    // The flag is set by the first goTo, even within the delay. Later additions could land behind
    // the playhead and shift the loop boundaries.
    if (seq->ticked) {
        Log::warning("A sequence cannot change once it has begun playing");
        return nullptr;
    }
    if (!child) return nullptr;
    // A child must join with an untouched playhead and a single owner sequence.
    if (child->nested || child->ticked) {
        Log::warning("A tween that is playing or in a sequence cannot be added to a sequence");
        return nullptr;
    }
    // Walks from the sequence up through its parents. Adding one of them as a child would make
    // loopDuration recurse without end and the entries own each other in a circle.
    for (std::shared_ptr<TweenCore> up = seq; up; up = up->parent.lock())
        if (up == child) {
            Log::warning("A sequence cannot contain itself");
            return nullptr;
        }
    return child;
}

}  // namespace

Sequence& Sequence::append(Tween tween) {
    auto seq = lock();
    // With no live sequence the 0 is unused, because insert() stops at its own check.
    return insert(seq ? static_cast<float>(seq->loopDuration()) : 0.f, tween);
}

Sequence& Sequence::join(Tween tween) {
    auto seq = lock();
    // After appending tweens at 0 and 2, join() places at 2. Before any tween is added it places
    // at 0.
    return insert(seq ? static_cast<float>(seq->lastStart) : 0.f, tween);
}

Sequence& Sequence::insert(float atSeconds, Tween tween) {
    auto seq = lock();
    auto child = adoptable(seq, tween.lock());
    if (!child) return *this;
    if (child->endless()) {
        Log::warning("An endless tween inside a sequence plays once");
        child->loops = 1;
    }
    // From here on Tweens::update skips the child and its handle's control calls are ignored.
    child->nested = true;
    child->parent = seq;
    // Clamped like in place(), so that lastStart matches the stored time.
    const double at = std::max(0.0, static_cast<double>(atSeconds));
    seq->lastStart = at;
    seq->place(at, std::move(child), nullptr);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    auto seq = lock();
    if (!seq || seconds <= 0) return *this;
    if (seq->ticked) {
        Log::warning("A sequence cannot change once it has begun playing");
        return *this;
    }
    // Stores an absolute time: after a 2 second tween, an interval of 1 sets it to 3, where the
    // next append goes.
    seq->intervalEnd = seq->loopDuration() + seconds;
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    auto seq = lock();
    // Takes no time on the timeline, so a tween appended next starts at the same moment.
    return insertCallback(seq ? static_cast<float>(seq->loopDuration()) : 0.f, std::move(callback));
}

Sequence& Sequence::insertCallback(float atSeconds, std::function<void()> callback) {
    auto seq = lock();
    if (!seq || !callback) return *this;
    if (seq->ticked) {
        Log::warning("A sequence cannot change once it has begun playing");
        return *this;
    }
    // A callback placed beyond the last tween lengthens the timeline, since loopDuration counts
    // its time.
    seq->place(atSeconds, nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::setDelay(float seconds) {
    handle().setDelay(seconds);
    return *this;
}

Sequence& Sequence::setLoops(int loops, LoopType type) {
    handle().setLoops(loops, type);
    return *this;
}

Sequence& Sequence::setUnscaled(bool unscaled) {
    handle().setUnscaled(unscaled);
    return *this;
}

Sequence& Sequence::setTarget(const void* target, std::shared_ptr<LifeToken> life) {
    handle().setTarget(target, std::move(life));
    return *this;
}

Sequence& Sequence::setTarget(GameObject* object) {
    handle().setTarget(object);
    return *this;
}

Sequence& Sequence::onStart(std::function<void()> callback) {
    handle().onStart(std::move(callback));
    return *this;
}

Sequence& Sequence::onUpdate(std::function<void()> callback) {
    handle().onUpdate(std::move(callback));
    return *this;
}

Sequence& Sequence::onComplete(std::function<void()> callback) {
    handle().onComplete(std::move(callback));
    return *this;
}

Sequence& Sequence::onKill(std::function<void()> callback) {
    handle().onKill(std::move(callback));
    return *this;
}

void Sequence::kill(bool complete) { handle().kill(complete); }
void Sequence::complete() { handle().complete(); }
void Sequence::pause() { handle().pause(); }
void Sequence::play() { handle().play(); }
void Sequence::restart() { handle().restart(); }
bool Sequence::isActive() const { return handle().isActive(); }
bool Sequence::isPlaying() const { return handle().isPlaying(); }
float Sequence::duration() const { return handle().duration(); }
float Sequence::elapsed() const { return handle().elapsed(); }

// ---- Tweens ----

Tween Tweens::add(std::shared_ptr<TweenCore> core) {
    auto& m = detail::manager();
    // Runs once per process; clear() leaves the flag set, so update is not hooked a second time.
    if (!m.hooked) {
        Runtime::instance().addHook(FramePhase::Tweens, [] { Tweens::update(); });
        m.hooked = true;
    }
    // A tween created by a callback is reached later in the same walk; the flag makes that first
    // step 0 seconds long.
    core->fresh = m.updating;
    m.roots.push_back(core);
    return Tween(core);
}

Tween Tweens::to(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return add(detail::makeValue<float>(std::move(get), std::move(set), end, duration));
}

Tween Tweens::to(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
    return add(detail::makeValue<Vector2>(std::move(get), std::move(set), end, duration));
}

Tween Tweens::to(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
    return add(detail::makeValue<Vector3>(std::move(get), std::move(set), end, duration));
}

Tween Tweens::to(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return add(detail::makeValue<Color>(std::move(get), std::move(set), end, duration));
}

Tween Tweens::move(GameObject& object, Vector3 worldEnd, float duration) {
    GameObject* o = &object;
    // The lambdas hold a plain pointer. begin and apply check the life token attached by setTarget
    // before calling them, so that tie must stay in place.
    return to([o] { return o->transform().position(); }, [o](Vector3 v) { o->transform().setPosition(v); },
              worldEnd, duration)
        .setTarget(o);
}

Tween Tweens::localMove(GameObject& object, Vector3 end, float duration) {
    GameObject* o = &object;
    return to([o] { return o->transform().localPosition(); },
              [o](Vector3 v) { o->transform().setLocalPosition(v); }, end, duration)
        .setTarget(o);
}

Tween Tweens::scale(GameObject& object, Vector3 end, float duration) {
    GameObject* o = &object;
    return to([o] { return o->transform().localScale(); }, [o](Vector3 v) { o->transform().setLocalScale(v); },
              end, duration)
        .setTarget(o);
}

Tween Tweens::scale(GameObject& object, float uniformEnd, float duration) {
    return scale(object, Vector3{uniformEnd, uniformEnd, uniformEnd}, duration);
}

Tween Tweens::rotate(GameObject& object, Vector3 eulerEnd, float duration) {
    GameObject* o = &object;
    Tween t = to([o] { return o->transform().eulerAngles(); },
                 [o](Vector3 v) { o->transform().setEulerAngles(v); }, eulerEnd, duration);
    // The cast matches the type that to() creates for Vector3. The flag has to be set before
    // begin() reads it, which happens in a later update step.
    if (auto core = std::static_pointer_cast<detail::ValueCore<Vector3>>(t.lock())) core->wrapAngles = true;
    return t.setTarget(o);
}

Tween Tweens::localRotate(GameObject& object, Vector3 eulerEnd, float duration) {
    GameObject* o = &object;
    Tween t = to([o] { return o->transform().localEulerAngles(); },
                 [o](Vector3 v) { o->transform().setLocalEulerAngles(v); }, eulerEnd, duration);
    if (auto core = std::static_pointer_cast<detail::ValueCore<Vector3>>(t.lock())) core->wrapAngles = true;
    return t.setTarget(o);
}

Tween Tweens::punchScale(GameObject& object, Vector3 punchAmount, float duration, int vibrato, float elasticity) {
    GameObject* o = &object;
    return punch([o] { return o->transform().localScale(); }, [o](Vector3 v) { o->transform().setLocalScale(v); },
                 punchAmount, duration, vibrato, elasticity)
        .setTarget(o);
}

Tween Tweens::punch(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punchAmount,
                    float duration, int vibrato, float elasticity) {
    auto core = std::make_shared<detail::ValueCore<Vector3>>();
    core->get = std::move(get);
    core->set = std::move(set);
    core->length = duration > 0 ? duration : 0;
    // Keeps the oscillations evenly spaced and the decay linear unless the caller picks another
    // curve.
    core->ease = Ease::Linear;
    core->punch = true;
    core->punchAmount = punchAmount;
    // 0 oscillations leave the value resting at its start.
    core->vibrato = std::max(0, vibrato);
    core->elasticity = std::clamp(elasticity, 0.f, 1.f);
    return add(core);
}

Sequence Tweens::sequence() {
    auto core = std::make_shared<SequenceCore>();
    // Joins the running list before it has content, so it must be filled before its first step.
    // Left empty, it completes in that step.
    add(core);
    return Sequence(core);
}

int Tweens::kill(const void* target, bool complete) {
    if (!target) return 0;
    // Callbacks run by the kills may change the list; the copy keeps the walk valid and the tweens
    // alive.
    auto snapshot = detail::manager().roots;
    int count = 0;
    for (auto& c : snapshot)
        if (c->active && !c->nested && c->target == target) {
            c->kill(complete);
            ++count;
        }
    if (!detail::manager().updating) detail::compact();
    return count;
}

// The cast selects the const void* overload; without it this function would call itself.
int Tweens::kill(GameObject* target, bool complete) { return kill(static_cast<const void*>(target), complete); }

bool Tweens::isTweening(const void* target) {
    if (!target) return false;
    // Nested tweens can remain in the list until compact runs, so they are filtered out here.
    for (auto& c : detail::manager().roots)
        if (c->active && !c->nested && c->target == target) return true;
    return false;
}

int Tweens::activeCount() {
    int count = 0;
    for (auto& c : detail::manager().roots)
        if (c->active && !c->nested) ++count;
    return count;
}

void Tweens::update() {
    auto& m = detail::manager();
    // A callback that calls update() would otherwise advance the tweens twice in one frame.
    if (m.updating) return;
    m.updating = true;
    // Tweens added while this runs (by callbacks) start in this frame without
    // advancing, so a chain of tweens loses no time between links.
    for (std::size_t i = 0; i < m.roots.size(); ++i) {
        // A copy, not a reference: a callback that adds a tween may reallocate the vector, and
        // clear() may empty it.
        auto core = m.roots[i];
        if (!core->active || core->nested) continue;
        try {
            if (!core->targetAlive()) {
                core->end(true);
                continue;
            }
            // Tested before the fresh flag is cleared, so a tween paused by the callback that made
            // it still starts without advancing once resumed.
            if (core->paused) continue;
            const double dt = core->fresh ? 0.0 : core->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
            core->fresh = false;
            core->goTo(core->pos + dt, true);
            // Ending happens here and not in goTo, which sequence children also use and which must
            // leave them active for further loops.
            if (core->active && core->completed) core->end(true);
        } catch (const std::exception& e) {
            Log::error(std::string("Exception in tween: ") + e.what());
            // A getter, setter or callback that throws costs just this tween, which ends without
            // onKill; the walk goes on with the next.
            core->end(false);
        } catch (...) {
            Log::error("Exception in tween");
            core->end(false);
        }
    }
    m.updating = false;
    detail::compact();
}

void Tweens::clear() {
    auto& m = detail::manager();
    // Moved out first, so the list is already empty if this is called from a callback in update(),
    // and that walk stops at its next size check.
    auto roots = std::move(m.roots);
    m.roots.clear();
    for (auto& c : roots) detail::dropSilently(*c);
}

}  // namespace engine
