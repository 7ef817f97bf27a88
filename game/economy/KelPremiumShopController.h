#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/economy/KelPremiumShopControllerDatabaseLinking.h"
#include "game/economy/KelPremiumShopProduct.h"
#include "game/economy/KelSpecialPackPremiumShopProduct.h"
#include "game/economy/KelToolsPackPremiumShopProduct.h"
#include "game/services/IKelStore.h"

class IKelAttributionSink;

// Every real-money purchase of the game and the shop's two free offers: registers the
// store products, grants what the store reports bought, keeps the free money and free
// gold (each back 30 minutes after use), rotates the advertised special pack every hour
// and reports the conversion value to the install attribution.
class KelPremiumShopController : public engine::Component, public IKelStoreListener {
public:
    // Bus events of the shop.
    struct ResetFreeMoneyEvent {};
    struct ResetFreeCoinsEvent {};
    struct ResetSpecialPackEvent {};
    struct ToolPackChangedEvent {};
    struct VipPackPurchasedEvent {};

    static constexpr int MoneyExchangeRatio = 20;
    static constexpr int VipMoneyBonus = 5000;
    static constexpr int VipGoldCoinsBonus = 500;
    static constexpr int FreeMoneyCountOnReset = 1;
    static constexpr int FreeCoinsCountOnReset = 1;
    static constexpr int FreeOfferResetMinutes = 30;  ///< a used free offer comes back after this
    // The attribution's conversion values run from 0 to 63.
    static constexpr int MaxConversionValue = 63;
    static constexpr const char* AdsRemovalProductID = "com.lorvale.removead";
    static constexpr const char* GoldCoinsSmallPackProductID = "com.lorvale.pack01";
    static constexpr const char* GoldCoinsMediumPackProductID = "com.lorvale.pack02";
    static constexpr const char* GoldCoinsBigPackProductID = "com.lorvale.pack03";
    static constexpr const char* GoldCoinsXXLPackProductID = "com.lorvale.pack04";
    static constexpr const char* SpecialPackClassicPackProductID = "com.lorvale.classicpack";
    static constexpr const char* SpecialPackDecoratorsPackProductID = "com.lorvale.decoratorspack";
    static constexpr const char* SpecialPackGoGreenPackProductID = "com.lorvale.gogreenpack";
    static constexpr const char* SpecialPackSweetHomePackProductID = "com.lorvale.sweethomepack";
    static constexpr const char* ToolsBroomsPackProductID = "com.lorvale.hosepack";
    static constexpr const char* ToolsHosesPackProductID = "com.lorvale.broomspack";
    static constexpr const char* ToolsBallsPackProductID = "com.lorvale.ballspack";
    static constexpr const char* CVPreferenceKey = "CV";

    // One registered store product: its kind, whether it is granted once, its conversion value.
    struct StoreProduct {
        const char* id;
        KelStoreProductKind kind;
        bool oneTime;
        int conversionValue;
    };
    // The twelve products in registration order.
    static const std::vector<StoreProduct>& StoreProducts();

    // Authored content.
    std::vector<KelPremiumShopProduct> goldPremiumShopItems;
    std::vector<KelPremiumShopProduct> moneyPremiumShopItems;
    std::vector<KelSpecialPackPremiumShopProduct> specialPacksPremiumShopItems;
    std::vector<KelToolsPackPremiumShopProduct> toolsPacksPremiumShopItems;
    KelPremiumShopProduct freeMoneyPremiumShopItem;
    KelPremiumShopProduct freeGoldPremiumShopItem;
    KelPremiumShopControllerDatabaseLinking* databaseLinking = nullptr;
    // Money and gold coins granted by store purchases so far (saved; kept through the
    // restart of a main tutorial left half done).
    std::int32_t boughtMoney = 0;
    std::int32_t boughtGoldCoins = 0;
    // Store transactions granted whose store entry may not be finished yet (saved with the grant):
    // the store delivers them again after a kill, and they are not granted twice.
    std::vector<std::string> grantedPurchases;
    static constexpr std::size_t MaxGrantedPurchases = 100;
    // Platform services (set in the scene).
    IKelStore* store = nullptr;
    IKelAttributionSink* attribution = nullptr;
    std::string attributionApiKey;
    // Loads the products and packs from the resource "shop".
    void LoadCatalogue();

    // State.
    int freeMoneyRemainCount = 1;
    int freeCoinsRemainCount = 1;
    engine::DateTime nextFreeMoneyResetTime;
    engine::DateTime nextFreeCoinsResetTime;
    engine::DateTime nextActiveSpecialPackResetTime;
    std::string activeSpecialPack;
    float timer = 0;
    bool loaded = false;

    // Listeners (process-wide in spirit: the analytics and the VIP card join them).
    using ItemClickedHandler = std::function<void(const std::string&)>;
    using ItemPurchasedHandler = std::function<void(const KelPurchaseRecord&)>;
    // Adds a listener run with the product id at the start of every purchase attempt.
    engine::Connection RegisterOnItemClickedEvent(ItemClickedHandler h);
    // Removes a click listener (ending its connection does the same).
    void UnRegisterOnItemClickedEvent(engine::Connection listener);
    // Adds a listener run with every purchase the store reports, before it is granted.
    engine::Connection RegisterOnItemPurchasedEvent(ItemPurchasedHandler h);
    // Removes a purchase listener (ending its connection does the same).
    void UnRegisterOnItemPurchasedEvent(engine::Connection listener);

    // Starts a store purchase; without a connection the no-internet notice opens and
    // onFail runs (so a hidden buy button comes back).
    void PurchaseItem(const std::string& productId, std::function<void()> onFail = nullptr);
    // The store's price, or the localized "UI.BUY".
    std::string GetItemCost(const std::string& productId) const;

    bool HasFreeMoney() const { return freeMoneyRemainCount > 0; }
    bool HasFreeCoins() const { return freeCoinsRemainCount > 0; }
    double SecondsToNextFreeMoneyReset() const;
    double SecondsToNextFreeCoinsReset() const;
    void UseFreeMoney();
    void UseFreeCoins();
    // The once-a-second check of the offers and the rotation.
    void CheckForResets();

    const KelSpecialPackPremiumShopProduct* GetActiveSpecialPack() const;
    std::vector<const KelSpecialPackPremiumShopProduct*> GetAvailableToBuySpecialPacks() const;
    void ResetActiveSpecialPack();

    // Asks the store to deliver the earlier non-consumable purchases again (options screen).
    void RestorePurchases();

    int CV() const;
    void SetCV(int value);
    // Sends the conversion value (the stored one without an argument) to the attribution.
    void ReportCV(std::optional<int> cv = std::nullopt);

    void OnLoaded(const KelPremiumShopControllerDatabaseLinking::State& saved);
    void Save();
    // Adds what the purchase just granted to the bought totals (balances before it given).
    void RecordBoughtBalances(std::uint32_t moneyBefore, std::uint32_t coinsBefore);

    // Store listener.
    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    KelPurchaseProcessingResult ProcessPurchase(const KelPurchaseRecord& purchase) override;
    void OnPurchaseFailed(const std::string& productId, KelPurchaseFailureReason reason) override;

    // Grants (true when granted).
    void ProcessAdsRemovalPurchase();
    bool ProcessGoldCoinPurchase(const std::string& id);
    bool ProcessSpecialPackPurchase(const std::string& id);
    bool ProcessToolsPackPurchase(const std::string& id);

    bool StoreInitialized() const { return storeInitialized; }
    int purchasesCompleted = 0;
    int purchasesFailed = 0;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    engine::Routine StartStore();
    // The progress reset's action: the tools and options of the packs held go back into the save.
    void KeepPackContent();
    void SetNewSpecialPackActive(const KelSpecialPackPremiumShopProduct* pack);
    // Once the save holding the grant is written, the store finishes the transaction and it is forgotten.
    void ConfirmWhenSaved(const std::string& transactionId);

    bool storeInitialized = false;
    std::function<void()> onPurchaseFailed;
    engine::Signal<const std::string&> onItemClicked;
    engine::Signal<const KelPurchaseRecord&> onItemPurchased;
    engine::ScopedConnection databaseReset_;
};
