#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/core/Currency.h"
#include "game/core/StatType.h"

namespace engine {
class Button;
class Image;
class TextLabel;
}  // namespace engine
class KelCustomisationOption;
class KelUIBuildMenu;

// One option card of a pen or cage slot tray.
class KelUIUpgradeMenuElement : public engine::Component {
public:
    using OptionAction = std::function<void(const KelCustomisationOption*)>;

    engine::Image* BackgroundImageComponent = nullptr;
    engine::Image* TitleImageComponent = nullptr;
    engine::TextLabel* NameText = nullptr;
    engine::TextLabel* MainDescriptionText = nullptr;
    engine::TextLabel* SecondaryDescriptionText = nullptr;
    engine::Image* PreviewImage = nullptr;
    engine::GameObject* InUseLabel = nullptr;
    engine::Button* PurchaseButton = nullptr;
    engine::TextLabel* ButtonCostText = nullptr;
    engine::GameObject* CurrencyIconsGroup = nullptr;
    engine::GameObject* ButtonGoldCoinsImage = nullptr;
    engine::GameObject* ButtonMoneyImage = nullptr;
    // The card backgrounds come from the build menu.
    KelUIBuildMenu* buildMenu = nullptr;
    OptionAction onPurchaseAttempted, onPurchaseCompleted;
    const KelCustomisationOption* linkedItem = nullptr;
    // The rendered preview; owned by the card until DestroyTexture.
    std::shared_ptr<engine::Texture2D> previewTexture;

    void SetUp(const KelCustomisationOption* option, bool active, int number, OptionAction attempted,
               OptionAction completed);
    void SetUpActiveOrInactive(bool active);
    void SetUpNameLabel(int number);
    void SetUpDescriptionLabels(const std::string& nameKey, StatType statType, int amount);
    void SetUpButton(const KelCustomisationOption& option);
    void SetUpButton(int cost, Currency currency);
    // Attempted first; a free option is not paid; a failed payment stops.
    void OnButtonClicked();
    void SetUpPreviewImage(std::shared_ptr<engine::Texture2D> texture);
    void FadeOutPreviewImage();
    void FadeInPreviewImage();
    void DestroyTexture();
};
