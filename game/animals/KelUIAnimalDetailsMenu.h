#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
}
class KelAnimal;
class KelUIBar;
class FPPToggle;

// The hub of one animal: its name, four stat bars with their indicators and
// the buttons that lead to care, adoption, training, photo mode, cage
// upgrades and renaming. Next and previous walk the kept array.
class KelUIAnimalDetailsMenu : public engine::Component {
public:
    // Published on the messenger by a tap on the name label with the left Control key held (the developer's
    // way into the championship); the live championship controller, above this room, shows its entry.
    struct GoToChampionshipShortcutEvent {
        KelAnimal* Animal = nullptr;
    };

    engine::GameObject* NameLabel = nullptr;
    engine::GameObject* AnimalStatusTray = nullptr;
    KelUIBar* HealthBar = nullptr;
    KelUIBar* FoodBar = nullptr;
    KelUIBar* HygieneBar = nullptr;
    KelUIBar* FunBar = nullptr;
    engine::GameObject* healthButton = nullptr;
    engine::GameObject* foodButton = nullptr;
    engine::GameObject* hygieneButton = nullptr;
    engine::GameObject* funButton = nullptr;
    engine::GameObject* HealthWarningIndicator = nullptr;
    engine::GameObject* HealthGreenIndicator = nullptr;
    engine::GameObject* FoodWarningIndicator = nullptr;
    engine::GameObject* FoodGreenIndicator = nullptr;
    engine::GameObject* HygieneWarningIndicator = nullptr;
    engine::GameObject* HygieneGreenIndicator = nullptr;
    engine::GameObject* FunWarningIndicator = nullptr;
    engine::GameObject* FunGreenIndicator = nullptr;
    engine::GameObject* AdoptionButton = nullptr;
    engine::GameObject* AdoptionGreenIndicator = nullptr;
    engine::GameObject* UpgradeButton = nullptr;
    engine::GameObject* PhotoModeButton = nullptr;
    engine::GameObject* trainingButton = nullptr;
    engine::GameObject* trainingButtonGreenIndicator = nullptr;
    engine::Image* trainingButtonImage = nullptr;
    // The image material value that gives a button its disabled look.
    std::string grayUIMaterial = "Grayscale";
    FPPToggle* FPP = nullptr;
    engine::GameObject* PickUpButton = nullptr;

    std::vector<engine::Ref<KelAnimal>> animalsToDisplay;
    int currentlyDisplayedAnimal = 0;

    // The shown animal, or none for an index outside the array.
    KelAnimal* CurrentAnimal() const;

    void ShowMenu(const std::vector<KelAnimal*>& animals, int index);
    void ShowLastMenu();
    void HideMenu();
    // Bars and indicators, adoption button, training button.
    void RefreshStatDependentUIElements();

    void OnCloseButtonClicked();
    void OnTrainingButtonClicked();
    void OnAdoptionButtonClicked();
    void OnUpgradeButtonClicked();
    void OnPickUpButtonClicked();
    void OnPhotoModeButtonClicked();
    void OnNextAnimalClicked();
    void OnPreviousAnimalClicked();
    // Shows the live animal `step` places from the current one, around the ends.
    void ShowNeighbour(int step);
    void OnNameLabelClicked();
    void OnHealthStatButtonClicked();
    void OnFoodStatButtonClicked();
    void OnHygieneStatButtonClicked();
    void OnFunStatButtonClicked();

    // Whether the button pulses (an endless scale tween runs on it).
    static bool IsPulsing(engine::GameObject* button);

private:
    void UpdateGUI();
    void UpdateNameAndIcon();
    void UpdateBars();
    void UpdateAdoptionButton();
    void UpdateTrainingButton();
    void SetGrey(engine::Image* image, bool grey) const;
    static void StartPulse(engine::GameObject* button);
    static void StopPulse(engine::GameObject* button);
};
