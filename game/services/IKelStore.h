#pragma once
#include <string>

// One purchase as the store hands it over.
struct KelPurchaseRecord {
    std::string productId;
    std::string localizedTitle;
    std::string localizedPrice;
    double price = 0;
    std::string currencyCode;
    std::string receipt;
    // The store's id of this purchase; the same at every delivery of it (empty for a restore).
    std::string transactionId;
    // Delivered again by a restore of an earlier purchase on an Apple store.
    bool appleRestored = false;
};

// What the listener did with a delivered purchase.
enum class KelPurchaseProcessingResult {
    Complete,  // granted: the store consumes it
    Pending,   // granted, not yet on disk: the store keeps it until ConfirmPendingPurchase
               // (and delivers it again at its next start when that never comes)
    Failed,    // not granted: the store keeps it unconsumed and takes no payment for it
};

// Why a purchase did not go through.
enum class KelPurchaseFailureReason {
    PurchasingUnavailable,
    UserCancelled,
    PaymentDeclined,
    ProductUnavailable,
    Unknown,
};

const char* KelPurchaseFailureReasonName(KelPurchaseFailureReason reason);

// Receives the store's answers.
class IKelStoreListener {
public:
    virtual ~IKelStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual KelPurchaseProcessingResult ProcessPurchase(const KelPurchaseRecord& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, KelPurchaseFailureReason reason) = 0;
};

// Kind of a registered store product.
enum class KelStoreProductKind { Consumable, NonConsumable };

// The in-app purchase store, as the shop calls it.
class IKelStore {
public:
    virtual ~IKelStore() = default;
    // Registers a product before Initialize.
    virtual void AddProduct(const std::string& productId, KelStoreProductKind kind) = 0;
    // Connects; the listener hears OnInitialized or OnInitializeFailed.
    virtual void Initialize(IKelStoreListener* listener) = 0;
    virtual bool IsInitialized() const = 0;
    // The device can reach the store.
    virtual bool IsReachable() const = 0;
    // The store's localized price of a known product; empty when the store does not know it.
    virtual std::string LocalizedPrice(const std::string& productId) const = 0;
    // Starts a purchase; the answer comes through the listener.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Asks for the non-consumables bought earlier; true when the platform supports it.
    virtual bool RestoreTransactions() = 0;
    // The grant of a purchase answered Pending is recorded: the store finishes it. True when the store
    // will not deliver it again (false: it could not record that and may deliver it once more).
    virtual bool ConfirmPendingPurchase(const std::string& transactionId) = 0;
};
