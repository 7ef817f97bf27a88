#pragma once
#include <vector>

#include "engine/core/messenger.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
}
class CatchMinigameSnackController;
class CatchMinigameAnimal;

// Turns the pet's eating and the player's stroking into one catch progress: half from the stages
// before the last (shared equally), half from the last stage, stroking on top. Catches the pet at 1.
class CatchMinigameProgressController : public engine::Component {
public:
    CatchMinigameSnackController* snackController = nullptr;
    /// The bar (its fill amount shows the progress).
    engine::Image* ProgressBar = nullptr;

    /// The stage weights for `stages` stages (at least 1): 0.5 / (n - 1) each before the last, 0.5 the last.
    static std::vector<float> Weights(int stages);
    /// Stores the latest ratio of a valid stage and updates.
    void SetProgress(int stageIndex, float value);
    /// Adds stroking progress and updates.
    void AddPettingProgress(float progress);
    /// Sum over the stages of weight x latest ratio.
    float GetTotalProgress() const;
    /// The last computed progress (not clamped).
    float TotalProgress() const { return totalProgress; }
    float PettingProgress() const { return pettingProgress; }
    CatchMinigameAnimal* Animal() const { return animal; }

protected:
    void start() override;
    void onDestroy() override;

private:
    void UpdateProgress();
    CatchMinigameAnimal* animal = nullptr;
    float totalProgress = 0.f;
    float pettingProgress = 0.f;
    std::vector<float> eatingSnackProgressArray;
    std::vector<float> eatingSnackWeightsArray;
    engine::Subscription petting, eating, spawned;
};
