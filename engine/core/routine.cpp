/*
 * Runs coroutines as tasks held in one scheduler list. Starting a task resumes it at once; a wait
 * awaiter then records on the task what it waits for and which coroutine to continue, and one of
 * the three resume steps later picks it up from there. Nested routines share the root's task, so a
 * single leaf handle marks the point to continue. Stopping flags a task, and sweep destroys
 * stopped and finished frames once no resume is in progress.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        // The parent becomes the leaf again, and returning its handle resumes it directly as the
        // child suspends. A root has no parent, so the no-op handle below gives control back to
        // resumeTask.
        if (p.task) p.task->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::Awaiter::await_resume() const {
    // Rethrows a nested routine's failure inside the parent, which can catch it; uncaught, it
    // climbs to the root and resumeTask logs it.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

bool RoutineHandle::running() const { return id_ != 0 && RoutineScheduler::instance().running(id_); }

namespace detail {
std::int64_t currentFrame() { return Time::frameCount(); }
std::int64_t currentFixedStep() { return Time::fixedStepCount(); }
double gameTime() { return Time::timeAsDouble(); }
double realTime() { return Time::unscaledTimeAsDouble(); }
}  // namespace detail

void RoutineWaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineTask* task = h.promise().task;
    if (!task) return;  // not started through a component: stays suspended
    // The next resume must continue here, in what may be a nested child, not in the root.
    task->leaf = h;
    task->wait = kind;
    task->waitFrame = detail::currentFrame();
    task->fixedStepAtWait = detail::currentFixedStep();
    // At game time 10, waiting 2.5 seconds sets the deadline to 12.5.
    if (kind == RoutineWait::Seconds) task->deadline = detail::gameTime() + seconds;
    if (kind == RoutineWait::RealSeconds) task->deadline = detail::realTime() + seconds;
    task->condition = std::move(cond);
}

RoutineScheduler& RoutineScheduler::instance() {
    static RoutineScheduler scheduler;
    return scheduler;
}

RoutineHandle RoutineScheduler::start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = owner;
    task->root = routine.release();
    task->root.promise().task = task.get();
    task->leaf = task->root;
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    // Copied because sweep may free the task: a routine that never waits finishes inside
    // resumeTask, and the handle returned then has id 0.
    const std::uint64_t id = ref.id;
    resumeTask(ref);
    sweep();
    return RoutineHandle(running(id) ? id : 0);
}

void RoutineScheduler::resumeTask(RoutineTask& task) {
    if (task.stopped || task.root.promise().finished) return;
    // A routine can start another while it runs, so the outer task is restored afterwards.
    RoutineTask* previous = current_;
    current_ = &task;
    task.running = true;
    // Cleared before the resume, since the next wait reached inside it writes these fields anew.
    task.wait = RoutineWait::None;
    task.condition = nullptr;
    ++resumeDepth_;
    task.leaf.resume();
    --resumeDepth_;
    task.running = false;
    current_ = previous;
    auto& promise = task.root.promise();
    if (promise.finished && promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::error(std::string("Routine failed: ") + e.what());
        } catch (...) {
            Log::error("Routine failed with an unknown error");
        }
        promise.error = nullptr;
    }
}

void RoutineScheduler::stop(RoutineHandle handle) {
    for (auto& task : tasks_)
        if (task->id == handle.id()) task->stopped = true;
    sweep();
}

void RoutineScheduler::stopAll(Component* owner) {
    bool any = false;
    for (auto& task : tasks_)
        if (task->owner == owner && !task->stopped) {
            task->stopped = true;
            any = true;
        }
    if (any) sweep();
}

bool RoutineScheduler::running(std::uint64_t id) const {
    for (const auto& task : tasks_)
        if (task->id == id) return !task->stopped && !task->root.promise().finished;
    return false;
}

std::size_t RoutineScheduler::countFor(const Component* owner) const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [&](const auto& t) {
        return t->owner == owner && !t->stopped && !t->root.promise().finished;
    }));
}

void RoutineScheduler::sweep() {
    // Frames of a routine whose code is executing now are destroyed later, once it has suspended.
    if (resumeDepth_ > 0) return;
    auto dead = std::stable_partition(tasks_.begin(), tasks_.end(), [](const auto& t) {
        return !(t->stopped || t->root.promise().finished) || t->running;
    });
    // Dead tasks leave the list before their frames are destroyed, because destructors of a
    // frame's locals may call back into the scheduler.
    std::vector<std::unique_ptr<RoutineTask>> gone;
    std::move(dead, tasks_.end(), std::back_inserter(gone));
    tasks_.erase(dead, tasks_.end());
    for (auto& task : gone) task->root.destroy();
}

void RoutineScheduler::resumeFrameStep() {
    const std::int64_t frame = detail::currentFrame();
    const double now = detail::gameTime();
    const double realNow = detail::realTime();
    // Only routines present now; routines started while resuming wait for a later step.
    std::vector<std::uint64_t> ids;
    ids.reserve(tasks_.size());
    for (auto& t : tasks_) ids.push_back(t->id);
    for (std::uint64_t id : ids) {
        // Ids are looked up afresh because a resumed routine can start others and so reallocate
        // the list.
        auto it = std::find_if(tasks_.begin(), tasks_.end(), [&](const auto& t) { return t->id == id; });
        if (it == tasks_.end()) continue;
        RoutineTask& task = **it;
        // A wait begun in frame 7 is not examined before frame 8, so even waitSeconds(0) lasts
        // until the next frame.
        if (task.stopped || task.waitFrame >= frame) continue;
        bool due = false;
        switch (task.wait) {
            case RoutineWait::NextFrame: due = true; break;
            case RoutineWait::Seconds: due = now >= task.deadline - 1e-9; break;
            case RoutineWait::RealSeconds: due = realNow >= task.deadline - 1e-9; break;
            case RoutineWait::Until: due = !task.condition || task.condition(); break;
            default: break;
        }
        if (due) resumeTask(task);
    }
    sweep();
}

void RoutineScheduler::resumeEndOfFrame() {
    // No frame check applies here: a wait begun earlier in this frame ends in the same frame. Ids
    // are collected first, so a routine that waits for the end of frame again stays suspended
    // until the next call.
    std::vector<std::uint64_t> ids;
    for (auto& t : tasks_)
        if (t->wait == RoutineWait::EndOfFrame) ids.push_back(t->id);
    for (std::uint64_t id : ids) {
        auto it = std::find_if(tasks_.begin(), tasks_.end(), [&](const auto& t) { return t->id == id; });
        if (it != tasks_.end() && !(*it)->stopped && (*it)->wait == RoutineWait::EndOfFrame) resumeTask(**it);
    }
    sweep();
}

void RoutineScheduler::resumeFixedStep() {
    const std::int64_t step = detail::currentFixedStep();
    std::vector<std::uint64_t> ids;
    // A wait begun at step count 4 is taken up once the count reaches 5.
    for (auto& t : tasks_)
        if (t->wait == RoutineWait::FixedStep && t->fixedStepAtWait < step) ids.push_back(t->id);
    for (std::uint64_t id : ids) {
        auto it = std::find_if(tasks_.begin(), tasks_.end(), [&](const auto& t) { return t->id == id; });
        if (it != tasks_.end() && !(*it)->stopped && (*it)->wait == RoutineWait::FixedStep) resumeTask(**it);
    }
    sweep();
}

void RoutineScheduler::clear() {
    for (auto& task : tasks_) task->stopped = true;
    // The list is emptied before the frames are destroyed, so a destructor that stops routines
    // finds none.
    auto all = std::move(tasks_);
    tasks_.clear();
    for (auto& task : all) task->root.destroy();
}

}  // namespace engine
