/*
 * Fills the build tray from the building controller's items and keeps its scrolling and tabs in
 * step. SetUp sizes the tray, refreshes the housing card, reuses or creates the item cards and
 * notes where each category starts. The tab buttons turn such a start into a scroll target, which
 * update eases towards until it is reached or the player presses. After that, update marks the tab
 * that matches the tray's position, so dragging by hand changes the tab too.
 */
#include "game/shelter/KelUIBuildMenu.h"

#include "engine/core/smooth_damp.h"
#include "engine/scene/input.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelBuildMenuItem.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelCageManager.h"
#include "game/shelter/KelUIBuildMenuElement.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
engine::Vector2 trayPosition(engine::RectTransform* r) { return r ? r->anchoredPosition() : engine::Vector2{0, 0}; }
}  // namespace

// Tray children without the card component are skipped, and an absent tray gives an empty list.
std::vector<KelUIBuildMenuElement*> KelUIBuildMenu::Cards() const {
    std::vector<KelUIBuildMenuElement*> cards;
    if (!MenuElementsTray) return cards;
    for (engine::GameObject* child : MenuElementsTray->children())
        if (auto* card = child->getComponent<KelUIBuildMenuElement>()) cards.push_back(card);
    return cards;
}

// Stores the tray x that brings the card at this index to where the first card starts out. The
// tray moves left to show later cards, so x falls as the index grows: from a start of 0 with cards
// 400 wide and 20 apart, index 3 gives -1260. The first call for a category wins, also across
// repeated SetUp calls, because the stored values are not cleared here.
void KelUIBuildMenu::RecordFirstPosition(BuildMenuCategory category, int index) {
    std::optional<float>* slot = category == BuildMenuCategory::Buildings   ? &firstBuildingsElementXPosition
                                 : category == BuildMenuCategory::Equipment ? &firstEquipmentElementXPosition
                                                                            : &firstDecorationsElementXPosition;
    if (!slot->has_value()) *slot = startPositionOfAnimalPreviewContent.x - Step() * static_cast<float>(index);
}

void KelUIBuildMenu::SetUp() {
    KelBuildingController* buildings = gm() ? gm()->buildingController : nullptr;
    const std::vector<KelBuildMenuItem*> items = buildings ? buildings->BuildMenuItems : std::vector<KelBuildMenuItem*>{};
    if (ElementsTrayRectTransform) {
        engine::Vector2 size = ElementsTrayRectTransform->sizeDelta();
        // The extra 1 is for the housing card, which is not among the items. Five items with a
        // step of 420 give 420 * 6 + 150 + 850 = 3520.
        size.x = Step() * static_cast<float>(items.size() + 1) + startPositionOfAnimalPreviewContentOffsetX + 850;
        ElementsTrayRectTransform->setSizeDelta(size);
    }
    // Must be read before the first RecordFirstPosition call, which computes from it.
    startPositionOfAnimalPreviewContent = trayPosition(ElementsTrayRectTransform);
    targetPreviewContentPosition = startPositionOfAnimalPreviewContent;

    // Housing card.
    const int built = gm() && gm()->cageManager ? gm()->cageManager->NumberOfActiveCages() : 0;
    if (AnimalHousingDescription)
        AnimalHousingDescription->setText(engine::Localization::get("UI.BUILT") + " " + std::to_string(built) + "/" +
                                          std::to_string(KelCageManager::MaxNumberOfCages));
    // The housing card claims the start of Buildings at index 0, so Buildings items further along
    // do not move it.
    RecordFirstPosition(BuildMenuCategory::Buildings, 0);
    const bool full = built >= KelCageManager::MaxNumberOfCages;
    if (AnimalHousingBackgroundImageComponent)
        AnimalHousingBackgroundImageComponent->setSpriteName(full ? _inactiveElementBackground : _activeElementBackground);
    if (AnimalHousingTitleImageComponent)
        AnimalHousingTitleImageComponent->setSpriteName(full ? _inactiveElementTitleBackground
                                                             : _activeElementTitleBackground);
    // With the last cage built the button disappears, and the cost text is left as it was.
    if (AnimalHousingPurchaseButton) AnimalHousingPurchaseButton->setActive(!full);
    if (!full && AnimalHousingButtonCostText) AnimalHousingButtonCostText->setText(std::to_string(KelCageManager::CageCost));

    // Item cards: reuse tray children 1.., add or drop the rest.
    if (MenuElementsTray) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Child 0 is the housing card, so item i belongs to child i + 1.
            const int childIndex = static_cast<int>(i) + 1;
            KelUIBuildMenuElement* card = childIndex < MenuElementsTray->childCount()
                                              ? MenuElementsTray->child(childIndex)->getComponent<KelUIBuildMenuElement>()
                                              : nullptr;
            if (!card && MenuElementPrefab) card = MenuElementPrefab(MenuElementsTray);
            if (!card) continue;
            // The menu is set before SetUp because the card takes its background and icon sprite
            // names from it.
            card->menu = this;
            card->gameObject().setName(items[i]->Id);
            card->SetUp(items[i]);
            RecordFirstPosition(items[i]->Category, childIndex);
        }
        // The condition reads childCount again on each pass, so the child has to be gone at once;
        // a delayed destroy would keep the loop running. On a repeated SetUp the earlier pen card
        // is still in the tray, so the item loop may have turned it into an item card. The surplus
        // is then taken off the end and a new pen card is made below.
        while (MenuElementsTray->childCount() > static_cast<int>(items.size()) + 1)
            engine::GameObject::destroyImmediate(MenuElementsTray->child(MenuElementsTray->childCount() - 1));

        auto* pen = gm() ? gm()->penCustomizationController : nullptr;
        if (buildings && buildings->PenCustomisationSystemEnabled() && pen && MenuElementPrefab) {
            KelUIBuildMenuElement* card = MenuElementPrefab(MenuElementsTray);
            card->gameObject().setName("PenCard");
            // Index 2 comes after the housing card at 0 and the first item at 1.
            card->gameObject().setSiblingIndex(2);
            card->menu = this;
            // The click may come long after SetUp, so the callback holds a ref and does nothing
            // once the controller is gone.
            engine::Ref<KelAnimalPenCustomisationController> penRef(pen);
            card->SetUp(true, "UI.ANIMALPEN", BuildMenuCategory::Decorations,
                        engine::Localization::get("UI.UPGRADE") + " " + std::to_string(pen->NumberOfFilledSlots()) + "/6",
                        pen->TotalFunBonus(), StatType::Fun, "AnimalPenPicture", "UI.UPGRADE_VERB",
                        [penRef] {
                            if (penRef) penRef->UpgradeAnimalPenClicked();
                        },
                        false);
            pen->GetAnimalPenTexture();
        }
    }
    // Runs after the cards are added, dropped and reordered, since positions follow the order of
    // the children.
    LayoutTray();
    if (ElementsTrayRectTransform)
        ElementsTrayRectTransform->setAnchoredPosition(
            {firstBuildingsElementXPosition.value_or(targetPreviewContentPosition.x), 0});
}

// Spaces the children evenly from the left offset: with a step of 420 they stand at 150, 570, 990
// and so on. A child without a rect transform still uses up its place.
void KelUIBuildMenu::LayoutTray() {
    if (!MenuElementsTray) return;
    int i = 0;
    for (engine::GameObject* child : MenuElementsTray->children()) {
        if (auto* r = child->getComponent<engine::RectTransform>())
            r->setAnchoredPosition({startPositionOfAnimalPreviewContentOffsetX + Step() * static_cast<float>(i), 0});
        ++i;
    }
}

// A category with no recorded start keeps the previous target x, so its tab scrolls to wherever
// the tray was last sent.
void KelUIBuildMenu::ScrollTo(const std::optional<float>& x) {
    targetPreviewContentPosition = {x.value_or(targetPreviewContentPosition.x), 0};
    scrollToTarget = true;
}

void KelUIBuildMenu::OnBuildingNavButtonClicked() { ScrollTo(firstBuildingsElementXPosition); }
void KelUIBuildMenu::OnEquipmentNavButtonClicked() { ScrollTo(firstEquipmentElementXPosition); }
void KelUIBuildMenu::OnDecorationsNavButtonClicked() { ScrollTo(firstDecorationsElementXPosition); }

void KelUIBuildMenu::OnHousingBuildButtonClicked() {
    if (!gm() || !gm()->cageManager) return;
    gm()->cageManager->BuyNewCage();
}

void KelUIBuildMenu::OnBackButtonClicked() {
    if (gm() && gm()->uiController) gm()->uiController->ShowShelterMenu();
}

void KelUIBuildMenu::update() {
    if (!ElementsTrayRectTransform) return;
    engine::Vector2 position = ElementsTrayRectTransform->anchoredPosition();
    if (scrollToTarget) {
        // smoothDamp updates the speed it is given, so the values are written back to velocity and
        // carried into the next frame. Starting from zero every frame would spoil the easing.
        float vx = velocity.x, vy = velocity.y;
        position.x = engine::smoothDamp(position.x, targetPreviewContentPosition.x, vx, smoothTime, KelGameManager::DeltaTime);
        position.y = engine::smoothDamp(position.y, targetPreviewContentPosition.y, vy, smoothTime, KelGameManager::DeltaTime);
        velocity = {vx, vy};
        ElementsTrayRectTransform->setAnchoredPosition(position);
        // Easing closes in on the target ever more slowly, so being less than 1 unit away counts
        // as arrived.
        if (std::abs(position.x - targetPreviewContentPosition.x) < 1) scrollToTarget = false;
    }
    // A finger or mouse button that is held down ends the automatic scroll, so it does not pull
    // against the player's drag.
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId == 0 && t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled)
            scrollToTarget = false;
    if (engine::Input::getMouseButton(0)) scrollToTarget = false;
    MarkTab();
}

// Finds the category from the tray's x and moves the highlight. With Equipment starting at -1260
// and Decorations at -2100, x = -1000 is Buildings, -1250 is Equipment and -2090 is Decorations;
// the margin of 25 switches the tab shortly before the start is reached. Update must have checked
// the tray's rect transform first.
void KelUIBuildMenu::MarkTab() {
    const float x = ElementsTrayRectTransform->anchoredPosition().x;
    // Without Equipment cards its start falls back to that of Decorations, which leaves no range
    // of x for the Equipment tab. Without either, -10000 lies far to the left and Buildings stays
    // marked.
    const float equipment = firstEquipmentElementXPosition.value_or(firstDecorationsElementXPosition.value_or(-10000));
    const float decorations = firstDecorationsElementXPosition.value_or(-10000);
    BuildMenuCategory category = x > equipment + 25     ? BuildMenuCategory::Buildings
                                 : x > decorations + 25 ? BuildMenuCategory::Equipment
                                                        : BuildMenuCategory::Decorations;
    engine::GameObject* button = category == BuildMenuCategory::Buildings   ? BuildingsCategoryButton
                                 : category == BuildMenuCategory::Equipment ? EquipmentCategoryButton
                                                                            : DecorationsCategoryButton;
    if (button == SelectedCategoryButton && SelectedCategoryButton) return;
    // On the first run nothing is selected yet, so the mark on the Buildings button is cleared in
    // case the scene starts with it on. If Buildings is also the new tab, it is switched on again
    // below.
    engine::GameObject* previous = SelectedCategoryButton ? SelectedCategoryButton : BuildingsCategoryButton;
    if (previous)
        if (engine::GameObject* s = previous->find("Selected")) s->setActive(false);
    PreviewedCategory = category;
    SelectedCategoryButton = button;
    if (button)
        if (engine::GameObject* s = button->find("Selected")) s->setActive(true);
}
