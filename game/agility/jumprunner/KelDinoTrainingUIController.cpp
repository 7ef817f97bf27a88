/*
 * Passes the scene's show, hide and update calls on to the views held by reference. Each call
 * checks its own reference first, so a scene without one of the views loses that display and the
 * others still work. The two summary calls add the values that a won or a failed run fixes, then
 * start the level animation. The button callbacks are moved through to the summary view, which
 * keeps them until its next Show.
 */
#include "game/agility/jumprunner/KelDinoTrainingUIController.h"

#include "game/agility/jumprunner/KelDinoTrainingUICountingView.h"
#include "game/agility/jumprunner/KelDinoTrainingUIRunView.h"
#include "game/agility/jumprunner/KelDinoTrainingUISummaryView.h"
#include "game/core/ShopScreenType.h"
#include "game/economy/KelUIShopScreen.h"
#include "game/ui/KelUIController.h"

void KelDinoTrainingUIController::Prepare() {
    // The shop screen is not touched here; it closes only through HideShopScreen.
    HideRunView();
    HideSummaryView();
    HideCountingView();
    HideTutorialView();
}

void KelDinoTrainingUIController::ShowRunView() {
    if (runView) runView->Show();
}
void KelDinoTrainingUIController::HideRunView() {
    if (runView) runView->Hide();
}
void KelDinoTrainingUIController::UpdateRunView(float progress, float time, int maxDistance) {
    if (runView) runView->Render(progress, time, maxDistance);
}

void KelDinoTrainingUIController::ShowSummaryViewOnSuccess(bool activeTutorial, int runDistance, int start, int gain,
                                                           int extraGain, int end, int trainAgainCost, float time,
                                                           std::function<void()> onLeave, std::function<void()> onAgain) {
    // Without a summary view both callbacks are dropped, so neither will ever be called.
    if (!summaryView) return;
    // The view takes end before gain, the reverse of this method's own order; all are plain ints,
    // so a swap would compile unnoticed.
    summaryView->Show(activeTutorial, true, 1.f, runDistance, time, start, end, gain, extraGain, trainAgainCost,
                      std::move(onLeave), std::move(onAgain));
    // Has to follow Show, which draws the starting level and would overwrite the animation's first
    // frame.
    summaryView->AnimateProgressBar(0.5f, static_cast<float>(start), static_cast<float>(end));
}

void KelDinoTrainingUIController::ShowSummaryViewOnFail(bool activeTutorial, int runDistance, int start, int gain, int end,
                                                        int trainAgainCost, std::function<void()> onLeave, float progress,
                                                        float time, std::function<void()> onAgain) {
    if (!summaryView) return;
    // The 0 is the bonus, whose group the view hides after a failed run.
    summaryView->Show(activeTutorial, false, progress, runDistance, time, start, end, gain, 0, trainAgainCost,
                      std::move(onLeave), std::move(onAgain));
    summaryView->AnimateProgressBar(0.5f, static_cast<float>(start), static_cast<float>(end));
}

void KelDinoTrainingUIController::HideSummaryView() {
    if (summaryView) summaryView->Hide();
}
void KelDinoTrainingUIController::ShowCountingView(int counts, float eachDuration) {
    if (countingView) countingView->Show(counts, eachDuration);
}
void KelDinoTrainingUIController::HideCountingView() {
    if (countingView) countingView->Hide();
}
void KelDinoTrainingUIController::ShowTutorialView(KelDinoTrainingUITutorialView::Stages stage) {
    if (tutorialView) tutorialView->Show(stage);
}
void KelDinoTrainingUIController::HideTutorialView() {
    if (tutorialView) tutorialView->Hide();
}

void KelDinoTrainingUIController::ShowShopScreen() {
    if (shopScreen) shopScreen->Show(ShopScreenType::PremiumShopDinoTraining, HudSnapshot{true, false, false, false, false});
}
void KelDinoTrainingUIController::HideShopScreen() {
    // Deactivates the shop's object directly, whereas the other views are closed through their own
    // Hide.
    if (shopScreen) shopScreen->gameObject().setActive(false);
}
