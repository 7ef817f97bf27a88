#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/animals/OutfitSlot.h"

class KelAnimal;
class KelUIOutfitSelectScreen;

// The photo-mode tab that picks the hat, glasses or costume slot and opens its select screen.
class KelUIPhotoModeOutfitScreen : public engine::Component {
public:
    engine::GameObject* categorySelectTab = nullptr;
    KelUIOutfitSelectScreen* outfitSelectScreen = nullptr;
    engine::Ref<KelAnimal> currentAnimal;
    std::function<void()> onBackClicked;

    void SetUp(std::function<void()> onReturnAction, KelAnimal* animal);
    void OnCapButtonClicked() { Open(OutfitSlot::Hat); }
    void OnGlassesButtonClicked() { Open(OutfitSlot::Glasses); }
    void OnCostumeButtonClicked() { Open(OutfitSlot::Costume); }
    // Back to the slot buttons when a select screen is shown, else out of the tab.
    void OnBackButtonClicked();

private:
    void Open(OutfitSlot slot);
};
