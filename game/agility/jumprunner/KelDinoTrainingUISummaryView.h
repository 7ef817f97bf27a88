#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/core/signal.h"
#include "engine/scene/tween.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine
namespace BUI {
class UIButton;
}

// The summary after a run: won or failed ribbon, distance, time, the training level filling up to
// its new value, the points earned, and the leave and train-again buttons.
class KelDinoTrainingUISummaryView : public engine::Component {
public:
    engine::Ref<engine::GameObject> failRibbon;
    engine::Ref<engine::GameObject> successRibbon;
    engine::Ref<engine::TextLabel> distanceText;
    engine::Ref<engine::TextLabel> timeText;
    /// Filled 0..1 by the training level.
    engine::Ref<engine::Image> trainingLevelFill;
    engine::Ref<engine::TextLabel> trainingLevelPercentText;
    engine::Ref<engine::TextLabel> gainTrainingLevelText;
    engine::Ref<engine::GameObject> bonusGainTrainingLevelGroup;
    engine::Ref<engine::TextLabel> bonusGainTrainingLevelGroupText;
    engine::Ref<BUI::UIButton> leaveButton;
    engine::Ref<BUI::UIButton> trainAgainButton;
    /// The price of a try again; hidden when the try is paid with a video (then the button shows the video mark).
    engine::Ref<engine::TextLabel> trainAgainCostText;
    /// Shown on the train-again button when the try costs a video rather than gold.
    engine::Ref<engine::GameObject> trainAgainVideoMark;

    // The shown run.
    bool activeTutorial = false;
    bool success = false;
    float progress = 0.f;
    std::int32_t runDistance = 0;
    float time = 0.f;
    std::int32_t startTrainingLevel = 0, endTrainingLevel = 0, gainTrainingLevel = 0, extraGainTrainingLevel = 0;
    std::int32_t trainAgainCost = 0;
    std::function<void()> onLeaveClicked, onTrainAgainClicked;
    /// The running fill animation.
    engine::Sequence fillSequence;
    /// The level shown by the fill now.
    float shownTrainingLevel = 0.f;

    /// Stores the values and callbacks, wires both buttons to them, renders and activates the view.
    void Show(bool activeTutorial, bool success, float progress, std::int32_t runDistance, float time,
              std::int32_t startTrainingLevel, std::int32_t endTrainingLevel, std::int32_t gainTrainingLevel,
              std::int32_t extraGainTrainingLevel, std::int32_t trainAgainCost, std::function<void()> onLeaveClicked,
              std::function<void()> onTrainAgainClicked);
    /// Deactivates the view and drops the button handlers.
    void Hide();
    /// Shows `start` at once, then after `startDelay` rises to `end` within 0.5 s.
    void AnimateProgressBar(float startDelay, float start, float end);

    /// The level at which the bar is full (the championship settings' effective maximum).
    static int AnimalMaxEfectiveTrainingLevel();

protected:
    void onDisable() override;

private:
    void Render();
    void ShowTrainingLevel(float level);
    engine::ScopedConnection leaveConnection_, trainAgainConnection_;
};
