#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/tween.h"

// The looping hand hints of the jump-runner: tap to start, tap to jump, double tap to jump higher.
// The two jump hints run on unscaled time, so they move while the lesson has stopped the game's time.
class KelDinoTrainingUITutorialView : public engine::Component {
public:
    enum class Stages { TapToJump = 0, DoubleTapToJumpHigher = 1, TapToStart = 2 };

    engine::Ref<engine::GameObject> tapToStartGroup, tapToStartCircle, tapToStartHand;
    engine::Ref<engine::GameObject> tapToJumpGroup, tapToJumpCircle, tapToJumpHand;
    engine::Ref<engine::GameObject> doubleTapToJumpHigherGroup, doubleTapToJumpHigherCircle0,
        doubleTapToJumpHigherCircle1, doubleTapToJumpHigherHand;
    /// The running hint animation.
    engine::Sequence sequence;

    /// Activates the view and shows the hint of `stage`.
    void Show(Stages stage);
    /// Deactivates the view and stops its hint.
    void Hide();
    /// The stage whose hint shows, or -1.
    int ShownStage() const { return shown_; }

    void ShowTapToStart();
    void ShowTapToJump();
    void ShowDoubleTapToJumpHigher();
    void HideTapToStart();
    void HideTapToJump();
    void HideDoubleTapToJumpHigher();

protected:
    void onDisable() override;

private:
    void Only(engine::GameObject* group);
    void PlayTap(engine::GameObject* circle, engine::GameObject* hand, bool unscaled);
    int shown_ = -1;
};
