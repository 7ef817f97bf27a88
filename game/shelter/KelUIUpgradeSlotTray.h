#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
struct KelCustomisationSlot;
class KelCustomisationOption;
class KelUIBuildMenu;
class KelUIUpgradeMenuElement;

// What the pen and cage slot screens share: the option tray with its empty card,
// the Normal and Premium tabs, the auto-scroll and the rendered previews.
class KelUIUpgradeSlotTray : public engine::Component {
public:
    enum class PenUpgradeMenuCategory { Normal = 0, Premium = 1 };
    static constexpr float startPositionOfPreviewContentOffsetX = 150;
    static constexpr float spaceBetweenPreviewElements = 20;

    std::optional<float> firstNormalElementXPosition, firstPremiumElementXPosition;
    PenUpgradeMenuCategory PreviewedCategory = PenUpgradeMenuCategory::Normal;
    engine::GameObject* SelectedCategoryButton = nullptr;
    engine::Vector2 targetPreviewContentPosition{0, 0}, startPositionOfPreviewContent{0, 0};
    std::function<KelUIUpgradeMenuElement*(engine::GameObject* tray)> MenuElementPrefab;
    float MenuElementWidth = 400;
    engine::GameObject* MenuElementsTray = nullptr;
    engine::RectTransform* ElementsTrayRectTransform = nullptr;
    engine::Image* SlotEmptyPreview = nullptr;
    engine::Image* SlotEmptyBackgroundImageComponent = nullptr;
    engine::Image* SlotEmptyTitleImageComponent = nullptr;
    engine::GameObject* SlotEmptyPurchaseButton = nullptr;
    engine::GameObject* InUseLabel = nullptr;
    engine::GameObject* NormalCategoryButton = nullptr;
    engine::GameObject* PremiumCategoryButton = nullptr;
    KelUIBuildMenu* buildMenu = nullptr;
    KelCustomisationSlot* currentSlot = nullptr;
    bool scrollToTarget = false;
    engine::Vector2 velocity{0, 0};
    float smoothTime = 0.1f;
    std::vector<KelUIUpgradeMenuElement*> menuElements;
    std::shared_ptr<engine::Texture2D> emptyTexture;

    void OnNormalNavButtonClicked() { MovePreviewTrayToCategory(PenUpgradeMenuCategory::Normal); }
    void OnPremiumNavButtonClicked() { MovePreviewTrayToCategory(PenUpgradeMenuCategory::Premium); }
    void MovePreviewTrayToCategory(PenUpgradeMenuCategory category);
    // Every preview texture the screen made is released.
    void DestroyTextures();

protected:
    using OptionAction = std::function<void(const KelCustomisationOption*)>;
    // Cards, empty card, tab positions (Premium `premiumSteps` cards after Normal), positioning and previews.
    void SetUpTray(KelCustomisationSlot* slot, engine::Vector3 emptyOffset, engine::Vector3 emptyEuler,
                   int premiumSteps, OptionAction attempted, OptionAction completed);
    // The preview of option i; the cage and the pen place the camera differently.
    virtual std::shared_ptr<engine::Texture2D> Preview(int option) = 0;
    // The tray x that brings the installed option's card (or the empty card) into view.
    virtual float PositionTarget(float installedCardX) const = 0;
    // Whether this frame's input stops the auto-scroll.
    virtual bool PressStopsScroll() const;
    void update() override;
    void onDisable() override;
    float Step() const { return MenuElementWidth + spaceBetweenPreviewElements; }

private:
    engine::Routine PositionTray();
    engine::Routine RenderPreviews();
    void HighlightTab();
};
