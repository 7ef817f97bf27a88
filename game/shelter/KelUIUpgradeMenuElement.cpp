/*
 * Fills one option card and handles its purchase. SetUp stores the option and both callbacks, then
 * sets the look, texts, price and click handler; a click reports the attempt, takes payment unless
 * the option is unlocked, and reports completion. The preview texture arrives separately, after
 * SetUp, and is held until it is replaced or destroyed.
 */
#include "game/shelter/KelUIUpgradeMenuElement.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCustomisationOption.h"
#include "game/shelter/KelUIBuildMenu.h"
#include "game/shelter/ShelterScreenText.h"

void KelUIUpgradeMenuElement::SetUp(const KelCustomisationOption* option, bool active, int number,
                                    OptionAction attempted, OptionAction completed) {
    linkedItem = option;
    onPurchaseAttempted = std::move(attempted);
    onPurchaseCompleted = std::move(completed);
    // The backgrounds are read from buildMenu, so the tray assigns that before calling SetUp.
    SetUpActiveOrInactive(active);
    SetUpNameLabel(number);
    if (!option) return;
    SetUpDescriptionLabels(option->NameKey, option->StatType, option->StatBonus);
    // An inactive card has its button hidden, so its price is left as it was.
    if (active) SetUpButton(*option);
    if (PurchaseButton) {
        // Cards are reused for other slots. Without the disconnect, handlers would pile up and one
        // press would buy several times.
        PurchaseButton->onClick().disconnectAll();
        // The Ref lets a late click do nothing once the card is destroyed.
        engine::Ref<KelUIUpgradeMenuElement> self(this);
        PurchaseButton->onClick().connect([self] {
            if (self) self->OnButtonClicked();
        });
    }
}

void KelUIUpgradeMenuElement::SetUpActiveOrInactive(bool active) {
    if (PurchaseButton) PurchaseButton->gameObject().setActive(active);
    if (InUseLabel) InUseLabel->setActive(!active);
    if (!buildMenu) return;
    if (BackgroundImageComponent)
        BackgroundImageComponent->setSpriteName(active ? buildMenu->_activeElementBackground
                                                       : buildMenu->_inactiveElementBackground);
    if (TitleImageComponent)
        TitleImageComponent->setSpriteName(active ? buildMenu->_activeElementTitleBackground
                                                  : buildMenu->_inactiveElementTitleBackground);
}

void KelUIUpgradeMenuElement::SetUpNameLabel(int number) {
    if (NameText) NameText->setText(engine::Localization::get("UI.UPGRADE") + " " + std::to_string(number));
}

void KelUIUpgradeMenuElement::SetUpDescriptionLabels(const std::string& nameKey, StatType statType, int amount) {
    if (MainDescriptionText) MainDescriptionText->setText(engine::Localization::get(nameKey));
    if (SecondaryDescriptionText) SecondaryDescriptionText->setText(sheltertext::BonusLine(amount, statType));
}

void KelUIUpgradeMenuElement::SetUpButton(const KelCustomisationOption& option) {
    // An unlocked option shows the build text in place of a price, matching OnButtonClicked, which
    // skips payment for it.
    if (option.IsPersistentUnlocked()) {
        if (ButtonCostText) ButtonCostText->setText(engine::Localization::get("UI.BUILD"));
        if (CurrencyIconsGroup) CurrencyIconsGroup->setActive(false);
        return;
    }
    SetUpButton(option.Cost, option.Currency);
}

void KelUIUpgradeMenuElement::SetUpButton(int cost, Currency currency) {
    if (ButtonCostText) ButtonCostText->setText(std::to_string(cost));
    if (CurrencyIconsGroup) CurrencyIconsGroup->setActive(true);
    if (ButtonMoneyImage) ButtonMoneyImage->setActive(currency == Currency::Money);
    if (ButtonGoldCoinsImage) ButtonGoldCoinsImage->setActive(currency == Currency::GoldCoins);
}

void KelUIUpgradeMenuElement::OnButtonClicked() {
    // The callbacks may set this card up again, so the option is held in a local and the same one
    // is paid for and completed.
    const KelCustomisationOption* option = linkedItem;
    if (!option) return;
    if (onPurchaseAttempted) onPurchaseAttempted(option);
    if (!option->IsPersistentUnlocked()) {
        // A negative cost becomes 0 before the cast; -1 would otherwise turn into 4294967295.
        const std::uint32_t cost = static_cast<std::uint32_t>(option->Cost < 0 ? 0 : option->Cost);
        const bool paid = option->Currency == Currency::GoldCoins ? KelGameManager::PayGoldCoins(cost, true)
                                                                  : KelGameManager::PayMoney(cost);
        if (!paid) return;
    }
    // A copy is called because completing a purchase may rebuild the tray and replace the stored
    // callback.
    auto completed = onPurchaseCompleted;
    if (completed) completed(option);
}

void KelUIUpgradeMenuElement::SetUpPreviewImage(std::shared_ptr<engine::Texture2D> texture) {
    // A null texture is accepted and clears the sprite name too, leaving the image without a
    // preview.
    previewTexture = std::move(texture);
    if (!PreviewImage) return;
    PreviewImage->setSpriteName(previewTexture ? "RenderedPreview" : "");
    PreviewImage->setTexture(previewTexture);
}

void KelUIUpgradeMenuElement::FadeOutPreviewImage() {
    if (PreviewImage) PreviewImage->setAlpha(0);
}

void KelUIUpgradeMenuElement::FadeInPreviewImage() {
    if (!PreviewImage) return;
    PreviewImage->setAlpha(1);
}

void KelUIUpgradeMenuElement::DestroyTexture() {
    // The image is cleared along with the card's own reference, so a reused card does not keep
    // showing the old option.
    previewTexture.reset();
    if (PreviewImage) PreviewImage->setTexture(nullptr);
}
