#pragma once
#include <functional>

#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}

// The VIP offer: the ad removal with its money and gold bonus.
class KelUIBuyVipScreen : public engine::Component {
public:
    engine::TextLabel* CostButtonCost = nullptr;
    engine::GameObject* purchaseButton = nullptr;
    engine::TextLabel* MoneyBonusText = nullptr;
    engine::TextLabel* GoldCoinsBonusText = nullptr;

    // Fills the price and bonus texts, shows the buy button and keeps the exit action.
    void SetUp(std::function<void()> onExit);
    // Hides the buy button and starts the purchase; a failed or unstarted purchase brings it back.
    void OnPurchaseButtonClicked();
    // Runs the exit action and closes the offer.
    void OnBackButtonClicked();

private:
    std::function<void()> onExit;
};
