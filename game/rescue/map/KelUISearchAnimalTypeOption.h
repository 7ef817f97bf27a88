#pragma once
#include <functional>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/core/Species.h"

namespace engine {
class Image;
class TextLabel;
}
namespace BUI {
class UIButton;
}

/// One species row of the map search: its icon, name and picture, and either its gold-coin
/// price or the shelter and car levels that unlock it.
class KelUISearchAnimalTypeOption : public engine::Component {
public:
    engine::Image* speciesIconImage = nullptr;
    engine::TextLabel* speciesNameText = nullptr;
    engine::Image* speciesGroupImage = nullptr;
    engine::TextLabel* priceText = nullptr;
    BUI::UIButton* button = nullptr;
    engine::GameObject* priceGroup = nullptr;
    engine::GameObject* lockedGroup = nullptr;
    engine::TextLabel* carLevelText = nullptr;
    engine::TextLabel* shelterLevelText = nullptr;
    ::Species Species = ::Species::Cat;
    bool IsUnlocked = false;
    int PlayerRequiredLevel = 0;
    int CarRequiredLevel = 0;

    /// Unlocked: the price shows.
    void SetSpecies(::Species species);
    /// Locked: the levels that unlock it show.
    void SetSpecies(::Species species, int playerRequiredLevel, int carRequiredLevel);
    /// The button (with its click sound) hands this option to the action.
    void SetOnClick(std::function<void(KelUISearchAnimalTypeOption*)> action);
    /// The texts again in the current language.
    void Rerender();
    void SetPrice(int price);

private:
    void SetCommon(::Species species, float pictureAlpha);
    engine::Connection click;
};
