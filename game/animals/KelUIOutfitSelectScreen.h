#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/animals/OutfitSlot.h"

namespace engine {
class Image;
class TextLabel;
}
class KelAnimal;
class KelOutfit;
class KelUIOutfitSelectMenuElement;

// Lists the items of one outfit slot that the animal's model may wear, each
// with a rendered preview and its price, and a first element that empties the slot.
class KelUIOutfitSelectScreen : public engine::Component {
public:
    static constexpr float startPositionOfPreviewContentOffsetX = 150;
    static constexpr float spaceBetweenPreviewElements = 20;
    static constexpr float ElementWidth = 360;

    engine::TextLabel* BannerText = nullptr;
    engine::Image* BannerIcon = nullptr;
    std::string CapSprite = "OutfitCapIcon";
    std::string GlassesSprite = "OutfitGlassesIcon";
    std::string CostumeSprite = "OutfitCostumeIcon";
    std::string ShoesSprite = "OutfitShoesIcon";
    // Builds a new item element under the tray.
    std::function<KelUIOutfitSelectMenuElement*(engine::GameObject* tray)> elementTemplate;
    engine::GameObject* MenuElementsTray = nullptr;
    engine::Image* SlotEmptyPreview = nullptr;
    engine::Image* SlotEmptyBackgroundImageComponent = nullptr;
    engine::Image* SlotEmptyTitleImageComponent = nullptr;
    engine::GameObject* SlotEmptyPurchaseButton = nullptr;
    engine::GameObject* InUseLabel = nullptr;
    engine::TextLabel* SlotEmptyDescription = nullptr;
    engine::Image* SlotEmptyTitleIcon = nullptr;
    engine::TextLabel* SlotEmptyTitleText = nullptr;
    std::vector<KelUIOutfitSelectMenuElement*> menuElements;
    OutfitSlot currentSlot = OutfitSlot::Hat;
    engine::Ref<KelAnimal> currentAnimal;
    std::function<void()> onOutfitSelected;
    std::shared_ptr<engine::Texture2D> emptyPreview;

    void SetUp(OutfitSlot slot, KelAnimal* animal, std::function<void()> outfitSelectedAction);
    void OnEmptyButtonClicked();

    static const char* HeadingKey(OutfitSlot slot);
    static const char* EmptySlotKey(OutfitSlot slot);
    static const char* ItemNameKey(OutfitSlot slot);
    const std::string& SlotIcon(OutfitSlot slot) const;
    // Active or inactive backgrounds of an element.
    static void SetLooks(engine::Image* background, engine::Image* title, bool active);
    // Where the preview camera goes for the slot, from the animal's housing and place.
    static void CameraValues(const KelAnimal* animal, OutfitSlot slot, engine::Vector3& offset, float& yaw);

protected:
    void onDisable() override;

private:
    engine::Routine FillPictures();
    engine::RoutineHandle filler;
};
