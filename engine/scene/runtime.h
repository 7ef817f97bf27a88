#pragma once
// The frame loop and the lifecycle registry of components.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Application-level settings and requests (all static).
class Application {
public:
    /// True while the game runs (always, outside of unit tests that clear it).
    static bool isPlaying() { return playing_; }
    /// Sets the playing flag (tests).
    static void setPlaying(bool playing) { playing_ = playing; }
    /// True inside an editor; never for this engine.
    static bool isEditor() { return false; }
    /// Name of the platform the game runs on.
    static const char* platformName() { return "Linux"; }
    /// Frame rate the game asks for (-1: no cap).
    static int targetFrameRate() { return targetFrameRate_; }
    /// Sets the frame rate the game asks for.
    static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    /// Asks the application to quit after the current frame.
    static void quit() { quitRequested_ = true; }
    /// True once quit was asked for.
    static bool quitRequested() { return quitRequested_; }
    /// True while the application is paused: its window has no focus or is minimised, or the driver paused it.
    /// The frames go on; only the components are told.
    static bool isPaused() { return paused_; }
    /// Pauses the application or lets it come back. A change (only a change) raises `onApplicationPause` on
    /// every enabled and active component at once; setting the state it already has does nothing.
    static void setPaused(bool paused);
    /// Forces a memory clean-up and releases unused resources.
    static void collectGarbage();
    /// How many clean-ups were forced.
    static int garbageCollections() { return collections_; }
    /// Back to defaults (tests).
    static void reset();

private:
    static inline bool playing_ = true;
    static inline int targetFrameRate_ = -1;
    static inline bool quitRequested_ = false;
    static inline bool paused_ = false;
    static inline int collections_ = 0;
};

/// Steps of a frame where other engine modules hook in.
enum class FramePhase {
    BeforeFrame,  ///< after the clocks advance, before fixed steps (input)
    FixedStep,    ///< each fixed step, after the fixed-step calls (physics)
    Tweens,       ///< after scene loads, before the after-frame calls
    AfterFrame,   ///< after the after-frame calls, before end-of-frame routines
};

/// Runs frames: clocks, fixed steps, first-frame, per-frame and after-frame
/// calls, routines, scene operations, tweens and deferred destruction.
class Runtime {
public:
    /// The process-wide runtime.
    static Runtime& instance();

    /// Runs one frame that lasted `unscaledSeconds`.
    void step(double unscaledSeconds);
    /// Destroys every scene and routine and resets the clocks (tests, shutdown).
    void reset();
    /// Tells every enabled and active component that the application quits.
    void broadcastQuit();
    /// Tells every enabled and active component that the application was paused or came back.
    void broadcastPause(bool paused);

    /// Adds a callback that `reset` runs after the scenes are gone, for modules
    /// above this layer (physics) that keep their own process-wide state.
    static void addResetListener(void (*listener)());

    /// Adds a callback run in `phase` of every frame; returns its id.
    std::uint64_t addHook(FramePhase phase, std::function<void()> hook);
    /// Removes a hook.
    void removeHook(std::uint64_t id);

    /// Number of components that are enabled and active.
    std::size_t liveCount() const { return liveCount_; }

    // Lifecycle plumbing used by GameObject, Component and SceneManager.
    void awaken(Component* c);
    void refreshLive(Component* c);
    void activateSubtree(GameObject* root);
    void deactivateSubtree(GameObject* root);
    void finishSceneBuild(Scene& scene);
    void queueDestroy(GameObject* object);
    void queueDestroy(Component* component);
    void destroyNow(GameObject* object);
    // Destroys several objects at once: every disabled and destroyed call runs
    // before any of them is freed (scene unloads, where objects refer to each other).
    void destroyNow(const std::vector<GameObject*>& objects);
    void processDestroys();

private:
    Runtime() = default;
    void runStarts();
    // The frame's three calls, each over the live components whose class has it.
    enum CallList { FixedUpdateCalls, UpdateCalls, LateUpdateCalls, CallLists };
    const std::vector<Component*>& callList(CallList list);
    template <class F>
    void forLive(const std::vector<Component*>& list, F&& call);
    template <class F>
    void forLive(F&& call) { forLive(live_, call); }
    // Adds a component to the call list or takes it out (deferred during a pass).
    void placeLive(Component* c, bool add);
    void destroyComponent(Component* c);
    void destroySubtreeCallbacks(GameObject* object);

    // Live components by execution-order group, then by when they were enabled.
    std::vector<Component*> live_;
    std::size_t liveCount_ = 0;
    // Counts the edits of `live_`; each call list is `live_` without the components that skip it,
    // made again once `live_` or the marks changed since.
    std::uint64_t liveEdits_ = 0;
    struct Calls {
        std::vector<Component*> components;
        std::uint64_t liveEdits = ~0ull, marks = ~0ull;
    };
    Calls calls_[CallLists];
    // Passes walking `live_` now, and the changes they hold back.
    int passes_ = 0;
    struct LiveChange {
        Component* component;
        bool add;
    };
    std::vector<LiveChange> liveChanges_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    // Objects destroyed at once during a frame are freed when the frame ends,
    // since the frame's call lists may still point at them.
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    bool inStep_ = false;
    std::uint64_t enableSequence_ = 0;
    double fixedAccumulator_ = 0;
    struct Hook {
        std::uint64_t id;
        FramePhase phase;
        std::function<void()> fn;
        bool removed = false;
    };
    // While hooks run, `hooks_` stays as it is: a hook removed meanwhile is only marked
    // (and runs no more), one added waits in `addedHooks_` until the outermost run ends.
    std::vector<Hook> hooks_;
    std::vector<Hook> addedHooks_;
    int hookRuns_ = 0;
    std::uint64_t nextHookId_ = 1;
    void runHooks(FramePhase phase);
};

/// Steps the runtime at a fixed rate, for headless runs and tests.
class HeadlessDriver {
public:
    /// A driver stepping `framesPerSecond` frames per simulated second.
    explicit HeadlessDriver(int framesPerSecond = 60) : fps_(framesPerSecond > 0 ? framesPerSecond : 60) {}
    /// Runs `count` frames.
    void runFrames(int count);
    /// Runs frames covering `seconds` of simulated time (at least one frame when above 0).
    void runSeconds(double seconds);
    /// Runs frames while `condition` is false, at most `maxFrames`; true when it became true.
    bool runUntil(const std::function<bool()>& condition, int maxFrames);
    /// Duration of one frame, in seconds.
    double frameSeconds() const { return 1.0 / fps_; }
    /// Frames per simulated second.
    int framesPerSecond() const { return fps_; }

private:
    int fps_;
};

}  // namespace engine
