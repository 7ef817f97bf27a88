// The premium shop's offer on the tool select screen lives with the shop whose products, prices and
// purchases it shows (the screen itself is the care room's).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/messenger.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/care/KelUIToolSelectMenu.h"
#include "game/core/It.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelPremiumShopController.h"

// Picks one pack to offer beside the tools for the current minigame. Unpurchased packs of the
// matching kind with less than half their tools owned come first; the active special pack is the
// fallback. It can be run repeatedly, as each run starts by clearing the previous offer.
void KelUIToolSelectMenu::ShowPackOffer() {
    using Pack = KelToolsPackPremiumShopProduct;
    // Dropping the old subscription and id first means that a run ending without an offer leaves
    // neither behind.
    packChanged = {};
    offeredPackId.clear();
    KelGameManager* gm = KelGameManager::instance.get();
    KelPremiumShopController* shop = gm ? gm->premiumShopController : nullptr;
    // Stays empty for other minigames, which rules out both tools packs and the special pack.
    std::optional<Pack::ToolsPackTypes> kind;
    if (currentMinigame == MinigameType::Clean) kind = Pack::ToolsPackTypes::Broom;
    if (currentMinigame == MinigameType::Wash) kind = Pack::ToolsPackTypes::Hose;
    if (currentMinigame == MinigameType::Ball) kind = Pack::ToolsPackTypes::Balls;
    std::vector<const Pack*> candidates;
    if (shop && kind)
        for (const Pack& pack : shop->toolsPacksPremiumShopItems)
            if (pack.ToolsPackType == *kind && !pack.Purchased && pack.PlayerHasLessThanHalfOfItemsInPack())
                candidates.push_back(&pack);
    std::string nameKey;
    const bool toolsPack = !candidates.empty();
    if (toolsPack) {
        // The candidates are known to be non-empty here, so there is an element to pick.
        const Pack* pack = ItNamespace::It::RandomElement(candidates);
        offeredPackId = pack->Id;
        nameKey = pack->UiNameKey;
    } else if (const auto* special = shop && kind ? shop->GetActiveSpecialPack() : nullptr) {
        offeredPackId = special->Id;
        nameKey = special->UiNameKey;
    }
    const bool offer = !offeredPackId.empty();
    if (PackOfferSlot) PackOfferSlot->setActive(offer);
    // With an offer the tools area starts a quarter of the way across its parent; without one it
    // returns to the left edge.
    if (ToolsArea) ToolsArea->setAnchorMin({offer ? 0.25f : 0.f, ToolsArea->anchorMin().y});
    if (!offer) return;
    if (PackOfferTitle) PackOfferTitle->setText(engine::Localization::get(nameKey));
    // The shop is non-null here, because an id is only set from one of its packs.
    if (PackOfferPrice) PackOfferPrice->setText(shop->GetItemCost(offeredPackId));
    // The callback holds a reference object and checks it before use, so an event that arrives
    // after the menu is gone does nothing.
    engine::Ref<KelUIToolSelectMenu> self(this);
    const auto again = [self](const auto&) {
        if (KelUIToolSelectMenu* menu = self.get()) menu->startRoutine(menu->SetUpAgainAtEndOfFrame());
    };
    auto& bus = engine::Messenger::global();
    // Only the event for the kind of pack on show is watched.
    if (toolsPack)
        packChanged = bus.subscribe<KelPremiumShopController::ToolPackChangedEvent>(again);
    else
        packChanged = bus.subscribe<KelPremiumShopController::ResetSpecialPackEvent>(again);
}

void KelUIToolSelectMenu::OnPackOfferClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->premiumShopController && !offeredPackId.empty())
        gm->premiumShopController->PurchaseItem(offeredPackId);
}
