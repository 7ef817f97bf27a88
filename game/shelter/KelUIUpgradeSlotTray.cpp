/*
 * Builds and drives a horizontal tray with the empty card first and one card per option after it.
 * SetUpTray fills the cards, then starts one routine that scrolls to the installed option and
 * another that renders the previews over several frames. From then on update eases the tray
 * towards a chosen tab until it arrives or a press stops it, and the highlighted tab follows the
 * tray's position. The component has to be active when SetUpTray runs, or neither routine starts.
 */
#include "game/shelter/KelUIUpgradeSlotTray.h"

#include <cmath>

#include "engine/core/smooth_damp.h"
#include "engine/scene/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCustomisationSlot.h"
#include "game/shelter/KelUIBuildMenu.h"
#include "game/shelter/KelUIUpgradeMenuElement.h"

void KelUIUpgradeSlotTray::SetUpTray(KelCustomisationSlot* slot, engine::Vector3 emptyOffset,
                                     engine::Vector3 emptyEuler, int premiumSteps, OptionAction attempted,
                                     OptionAction completed) {
    currentSlot = slot;
    // A null slot or one without options gives 0, which leaves just the empty card.
    const int count = slot && slot->SlotUpgradeOptions ? slot->SlotUpgradeOptions->Length() : 0;
    if (ElementsTrayRectTransform) {
        engine::Vector2 size = ElementsTrayRectTransform->sizeDelta();
        // One step per card, the empty one included, plus the left margin: 3 options at the
        // default width give 420 * 4 + 150 = 1830.
        size.x = Step() * static_cast<float>(count + 1) + startPositionOfPreviewContentOffsetX;
        ElementsTrayRectTransform->setSizeDelta(size);
        startPositionOfPreviewContent = ElementsTrayRectTransform->anchoredPosition();
    }
    targetPreviewContentPosition = startPositionOfPreviewContent;

    // Empty card (tray child 0).
    emptyTexture = slot ? slot->CreateEmptyTexture(emptyOffset, emptyEuler) : nullptr;
    if (SlotEmptyPreview) {
        SlotEmptyPreview->setSpriteName(emptyTexture ? "RenderedPreview" : "");
        SlotEmptyPreview->setTexture(emptyTexture);
    }
    // The empty card mirrors the option cards: with nothing installed it is the one in use, and
    // its button appears only when there is something to remove.
    const bool occupied = slot && slot->EnabledOption.has_value();
    if (buildMenu) {
        if (SlotEmptyBackgroundImageComponent)
            SlotEmptyBackgroundImageComponent->setSpriteName(occupied ? buildMenu->_activeElementBackground
                                                                      : buildMenu->_inactiveElementBackground);
        if (SlotEmptyTitleImageComponent)
            SlotEmptyTitleImageComponent->setSpriteName(occupied ? buildMenu->_activeElementTitleBackground
                                                                 : buildMenu->_inactiveElementTitleBackground);
    }
    if (SlotEmptyPurchaseButton) SlotEmptyPurchaseButton->setActive(occupied);
    if (InUseLabel) InUseLabel->setActive(!occupied);

    // Option cards: tray children 1...
    menuElements.clear();
    if (MenuElementsTray) {
        for (int i = 0; i < count; ++i) {
            // Child i + 1 is reused if it exists, since child 0 is the empty card; new cards are
            // made only when the tray runs short.
            KelUIUpgradeMenuElement* card =
                i + 1 < MenuElementsTray->childCount()
                    ? MenuElementsTray->child(i + 1)->getComponent<KelUIUpgradeMenuElement>()
                    : nullptr;
            if (!card && MenuElementPrefab) card = MenuElementPrefab(MenuElementsTray);
            if (!card) continue;
            card->buildMenu = buildMenu;
            card->gameObject().setName(slot->SlotUpgradeOptions->Item(i)->Id);
            // A reused card still holds the preview of the slot shown before, so it is dropped
            // before the new option goes in.
            card->DestroyTexture();
            // The installed option is passed as inactive, which swaps its button for the in-use
            // label.
            card->SetUp(slot->SlotUpgradeOptions->Item(i).get(), !(slot->EnabledOption && *slot->EnabledOption == i),
                        i + 1, attempted, completed);
            // RenderPreviews takes a card's position in this list as its option number.
            menuElements.push_back(card);
        }
        // Surplus cards from a longer option list go from the end. Destruction must be immediate,
        // because the loop waits for childCount to fall.
        while (MenuElementsTray->childCount() > count + 1)
            engine::GameObject::destroyImmediate(MenuElementsTray->child(MenuElementsTray->childCount() - 1));
        int index = 0;
        for (engine::GameObject* child : MenuElementsTray->children())
            if (auto* r = child->getComponent<engine::RectTransform>())
                r->setAnchoredPosition({startPositionOfPreviewContentOffsetX + Step() * static_cast<float>(index++), 0});
    }
    firstNormalElementXPosition = -startPositionOfPreviewContentOffsetX;
    // Scrolling right moves the tray left, so tab positions are negative: with 20 steps of 420,
    // Premium is at -150 - 8400 = -8550.
    firstPremiumElementXPosition = -startPositionOfPreviewContentOffsetX - static_cast<float>(premiumSteps) * Step();
    if (isActiveAndEnabled()) {
        startRoutine(PositionTray());
        startRoutine(RenderPreviews());
    }
}

engine::Routine KelUIUpgradeSlotTray::PositionTray() {
    co_await engine::endOfFrame();
    // Option n sits at child n + 1; with nothing installed the tray goes to the empty card.
    int child = currentSlot && currentSlot->EnabledOption ? *currentSlot->EnabledOption + 1 : 0;
    float x = 0;
    if (MenuElementsTray && child < MenuElementsTray->childCount())
        if (auto* r = MenuElementsTray->child(child)->getComponent<engine::RectTransform>()) x = r->anchoredPosition().x;
    if (ElementsTrayRectTransform) ElementsTrayRectTransform->setAnchoredPosition({PositionTarget(x), 0});
    co_await engine::endOfFrame();
    // The tab is derived from the tray's x, so it is refreshed after the move.
    HighlightTab();
}

// Renders one preview per frame to spread the cost; each card stays invisible until its own
// picture is set.
engine::Routine KelUIUpgradeSlotTray::RenderPreviews() {
    for (KelUIUpgradeMenuElement* card : menuElements) card->FadeOutPreviewImage();
    co_await engine::nextFrame();
    // SetUpTray can rebuild menuElements while this routine is suspended, so it walks a copy and
    // ends at the first card that no longer exists.
    const std::vector<KelUIUpgradeMenuElement*> cards = menuElements;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!engine::alive(cards[i])) co_return;
        cards[i]->SetUpPreviewImage(Preview(static_cast<int>(i)));
        cards[i]->FadeInPreviewImage();
        co_await engine::nextFrame();
    }
}

void KelUIUpgradeSlotTray::MovePreviewTrayToCategory(PenUpgradeMenuCategory category) {
    const std::optional<float>& x =
        category == PenUpgradeMenuCategory::Normal ? firstNormalElementXPosition : firstPremiumElementXPosition;
    // Adding the margin back gives 0 for Normal and, with 20 steps of 420, -8400 for Premium.
    targetPreviewContentPosition = {x.value_or(targetPreviewContentPosition.x) + startPositionOfPreviewContentOffsetX, 0};
    scrollToTarget = true;
}

bool KelUIUpgradeSlotTray::PressStopsScroll() const {
    // Any frame with the first finger down counts, not just the one where it lands.
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId == 0 && t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled)
            return true;
    return engine::Input::getMouseButton(0);
}

void KelUIUpgradeSlotTray::update() {
    if (!ElementsTrayRectTransform) return;
    if (scrollToTarget) {
        engine::Vector2 p = ElementsTrayRectTransform->anchoredPosition();
        // smoothDamp updates the speeds in place, and they are stored again so the next frame
        // continues the same motion.
        float vx = velocity.x, vy = velocity.y;
        p.x = engine::smoothDamp(p.x, targetPreviewContentPosition.x, vx, smoothTime, KelGameManager::DeltaTime);
        p.y = engine::smoothDamp(p.y, targetPreviewContentPosition.y, vy, smoothTime, KelGameManager::DeltaTime);
        velocity = {vx, vy};
        ElementsTrayRectTransform->setAnchoredPosition(p);
        // The easing only creeps towards its target, so being within 1 unit horizontally counts as
        // arrived.
        if (std::abs(p.x - targetPreviewContentPosition.x) < 1) scrollToTarget = false;
    }
    // Checked after the step, so a press lets this frame's movement stand and stops the next.
    if (PressStopsScroll()) scrollToTarget = false;
    HighlightTab();
}

void KelUIUpgradeSlotTray::HighlightTab() {
    if (!ElementsTrayRectTransform) return;
    const float x = ElementsTrayRectTransform->anchoredPosition().x;
    // The 200 units of slack switch to Premium slightly before its position: with -8550 the limit
    // is -8350, so the scroll target of -8400 already counts as Premium.
    const auto category = x > firstPremiumElementXPosition.value_or(-10000) + 200 ? PenUpgradeMenuCategory::Normal
                                                                                   : PenUpgradeMenuCategory::Premium;
    engine::GameObject* button = category == PenUpgradeMenuCategory::Normal ? NormalCategoryButton : PremiumCategoryButton;
    // This runs every frame, so an unchanged tab returns early.
    if (button == SelectedCategoryButton && button) return;
    // Before the first selection the Normal button is taken as the marked one, so its mark is
    // cleared if the tray opens on Premium.
    engine::GameObject* previous = SelectedCategoryButton ? SelectedCategoryButton : NormalCategoryButton;
    if (previous)
        if (engine::GameObject* s = previous->find("Selected")) s->setActive(false);
    PreviewedCategory = category;
    SelectedCategoryButton = button;
    if (button)
        if (engine::GameObject* s = button->find("Selected")) s->setActive(true);
}

void KelUIUpgradeSlotTray::DestroyTextures() {
    emptyTexture.reset();
    // Cards may be destroyed before the tray is disabled, hence the check before touching them.
    for (KelUIUpgradeMenuElement* card : menuElements)
        if (engine::alive(card)) card->DestroyTexture();
}

void KelUIUpgradeSlotTray::onDisable() { DestroyTextures(); }
