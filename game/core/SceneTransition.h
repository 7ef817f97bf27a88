#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/tween.h"

namespace engine {
class AsyncOperation;
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine

// Loads and unloads the additive scenes behind a covering: a black iris closes,
// a row of paws fades in and lights up one by one as the scene operation
// progresses (at least 1.5 s in all), then the paws fade out and the iris opens.
class SceneTransition : public engine::Component {
public:
    using Action = std::function<void()>;
    // The scene names (file paths) of a content bundle; nullopt when no bundle comes back.
    using BundleScenes = std::function<std::optional<std::vector<std::string>>(const std::string& bundleName)>;

    static constexpr const char* SceneBundleName = "catchanimalminigame";
    // The whole row of paws lights over at least this many seconds.
    static constexpr double PawsSeconds = 1.5;

    // Set in the scene.
    engine::RectTransform* BlackTransform = nullptr;
    engine::RectTransform* MaskTransform = nullptr;
    float FadeInTime = 0.4f;
    engine::Ease FadeInEase = engine::Ease::InOutSine;
    float PawsFadeInTime = 0.25f;
    engine::Ease PawsFadeInEase = engine::Ease::Linear;
    float FadeOutTime = 0.4f;
    engine::Ease FadeOutEase = engine::Ease::InOutSine;
    float PawsFadeOutTime = 0.25f;
    engine::Ease PawsFadeOutEase = engine::Ease::Linear;
    // Left to right; each paw's first child is an image, its light.
    std::vector<engine::Image*> LoadingPaws;
    float MaskSizeMul = 1.2f;
    engine::RectTransform* Canvas = nullptr;
    engine::RectTransform* BlackTop = nullptr;
    engine::RectTransform* BlackBottom = nullptr;
    engine::RectTransform* BlackRight = nullptr;
    engine::RectTransform* BlackLeft = nullptr;
    engine::TextLabel* loadingText = nullptr;
    // Where bundle scenes are looked up (the content bundles' controller); none: no bundle.
    BundleScenes bundleScenes;

    // Loads `sceneName` additively behind the covering. `onLoaded` runs when the scene may
    // activate, `onAnimationComplete` when the load has completed, before the paws fade out (a
    // transition asked for in it goes on from the closed covering).
    // When the scene cannot be loaded (not registered, no bundle, not in the bundle) the
    // covering opens again, the failure is logged, the main interface takes touches again
    // and `onFailed` runs.
    void LoadScene(const std::string& sceneName, bool sceneFromAssetBundle, Action onLoaded,
                   Action onAnimationComplete, Action onFailed = nullptr);
    // Unloads `sceneName` behind the covering. `onUnloaded` runs when the unload may finish,
    // `onAnimationComplete` once the iris is fully open again.
    void UnloadScene(const std::string& sceneName, Action onUnloaded, Action onAnimationComplete,
                     Action onFailed = nullptr);
    // Switches the touches of the main interface (its raycaster) on or off, as every caller of a
    // transition does while it runs.
    static void SetMainInputEnabled(bool enabled);
    // Closes the iris; returns its tween.
    engine::Tween FadeIn();
    // Opens the iris, then runs `OnComplete`.
    void FadeOut(Action OnComplete);
    void TestFadeIn() { FadeIn(); }
    void TestFadeOut() { FadeOut([] {}); }

    // The steps of a transition.
    enum class Phase { Idle, Closing, PawsIn, Running, Activating, PawsOut, Opening };
    Phase phase() const { return phase_; }
    // Paws lit in the running operation.
    int paws() const { return paws_; }
    int maxPaws() const { return maxPaws_; }
    // The open iris size: MaskSizeMul times the larger screen side.
    float OpenSize() const;

protected:
    void start() override;

private:
    struct Request {
        bool load = true;
        std::string sceneName;
        bool fromBundle = false;
        Action onReady;
        Action onAnimationComplete;
        Action onFailed;
    };
    void Begin(Request request);
    void PreparePaws();
    void LayoutBars();
    void SizeBackdrop();
    void SetCoverActive(bool active);
    void FadePawsIn();
    void StartOperation();
    void Fail(const std::string& why);
    void Complete();
    void FadePawsOut(Action then);
    void SetLights(int lit);
    engine::Routine Progress();

    Phase phase_ = Phase::Idle;
    Request request_;
    std::shared_ptr<engine::AsyncOperation> operation_;
    int paws_ = 0;
    int maxPaws_ = 0;
    double lastPawTime_ = 0;
    double pawDelay_ = 0;
    bool complete_ = false;
    bool beganActivation_ = false;
    // Counts the transitions asked for.
    int requests_ = 0;
};
