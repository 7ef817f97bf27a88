#pragma once
#include <cstddef>
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/messenger.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
class Image;
class TextLabel;
}
class CatchMinigameUIGame;
class CatchMinigameSnackController;
class KelSnackSo;

// One snack on sale in the catch scene's panel: its picture, name and prices, and the purchase.
class CatchMinigameSnackButton : public engine::Component {
public:
    /// Which prices a snack has; picks the price group shown.
    struct ActivePrices {
        bool Money = false;
        bool Coin = false;
        bool operator==(const ActivePrices&) const = default;
        bool operator<(const ActivePrices& o) const { return Money != o.Money ? Money < o.Money : Coin < o.Coin; }
    };
    /// What a press would do with the balances as they are.
    enum class Purchase { NoThrows, ShortOfMoney, ShortOfCoins, Buy };

    engine::Button* button = nullptr;
    engine::Image* frameImage = nullptr;
    engine::Image* labelImage = nullptr;
    engine::Image* SnackImage = nullptr;
    float SnackImageSizeMultiplier = 2.f;
    std::vector<engine::TextLabel*> MoneyTexts, CoinsTexts;
    engine::TextLabel* SnackNameText = nullptr;
    std::string defaultFrame = "CatchSnackFrame", defaultLabel = "CatchSnackLabel";
    engine::Color defaultLabelTextColor{0.25f, 0.18f, 0.1f, 1};
    std::string premiumFrame = "CatchSnackFramePremium", premiumLabel = "CatchSnackLabelPremium";
    engine::Color premiumLabelTextColor{1, 0.95f, 0.7f, 1};
    CatchMinigameUIGame* gameUI = nullptr;
    CatchMinigameSnackController* SnackController = nullptr;
    /// The price group shown per combination of prices.
    std::map<ActivePrices, engine::GameObject*> PriceParent{{{true, false}, nullptr}, {{false, true}, nullptr}, {{true, true}, nullptr}};

    /// A press found too little money.
    engine::Signal<> NoCashForBuySnack;
    /// A purchase was paid.
    engine::Signal<const KelSnackSo&> BoughtSnack;

    const KelSnackSo* Snack() const { return snack; }
    void SetSnack(const KelSnackSo* s) { snack = s; }
    void AssignSnack(const KelSnackSo* s) { snack = s; }

    /// Draws the button from its snack.
    void UpdateButtonUI();
    /// The press: refused while no throw is left (nothing is paid); short of money: NoCashForBuySnack
    /// and the money exchange for what is missing; short of coins: the premium shop; else pays,
    /// raises BoughtSnack and puts the snack in hand.
    void BuySnack();
    /// What a press would do now.
    Purchase Check() const;
    static bool HasEnoughMoney(const KelSnackSo& snack);
    static bool HasEnoughCoins(const KelSnackSo& snack);

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    bool PayForSnack(const KelSnackSo& snack);
    const KelSnackSo* snack = nullptr;
    engine::Subscription prepared;
};
