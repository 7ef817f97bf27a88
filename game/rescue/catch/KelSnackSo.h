#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// One kind of snack of the catch minigame: its prices, name, picture and model.
class KelSnackSo {
public:
    // Makes the snack's model under `parent` (nullptr: the scene root); the object carries a CatchMinigameSnack.
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    /// The key that ties a price row to the snack.
    std::string Id;
    /// Price in money; 0 or less: no money price.
    int PriceMoney = 0;
    /// Price in gold coins; 0 or less: no gold-coin price.
    int PriceCoins = 0;
    /// Localization key of the snack's name.
    std::string LocalizationKey;
    /// The button shows the premium frame and label.
    bool IsPremium = false;
    /// Sprite name of the snack's picture on its button.
    std::string Sprite;
    /// The model instantiated for each snack in hand.
    Template ModelTemplate;
    /// Factor on the instantiated model's local scale.
    float ModelScale = 1.f;
    /// Name of the model the scene builder makes ModelTemplate from.
    std::string Model;
    /// The model bursts into parts in flight.
    bool IsMultiple = false;

    /// PriceMoney > 0.
    bool HasMoneyPrice() const { return PriceMoney > 0; }
    /// PriceCoins > 0.
    bool HasCoinPrice() const { return PriceCoins > 0; }

    /// The snacks on sale: the looks from the resource `looks` (JSON), the prices from the
    /// price table `prices` (CSV) matched by Id. A snack without a price row keeps no price and
    /// is logged; a table that does not read is logged and leaves every price at 0.
    static std::vector<KelSnackSo> LoadCatalogue(const std::string& looks = "catch_snacks",
                                                 const std::string& prices = "SnackPrices.csv");
};
