/*
 * Sells one snack from the catch panel. The prepared event redraws the button from its assigned
 * snack, and every frame the button is made pressable just while the pet waits for a snack. A
 * press goes through Check, which picks refusal, a money or coin top-up, or payment. A paid snack
 * is announced to subscribers and then handed to the snack controller. The balances are static
 * members of KelGameManager, so buttons spend from one shared purse.
 */
#include "game/rescue/catch/CatchMinigameSnackButton.h"

#include <string>

#include "engine/core/messenger.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/core/RefreshMoneyEvent.h"
#include "game/rescue/catch/CatchMinigameSnackController.h"
#include "game/rescue/catch/CatchMinigameSnackEvents.h"
#include "game/rescue/catch/CatchMinigameUIGame.h"
#include "game/rescue/catch/KelSnackSo.h"

// A price of zero or less counts as no price and passes whatever the balance. Otherwise both sides
// are compared as signed 64-bit values, so a price exactly equal to the balance is still
// affordable.
bool CatchMinigameSnackButton::HasEnoughMoney(const KelSnackSo& s) {
    return s.PriceMoney <= 0 || static_cast<std::int64_t>(KelGameManager::Money) >= s.PriceMoney;
}

bool CatchMinigameSnackButton::HasEnoughCoins(const KelSnackSo& s) {
    return s.PriceCoins <= 0 || static_cast<std::int64_t>(KelGameManager::GoldCoins) >= s.PriceCoins;
}

void CatchMinigameSnackButton::start() {
    // The handler captures this, so the subscription must not outlive the component; onDestroy
    // drops it.
    prepared = engine::Messenger::global().subscribe<CatchMinigamePrepUIEvent>(
        [this](const CatchMinigamePrepUIEvent&) { UpdateButtonUI(); });
}

void CatchMinigameSnackButton::onDestroy() { prepared.reset(); }

void CatchMinigameSnackButton::update() {
    if (button) button->setInteractable(SnackController && SnackController->IsAnimalWaitingForSnack);
}

void CatchMinigameSnackButton::UpdateButtonUI() {
    if (!snack) return;
    if (frameImage) frameImage->setSpriteName(snack->IsPremium ? premiumFrame : defaultFrame);
    if (labelImage) labelImage->setSpriteName(snack->IsPremium ? premiumLabel : defaultLabel);
    if (SnackNameText) SnackNameText->setColor(snack->IsPremium ? premiumLabelTextColor : defaultLabelTextColor);
    if (SnackImage) SnackImage->setSpriteName(snack->Sprite);
    for (engine::TextLabel* t : MoneyTexts)
        if (t) t->setText(std::to_string(snack->PriceMoney));
    for (engine::TextLabel* t : CoinsTexts)
        if (t) t->setText(std::to_string(snack->PriceCoins));
    // Hiding each group first means a redraw for a different snack can't leave two price groups on
    // screen. A snack without any price matches none of the default keys, so no group is shown for
    // it.
    for (auto& [prices, group] : PriceParent)
        if (group) group->setActive(false);
    const auto shown = PriceParent.find({snack->HasMoneyPrice(), snack->HasCoinPrice()});
    if (shown != PriceParent.end() && shown->second) shown->second->setActive(true);
    if (SnackNameText) SnackNameText->setText(engine::Localization::get(snack->LocalizationKey));
}

// The order decides which refusal the player meets: throws come first, then money, then coins. A
// snack short of both prices therefore reports money. Buy also guarantees that snack and
// SnackController are set, which BuySnack relies on.
CatchMinigameSnackButton::Purchase CatchMinigameSnackButton::Check() const {
    if (!snack || !SnackController || SnackController->LeftThrows <= 0) return Purchase::NoThrows;
    if (!HasEnoughMoney(*snack)) return Purchase::ShortOfMoney;
    if (!HasEnoughCoins(*snack)) return Purchase::ShortOfCoins;
    return Purchase::Buy;
}

void CatchMinigameSnackButton::BuySnack() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->audioController) gm->audioController->PlayUIClick();
    if (!snack) return;
    switch (Check()) {
        case Purchase::NoThrows:
            // Nothing could be put in hand: no payment for a snack that would never be thrown.
            return;
        case Purchase::ShortOfMoney:
            NoCashForBuySnack.emit();
            // Asks for the shortfall alone: a price of 50 with 30 in the purse requests 20.
            if (gameUI)
                gameUI->ForceBuyMoney(static_cast<int>(static_cast<std::int64_t>(snack->PriceMoney) -
                                                       static_cast<std::int64_t>(KelGameManager::Money)));
            return;
        case Purchase::ShortOfCoins:
            if (gameUI) gameUI->ShowPremiumShop();
            return;
        case Purchase::Buy:
            break;
    }
    // The copy keeps the paid snack fixed while subscribers run, even if one of them assigns this
    // button another snack.
    const KelSnackSo bought = *snack;
    if (!PayForSnack(bought)) return;
    BoughtSnack.emit(bought);
    SnackController->PrepareSnackForThrow(bought);
}

// Takes both prices or neither. Money is charged first because it can be handed back if the coin
// payment fails, and the refresh event goes out after both have succeeded.
bool CatchMinigameSnackButton::PayForSnack(const KelSnackSo& s) {
    const bool money = s.PriceMoney > 0, coins = s.PriceCoins > 0;
    if (money && !KelGameManager::PayMoney(static_cast<std::uint32_t>(s.PriceMoney))) return false;
    if (coins && !KelGameManager::PayGoldCoins(static_cast<std::uint32_t>(s.PriceCoins), true)) {
        // The coins fell short after all: the money goes back, nothing is bought.
        if (money) KelGameManager::AddMoney(static_cast<std::uint32_t>(s.PriceMoney));
        return false;
    }
    engine::Messenger::global().publish(RefreshMoneyEvent{money, coins});
    return true;
}
