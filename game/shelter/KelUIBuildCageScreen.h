#pragma once
#include "engine/core/routine.h"
#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}

// The small offer of one more cage for 700 money.
class KelUIBuildCageScreen : public engine::Component {
public:
    engine::TextLabel* AnimalsInShelterLabel = nullptr;
    engine::TextLabel* CageCostLabel = nullptr;
    engine::GameObject* DarkBackground = nullptr;

    void ShowScreen();
    // Pays 700; on success the cage rises. A short balance opens the money exchange.
    void OnConfirmButtonClicked();
    void OnBackButtonClicked();
    void OnCancelButtonClicked() { OnBackButtonClicked(); }

    // "animals in cages/built cages".
    static std::string AnimalsInShelterText();
    // The dimming: after 0.5 s it fades in over 1 s to the image's own opacity.
    // Run on the game manager, so that it goes on while the screens change.
    static void StartFadeIn(engine::GameObject* darkBackground);
    static void StartFadeOut(engine::GameObject* darkBackground);

private:
    static engine::Routine FadeIn(engine::GameObject* darkBackground);
    static engine::Routine FadeOut(engine::GameObject* darkBackground);
};
