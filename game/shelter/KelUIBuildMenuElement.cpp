/*
 * Dresses one card of the build tray and carries out the purchase behind its button. Both SetUp
 * forms share SetUpLook for the common parts; the item form adds a price and a currency icon and
 * sends clicks to OnButtonClicked, while the other form shows a text and runs the action it was
 * given. Cards are reused between items, so each form has to undo what an earlier one may have
 * left behind. A purchase announces the attempt, takes the payment, hides the menu and then
 * applies the item.
 */
#include "game/shelter/KelUIBuildMenuElement.h"

#include "engine/core/messenger.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelBuildMenuItem.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelBuildingEvent.h"
#include "game/shelter/KelDecorationItem.h"
#include "game/shelter/KelUIBuildMenu.h"
#include "game/shelter/ShelterScreenText.h"
#include "game/ui/KelUIController.h"

// Sets what both kinds of card have in common. Without a menu the background, title and icon
// sprites stay as they were, so the menu must be assigned first.
void KelUIBuildMenuElement::SetUpLook(bool active, bool single, const std::string& nameKey, BuildMenuCategory category,
                                      const std::string& description, int bonus, StatType stat,
                                      const std::string& preview) {
    // The label is for items that can be bought once and are no longer active; an inactive item
    // with a larger amount just loses its button.
    if (InUseLabel) InUseLabel->setActive(single && !active);
    if (menu) {
        if (BackgroundImageComponent)
            BackgroundImageComponent->setSpriteName(active ? menu->_activeElementBackground : menu->_inactiveElementBackground);
        if (TitleImageComponent)
            TitleImageComponent->setSpriteName(active ? menu->_activeElementTitleBackground
                                                      : menu->_inactiveElementTitleBackground);
        if (CategoryIconImage)
            CategoryIconImage->setSpriteName(category == BuildMenuCategory::Buildings   ? menu->_buildingsCategoryIcon
                                             : category == BuildMenuCategory::Equipment ? menu->_equipmentCategoryIcon
                                                                                        : menu->_decorationsCategoryIcon);
    }
    if (NameText) NameText->setText(engine::Localization::get(nameKey));
    if (MainDescriptionText) MainDescriptionText->setText(description);
    if (SecondaryDescriptionText) SecondaryDescriptionText->setText(sheltertext::BonusLine(bonus, stat));
    if (PreviewImage) PreviewImage->setSpriteName(preview);
    if (PurchaseButton) PurchaseButton->gameObject().setActive(active);
}

void KelUIBuildMenuElement::SetUp(KelBuildMenuItem* item) {
    linkedItem = item;
    if (!item) return;
    SetUpLook(item->Active(), item->AmountToPurchase == 1, item->Name, item->Category, item->MainDescription(),
              item->Bonus(), item->StatType, item->MyTexture());
    if (ButtonCostText) ButtonCostText->setText(std::to_string(item->Cost()));
    // A currency other than gold coins is shown as money here and charged as money in
    // OnButtonClicked.
    const bool gold = item->Currency == Currency::GoldCoins;
    if (ButtonMoneyImage) {
        // A reused card may have had this parent switched off, by the default paint below or by
        // the other SetUp form.
        if (ButtonMoneyImage->parent()) ButtonMoneyImage->parent()->setActive(true);
        ButtonMoneyImage->setActive(!gold);
    }
    if (ButtonGoldCoinsImage) ButtonGoldCoinsImage->setActive(gold);
    // The default paint is the player's own: while another paint is in use, its button chooses it again
    // instead of offering it for 0.
    if (const auto* paint = dynamic_cast<const KelDecorationItem*>(item); paint && paint->Default() && item->Active()) {
        if (ButtonMoneyImage && ButtonMoneyImage->parent()) ButtonMoneyImage->parent()->setActive(false);
        if (ButtonCostText) ButtonCostText->setText(engine::Localization::get("UI.USEPAINT"));
    }
    if (PurchaseButton) {
        // Without this, a reused card would keep its earlier handlers and one click would buy more
        // than once.
        PurchaseButton->onClick().disconnectAll();
        engine::Ref<KelUIBuildMenuElement> self(this);
        PurchaseButton->onClick().connect([self] {
            if (self) self->OnButtonClicked();
        });
    }
}

void KelUIBuildMenuElement::SetUp(bool active, const std::string& nameKey, BuildMenuCategory category,
                                  const std::string& description, int bonus, StatType stat,
                                  const std::string& previewTexture, const std::string& buttonTextKey,
                                  std::function<void()> action, bool single) {
    // With no linked item, OnButtonClicked would return at once; the button runs the passed action
    // instead.
    linkedItem = nullptr;
    SetUpLook(active, single, nameKey, category, description, bonus, stat, previewTexture);
    if (ButtonMoneyImage && ButtonMoneyImage->parent()) ButtonMoneyImage->parent()->setActive(false);
    if (ButtonCostText) ButtonCostText->setText(engine::Localization::get(buttonTextKey));
    if (PurchaseButton) {
        PurchaseButton->onClick().disconnectAll();
        PurchaseButton->onClick().connect([action = std::move(action)] {
            if (action) action();
        });
    }
}

void KelUIBuildMenuElement::OnButtonClicked() {
    // The local copy keeps the item for the last step, whatever hiding the menu does to
    // linkedItem.
    KelBuildMenuItem* item = linkedItem;
    if (!item || !item->Active()) return;
    engine::Messenger::global().publish(KelBuildingEvent{item, BuildingStatus::Attempted});
    // A negative cost counts as 0. Cast directly to unsigned, -1 would become 4294967295.
    const std::uint32_t cost = static_cast<std::uint32_t>(item->Cost() < 0 ? 0 : item->Cost());
    const bool paid = item->Currency == Currency::GoldCoins ? KelGameManager::PayGoldCoins(cost, true)
                                                            : KelGameManager::PayMoney(cost);
    // A failed payment leaves the menu open and the item unapplied.
    if (!paid) return;
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm) return;
    if (gm->uiController) gm->uiController->HideBuildMenu();
    if (gm->buildingController) gm->buildingController->ApplyBuildMenuItem(item);
}
