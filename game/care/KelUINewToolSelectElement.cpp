/*
 * Fills one entry of the tool selection from a KelTool: name, preview, lock state, price and
 * rating. SetUpTool stores the tool first, because SelectTool reads it to decide how a locked tool
 * shows its price. Later calls to SelectTool switch the entry between its selected and unselected
 * look. Most scene objects are optional and are skipped when unset.
 */
#include "game/care/KelUINewToolSelectElement.h"

#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/care/KelToolAbilities.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelSpriteProvider.h"
#include "game/ui/KelUIController.h"

namespace {
std::string Sprite(const std::string& key) {
    KelGameManager* gm = KelGameManager::instance.get();
    KelSpriteProvider* sprites = gm && gm->uiController ? gm->uiController->SpriteProvider() : nullptr;
    // Without a sprite provider the key itself serves as the sprite name.
    return sprites ? sprites->GetSprite(key) : key;
}

void OnClick(engine::GameObject* o, std::function<void()> fn) {
    if (!o) return;
    if (auto* b = o->getComponent<engine::Button>()) b->onClick().connect(std::move(fn));
}

void Show(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void KelUINewToolSelectElement::SetUpTool(const KelTool& tool, std::function<void()> outOfFocus,
                                          std::function<void(const KelTool&)> inFocus) {
    // Only the address is kept, here and in the click handlers below, so the tool must outlive
    // this element.
    currentTool = &tool;
    SetUpNameLabel(tool.Name());
    SetUpRewardPreview(tool.MyTexture());
    SetUpUnlocked(tool.Unlocked());
    SelectTool(false);
    // The unselected button reports through outOfFocus without the tool, while the selected button
    // and the modifier icons pass the tool to inFocus.
    OnClick(ButtonUnselected, outOfFocus);
    const KelTool* t = &tool;
    OnClick(ButtonSelected, [inFocus, t] { inFocus(*t); });
    OnClick(ButtonOnModifiersIcons, [inFocus, t] { inFocus(*t); });
    SetUpToolCost(tool.Unlocked(), tool.Cost(), tool.Currency());
    SetUpToolRating(tool.Rating());
}

void KelUINewToolSelectElement::SetUpIcons(const KelTool& tool) {
    if (!ModifiersHolder) return;
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (int i = ModifiersHolder->childCount() - 1; i >= 0; --i) engine::Destroy(ModifiersHolder->child(i));
    int n = 0;
    for (const KelToolAbility& a : AbilitiesOf(tool)) {
        engine::GameObject* icon = engine::GameObject::create(a.sprite, ModifiersHolder);
        auto* rect = icon->addComponent<engine::RectTransform>();
        rect->setSizeDelta({64, 64});
        // Icons sit 56 apart: 0, 56, 112. At a scale of 0.75 a 64-wide icon covers 48, which
        // leaves a gap of 8.
        rect->setAnchoredPosition({static_cast<float>(n++) * 56.f, 0});
        icon->transform().setLocalScale({0.75f, 0.75f, 0.75f});
        icon->addComponent<engine::Image>()->setSpriteName(Sprite(a.sprite));
    }
}

void KelUINewToolSelectElement::SelectTool(bool on) {
    selected = on;
    Show(SelectedBackground, on);
    Show(UnselectedBackground, !on);
    Show(ButtonSelected, on);
    Show(ButtonUnselected, !on);
    // Only a locked tool swaps these two groups: selecting it shows the lock icon's parent and
    // hides the price group, deselecting does the reverse. For an unlocked tool they stay as they
    // were.
    if (currentTool && !currentTool->Unlocked()) {
        // The select button shows the price of the selected tool.
        if (LockedIcon && LockedIcon->parent()) LockedIcon->parent()->setActive(on);
        if (CostText && CostText->gameObject().parent()) CostText->gameObject().parent()->setActive(!on);
    }
}

void KelUINewToolSelectElement::SetUpUnlocked(bool unlocked) {
    Show(UnlockedIcon, unlocked);
    Show(LockedIcon, !unlocked);
}

void KelUINewToolSelectElement::SetUpToolCost(bool unlocked, int cost, ::Currency currency) {
    if (!CostText) return;
    // The text's parent holds the whole price group, so an unlocked tool hides all of it and not
    // just the number.
    if (engine::GameObject* group = CostText->gameObject().parent()) group->setActive(!unlocked);
    Show(GoldCoinsIcon, currency == ::Currency::GoldCoins);
    Show(CashIcon, currency == ::Currency::Money);
    CostText->setText(std::to_string(cost));
}

void KelUINewToolSelectElement::SetUpToolRating(std::uint32_t rating) {
    if (!RatingHolder) return;
    // Children are filled from the first one: a rating of 3 with 5 children gives three full stars
    // and two empty ones. A rating above the child count fills them all.
    for (int i = 0; i < RatingHolder->childCount(); ++i)
        if (auto* star = RatingHolder->child(i)->getComponent<engine::Image>())
            star->setSpriteName(Sprite(static_cast<std::uint32_t>(i) < rating ? "StarFull" : "StarEmpty"));
}

void KelUINewToolSelectElement::SetUpNameLabel(const std::string& nameKey) {
    if (ToolNameText) ToolNameText->setText(engine::Localization::get(nameKey));
}

void KelUINewToolSelectElement::SetUpRewardPreview(std::shared_ptr<engine::Texture2D> texture) {
    // The element keeps its own share of the texture, which lasts until the next preview replaces
    // it.
    preview = std::move(texture);
    if (RewardPreview) RewardPreview->setTexture(preview);
}
