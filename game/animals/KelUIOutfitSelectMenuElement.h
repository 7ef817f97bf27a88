/*
 * Holds the widgets of one outfit row together with the item it sells and the callbacks that
 * report a purchase. SetUp has to come before a click can do anything, since a row without a
 * linked item ignores clicks.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class TextLabel;
}
class KelOutfit;

// One item of the outfit select screen: preview, number, description and price.
class KelUIOutfitSelectMenuElement : public engine::Component {
public:
    engine::Image* BackgroundImageComponent = nullptr;
    engine::Image* TitleImageComponent = nullptr;
    engine::TextLabel* NameText = nullptr;
    engine::Image* NameIcon = nullptr;
    engine::TextLabel* MainDescriptionText = nullptr;
    engine::Image* PreviewImage = nullptr;
    engine::GameObject* InUseLabel = nullptr;
    engine::GameObject* PurchaseButton = nullptr;
    engine::TextLabel* ButtonCostText = nullptr;
    engine::GameObject* ButtonGoldCoinsImage = nullptr;
    engine::GameObject* ButtonMoneyImage = nullptr;
    // Called before the payment, so it also fires when the player cannot pay.
    std::function<void(const KelOutfit*)> onPurchaseAttempted;
    // Called only after the payment went through.
    std::function<void(const KelOutfit*)> onPurchaseCompleted;
    // A plain pointer that the row does not own; the item must outlive its use here.
    const KelOutfit* linkedItem = nullptr;
    // The preview the element shows; it owns it.
    std::shared_ptr<engine::Texture2D> preview;

    void SetUp(const KelOutfit* item, bool active, int number, const std::string& slotIcon,
               std::function<void(const KelOutfit*)> attempted, std::function<void(const KelOutfit*)> completed);
    void SetPreview(std::shared_ptr<engine::Texture2D> picture);
    void DestroyPreview();
    void OnButtonClicked();
};
