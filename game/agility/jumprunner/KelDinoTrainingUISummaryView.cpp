/*
 * Shows the result of one run and animates the training level. Show stores the values, connects
 * the buttons, renders and only then activates the object; AnimateProgressBar comes after it and
 * takes over the level bar and its percentage. shownTrainingLevel is the state behind that
 * animation: the tween reads it and ShowTrainingLevel writes it. Hiding or disabling the view
 * stops the animation, and Hide also disconnects the buttons.
 */
#include "game/agility/jumprunner/KelDinoTrainingUISummaryView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/KelChampionshipController.h"
#include "game/agility/jumprunner/KelDinoTrainingUIRunView.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/ui/UIButton.h"

namespace {
// Silent when there is no game manager or audio controller.
void PlayClick() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->audioController) gm->audioController->PlayUIClick();
}
}  // namespace

int KelDinoTrainingUISummaryView::AnimalMaxEfectiveTrainingLevel() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->championshipController) return gm->championshipController->Settings().AnimalMaxEfectiveTrainingLevel;
    // Without a championship controller the default-constructed settings supply the maximum.
    return KelChampionshipControllerSettings{}.AnimalMaxEfectiveTrainingLevel;
}

void KelDinoTrainingUISummaryView::Show(bool tutorial, bool won, float runProgress, std::int32_t distance, float runTime,
                                        std::int32_t start, std::int32_t end, std::int32_t gain, std::int32_t extraGain,
                                        std::int32_t cost, std::function<void()> leave, std::function<void()> again) {
    activeTutorial = tutorial;
    success = won;
    progress = runProgress;
    runDistance = distance;
    time = runTime;
    startTrainingLevel = start;
    endTrainingLevel = end;
    gainTrainingLevel = gain;
    extraGainTrainingLevel = extraGain;
    trainAgainCost = cost;
    onLeaveClicked = std::move(leave);
    onTrainAgainClicked = std::move(again);
    // Disconnects the handlers of an earlier Show, so a second Show without a Hide between them
    // leaves one handler per button, and none on a button that is now missing.
    leaveConnection_.reset();
    trainAgainConnection_.reset();
    if (leaveButton)
        leaveConnection_ = leaveButton->OnClick.connect([this] {
            if (onLeaveClicked) onLeaveClicked();
            PlayClick();
        });
    if (trainAgainButton)
        trainAgainConnection_ = trainAgainButton->OnClick.connect([this] {
            if (onTrainAgainClicked) onTrainAgainClicked();
            PlayClick();
        });
    // Rendering before activation keeps the previous run's values from appearing.
    Render();
    gameObject().setActive(true);
}

void KelDinoTrainingUISummaryView::Render() {
    if (failRibbon) failRibbon->setActive(!success);
    if (successRibbon) successRibbon->setActive(success);
    // A won run shows its full distance whatever the progress; a failed one shows the part
    // covered, rounded down: 0.5 of 301 gives 150.
    const long long metres = success ? runDistance : static_cast<long long>(std::floor(progress * static_cast<float>(runDistance)));
    if (distanceText) distanceText->setText(engine::Localization::get("UI.DISTANCE") + ": " + std::to_string(metres) + "M");
    if (timeText) timeText->setText(engine::Localization::get("UI.TIME") + ": " + KelDinoTrainingUIRunView::TimeText(time));
    if (trainingLevelFill) trainingLevelFill->setFillAmount(std::clamp(static_cast<float>(startTrainingLevel) / 100.f, 0.f, 1.f));
    if (trainingLevelPercentText) trainingLevelPercentText->setText(std::to_string(startTrainingLevel) + "%");
    if (gainTrainingLevelText) gainTrainingLevelText->setText("+" + std::to_string(gainTrainingLevel) + "%");
    if (bonusGainTrainingLevelGroup) bonusGainTrainingLevelGroup->setActive(success);
    if (success && bonusGainTrainingLevelGroupText)
        bonusGainTrainingLevelGroupText->setText("+" + std::to_string(extraGainTrainingLevel) + "%");
    // The button says what the try takes: gold when it is charged, else the video that pays for it.
    if (trainAgainCostText) {
        trainAgainCostText->setText(std::to_string(trainAgainCost));
        // Either the price or the video mark shows, never both: a cost of 50 shows "50", a cost of
        // 0 shows the mark.
        trainAgainCostText->gameObject().setActive(trainAgainCost > 0);
    }
    if (trainAgainVideoMark) trainAgainVideoMark->setActive(trainAgainCost <= 0);
    if (trainAgainButton) {
        // During the tutorial the player cannot train again, which leaves just the leave button.
        trainAgainButton->gameObject().setActive(!activeTutorial);
        if (trainAgainButton->Button()) trainAgainButton->Button()->setInteractable(true);
    }
}

void KelDinoTrainingUISummaryView::Hide() {
    leaveConnection_.reset();
    trainAgainConnection_.reset();
    gameObject().setActive(false);
}

void KelDinoTrainingUISummaryView::ShowTrainingLevel(float level) {
    shownTrainingLevel = level;
    // The bar is measured against the effective maximum, at least 1 to avoid dividing by zero, but
    // the text is the level itself. With a maximum of 80, level 60 fills 0.75 and reads "60%";
    // level 90 keeps the bar full and reads "90%".
    if (trainingLevelFill)
        trainingLevelFill->setFillAmount(std::clamp(level / static_cast<float>(std::max(1, AnimalMaxEfectiveTrainingLevel())), 0.f, 1.f));
    if (trainingLevelPercentText)
        trainingLevelPercentText->setText(std::to_string(static_cast<long long>(std::floor(level))) + "%");
}

void KelDinoTrainingUISummaryView::AnimateProgressBar(float startDelay, float start, float end) {
    // Two fills running together would both write shownTrainingLevel.
    fillSequence.kill();
    // Sets the starting level now, so it is visible during the delay and is where the tween
    // begins.
    ShowTrainingLevel(start);
    engine::Sequence s = engine::Tweens::sequence();
    s.insert(0.f, engine::Tweens::to([this] { return shownTrainingLevel; }, [this](float v) { ShowTrainingLevel(v); },
                                     end, 0.5f));
    // Sets the exact end value, because the text rounds down and a tween stopping at 25.99 would
    // read "25%" instead of "26%".
    s.setDelay(startDelay).setTarget(&gameObject()).onComplete([this, end] { ShowTrainingLevel(end); });
    fillSequence = s;
}

// The tween's callbacks use this view, so they must not go on once it is disabled.
void KelDinoTrainingUISummaryView::onDisable() { fillSequence.kill(); }
