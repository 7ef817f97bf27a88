#pragma once
#include <map>
#include <utility>
#include <vector>

#include "engine/scene/object.h"
#include "game/ui/RightMenuOption.h"

// The navigation column of the main view: Shelter, Animals, Map, Office and
// Shop. The current screen's button shows its selected form; warning marks on
// the Animals button light up while an animal has a need in the warning range.
class KelUIRightMenu : public engine::Component {
public:
    // The normal and the selected form of a button.
    using ButtonPair = std::pair<engine::GameObject*, engine::GameObject*>;

    engine::GameObject* shelterButtonNormal = nullptr;
    engine::GameObject* shelterButtonSelected = nullptr;
    engine::GameObject* animalsButtonNormal = nullptr;
    engine::GameObject* animalsButtonSelected = nullptr;
    engine::GameObject* mapButtonNormal = nullptr;
    engine::GameObject* mapButtonSelected = nullptr;
    engine::GameObject* officeButtonNormal = nullptr;
    engine::GameObject* officeButtonSelected = nullptr;
    std::vector<engine::GameObject*> animalButtonWarningIndicators;

    // The pair selected now.
    engine::GameObject* selectedButton = nullptr;
    engine::GameObject* normalVersionOfSelectedButton = nullptr;
    // Filled on the first frame for Shelter, Animals, Map and Office (the Shop has no selected form).
    std::map<RightMenuOption, ButtonPair> buttonsByOption;

    void Show();
    void Hide();
    // Puts the current pair back to normal, then selects the option's pair;
    // throws std::out_of_range for an option without a pair.
    void SelectButton(RightMenuOption selectedOption);
    // Puts the current pair back to normal.
    void DeselectSelectedButton();
    // Shows the warning marks while any animal has a warning status.
    void UpdateAnimalWarningIndicator();

    // Button handlers.
    void OnShelterButtonClicked();
    void OnAnimalsMenuButtonClicked();
    void OnMapButtonClicked();
    void OnOfficeButtonClicked();
    void OnShopButtonClicked();

protected:
    void start() override;
};
