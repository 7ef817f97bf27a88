#pragma once
#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/ui/KelUIController.h"

namespace engine {
class TextLabel;
}

// Opens when a money payment falls short: turns just enough gold coins into money.
class KelUIMoneyExchangeScreen : public engine::Component {
public:
    engine::TextLabel* GoldCoinsExchangeAmountText = nullptr;
    engine::TextLabel* GoldCoinsButtonCostText = nullptr;
    engine::TextLabel* MoneyExchangeAmountText = nullptr;
    // Raised each time the screen closes.
    engine::Signal<> OnClose;
    HudSnapshot hud;
    int goldCoinsToExchange = 0;

    void ShowScreen(int missingMoney, const HudSnapshot& snapshot);
    void ShowScreen(int missingMoney);
    // Missing money / exchange ratio, rounded up.
    static int DetermineGoldCoinsToExchange(int missingMoney);
    void OnConfirmButtonClicked();
    void OnCancelButtonClicked() { Hide(); }
    void Hide();
};
