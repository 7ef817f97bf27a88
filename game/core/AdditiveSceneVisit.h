#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/scene.h"

class SceneTransition;

// One trip from the shelter into an additive scene (the catch minigame, the championship,
// the jump-runner training) and back, the way all three managers make it:
//
//   Enter: the main interface stops taking touches, the scene loads behind the scene
//          transition's covering; once it is about to activate the main scene's objects go
//          off (`MainScene::setObjectsActive(false)`), and once the covering has opened the
//          scene's controller is found and handed to `ready`.
//   Leave: the scene unloads behind the covering; when it is gone the main scene's objects
//          come back, and when the covering has opened the main interface takes touches again.
//
// A load that fails, or a scene without the controller, ends the visit with the main scene
// back as it was and runs `failed` (where the manager gives the price back). The manager
// hears the scene's exit event itself (on the messenger) and calls `Leave`.
class AdditiveSceneVisit {
public:
    /// Where a visit is.
    enum class State { Outside, Entering, Inside, Leaving };

    /// What the manager switches in the main scene.
    struct MainScene {
        /// The listed objects, the shelter's animals and (for some scenes) the parked car: off while inside.
        std::function<void(bool active)> setObjectsActive;
        /// The main interface's touches; none: the UI controller's main raycaster.
        std::function<void(bool enabled)> setInputEnabled;
    };

    /// A visit to the scene registered (or bundled) under `sceneName`.
    explicit AdditiveSceneVisit(std::string sceneName, bool fromBundle = false);
    /// Puts the main scene back when destroyed inside a scene (the scene itself is left to
    /// the scene manager, which unloads everything on a reset or shutdown).
    ~AdditiveSceneVisit();
    AdditiveSceneVisit(const AdditiveSceneVisit&) = delete;
    AdditiveSceneVisit& operator=(const AdditiveSceneVisit&) = delete;

    /// The scene's name.
    const std::string& sceneName() const { return sceneName_; }
    /// The transition that covers the loads; none: the first one in the loaded scenes.
    SceneTransition* transition = nullptr;
    /// The main scene's switches.
    MainScene main;

    /// Where the visit is now.
    State state() const { return state_; }
    /// True from `Enter` until `Leave` has opened the covering again.
    bool busy() const { return state_ != State::Outside; }
    /// The loaded scene while inside (or leaving), else nullptr.
    engine::Scene* scene() const;

    /// Starts the visit and hands the scene's controller of type C to `ready` once the
    /// covering has opened. False (and nothing happens) when a visit is under way or there
    /// is no transition; `failed` then does not run either.
    template <class C>
    bool Enter(std::function<void(C&)> ready, std::function<void(const std::string& why)> failed) {
        return EnterScene(
            [ready = std::move(ready)](engine::Scene& scene) -> bool {
                C* controller = scene.findObjectOfType<C>(true);
                if (!controller) return false;
                if (ready) ready(*controller);
                return true;
            },
            std::move(failed));
    }

    /// Ends the visit: `gone` runs when the scene has unloaded and the main scene's objects are
    /// back, `opened` when the covering has opened and touches are back. False when not inside.
    bool Leave(std::function<void()> gone = {}, std::function<void()> opened = {});

private:
    using Ready = std::function<bool(engine::Scene&)>;
    bool EnterScene(Ready ready, std::function<void(const std::string&)> failed);
    SceneTransition* Transition() const;
    void SetObjects(bool active);
    void SetInput(bool enabled);
    void Unwind(const std::string& why, std::function<void(const std::string&)> failed);

    std::string sceneName_;
    bool fromBundle_ = false;
    State state_ = State::Outside;
    bool objectsOff_ = false;
    bool inputOff_ = false;
    // Cleared when the visit is destroyed, so a transition callback that outlives it does nothing.
    std::shared_ptr<engine::LifeToken> life_ = std::make_shared<engine::LifeToken>();
};
