/*
 * Runs one scene load or unload as a chain of tween callbacks: the iris closes, the paws and the
 * text fade in, a routine lights the paws while the scene operation runs, then the paws fade out
 * and the iris opens. Begin stores the request in members that the later steps read, and phase_
 * records the step reached. A refused operation leaves by the same fades, so the covering opens
 * again. The iris is a mask whose size is tweened, with four bars laid out around it.
 */
#include "game/core/SceneTransition.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/MainInputEnabledEvent.h"

namespace {
// Real time rather than scaled game time, to match the unscaled tweens: the paws go on lighting
// while game time is stopped.
double now() { return static_cast<double>(engine::Time::realtimeSinceStartup()); }

void show(engine::Component* c, bool active) {
    if (c) c->gameObject().setActive(active);
}

// Null when the paw is null or has no children, so callers test the result before using it.
engine::Image* lightOf(engine::Image* paw) {
    if (!paw) return nullptr;
    const auto children = paw->gameObject().children();
    return children.empty() ? nullptr : children.front()->getComponent<engine::Image>();
}

// The file name of a bundle scene's path, without folders and extension.
std::string sceneFileName(const std::string& path) {
    // The folders are cut off first, so a dot in a folder name is not taken for the extension:
    // "a.b/Park.unity" gives "Park".
    const auto slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}
}  // namespace

// With the default 1.2, a 1920 x 1080 screen gives 1.2 * 1920 = 2304, used for the mask's width
// and height alike.
float SceneTransition::OpenSize() const {
    return MaskSizeMul * static_cast<float>(std::max(engine::Screen::width(), engine::Screen::height()));
}

void SceneTransition::start() {
    SetCoverActive(false);
    show(loadingText, false);
    for (engine::Image* paw : LoadingPaws) show(paw, false);
}

void SceneTransition::SetCoverActive(bool active) {
    for (engine::Component* c : std::initializer_list<engine::Component*>{BlackTransform, MaskTransform, BlackTop,
                                                                           BlackBottom, BlackRight, BlackLeft})
        show(c, active);
}

void SceneTransition::SizeBackdrop() {
    if (BlackTransform && Canvas) BlackTransform->setSizeDelta(Canvas->rect().size());
}

// Gives each bar half of what the mask leaves of the canvas on its axis. A 1920 x 1080 canvas with
// a 400 x 400 mask gets bars 340 high and 760 wide; at mask size 0 each pair adds up to the whole
// canvas. It has to run after each change of the mask's size, or the bars no longer meet the mask.
void SceneTransition::LayoutBars() {
    if (!Canvas || !MaskTransform) return;
    const engine::Vector2 canvas = Canvas->rect().size();
    const engine::Vector2 mask = MaskTransform->sizeDelta();
    const float barHeight = (canvas.y - mask.y) / 2;
    const float barWidth = (canvas.x - mask.x) / 2;
    if (BlackTop) BlackTop->setSizeDelta({canvas.x, barHeight});
    if (BlackBottom) BlackBottom->setSizeDelta({canvas.x, barHeight});
    if (BlackLeft) BlackLeft->setSizeDelta({barWidth, canvas.y});
    if (BlackRight) BlackRight->setSizeDelta({barWidth, canvas.y});
}

engine::Tween SceneTransition::FadeIn() {
    const float open = OpenSize();
    // Stops an iris tween still running, since FadeIn and FadeOut both write the mask's size. Both
    // tweens carry the mask as their target so that this call finds them.
    engine::Tweens::kill(static_cast<const void*>(MaskTransform));
    if (MaskTransform) MaskTransform->setSizeDelta({open, open});
    engine::RectTransform* mask = MaskTransform;
    return engine::Tweens::to([mask] { return mask ? mask->sizeDelta() : engine::Vector2{}; },
                              [this, mask](engine::Vector2 v) {
                                  if (mask) mask->setSizeDelta(v);
                                  LayoutBars();
                              },
                              engine::Vector2{0, 0}, FadeInTime)
        .setEase(FadeInEase)
        .setUnscaled()
        .setTarget(static_cast<const void*>(MaskTransform))
        .onStart([this] {
            SetCoverActive(true);
            SizeBackdrop();
        });
}

void SceneTransition::FadeOut(Action OnComplete) {
    SetCoverActive(true);
    SizeBackdrop();
    engine::Tweens::kill(static_cast<const void*>(MaskTransform));
    const float open = OpenSize();
    // Opening starts from a closed mask whatever size it had, and the bars are fitted to it before
    // the tween's first step.
    if (MaskTransform) MaskTransform->setSizeDelta({0, 0});
    LayoutBars();
    engine::RectTransform* mask = MaskTransform;
    engine::Tweens::to([mask] { return mask ? mask->sizeDelta() : engine::Vector2{}; },
                       [this, mask](engine::Vector2 v) {
                           if (mask) mask->setSizeDelta(v);
                           LayoutBars();
                       },
                       engine::Vector2{open, open}, FadeOutTime)
        .setEase(FadeOutEase)
        .setUnscaled()
        .setTarget(static_cast<const void*>(MaskTransform))
        .onComplete([this, OnComplete = std::move(OnComplete)] {
            // The covering is taken down and the phase set to Idle before the callback runs,
            // because the callback may ask for a new transition and its Closing phase must not be
            // overwritten.
            SetCoverActive(false);
            show(loadingText, false);
            phase_ = Phase::Idle;
            if (OnComplete) OnComplete();
        });
}

void SceneTransition::SetMainInputEnabled(bool enabled) {
    engine::Messenger::global().publish(MainInputEnabledEvent{enabled});
}

void SceneTransition::LoadScene(const std::string& sceneName, bool sceneFromAssetBundle, Action onLoaded,
                                Action onAnimationComplete, Action onFailed) {
    Begin({true, sceneName, sceneFromAssetBundle, std::move(onLoaded), std::move(onAnimationComplete),
           std::move(onFailed)});
}

void SceneTransition::UnloadScene(const std::string& sceneName, Action onUnloaded, Action onAnimationComplete,
                                  Action onFailed) {
    Begin({false, sceneName, false, std::move(onUnloaded), std::move(onAnimationComplete), std::move(onFailed)});
}

// Replaces the stored request and drops the last operation before the iris closes. The raised
// count lets Complete notice that its callback began another transition.
void SceneTransition::Begin(Request request) {
    ++requests_;
    request_ = std::move(request);
    operation_.reset();
    PreparePaws();
    phase_ = Phase::Closing;
    FadeIn().onComplete([this] { FadePawsIn(); });
}

// Undoes what the last FadePawsOut left, disabled paw images and lights at alpha 0. Paws then wait
// transparent for FadePawsIn, and lights wait opaque but inactive for SetLights.
void SceneTransition::PreparePaws() {
    for (engine::Image* paw : LoadingPaws) {
        if (!paw) continue;
        show(paw, false);
        paw->setEnabled(true);
        paw->setColor(engine::Color(1, 1, 1, 0));
        if (engine::Image* light = lightOf(paw)) {
            light->setColor(engine::Color(1, 1, 1, 1));
            show(light, false);
        }
    }
}

void SceneTransition::FadePawsIn() {
    phase_ = Phase::PawsIn;
    // Shared by the tween's getter and setter, which outlive this call.
    auto value = std::make_shared<float>(0.f);
    engine::Tweens::to([value] { return *value; },
                       [this, value](float v) {
                           *value = v;
                           for (engine::Image* paw : LoadingPaws)
                               if (paw) paw->setColor(engine::Color(1, 1, 1, v));
                           if (loadingText) loadingText->setColor(engine::Color(1, 1, 1, v));
                       },
                       1.f, PawsFadeInTime)
        .setEase(PawsFadeInEase)
        .setUnscaled()
        .setTarget(this)
        .onStart([this] {
            show(loadingText, true);
            for (engine::Image* paw : LoadingPaws) show(paw, true);
        })
        .onComplete([this] { StartOperation(); });
}

// Runs once the screen is covered. A bundle scene is looked up in the bundle's list first; a
// refusal goes to Fail, and Progress is not started.
void SceneTransition::StartOperation() {
    phase_ = Phase::Running;
    paws_ = 0;
    maxPaws_ = static_cast<int>(LoadingPaws.size());
    lastPawTime_ = now();
    // Six paws wait 1.5 / 6 = 0.25 s each. With no paws the infinite delay avoids a division by
    // zero, and Progress then waits for the operation alone.
    pawDelay_ = maxPaws_ > 0 ? PawsSeconds / maxPaws_ : std::numeric_limits<double>::infinity();
    complete_ = false;
    beganActivation_ = false;

    if (request_.load && request_.fromBundle) {
        const auto scenes = bundleScenes ? bundleScenes(SceneBundleName) : std::nullopt;
        if (!scenes) return Fail("the content bundle \"" + std::string(SceneBundleName) + "\" is not available");
        const bool found = std::any_of(scenes->begin(), scenes->end(),
                                       [&](const std::string& path) { return sceneFileName(path) == request_.sceneName; });
        if (!found) return Fail("the content bundle holds no scene \"" + request_.sceneName + "\"");
    }
    operation_ = request_.load
                     ? engine::SceneManager::loadSceneAsync(request_.sceneName, engine::LoadSceneMode::Additive)
                     : engine::SceneManager::unloadSceneAsync(request_.sceneName);
    if (!operation_)
        return Fail(request_.load ? "the scene \"" + request_.sceneName + "\" is not known"
                                  : "the scene \"" + request_.sceneName + "\" is not loaded");
    // Holds the operation back until Progress has lit the whole row and allows activation.
    operation_->setAllowSceneActivation(false);
    operation_->onCompleted([this](engine::AsyncOperation&) { complete_ = true; });
    startRoutine(Progress());
}

void SceneTransition::Fail(const std::string& why) {
    engine::Log::error("Scene transition failed: " + why);
    // Copied out of request_, which a later Begin replaces, as it is needed only after both fades.
    Action onFailed = request_.onFailed;
    FadePawsOut([this, onFailed] {
        FadeOut([onFailed] {
            // The caller switched the main interface's touch off when it asked for the scene.
            SetMainInputEnabled(true);
            if (onFailed) onFailed();
        });
    });
}

// SetLights(2) shows the lights of the first two paws and hides the others.
void SceneTransition::SetLights(int lit) {
    for (int i = 0; i < static_cast<int>(LoadingPaws.size()); ++i)
        if (engine::Image* light = lightOf(LoadingPaws[static_cast<std::size_t>(i)])) show(light, i < lit);
}

engine::Routine SceneTransition::Progress() {
    while (!beganActivation_) {
        co_await engine::endOfFrame();
        const float progress = operation_ ? operation_->progress() : 0.f;
        // Progress 0.9 counts as the full row, because a scene held back from activating stops
        // there. With 6 paws, progress 0.45 gives 0.5 * 6 = 3 paws.
        const double target = std::nearbyint(std::clamp(progress / 0.9f, 0.f, 1.f) * maxPaws_);
        // Lights at most one paw per delay, so an operation that is ready at once still fills the
        // row in turn.
        if (paws_ < target && now() - lastPawTime_ > pawDelay_) {
            ++paws_;
            lastPawTime_ = now();
            SetLights(paws_);
        }
        // Waits for both the full row and a ready operation. Activation is then allowed once, and
        // the loop below waits for the completion callback to set complete_.
        if (paws_ == maxPaws_ && progress >= 0.9f) {
            beganActivation_ = true;
            phase_ = Phase::Activating;
            operation_->setAllowSceneActivation(true);
            if (request_.onReady) request_.onReady();
        }
    }
    SetLights(maxPaws_);
    while (!complete_) co_await engine::endOfFrame();
    Complete();
}

void SceneTransition::Complete() {
    // Copied first, because the callback may call Begin, which overwrites request_ while the
    // callback is still running.
    Action done = request_.onAnimationComplete;
    if (request_.load) {
        // A load reports here, still covered, while an unload reports after the iris has opened.
        // If the count goes from 3 to 4 during the callback, a new transition owns the covering
        // and fading out here would work against it.
        const int request = requests_;
        if (done) done();
        // The callback asked for the next transition at once (a scene that cannot run is taken
        // away again): that one goes on from the closed covering.
        if (requests_ != request) return;
        FadePawsOut([this] { FadeOut(nullptr); });
    } else {
        FadePawsOut([this, done] { FadeOut(done); });
    }
}

void SceneTransition::FadePawsOut(Action then) {
    phase_ = Phase::PawsOut;
    std::vector<engine::Image*> lights;
    for (engine::Image* paw : LoadingPaws) lights.push_back(lightOf(paw));
    auto value = std::make_shared<float>(1.f);
    engine::Tweens::to([value] { return *value; },
                       [this, value, lights](float v) {
                           *value = v;
                           for (engine::Image* light : lights)
                               if (light) light->setColor(engine::Color(1, 1, 1, v));
                           if (loadingText) loadingText->setColor(engine::Color(1, 1, 1, v));
                       },
                       0.f, PawsFadeOutTime)
        .setEase(PawsFadeOutEase)
        .setUnscaled()
        .setTarget(this)
        .onStart([this] {
            // Disables only the paw's image. Its object stays active because the light is its
            // child and would vanish with it, so the lights and the text are what fades.
            for (engine::Image* paw : LoadingPaws)
                if (paw) paw->setEnabled(false);
        })
        .onComplete([this, then = std::move(then)] {
            for (engine::Image* paw : LoadingPaws) show(paw, false);
            phase_ = Phase::Opening;
            if (then) then();
        });
}
