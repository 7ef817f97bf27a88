/*
 * Keeps one progress figure from two inputs, the eating ratio of each snack stage and the
 * accumulated stroking. Events from the messenger store a new value, and every change recomputes
 * the total, fills the bar and, at 1, catches the pet. The stage count is read once in start, from
 * the snack controller.
 */
#include "game/rescue/catch/CatchMinigameProgressController.h"

#include <algorithm>

#include "engine/ui/ui_graphics.h"
#include "game/rescue/catch/CatchMinigameAnimal.h"
#include "game/rescue/catch/CatchMinigameAnimalEvents.h"
#include "game/rescue/catch/CatchMinigameSnackController.h"

std::vector<float> CatchMinigameProgressController::Weights(int stages) {
    const int n = std::max(stages, 1);
    // Three stages give 0.25, 0.25 and 0.5. A single stage gets 0.5, so a fully eaten snack fills
    // half the bar and stroking must supply the rest.
    std::vector<float> w(static_cast<std::size_t>(n), n > 1 ? 0.5f / static_cast<float>(n - 1) : 0.5f);
    w.back() = 0.5f;
    return w;
}

void CatchMinigameProgressController::start() {
    totalProgress = pettingProgress = 0.f;
    if (ProgressBar) ProgressBar->setFillAmount(0.f);
    const int n = snackController ? snackController->ThrowRegionsCount() : 1;
    eatingSnackWeightsArray = Weights(n);
    // Must stay as long as the weights, because GetTotalProgress walks both arrays with one index.
    eatingSnackProgressArray.assign(eatingSnackWeightsArray.size(), 0.f);
    auto& bus = engine::Messenger::global();
    petting = bus.subscribe<CatchMinigameAnimalPettingEvent>(
        [this](const CatchMinigameAnimalPettingEvent& e) { AddPettingProgress(e.ProgressThisFrame); });
    eating = bus.subscribe<CatchMinigameAnimalEatingEvent>(
        [this](const CatchMinigameAnimalEatingEvent& e) { SetProgress(e.StageIndex, e.ProgressRatio); });
    spawned = bus.subscribe<CatchMinigameAnimalSpawnedEvent>(
        [this](const CatchMinigameAnimalSpawnedEvent& e) { animal = e.Animal; });
}

void CatchMinigameProgressController::onDestroy() {
    petting.reset();
    eating.reset();
    spawned.reset();
}

void CatchMinigameProgressController::SetProgress(int stageIndex, float value) {
    if (stageIndex < 0 || stageIndex >= static_cast<int>(eatingSnackProgressArray.size())) return;
    // Replaces the stage's old ratio, so repeated events do not add up; stroking, in contrast,
    // accumulates.
    eatingSnackProgressArray[static_cast<std::size_t>(stageIndex)] = value;
    UpdateProgress();
}

void CatchMinigameProgressController::AddPettingProgress(float progress) {
    pettingProgress += progress;
    UpdateProgress();
}

float CatchMinigameProgressController::GetTotalProgress() const {
    float total = 0.f;
    for (std::size_t i = 0; i < eatingSnackProgressArray.size(); ++i)
        total += eatingSnackWeightsArray[i] * eatingSnackProgressArray[i];
    return total;
}

void CatchMinigameProgressController::UpdateProgress() {
    // With three stages at ratios 1, 1 and 0.4 eating gives 0.7; stroking of 0.35 makes 1.05,
    // which shows as a full bar and catches the pet.
    totalProgress = GetTotalProgress() + pettingProgress;
    if (ProgressBar) ProgressBar->setFillAmount(std::clamp(totalProgress, 0.f, 1.f));
    if (totalProgress >= 1.f && animal && animal->State != CatchMinigameAnimal::CatchAnimalState::Caught) animal->Catch();
}
