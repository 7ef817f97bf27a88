#pragma once
// Routines: C++20 coroutines started on a component and resumed by the frame
// loop. A routine runs at once up to its first wait, then resumes at the frame
// step its wait names. It belongs to the component that started it and stops,
// without resuming, when that component stops its routines, is disabled, its
// object becomes inactive, or it is destroyed.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineTask;

/// What a suspended routine is waiting for.
enum class RoutineWait {
    None,         ///< running, or finished
    NextFrame,    ///< the next frame's routine step
    Seconds,      ///< scaled game time reaching a deadline
    RealSeconds,  ///< unscaled time reaching a deadline
    EndOfFrame,   ///< the end-of-frame step
    FixedStep,    ///< after the next fixed step
    Until,        ///< a condition, checked at each routine step
    Child,        ///< a nested routine it awaits
};

/// A routine's coroutine object. Create one by calling a function returning
/// `Routine` that uses `co_await`; start it with `Component::startRoutine`, or
/// `co_await` it from another routine to run it nested.
class Routine {
public:
    /// Coroutine promise (used by the compiler).
    struct promise_type {
        RoutineTask* task = nullptr;            ///< the started routine this frame belongs to
        std::coroutine_handle<> continuation;   ///< parent routine awaiting this one
        std::exception_ptr error;               ///< failure raised by the body
        bool finished = false;                  ///< the body has returned

        /// Builds the Routine object.
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        /// Routines start suspended; starting resumes them at once.
        std::suspend_always initial_suspend() noexcept { return {}; }
        /// Hands control back to the awaiting parent, if any.
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        /// Suspends at the end so the owner can destroy the frame.
        FinalAwaiter final_suspend() noexcept { return {}; }
        /// Marks the body finished.
        void return_void() { finished = true; }
        /// Keeps the failure; the scheduler logs it.
        void unhandled_exception() { error = std::current_exception(); finished = true; }
    };

    /// An empty routine.
    Routine() = default;
    /// Takes over the coroutine frame.
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    /// Destroys the coroutine frame it owns.
    ~Routine();

    /// True when it holds a coroutine.
    bool valid() const { return static_cast<bool>(handle_); }
    /// True when the body has returned.
    bool done() const { return handle_ && handle_.promise().finished; }
    /// Gives up ownership of the frame.
    std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }

    /// Awaiting a routine runs it nested: it starts at once and the awaiting
    /// routine resumes when it has finished.
    struct Awaiter {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const noexcept { return !child || child.promise().finished; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept;
        void await_resume() const;
    };
    /// Runs this routine nested inside the awaiting one.
    Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }
    /// Runs this routine nested inside the awaiting one.
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

private:
    std::coroutine_handle<promise_type> handle_;
};

/// Identifies a started routine; can be used to stop it. Reads as not running
/// once it has finished or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    /// True while the routine has neither finished nor been stopped.
    bool running() const;
    /// The scheduler's id of the routine (0 for none).
    std::uint64_t id() const { return id_; }

private:
    friend class RoutineScheduler;
    friend class Component;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

/// One started routine, kept by the scheduler.
struct RoutineTask {
    std::uint64_t id = 0;                                  ///< unique id
    Component* owner = nullptr;                            ///< the component that started it
    std::coroutine_handle<Routine::promise_type> root;     ///< the top-level coroutine frame
    std::coroutine_handle<> leaf;                          ///< the innermost suspended coroutine
    RoutineWait wait = RoutineWait::None;                  ///< what it waits for
    double deadline = 0;                                   ///< for Seconds / RealSeconds
    std::int64_t waitFrame = 0;                            ///< frame in which the wait began
    std::int64_t fixedStepAtWait = 0;                      ///< fixed-step count when the wait began
    std::function<bool()> condition;                       ///< for Until
    bool stopped = false;                                  ///< stop requested
    bool running = false;                                  ///< its code is executing now
};

/// Keeps and resumes the started routines. The frame loop calls the resume
/// steps; components start and stop routines through it.
class RoutineScheduler {
public:
    /// The process-wide scheduler used by the frame loop.
    static RoutineScheduler& instance();
    /// Starts a routine owned by `owner` and runs it up to its first wait.
    RoutineHandle start(Component* owner, Routine routine);
    /// Stops one routine.
    void stop(RoutineHandle handle);
    /// Stops every routine of `owner`.
    void stopAll(Component* owner);
    /// Resumes the routines waiting for the next frame, a time or a condition.
    void resumeFrameStep();
    /// Resumes the routines waiting for the end of the frame.
    void resumeEndOfFrame();
    /// Resumes the routines waiting for a fixed step.
    void resumeFixedStep();
    /// True while that routine has neither finished nor been stopped.
    bool running(std::uint64_t id) const;
    /// Number of routines kept (running or waiting).
    std::size_t count() const { return tasks_.size(); }
    /// Number of routines of `owner`.
    std::size_t countFor(const Component* owner) const;
    /// Destroys every routine (tests, shutdown).
    void clear();
    /// The routine whose code is executing now, or nullptr.
    RoutineTask* current() const { return current_; }
    /// The handle of the routine whose code is executing now (empty outside a routine).
    RoutineHandle currentHandle() const { return current_ ? RoutineHandle(current_->id) : RoutineHandle(); }

private:
    void resumeTask(RoutineTask& task);
    void sweep();
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::uint64_t nextId_ = 1;
    RoutineTask* current_ = nullptr;
    int resumeDepth_ = 0;
};

namespace detail {
/// Marks the routine of `h` as waiting.
template <class P>
RoutineTask* taskOf(std::coroutine_handle<P> h) {
    return h.promise().task;
}
std::int64_t currentFrame();
std::int64_t currentFixedStep();
double gameTime();
double realTime();
}  // namespace detail

/// Base of the wait awaitables: records the wait on the routine's task.
struct RoutineWaitAwaiter {
    RoutineWait kind;            ///< what to wait for
    double seconds = 0;          ///< for the timed waits
    std::function<bool()> cond;  ///< for Until
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
inline RoutineWaitAwaiter nextFrame() { return {RoutineWait::NextFrame, 0, {}}; }
/// Waits `seconds` of scaled game time (at least until the next frame).
inline RoutineWaitAwaiter waitSeconds(double seconds) { return {RoutineWait::Seconds, seconds, {}}; }
/// Waits `seconds` of unscaled time (at least until the next frame).
inline RoutineWaitAwaiter waitRealSeconds(double seconds) { return {RoutineWait::RealSeconds, seconds, {}}; }
/// Waits until the end of the current frame.
inline RoutineWaitAwaiter endOfFrame() { return {RoutineWait::EndOfFrame, 0, {}}; }
/// Waits until after the next fixed step.
inline RoutineWaitAwaiter fixedStep() { return {RoutineWait::FixedStep, 0, {}}; }
/// Waits until `condition` holds (checked at each frame's routine step).
inline RoutineWaitAwaiter waitUntil(std::function<bool()> condition) {
    return {RoutineWait::Until, 0, std::move(condition)};
}
/// Waits while `condition` holds.
inline RoutineWaitAwaiter waitWhile(std::function<bool()> condition) {
    return {RoutineWait::Until, 0, [c = std::move(condition)] { return !c(); }};
}

template <class P>
std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<P> parent) noexcept {
    RoutineTask* task = parent.promise().task;
    child.promise().task = task;
    child.promise().continuation = parent;
    if (task) {
        task->wait = RoutineWait::Child;
        task->leaf = child;
    }
    return child;  // runs the child at once
}

}  // namespace engine
