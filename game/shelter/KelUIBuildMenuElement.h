#pragma once
#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "game/core/StatType.h"
#include "game/shelter/BuildMenuCategory.h"

namespace engine {
class Button;
class Image;
class TextLabel;
}  // namespace engine
class KelBuildMenuItem;
class KelUIBuildMenu;

// One card of the build tray: an item with its price, or the pen card with an action.
class KelUIBuildMenuElement : public engine::Component {
public:
    engine::Image* BackgroundImageComponent = nullptr;
    engine::Image* TitleImageComponent = nullptr;
    engine::Image* CategoryIconImage = nullptr;
    engine::TextLabel* NameText = nullptr;
    engine::TextLabel* MainDescriptionText = nullptr;
    engine::TextLabel* SecondaryDescriptionText = nullptr;
    engine::Image* PreviewImage = nullptr;
    engine::GameObject* InUseLabel = nullptr;
    engine::Button* PurchaseButton = nullptr;
    engine::TextLabel* ButtonCostText = nullptr;
    engine::GameObject* ButtonGoldCoinsImage = nullptr;
    engine::GameObject* ButtonMoneyImage = nullptr;
    KelUIBuildMenu* menu = nullptr;
    // Empty for the pen card.
    KelBuildMenuItem* linkedItem = nullptr;

    void SetUp(KelBuildMenuItem* item);
    void SetUp(bool active, const std::string& nameKey, BuildMenuCategory category, const std::string& description,
               int bonus, StatType stat, const std::string& previewTexture, const std::string& buttonTextKey,
               std::function<void()> action, bool single);
    // Attempted first, then the payment; a paid item is applied by the building controller.
    void OnButtonClicked();

private:
    void SetUpLook(bool active, bool single, const std::string& nameKey, BuildMenuCategory category,
                   const std::string& description, int bonus, StatType stat, const std::string& preview);
};
