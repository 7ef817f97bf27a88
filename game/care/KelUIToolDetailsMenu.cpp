/*
 * Shows one broom, hose or toy in detail and lets the player buy it. Each SetUp overload runs
 * CommonSetUp for the parts that tools share and then builds the ability rows; the purchase action
 * is stored until the purchase button runs it. The panel closes at once on back or purchase, and
 * after a short delay when the minigame controller reports a selected tool, which start subscribes
 * to. The displayed tool is kept as a plain pointer, so it has to outlive its display.
 */
#include "game/care/KelUIToolDetailsMenu.h"

#include "engine/core/routine.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelToolAbilities.h"
#include "game/care/KelUIToolModifierElement.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelSpriteProvider.h"
#include "game/ui/KelUIController.h"

namespace {
// Without a sprite provider the key itself is returned and serves as the sprite name.
std::string Sprite(const std::string& key) {
    KelGameManager* gm = KelGameManager::instance.get();
    KelSpriteProvider* sprites = gm && gm->uiController ? gm->uiController->SpriteProvider() : nullptr;
    return sprites ? sprites->GetSprite(key) : key;
}
}  // namespace

void KelUIToolDetailsMenu::start() {
    KelGameManager* gm = KelGameManager::instance.get();
    // The connected test keeps a second start from subscribing twice, which would begin two
    // closing waits for each selection.
    if (toolSelected_.connected() || !gm || !gm->minigameController) return;
    toolSelected_ = gm->minigameController->RegisterToolSelectedEvent([this](const std::string&) {
        if (gameObject().activeSelf()) CloseAfterDelay();
    });
}

void KelUIToolDetailsMenu::CloseAfterDelay() {
    // The start hides the carousel's canvas at once: the wait runs on the minigame controller.
    KelGameManager* gm = KelGameManager::instance.get();
    // The cast gives both branches the type Component*; the two class pointers alone have no
    // common type for the conditional. The panel itself is the host only if there is no minigame
    // controller.
    engine::Component* host = gm && gm->minigameController ? static_cast<engine::Component*>(gm->minigameController) : this;
    // The menu is passed as a parameter because a coroutine copies its parameters into its own
    // frame, while captures would vanish with this temporary lambda at the first wait. The Ref is
    // asked again afterwards, as the menu may be gone by then.
    host->startRoutine([](engine::Ref<KelUIToolDetailsMenu> menu) -> engine::Routine {
        co_await engine::waitSeconds(CloseDelay);
        if (KelUIToolDetailsMenu* m = menu.get()) m->gameObject().setActive(false);
    }(this));
}

void KelUIToolDetailsMenu::CommonSetUp(const KelTool& tool, std::function<void()> purchase) {
    gameObject().setActive(true);
    SetUpNameLabel(tool.Name());
    SetUpRewardPreview(tool.MyTexture());
    SetUpToolRating(tool.Rating());
    SetUpToolCost(tool.Unlocked(), tool.Cost(), tool.Currency());
    displayedTool = &tool;
    // Replaces the action of the tool shown before, so the button buys the tool now on display.
    onPurchase = std::move(purchase);
}

void KelUIToolDetailsMenu::SetUpModifierElements(const KelTool& tool) {
    if (ModifiersHolder)
        for (int i = ModifiersHolder->childCount() - 1; i >= 0; --i) {
            // Going from the last child to the first keeps the remaining indexes valid if a row
            // leaves the holder at once: three rows are visited as 2, 1, 0. Hiding comes first, so
            // an old row is not seen should its removal take effect later.
            engine::GameObject* row = ModifiersHolder->child(i);
            row->setActive(false);
            engine::Destroy(row);
        }
    // Shown by default and hidden again by the first row added, so it stays for a tool without
    // abilities.
    if (NoAbilitiesLabel) NoAbilitiesLabel->setActive(true);
    for (const KelToolAbility& a : AbilitiesOf(tool)) SetUpBroomModifierElement(a.sprite, a.text);
}

// Serves hoses and toys as well as brooms. If no row can be made it returns early and leaves the
// label for missing abilities as it is.
void KelUIToolDetailsMenu::SetUpBroomModifierElement(const std::string& sprite, const std::string& text) {
    if (!ModifiersHolder || !ToolModifierUIElement) return;
    engine::GameObject* row = ToolModifierUIElement(ModifiersHolder);
    if (!row) return;
    if (auto* element = row->getComponent<KelUIToolModifierElement>())
        element->SetUp(Sprite(sprite), engine::Localization::get(text));
    if (NoAbilitiesLabel) NoAbilitiesLabel->setActive(false);
}

void KelUIToolDetailsMenu::SetUpBroomModifierElements(const KelBroom& broom) { SetUpModifierElements(broom); }
void KelUIToolDetailsMenu::SetUpHoseModifierElements(const KelHose& hose) { SetUpModifierElements(hose); }
void KelUIToolDetailsMenu::SetUpToyModifierElements(const KelToy& toy) { SetUpModifierElements(toy); }

void KelUIToolDetailsMenu::SetUp(const KelBroom& broom, std::function<void()> purchase) {
    CommonSetUp(broom, std::move(purchase));
    SetUpBroomModifierElements(broom);
}
void KelUIToolDetailsMenu::SetUp(const KelToy& toy, std::function<void()> purchase) {
    CommonSetUp(toy, std::move(purchase));
    SetUpToyModifierElements(toy);
}
void KelUIToolDetailsMenu::SetUp(const KelHose& hose, std::function<void()> purchase) {
    CommonSetUp(hose, std::move(purchase));
    SetUpHoseModifierElements(hose);
}

void KelUIToolDetailsMenu::OnBackButtonClicked() { gameObject().setActive(false); }

void KelUIToolDetailsMenu::OnPurchaseButtonClicked() {
    // Works on a copy, because the action may call SetUp and replace onPurchase while it is still
    // running.
    const auto purchase = onPurchase;
    if (purchase) purchase();
    gameObject().setActive(false);
}

void KelUIToolDetailsMenu::SetUpNameLabel(const std::string& nameKey) {
    if (ToolNameText) ToolNameText->setText(engine::Localization::get(nameKey));
}

void KelUIToolDetailsMenu::SetUpRewardPreview(std::shared_ptr<engine::Texture2D> texture) {
    // The member keeps a share of the texture, so it stays alive while the panel refers to it.
    preview = std::move(texture);
    if (RewardPreview) RewardPreview->setTexture(preview);
}

void KelUIToolDetailsMenu::SetUpToolRating(std::uint32_t rating) {
    if (!RatingHolder) return;
    // With a rating of 3 and five children, indexes 0 to 2 become full stars and 3 and 4 empty
    // ones. A rating above the number of children fills them all.
    for (int i = 0; i < RatingHolder->childCount(); ++i)
        if (auto* star = RatingHolder->child(i)->getComponent<engine::Image>())
            star->setSpriteName(Sprite(static_cast<std::uint32_t>(i) < rating ? "StarFull" : "StarEmpty"));
}

void KelUIToolDetailsMenu::SetUpToolCost(bool unlocked, int cost, ::Currency currency) {
    if (StartButton) StartButton->setActive(unlocked);
    if (CostText) {
        // The parent is switched and not just the text, so whatever else sits in that group
        // disappears with the price once the tool is unlocked.
        if (engine::GameObject* group = CostText->gameObject().parent()) group->setActive(!unlocked);
        CostText->setText(std::to_string(cost));
    }
    // Both icons are set each time, so a panel reused for another tool does not keep the previous
    // currency's icon.
    if (GoldCoinsIcon) GoldCoinsIcon->setActive(currency == ::Currency::GoldCoins);
    if (CashIcon) CashIcon->setActive(currency == ::Currency::Money);
}
