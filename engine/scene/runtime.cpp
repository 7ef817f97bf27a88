/*
 * Runs the frame loop and the lifecycle calls of components. `refreshLive` decides whether a
 * component runs and, through `placeLive`, keeps `live_` sorted by group and then enable number;
 * the frame passes walk that list or a filtered copy of it. Edits made during a pass wait in
 * `liveChanges_` until the outermost pass ends. Queued destroys are handled near the end of
 * `step`: callbacks first, then the memory is released. A std::exception thrown by a component's
 * lifecycle call is logged and the remaining components still get theirs.
 */
#include "engine/scene/runtime.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"

namespace engine {

// Frees nothing; it counts the calls, and `reset` sets the count back to zero.
void Application::collectGarbage() { ++collections_; }

void Application::setPaused(bool paused) {
    if (paused == paused_) return;
    // Stored before the broadcast, so a component that calls `setPaused` with the same value from
    // its callback returns at the check above instead of recursing.
    paused_ = paused;
    Runtime::instance().broadcastPause(paused);
}

void Application::reset() {
    playing_ = true;
    targetFrameRate_ = -1;
    quitRequested_ = false;
    // Written directly, so components get no pause callback from a reset.
    paused_ = false;
    collections_ = 0;
}

Runtime& Runtime::instance() {
    static Runtime runtime;
    return runtime;
}

void Runtime::awaken(Component* c) {
    if (c->awoken_ || c->destroyed_) return;
    // Set before the call, so an `awake` that leads back here does not run a second time. It also
    // stays set when `awake` throws: the call is not retried.
    c->awoken_ = true;
    try {
        c->awake();
    } catch (const std::exception& e) {
        Log::error(std::string("Exception in created call of '") + c->object_->name() + "': " + e.what());
    }
}

// Brings `live_` of one component in line with its flags and its object. It may be called after
// any change, as nothing happens when the state already fits. The new state is stored before the
// callback, so a nested call from `onEnable` or `onDisable` compares against the current value.
void Runtime::refreshLive(Component* c) {
    const bool should = c->awoken_ && c->enabled_ && !c->destroyed_ && c->object_->activeInHierarchy() &&
                        !(c->object_->scene_ && c->object_->scene_->building_);
    if (should == c->live_) return;
    c->live_ = should;
    if (should) {
        // The number grows with each enable, so adding at the end of a group keeps the list sorted
        // by group and number, which the binary search in `placeLive` relies on.
        c->enableSequence_ = ++enableSequence_;
        ++liveCount_;
        placeLive(c, true);
        if (!c->started_) pendingStart_.push_back(c);
        try {
            c->onEnable();
        } catch (const std::exception& e) {
            Log::error(std::string("Exception in enabled call of '") + c->object_->name() + "': " + e.what());
        }
    } else {
        --liveCount_;
        placeLive(c, false);
        try {
            c->onDisable();
        } catch (const std::exception& e) {
            Log::error(std::string("Exception in disabled call of '") + c->object_->name() + "': " + e.what());
        }
        // Comes after `onDisable`, so routines started in that callback are stopped too.
        RoutineScheduler::instance().stopAll(c);
    }
}

void Runtime::activateSubtree(GameObject* root) {
    // Depth first; objects switched off themselves stay off with their subtrees.
    if (!root->activeInHierarchy()) return;
    // `components()` and `children()` return copies, so callbacks that add to or reorder the
    // hierarchy do not disturb these loops.
    for (Component* c : root->components()) {
        awaken(c);
        refreshLive(c);
    }
    for (GameObject* child : root->children())
        if (child->activeSelf()) activateSubtree(child);
}

// Visits children whatever their own flag says; for components that were already off,
// `refreshLive` changes nothing.
void Runtime::deactivateSubtree(GameObject* root) {
    for (Component* c : root->components()) refreshLive(c);
    for (GameObject* child : root->children()) deactivateSubtree(child);
}

// The scene's `building_` flag must be cleared before this call, otherwise `refreshLive` would
// keep its components from being enabled.
void Runtime::finishSceneBuild(Scene& scene) {
    // Created and enabled calls for the whole scene, by execution-order group,
    // in hierarchy order within a group.
    std::vector<Component*> all;
    for (GameObject* root : scene.rootObjects()) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->activeInHierarchy()) continue;
            for (Component* c : o->components()) all.push_back(c);
            auto kids = o->children();
            // Pushed in reverse because the stack pops the last entry first: with children A and
            // B, A and its whole subtree are visited before B.
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
        }
    }
    std::stable_sort(all.begin(), all.end(),
                     [](Component* a, Component* b) { return a->executionOrder_ < b->executionOrder_; });
    for (Component* c : all) {
        if (!c->life_->alive || c->destroyed_) continue;
        awaken(c);
        if (c->life_->alive) refreshLive(c);
    }
}

void Runtime::placeLive(Component* c, bool add) {
    // While a pass walks the list it stays as it is; the pass applies the changes
    // when it ends, in the order they came.
    if (passes_ > 0) {
        liveChanges_.push_back({c, add});
        return;
    }
    ++liveEdits_;
    if (add) {
        // The newest enable goes last within its group, so that a group is in enable order.
        c->liveOrder_ = c->executionOrder_;
        const int order = c->liveOrder_;
        auto pos = std::upper_bound(live_.begin(), live_.end(), order,
                                    [](int o, const Component* other) { return o < other->liveOrder_; });
        live_.insert(pos, c);
        return;
    }
    // Found by its group and enable number; a component enabled again while its
    // removal waited carries a newer number and is looked for one by one.
    auto before = [](const Component* x, std::pair<int, std::uint64_t> key) {
        return std::pair(x->liveOrder_, x->enableSequence_) < key;
    };
    auto it = std::lower_bound(live_.begin(), live_.end(), std::pair(c->liveOrder_, c->enableSequence_), before);
    if (it != live_.end() && *it == c)
        live_.erase(it);
    else
        live_.erase(std::remove(live_.begin(), live_.end(), c), live_.end());
}

const std::vector<Component*>& Runtime::callList(CallList list) {
    // A pass inside a pass walks the whole list: the call list may be the one walked outside.
    if (passes_ > 0) return live_;
    Calls& calls = calls_[list];
    // The cached list is rebuilt when the live list was edited or a component was marked. A
    // component that does not override `update` is called once, marks itself there, and is left
    // out when the list is next built.
    if (calls.liveEdits != liveEdits_ || calls.marks != Component::skipMarks_) {
        static constexpr unsigned kSkips[CallLists] = {Component::SkipsFixedUpdate, Component::SkipsUpdate,
                                                      Component::SkipsLateUpdate};
        calls.components.clear();
        for (Component* c : live_)
            if (!(c->skips_ & kSkips[list])) calls.components.push_back(c);
        calls.liveEdits = liveEdits_;
        calls.marks = Component::skipMarks_;
    }
    return calls.components;
}

template <class F>
void Runtime::forLive(const std::vector<Component*>& list, F&& call) {
    // Components enabled during the pass wait for the next one; those disabled
    // during it are skipped from then on. The list does not change during the pass.
    ++passes_;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c->live_) continue;
        try {
            call(c);
        } catch (const std::exception& e) {
            Log::error(std::string("Exception in '") + c->object_->name() + "': " + e.what());
        }
    }
    // Only the outermost pass applies the waiting changes. The counter is already zero at that
    // point, so `placeLive` edits the list instead of queueing the change again.
    if (--passes_ > 0) return;
    for (std::size_t i = 0; i < liveChanges_.size(); ++i) placeLive(liveChanges_[i].component, liveChanges_[i].add);
    liveChanges_.clear();
}

void Runtime::runStarts() {
    // Components enabled during this step (by another first-frame call) also
    // start in this frame.
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        std::stable_sort(batch.begin(), batch.end(), [](Component* a, Component* b) {
            return a->executionOrder_ != b->executionOrder_ ? a->executionOrder_ < b->executionOrder_
                                                            : a->enableSequence_ < b->enableSequence_;
        });
        for (Component* c : batch) {
            // An entry disabled before its turn is dropped here, and enabling it again queues it
            // anew. That can put a component in the queue twice; `started_` makes the second entry
            // do nothing.
            if (!c->live_ || c->started_) continue;
            c->started_ = true;
            try {
                c->start();
            } catch (const std::exception& e) {
                Log::error(std::string("Exception in first-frame call of '") + c->object_->name() + "': " + e.what());
            }
        }
    }
}

void Runtime::step(double unscaledSeconds) {
    inStep_ = true;
    Time::beginFrame(unscaledSeconds);
    WallClock::advance(unscaledSeconds);
    Input::beginFrame();
    runHooks(FramePhase::BeforeFrame);

    fixedAccumulator_ += Time::deltaTime();
    const double fixed = Time::fixedDeltaTime();
    int steps = 0;
    // With a fixed step of 0.02 and 0.05 seconds gathered, two steps run and about 0.01 is carried
    // to the next frame. The small tolerance keeps rounding from delaying a step that is due.
    while (fixedAccumulator_ + 1e-9 >= fixed && steps < 64) {
        fixedAccumulator_ -= fixed;
        ++steps;
        Time::countFixedStep();
        forLive(callList(FixedUpdateCalls), [](Component* c) {
            if (c->started_) c->fixedUpdate();
        });
        runHooks(FramePhase::FixedStep);
        RoutineScheduler::instance().resumeFixedStep();
    }
    // At the limit the remaining time is dropped, so one very long frame does not burden the
    // following ones with catching up.
    if (steps == 64) fixedAccumulator_ = 0;

    // Runs after the fixed steps, which skip components not yet started, so a component first gets
    // `fixedUpdate` in a later frame than its `start`, unless it was started earlier.
    runStarts();
    forLive(callList(UpdateCalls), [](Component* c) {
        if (c->started_) c->update();
    });
    RoutineScheduler::instance().resumeFrameStep();
    SceneManager::advanceOperations();
    runHooks(FramePhase::Tweens);
    forLive(callList(LateUpdateCalls), [](Component* c) {
        if (c->started_) c->lateUpdate();
    });
    runHooks(FramePhase::AfterFrame);
    RoutineScheduler::instance().resumeEndOfFrame();
    processDestroys();
    // Cleared before the graveyard is emptied, so a destroy set off by these destructors does not
    // add to the vector being cleared.
    inStep_ = false;
    graveyard_.clear();
}

void Runtime::queueDestroy(GameObject* object) { pendingObjects_.push_back(object); }

void Runtime::queueDestroy(Component* component) { pendingComponents_.push_back(component); }

void Runtime::destroyComponent(Component* c) {
    if (c->destroyed_) return;
    SceneVersion::structureChanged();
    // Must precede `refreshLive`, which reads it to turn the component off; it also stops a nested
    // destroy at the check above.
    c->destroyed_ = true;
    refreshLive(c);  // disabled call
    // Needed for a component that was not live, where `refreshLive` returns early without stopping
    // routines.
    RoutineScheduler::instance().stopAll(c);
    if (c->awoken_) {
        try {
            c->onDestroy();
        } catch (const std::exception& e) {
            Log::error(std::string("Exception in destroyed call of '") + c->object_->name() + "': " + e.what());
        }
    }
    // Repeated for routines that `onDestroy` may have started.
    RoutineScheduler::instance().stopAll(c);
    Messenger::global().unsubscribeAll(c);
    // Cleared only after the callbacks, so `alive` still answers true for the component inside its
    // own `onDisable` and `onDestroy`.
    c->life_->alive = false;
    SceneVersion::structureChanged();
    pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), c), pendingStart_.end());
}

void Runtime::destroySubtreeCallbacks(GameObject* object) {
    SceneVersion::structureChanged();
    object->destroyPending_ = true;
    // Children go first, so a parent's `onDestroy` runs after those of its descendants.
    for (auto& child : object->children_) destroySubtreeCallbacks(child.get());
    for (auto& c : object->components_) {
        destroyComponent(c.get());
        std::erase(pendingComponents_, c.get());
    }
    object->life_->alive = false;
    SceneVersion::structureChanged();
    // Gone now: a destroy queued earlier for it must not run on freed memory.
    std::erase(pendingObjects_, object);
}

void Runtime::destroyNow(GameObject* object) { destroyNow(std::vector<GameObject*>{object}); }

void Runtime::destroyNow(const std::vector<GameObject*>& objects) {
    // The topmost of the given objects, with where they hang, taken before any callback runs.
    struct Top {
        GameObject* object;
        Ref<GameObject> parent;
        Scene* scene;
    };
    std::vector<Top> tops;
    for (GameObject* o : objects) {
        if (!o || !o->life_->alive) continue;
        bool underAnother = false;
        for (GameObject* p = o->parent_; p && !underAnother; p = p->parent_)
            underAnother = std::find(objects.begin(), objects.end(), p) != objects.end();
        // For a list of A and its descendant B only A is kept, since B is destroyed and freed
        // along with it.
        if (!underAnother) tops.push_back({o, Ref<GameObject>(o->parent_), o->scene_});
    }
    std::vector<Ref<GameObject>> refs;
    for (const Top& t : tops) refs.emplace_back(t.object);
    // A callback of one object may destroy another of the list; its `Ref` then reads empty and it
    // is passed over.
    for (auto& ref : refs)
        if (GameObject* o = ref.get()) destroySubtreeCallbacks(o);
    // Free the subtrees only now, so the callbacks above could still reach each other.
    // Objects are found by address in their parent or scene; one freed meanwhile is no longer there.
    for (const Top& t : tops) {
        std::unique_ptr<GameObject> owned;
        // An object that had a parent is looked for only there. If that parent has died meanwhile,
        // nothing is left to detach.
        if (!t.parent.unset()) {
            if (GameObject* parent = t.parent.get()) owned = parent->detachChild(t.object);
        } else if (t.scene) {
            auto& roots = t.scene->roots_;
            for (auto it = roots.begin(); it != roots.end(); ++it)
                if (it->get() == t.object) {
                    owned = std::move(*it);
                    roots.erase(it);
                    break;
                }
        }
        std::erase(pendingObjects_, t.object);
        // During a step the memory is kept until the step ends, because a running pass and the
        // waiting live changes may still point to its components. Otherwise it is freed at the end
        // of this iteration.
        if (inStep_ && owned) graveyard_.push_back(std::move(owned));
    }
}

void Runtime::processDestroys() {
    // Callbacks may queue further destroys, so both queues are drained until empty. Each batch is
    // moved out first, which lets the queues grow while it is walked.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (Component* c : components) {
            if (!c->life_->alive) continue;
            destroyComponent(c);
            SceneVersion::structureChanged();
            auto& list = c->object_->components_;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == c) {
                    // Taken out first, so the component is freed only after its slot has left the
                    // list and the structure counter has moved.
                    auto owned = std::move(*it);
                    list.erase(it);
                    SceneVersion::structureChanged();
                    break;
                }
        }
        auto objects = std::move(pendingObjects_);
        pendingObjects_.clear();
        // Built for the whole batch before the first destroy, since destroying one object may free
        // another further down in the batch.
        std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
        for (auto& ref : refs)
            if (GameObject* o = ref.get()) destroyNow(o);
    }
}

// While hooks run, a new one waits in `addedHooks_`, because growing `hooks_` could move the
// function being executed. It joins when the run ends: added during `BeforeFrame`, a `Tweens` hook
// still runs in the same frame.
std::uint64_t Runtime::addHook(FramePhase phase, std::function<void()> hook) {
    (hookRuns_ > 0 ? addedHooks_ : hooks_).push_back({nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void Runtime::removeHook(std::uint64_t id) {
    auto same = [&](const Hook& h) { return h.id == id; };
    std::erase_if(addedHooks_, same);
    if (hookRuns_ == 0) {
        std::erase_if(hooks_, same);
        return;
    }
    // Marked instead of erased, as the hook may be removing itself while its function is still
    // executing.
    for (Hook& h : hooks_)
        if (h.id == id) h.removed = true;
}

void Runtime::runHooks(FramePhase phase) {
    if (hooks_.empty()) return;
    // Each frame runs the hooks without copying them: the list does not change under the run.
    struct Run {
        Runtime& runtime;
        explicit Run(Runtime& r) : runtime(r) { ++runtime.hookRuns_; }
        // A destructor does the clean-up, so the count also drops when a hook throws. Only the
        // outermost run touches the list.
        ~Run() {
            if (--runtime.hookRuns_ > 0) return;
            std::erase_if(runtime.hooks_, [](const Hook& h) { return h.removed; });
            for (Hook& h : runtime.addedHooks_) runtime.hooks_.push_back(std::move(h));
            runtime.addedHooks_.clear();
        }
    } run(*this);
    const std::size_t count = hooks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Hook& h = hooks_[i];
        if (h.phase == phase && !h.removed) h.fn();
    }
}

void Runtime::broadcastQuit() {
    forLive([](Component* c) { c->onApplicationQuit(); });
}

void Runtime::broadcastPause(bool paused) {
    forLive([paused](Component* c) { c->onApplicationPause(paused); });
}

namespace {
std::vector<void (*)()>& resetListeners() {
    // Created at first use, so listeners can be registered from static initialisers in any order.
    static std::vector<void (*)()> listeners;
    return listeners;
}
}  // namespace

void Runtime::addResetListener(void (*listener)()) { resetListeners().push_back(listener); }

void Runtime::reset() {
    // Objects go first, while routines, tweens and the live list still exist for their callbacks
    // to use. Hooks and reset listeners are not cleared here.
    SceneManager::unloadAll();
    processDestroys();
    for (void (*listener)() : resetListeners()) listener();
    Tweens::clear();
    RoutineScheduler::instance().clear();
    live_.clear();
    // Forces the cached call lists to be rebuilt, as they still hold pointers to the old
    // components.
    ++liveEdits_;
    liveChanges_.clear();
    liveCount_ = 0;
    pendingStart_.clear();
    pendingObjects_.clear();
    pendingComponents_.clear();
    fixedAccumulator_ = 0;
    Time::reset();
    Input::reset();
}

void HeadlessDriver::runFrames(int count) {
    // The quit request is checked between frames, so the frame that raises it is completed.
    for (int i = 0; i < count && !Application::quitRequested(); ++i) Runtime::instance().step(frameSeconds());
}

void HeadlessDriver::runSeconds(double seconds) {
    if (seconds <= 0) return;
    // Rounds to the nearest frame but runs at least one: at 60 frames per second, 0.25 seconds
    // gives 15 frames and 0.001 seconds gives 1.
    const int frames = std::max(1, static_cast<int>(seconds * fps_ + 0.5));
    runFrames(frames);
}

bool HeadlessDriver::runUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Runtime::instance().step(frameSeconds());
    }
    // Tests once more after the last frame; with `maxFrames` of 0 this is the only test.
    return condition();
}

}  // namespace engine
