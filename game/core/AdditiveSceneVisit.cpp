/*
 * Carries a visit through its states by handing callbacks to the scene transition, which runs them
 * as the load or unload advances. Two flags remember what has been switched off in the main scene,
 * so that the destructor and the way back can restore it. The callbacks check a shared life token
 * before they touch the visit, as they may run after its end.
 */
#include "game/core/AdditiveSceneVisit.h"

#include "engine/core/log.h"
#include "game/core/SceneTransition.h"

AdditiveSceneVisit::AdditiveSceneVisit(std::string sceneName, bool fromBundle)
    : sceneName_(std::move(sceneName)), fromBundle_(fromBundle) {}

AdditiveSceneVisit::~AdditiveSceneVisit() {
    life_->alive = false;
    // Only what this visit switched off comes back on; one that is outside changes nothing here.
    if (objectsOff_) SetObjects(true);
    if (inputOff_) SetInput(true);
}

engine::Scene* AdditiveSceneVisit::scene() const {
    if (state_ != State::Inside && state_ != State::Leaving) return nullptr;
    return engine::SceneManager::getSceneByName(sceneName_);
}

SceneTransition* AdditiveSceneVisit::Transition() const {
    return transition ? transition : engine::SceneManager::findObjectOfType<SceneTransition>(true);
}

void AdditiveSceneVisit::SetObjects(bool active) {
    // Noted even when no switch is set, so the flag tells the visit's own state and not whether
    // anything reacted.
    objectsOff_ = !active;
    if (main.setObjectsActive) main.setObjectsActive(active);
}

void AdditiveSceneVisit::SetInput(bool enabled) {
    inputOff_ = !enabled;
    if (main.setInputEnabled) return main.setInputEnabled(enabled);
    SceneTransition::SetMainInputEnabled(enabled);
}

bool AdditiveSceneVisit::EnterScene(Ready ready, std::function<void(const std::string&)> failed) {
    SceneTransition* cover = Transition();
    if (busy() || !cover) return false;
    // Set before LoadScene: if that reported a failure at once, a later assignment would overwrite
    // Outside and leave the visit busy for good.
    state_ = State::Entering;
    SetInput(false);
    std::weak_ptr<engine::LifeToken> life = life_;
    // Holds only the weak token and not `this`, so the check itself works after the visit is
    // destroyed.
    const auto here = [life] { auto token = life.lock(); return token && token->alive; };
    cover->LoadScene(
        sceneName_, fromBundle_,
        [this, here] {
            if (here()) SetObjects(false);
        },
        [this, here, ready = std::move(ready), failed] {
            if (!here()) return;
            engine::Scene* loaded = engine::SceneManager::getSceneByName(sceneName_);
            if (loaded && ready(*loaded)) {
                state_ = State::Inside;
                return;
            }
            // The scene came up without what runs it: take it away again and put the shelter back.
            Unwind("the scene \"" + sceneName_ + "\" has no controller", failed);
        },
        [this, here, failed] {
            if (!here()) return;
            // Switches the objects on without asking whether the load got far enough to switch
            // them off.
            SetObjects(true);
            SetInput(true);
            state_ = State::Outside;
            if (failed) failed("the scene \"" + sceneName_ + "\" could not be loaded");
        });
    return true;
}

void AdditiveSceneVisit::Unwind(const std::string& why, std::function<void(const std::string&)> failed) {
    engine::Log::error("Leaving " + why);
    // Leave refuses any state but Inside, so the visit has to count as entered although `ready`
    // turned the scene down. `failed` then runs only when the way back is complete.
    state_ = State::Inside;
    Leave(nullptr, [failed, why] {
        if (failed) failed(why);
    });
}

bool AdditiveSceneVisit::Leave(std::function<void()> gone, std::function<void()> opened) {
    SceneTransition* cover = Transition();
    if (state_ != State::Inside || !cover) return false;
    state_ = State::Leaving;
    std::weak_ptr<engine::LifeToken> life = life_;
    const auto here = [life] { auto token = life.lock(); return token && token->alive; };
    const auto back = [this, here, opened] {
        if (!here()) return;
        // Still needed when the unload ends without the step that brings the objects back; after a
        // normal unload the flag is already clear.
        if (objectsOff_) SetObjects(true);
        SetInput(true);
        state_ = State::Outside;
        if (opened) opened();
    };
    cover->UnloadScene(
        sceneName_,
        [this, here, gone] {
            if (!here()) return;
            SetObjects(true);
            if (gone) gone();
        },
        back, back);
    return true;
}
