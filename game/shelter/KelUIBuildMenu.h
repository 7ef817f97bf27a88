#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "game/shelter/BuildMenuCategory.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine
class KelUIBuildMenuElement;

// The build tray: the housing card, one card per build-menu item and, with the
// pen customisation on, the pen card third; three tabs scroll it and follow it.
class KelUIBuildMenu : public engine::Component {
public:
    static constexpr float startPositionOfAnimalPreviewContentOffsetX = 150;
    static constexpr float spaceBetweenPreviewElements = 20;

    BuildMenuCategory PreviewedCategory = BuildMenuCategory::Buildings;
    std::optional<float> firstBuildingsElementXPosition, firstEquipmentElementXPosition, firstDecorationsElementXPosition;
    engine::Vector2 targetPreviewContentPosition{0, 0};
    engine::Vector2 startPositionOfAnimalPreviewContent{0, 0};
    engine::GameObject* SelectedCategoryButton = nullptr;

    // Sprite names, set in the scene.
    std::string _activeElementBackground = "CardActive", _inactiveElementBackground = "CardInactive";
    std::string _activeElementTitleBackground = "CardTitleActive", _inactiveElementTitleBackground = "CardTitleInactive";
    std::string _buildingsCategoryIcon = "IconBuildings", _equipmentCategoryIcon = "IconEquipment",
                _decorationsCategoryIcon = "IconDecorations";

    // Builds a new card under the tray.
    std::function<KelUIBuildMenuElement*(engine::GameObject* tray)> MenuElementPrefab;
    float MenuElementWidth = 400;
    engine::GameObject* AnimalHousingElement = nullptr;
    engine::Image* AnimalHousingBackgroundImageComponent = nullptr;
    engine::Image* AnimalHousingTitleImageComponent = nullptr;
    engine::GameObject* AnimalHousingPurchaseButton = nullptr;
    engine::TextLabel* AnimalHousingButtonCostText = nullptr;
    engine::TextLabel* AnimalHousingDescription = nullptr;
    engine::GameObject* MenuElementsTray = nullptr;
    engine::GameObject* BuildingsCategoryButton = nullptr;
    engine::GameObject* EquipmentCategoryButton = nullptr;
    engine::GameObject* DecorationsCategoryButton = nullptr;
    engine::RectTransform* ElementsTrayRectTransform = nullptr;
    bool scrollToTarget = false;
    engine::Vector2 velocity{0, 0};
    float smoothTime = 0.1f;

    void SetUp();
    void OnBuildingNavButtonClicked();
    void OnEquipmentNavButtonClicked();
    void OnDecorationsNavButtonClicked();
    // Pays 700 and builds the next cage; refused before payment when none is left.
    void OnHousingBuildButtonClicked();
    void OnBackButtonClicked();
    // The item cards in tray order (the pen card included, the housing card not).
    std::vector<KelUIBuildMenuElement*> Cards() const;

protected:
    void update() override;

private:
    float Step() const { return MenuElementWidth + spaceBetweenPreviewElements; }
    void RecordFirstPosition(BuildMenuCategory category, int index);
    void ScrollTo(const std::optional<float>& x);
    void LayoutTray();
    void MarkTab();
};
