#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class RectTransform;
}
class KelHintHandAnimator;

// The hint hand of a care minigame screen: shows how to play, pauses while the
// player acts and points at the finish button once the goal is reached. The
// hand is made on its first hint as a child of this object and removed by
// EndAnimations.
class KelTutorialAnimationController : public engine::Component {
public:
    static constexpr float tutorialDelay = 2.f;
    static constexpr const char* PetAndExamineParameter = "PlayPetAndExamineAnimation";
    static constexpr const char* WalkParameter = "PlayWalkAnimation";
    static constexpr const char* BallParameter = "PlayBallAnimation";
    static constexpr const char* WashParameter = "PlayWashAnimation";
    static constexpr const char* CleanParameter = "PlayCleanAnimation";
    static constexpr const char* BandageParameter = "PlayBandageAnimation";
    static constexpr const char* FinishedParameter = "PlayFinishedAnimation";
    // The walk tapping routine: placements, their spacing (real time) and radius in the viewport.
    static constexpr int WalkTaps = 5;
    static constexpr float WalkTapInterval = 0.3f;
    static constexpr float WalkTapRadius = 0.25f;

    // The screen canvas's camera; the camera controller's UI camera when unset.
    engine::Camera* UICamera = nullptr;

    engine::Ref<engine::GameObject> tutorialHandInstance;
    engine::Ref<KelHintHandAnimator> tutorialHandAnimator;
    engine::Ref<engine::RectTransform> tutorialHandRectTransform;

    bool PetExamineAnimationPlaying = false;
    bool WalkAnimationPlaying = false;
    bool BallAnimationPlaying = false;
    bool WashAnimationPlaying = false;
    bool CleanAnimationPlaying = false;
    bool FinishedAnimationPlaying = false;
    bool BandageAnimationPlaying = false;

    engine::RoutineHandle currentDelay;
    engine::RoutineHandle WalkTapTapTapCoroutine;

    // The hints. With delay the parameter turns on after tutorialDelay; without, at once and again then.
    void PlayPetTutorialAnimation(bool delay);
    void PlayWalkTutorialAnimation(bool delay);
    void PlayBallTutorialAnimation(bool delay);
    void PlayWashTutorialAnimation(bool delay);
    void PlayCleanTutorialAnimation(bool delay);
    // The hand goes to the screen point (pixels) even when the bandage hint is already on.
    void PlayBandageTutorialAnimation(float screenX, float screenY, bool delay);
    // Points at `worldPosition` (for a screen element: its screen point); the parameter turns on after the delay only.
    void PlayMinigameFinishedTutorialAnimation(engine::Vector3 worldPosition);

    // Switches the current hint off; the hand stays.
    void PauseAnimations();
    // Switches the current hint off, ends the walk tapping and destroys the hand.
    void EndAnimations();
    // Makes and shows the hand when needed and sets the parameter.
    void SetBool(const std::string& parameter, bool value);

    bool DelayPending() const { return currentDelay.running(); }
    // The live hand, or nullptr.
    engine::GameObject* TutorialHand() const { return tutorialHandInstance.get(); }

    // A plain hand: an image "HintHand" with its animator, centred in `parent`.
    static engine::GameObject* BuildDefaultHand(engine::GameObject* parent);

private:
    void ShowHand();
    void DisableActiveAnimation();
    void ClearHint(bool& flag, const char* parameter);
    void PlaceAtCentre();
    void PlaceAtScreenPoint(engine::Vector2 screenPoint);
    void TurnOn(const char* parameter, bool delay, bool setAtOnce);
    engine::Camera* HintCamera() const;
    engine::Routine DelayedParameter(std::string parameter);
    engine::Routine WalkTapTapTap();
};
