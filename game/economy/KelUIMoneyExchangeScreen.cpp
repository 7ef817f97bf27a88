/*
 * Turns a shortfall of money into a whole number of gold coins, shows the trade and carries it out
 * on confirmation. ShowScreen stores the coin count that OnConfirmButtonClicked later spends, so
 * the count shown is the count charged. Both buttons end in Hide, which puts the surrounding
 * display back from the stored snapshot and then raises OnClose.
 */
#include "game/economy/KelUIMoneyExchangeScreen.h"

#include "engine/ui/ui_controls.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/economy/KelUIShopScreen.h"
#include "game/ui/KelUITopMenu.h"

int KelUIMoneyExchangeScreen::DetermineGoldCoinsToExchange(int missingMoney) {
    constexpr int ratio = KelPremiumShopController::MoneyExchangeRatio;
    if (missingMoney <= 0) return 0;
    // Rounding up by the remainder makes the coins cover the whole shortfall, without the overflow
    // that adding ratio - 1 first could cause. If the ratio were 10, 25 missing would give 2 + 1 =
    // 3 coins, and 20 exactly 2.
    return missingMoney / ratio + (missingMoney % ratio != 0 ? 1 : 0);
}

void KelUIMoneyExchangeScreen::ShowScreen(int missingMoney, const HudSnapshot& snapshot) {
    ShowScreen(missingMoney);
    hud = snapshot;
}

void KelUIMoneyExchangeScreen::ShowScreen(int missingMoney) {
    gameObject().setActive(true);
    goldCoinsToExchange = DetermineGoldCoinsToExchange(missingMoney);
    const std::string coins = std::to_string(goldCoinsToExchange);
    if (GoldCoinsExchangeAmountText) GoldCoinsExchangeAmountText->setText(coins);
    if (GoldCoinsButtonCostText) GoldCoinsButtonCostText->setText(coins);
    if (MoneyExchangeAmountText)
        MoneyExchangeAmountText->setText(std::to_string(goldCoinsToExchange * KelPremiumShopController::MoneyExchangeRatio));
}

void KelUIMoneyExchangeScreen::OnConfirmButtonClicked() {
    if (KelGameManager::PayGoldCoins(static_cast<std::uint32_t>(goldCoinsToExchange), true))
        KelGameManager::AddMoney(
            static_cast<std::uint32_t>(goldCoinsToExchange * KelPremiumShopController::MoneyExchangeRatio));
    // Paid or not, the exchange closes (the shop the failed payment opened stays open).
    Hide();
}

void KelUIMoneyExchangeScreen::Hide() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController) {
        KelUIController* ui = gm->uiController;
        // A shop opened by a short payment restores the display as it was before the exchange.
        if (ui->IsPremiumShopViewActive() && ui->shopScreen) {
            ui->shopScreen->hud = hud;
        } else {
            // The top menu is only hidden here and the right menu only shown; the opposite
            // snapshot values leave them as they are.
            if (!hud.topMenuActive) ui->HideTopMenu();
            if (ui->topMenu) {
                ui->topMenu->SetOptionsButtonActive(hud.optionsButtonActive);
                ui->topMenu->SetMissionsButtonActive(hud.missionsButtonActive);
                ui->topMenu->SetLevelLabelActive(hud.levelLabelActive);
            }
            if (hud.rightMenuActive) ui->ShowRightMenu();
        }
    }
    gameObject().setActive(false);
    // Raised last, so listeners find the display handled and the screen already off.
    OnClose.emit();
}
