#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "game/core/ComponentReference.h"
#include "game/core/MinigameType.h"

namespace engine {
class RectTransform;
}
class KelAnimal;
class KelUIBar;

// The screen of one care minigame: name label, progress bar, finish button and
// skip buttons (video or gold coins).
class KelUIStandartMinigameMenu : public engine::Component {
public:
    // Set in the scene.
    engine::GameObject* NameLabel = nullptr;  // name text and, as second image, the species icon
    KelUIBar* MinigameProgressBar = nullptr;
    engine::GameObject* FinishButton = nullptr;
    engine::GameObject* SkipButton = nullptr;         // skip by video
    engine::GameObject* SkipForGoldButton = nullptr;  // may be absent
    bool UseSkipForGold = false;

    engine::Ref<KelAnimal> animal;
    MinigameType minigame = MinigameType::Null;
    bool pulseButton = false;
    float pulseRate = 0.2f;
    // What happens when the minigame reaches its goal; empty shows the finish button.
    std::function<void()> onMinigameFinishedAction;

    // Seconds a nutriment screen waits before it offers a skip.
    static constexpr float NutrimentSkipDelay = 1.5f;

    void Show(KelAnimal* animal, MinigameType type);
    void Hide();
    void UpdateProgressBar(std::uint32_t value, std::uint32_t max);
    // Called by a minigame when it reaches its goal.
    void HandleMinigameFinished();
    void ActivateFinishButton();
    void HideFinishButton();
    // World position of the finish button (the hint hand points there).
    engine::Vector3 FinishButtonPosition();

protected:
    // Shows the finish button, hides the skips and plays the completion sound.
    void ShowFinishHideSkips();
    void SetUpSkipButtons(MinigameType type);
    void FillNameLabel();
    // Scales `button` between 1 and 1.1 while `pulsing` answers true.
    engine::Routine Pulse(engine::GameObject* button, std::function<bool()> pulsing);

    // The finish button's rectangle, looked up on first use.
    ComponentReference<engine::RectTransform> finishButtonRectTransform;
    bool finishButtonReferenceSet = false;

private:
    engine::Routine NutrimentSkipRoutine();
    engine::RoutineHandle nutrimentSkip_;
};
