/*
 * Forwards the championship scene's calls to its views and runs the countdown label itself. Each
 * view pointer may be null: a call for a view that is not set does nothing, and the callbacks
 * given with it are dropped. Callbacks are moved on to the view, which keeps them until its
 * buttons are pressed. The only logic here besides forwarding is the timing of the countdown and
 * the decision whether the player won.
 */
#include "game/agility/championship/KelChampionshipUIController.h"

#include <algorithm>
#include <string>

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/championship/KelUIChampionshipAfterRunTableView.h"
#include "game/agility/championship/KelUIChampionshipBeforeRunTableView.h"
#include "game/agility/championship/KelUIChampionshipPauseView.h"
#include "game/agility/championship/KelUIChampionshipRunView.h"

// Leaves the run view's own visibility alone; ShowRunView and HideRunView decide that.
void KelChampionshipUIController::Setup(int obstaclesCount, std::function<void()> onBack) {
    HideBeforeRunTable();
    HideAfterRunTable();
    HidePauseView();
    if (runView) runView->Setup(obstaclesCount, std::move(onBack));
}

void KelChampionshipUIController::StartCountingDown(int counts, float eachDuration) {
    engine::TextLabel* label = countingDownText;
    if (!label) return;
    // A second call may come while the first countdown still runs; without this both sequences
    // would write to the same label.
    countdown.kill();
    countdown = engine::Tweens::sequence();
    label->gameObject().setActive(true);
    std::vector<std::string> steps;
    // For counts 3 the steps are "3", "2", "1" and "GO!", so the whole countdown lasts four times
    // eachDuration. With counts 0 only "GO!" is shown.
    for (int n = counts; n >= 1; --n) steps.push_back(std::to_string(n));
    steps.push_back(engine::Localization::get("UI.GO") + "!");
    engine::GameObject* o = &label->gameObject();
    float at = 0.f;
    for (const std::string& step : steps) {
        // The label is reset at the start of its step, so that each text grows and fades in from
        // nothing. The step is captured by copy because the vector is gone when the callback runs.
        countdown.insertCallback(at, [label, o, step] {
            o->transform().setLocalScale({0, 0, 0});
            label->setAlpha(0.f);
            label->setText(step);
        });
        countdown.insert(at, engine::Tweens::scale(*o, 1.f, 0.75f * eachDuration));
        countdown.insert(at, engine::Tweens::to([label] { return label->alpha(); }, [label](float a) { label->setAlpha(a); }, 1.f,
                                                0.75f * eachDuration));
        // The fade out takes the last quarter of the step. With eachDuration 1, the "2" appears at
        // 1.0, is full at 1.75 and gone at 2.0, just as the "1" begins.
        countdown.insert(at + 0.75f * eachDuration,
                         engine::Tweens::to([label] { return label->alpha(); }, [label](float a) { label->setAlpha(a); },
                                            0.f, 0.25f * eachDuration));
        at += eachDuration;
    }
    countdown.setTarget(o).onComplete([o] { o->setActive(false); });
}

std::string KelChampionshipUIController::CountdownText() const {
    // The label keeps its last text when hidden, so visibility is tested first; a hidden parent
    // counts as hidden too.
    if (!countingDownText || !countingDownText->gameObject().activeInHierarchy()) return {};
    return countingDownText->text();
}

void KelChampionshipUIController::ShowAfterRunTable(const std::vector<KelChampionshipParticipantRunData>& participants,
                                                    int tryAgainCost, int reward, std::function<void()> leaveClicked,
                                                    std::function<void(int)> tryAgainClicked,
                                                    std::function<void(int)> claimClicked) {
    float best = 0.f, player = 0.f;
    bool first = true;
    for (const auto& p : participants) {
        // The first entrant always sets the best time, so the starting 0 never competes with real
        // times.
        if (first || p.Time < best) best = p.Time;
        first = false;
        if (p.IsPlayer) player = p.Time;
    }
    if (afterRunTableView)
        afterRunTableView->Show(!participants.empty() && player == best, participants, tryAgainCost, reward,
                                std::move(leaveClicked), std::move(tryAgainClicked), std::move(claimClicked));
}

void KelChampionshipUIController::ShowBeforeRunTable(const std::vector<KelChampionshipParticipantRunData>& participants,
                                                     std::function<void()> start) {
    if (beforeRunTableView) beforeRunTableView->Show(participants, std::move(start));
}
void KelChampionshipUIController::HideBeforeRunTable() {
    if (beforeRunTableView) beforeRunTableView->Hide();
}
void KelChampionshipUIController::ShowRunView() {
    if (runView) runView->gameObject().setActive(true);
}
void KelChampionshipUIController::HideRunView() {
    if (runView) runView->gameObject().setActive(false);
}
void KelChampionshipUIController::ShowPauseView(std::function<void()> resume, std::function<void()> restart,
                                                std::function<void()> quit) {
    if (pauseView) pauseView->Show(std::move(resume), std::move(restart), std::move(quit));
}
void KelChampionshipUIController::HidePauseView() {
    if (pauseView) pauseView->Hide();
}
void KelChampionshipUIController::HideAfterRunTable() {
    if (afterRunTableView) afterRunTableView->Hide();
}
void KelChampionshipUIController::UpdateTimeText(float time) {
    if (runView) runView->UpdateTimeText(time);
}
void KelChampionshipUIController::UpdateObstaclesText(int checked, int total) {
    if (runView) runView->UpdateObstaclesText(checked, total);
}
