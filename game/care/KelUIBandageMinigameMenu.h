#pragma once
#include "game/care/KelUIStandartMinigameMenu.h"

namespace engine {
class TextLabel;
}

// The bandage screen: a Next button between cleaning the wound and the band-aid.
class KelUIBandageMinigameMenu : public KelUIStandartMinigameMenu {
public:
    // Set in the scene.
    engine::GameObject* NextButton = nullptr;
    engine::TextLabel* MinigameNameText = nullptr;
    engine::TextLabel* TutorialMessageText = nullptr;

    bool pulseNextButton = false;
    bool pulseFinishButton = false;

    // Hide the base operations (the hub calls them by the screen's class).
    void Show(KelAnimal* animal, MinigameType type);
    void Hide();
    void HideButtons();
    void NextStage();
    void ShowNextButton();
    void ShowFinishButton();

private:
    void SetTexts(const char* nameKey, const char* tutorialKey);
};
