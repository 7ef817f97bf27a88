/*
 * Fills one row of the outfit list and carries out its purchase. SetUp stores the item with its
 * two callbacks and switches the row between buyable and in use; the preview arrives later through
 * SetPreview. A click reports the attempt, takes the payment and reports completion only if the
 * payment succeeded, so equipping the item is left to the completion callback.
 */
#include "game/animals/KelUIOutfitSelectMenuElement.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelOutfit.h"
#include "game/animals/KelUIOutfitSelectScreen.h"
#include "game/core/KelGameManager.h"

void KelUIOutfitSelectMenuElement::SetUp(const KelOutfit* item, bool active, int number, const std::string& slotIcon,
                                         std::function<void(const KelOutfit*)> attempted,
                                         std::function<void(const KelOutfit*)> completed) {
    linkedItem = item;
    onPurchaseAttempted = std::move(attempted);
    onPurchaseCompleted = std::move(completed);
    // The button and the in-use label exclude each other: an active row can be bought, an inactive
    // one is already worn.
    if (PurchaseButton) PurchaseButton->setActive(active);
    if (InUseLabel) InUseLabel->setActive(!active);
    KelUIOutfitSelectScreen::SetLooks(BackgroundImageComponent, TitleImageComponent, active);
    if (NameIcon) NameIcon->setSpriteName(slotIcon);
    if (NameText && item)
        NameText->setText(engine::Localization::get(KelUIOutfitSelectScreen::ItemNameKey(item->outfitSlot())) + " " +
                          std::to_string(number));
    if (MainDescriptionText && item) MainDescriptionText->setText(engine::Localization::get(item->NameLocalizationKey()));
    // A worn item keeps its old price fields, which do not matter while the purchase button is
    // hidden.
    if (active && item) {
        if (ButtonCostText) ButtonCostText->setText(std::to_string(item->CostValue()));
        if (ButtonGoldCoinsImage) ButtonGoldCoinsImage->setActive(item->CostCurrency() == Currency::GoldCoins);
        if (ButtonMoneyImage) ButtonMoneyImage->setActive(item->CostCurrency() == Currency::Money);
    }
}

void KelUIOutfitSelectMenuElement::SetPreview(std::shared_ptr<engine::Texture2D> picture) {
    DestroyPreview();
    preview = std::move(picture);
    if (PreviewImage) {
        PreviewImage->setSpriteName(preview ? preview->name() : std::string());
        PreviewImage->setTexture(preview);
        // FillPictures sets the alpha to 0 while a row waits for its picture, so it has to be
        // raised again here.
        engine::Color c = PreviewImage->color();
        c.a = 1.f;
        PreviewImage->setColor(c);
    }
}

void KelUIOutfitSelectMenuElement::DestroyPreview() {
    preview.reset();
    if (PreviewImage) {
        PreviewImage->setSpriteName("");
        PreviewImage->setTexture(nullptr);
    }
}

void KelUIOutfitSelectMenuElement::OnButtonClicked() {
    // The item and, below, each callback are copied to locals, because a callback may lead to a
    // new SetUp that replaces the members while they are in use.
    const KelOutfit* item = linkedItem;
    if (!item) return;
    if (auto attempted = onPurchaseAttempted) attempted(item);
    // Every currency other than GoldCoins is charged as money.
    const bool paid = item->CostCurrency() == Currency::GoldCoins ? KelGameManager::PayGoldCoins(item->CostValue(), true)
                                                                 : KelGameManager::PayMoney(item->CostValue());
    if (!paid) return;
    if (auto completed = onPurchaseCompleted) completed(item);
}
