/*
 * Offers an animal two feeds and carries out the purchase of one. Render copies both offers into
 * the view, and the two buy buttons lead into Buy with a feed and the price to charge. Buy takes
 * the coins, opens the feeding minigame, registers the feed with the animal's championship state
 * and then notifies the pen.
 */
#include "game/agility/pen/KelUISelectNutrimentView.h"

#include <string>

#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/AgilityPenUI.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

using namespace agility_pen_ui;

namespace {
// A boost of 15 reads "+15%". With no extra coins the bonus group is hidden and its text left
// untouched.
void RenderOffer(const KelUISelectNutrimentView::Offer& offer, const KelNutriment& n) {
    if (offer.priceText) offer.priceText->setText(std::to_string(n.GoldCoinsPrice));
    if (offer.boostText) offer.boostText->setText("+" + std::to_string(n.TrainingLevelBoost) + "%");
    if (offer.bonusGroup) offer.bonusGroup->setActive(n.ExtraGoldCoins > 0);
    if (offer.bonusText && n.ExtraGoldCoins > 0) offer.bonusText->setText("+" + std::to_string(n.ExtraGoldCoins));
}
}  // namespace

void KelUISelectNutrimentView::Render(KelAnimal* forAnimal, const KelNutriment& normalOffer, const KelNutriment& superOffer) {
    animal = forAnimal;
    normalNutriment = normalOffer;
    superNutriment = superOffer;
    // The normal feed's price is kept apart from the feed itself so that it can be waived without
    // altering the offer. Each Render sets it back to the full price.
    normalNutrimentGoldCoinsPrice = normalOffer.GoldCoinsPrice;
    RenderOffer(normal, normalNutriment);
    RenderOffer(super, superNutriment);
}

void KelUISelectNutrimentView::OnBackButtonClicked() {
    Click();
    if (KelUIController* ui = Ui()) ui->BackSelectNutrimentView();
}

void KelUISelectNutrimentView::OnNormalButtonClicked() {
    Click();
    Buy(normalNutriment, normalNutrimentGoldCoinsPrice);
}

void KelUISelectNutrimentView::OnSuperButtonClicked() {
    Click();
    Buy(superNutriment, superNutriment.GoldCoinsPrice);
}

// The order matters: the animal's state is looked up before paying, so no coins are taken when
// there is nothing to credit the feed to, and a failed payment ends the method before the minigame
// opens or the feed is registered.
void KelUISelectNutrimentView::Buy(const KelNutriment& nutriment, std::int32_t price) {
    KelAnimal* a = animal.get();
    KelAnimalChampionshipController* state = a && a->MyModel ? a->MyModel->MyChampionshipController : nullptr;
    if (!state) return;
    // Too few gold coins: the premium shop has opened and the choice stays.
    if (!KelGameManager::PayGoldCoins(price, true)) return;
    if (KelUIController* ui = Ui()) ui->ShowNutrimentMinigameMenu(a, nutriment);
    state->RegisterNutrimentCompleted(nutriment);
    KelAgilityPenController* pen = Pen();
    if (!pen) return;
    // The pen has a separate hook for each kind of feed; an unset one is skipped.
    const auto& raised = nutriment.IsSuper ? pen->UseAnimalNutrimentSuper : pen->UseAnimalNutrimentNormal;
    if (raised) raised();
}

// Call after Render, which would restore the price. For a feed costing 20, Buy then charges 0
// while the stored feed still says 20.
void KelUISelectNutrimentView::SetNormalNutrimentFreePrice() {
    normalNutrimentGoldCoinsPrice = 0;
    if (normal.priceText) normal.priceText->setText("0");
}
