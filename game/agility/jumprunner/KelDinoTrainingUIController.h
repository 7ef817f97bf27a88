#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/agility/jumprunner/KelDinoTrainingUITutorialView.h"

class KelDinoTrainingUIRunView;
class KelDinoTrainingUISummaryView;
class KelDinoTrainingUICountingView;
class KelUIShopScreen;

// The jump-runner scene's views; they show what the scene controller passes and call its handlers back.
class KelDinoTrainingUIController : public engine::Component {
public:
    engine::Ref<KelDinoTrainingUIRunView> runView;
    engine::Ref<KelDinoTrainingUISummaryView> summaryView;
    engine::Ref<KelDinoTrainingUICountingView> countingView;
    engine::Ref<KelDinoTrainingUITutorialView> tutorialView;
    /// The scene's own premium shop (none: the scene offers no shop).
    engine::Ref<KelUIShopScreen> shopScreen;

    /// Hides the run, summary, counting and tutorial views.
    void Prepare();
    void ShowRunView();
    void HideRunView();
    void UpdateRunView(float progress, float time, int maxDistance);
    /// The summary of a won run (progress 1), then the level's fill from start to end.
    void ShowSummaryViewOnSuccess(bool activeTutorial, int runDistance, int startTrainingLevel, int gainTrainingLevel,
                                  int extraGainTrainingLevel, int endTrainingLevel, int trainAgainCost, float time,
                                  std::function<void()> onLeaveClicked, std::function<void()> onTrainAgainClicked);
    /// The summary of a failed run (no bonus), then the level's fill from start to end.
    void ShowSummaryViewOnFail(bool activeTutorial, int runDistance, int startTrainingLevel, int gainTrainingLevel,
                               int endTrainingLevel, int trainAgainCost, std::function<void()> onLeaveClicked,
                               float progress, float time, std::function<void()> onTrainAgainClicked);
    void HideSummaryView();
    void ShowCountingView(int counts, float eachDuration);
    void HideCountingView();
    void ShowTutorialView(KelDinoTrainingUITutorialView::Stages stage);
    void HideTutorialView();
    /// Opens the scene's premium shop over the run.
    void ShowShopScreen();
    void HideShopScreen();
};
