#pragma once
#include <functional>

#include "engine/scene/object.h"
#include "game/economy/KelPremiumShopProduct.h"

namespace engine {
class TextLabel;
}

// One card of the shop's money or coins group. A free offer's card follows its
// timer every frame: the video icon while it can be taken, "reset in N min" after.
class KelUIPremiumShopCurrencyPack : public engine::Component {
public:
    engine::TextLabel* titleText = nullptr;
    engine::TextLabel* amountText = nullptr;
    engine::TextLabel* botText = nullptr;
    engine::GameObject* adIcon = nullptr;
    engine::GameObject* botTextGroup = nullptr;
    engine::GameObject* botCoin = nullptr;
    std::function<void(const KelPremiumShopProduct&)> Clicked;

    void SetProduct(const KelPremiumShopProduct* product);
    const KelPremiumShopProduct* Product() const { return shopProduct; }
    void Rerender();
    void OnClick();
    // The minutes shown until a used free offer comes back (rounded up).
    static int MinutesShown(double secondsLeft);

protected:
    void update() override;

private:
    const KelPremiumShopProduct* shopProduct = nullptr;
    bool activeLook = true;
};
