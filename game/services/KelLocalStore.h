#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/services/IKelStore.h"

// How the next purchase of the local store ends.
enum class KelLocalPurchaseResult {
    Completed,  // paid and delivered
    Failed,     // the payment is declined
    Cancelled,  // the player closes the store sheet
    Offline,    // no connection: the purchase does not start
    Pending,    // waits until FinishPending (a deferred payment)
};

// The store on this machine: holds the product catalogue with prices and ends
// each purchase as the driver says. No real payment is ever taken.
// Non-consumables it has delivered are kept in the preferences so a restore
// can deliver them again. Purchases still waiting, and those granted whose grant
// the game has not yet confirmed as saved, are kept in the data folder and
// delivered when the store is next initialised.
class KelLocalStore : public IKelStore {
public:
    struct Product {
        std::string id;
        std::string title;
        std::string price;  // localized price text
        double amount = 0;
    };

    static KelLocalStore& instance();
    // The outcome of the next purchase (then back to Completed).
    static void SetNextPurchaseResult(KelLocalPurchaseResult result) { nextResult = result; }
    static KelLocalPurchaseResult NextPurchaseResult() { return nextResult; }

    // Loads the catalogue from the resource "store"; a missing resource leaves it empty.
    void LoadCatalogue();
    void SetCatalogue(std::vector<Product> products);
    // Back to a new, uninitialised store (tests, a new scene).
    void Reset();

    void AddProduct(const std::string& productId, KelStoreProductKind kind) override;
    void Initialize(IKelStoreListener* listener) override;
    bool IsInitialized() const override { return initialized; }
    bool IsReachable() const override;
    std::string LocalizedPrice(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    bool RestoreTransactions() override;
    bool ConfirmPendingPurchase(const std::string& transactionId) override;

    // Delivers the purchases left waiting by Pending or by a listener that could not grant them.
    void FinishPending();
    // The products of the purchases left waiting (not those granted and waiting for confirmation).
    std::vector<std::string> PendingPurchases() const;
    // The products granted whose grant is not yet confirmed as saved.
    std::vector<std::string> UnconfirmedPurchases() const;
    static constexpr const char* OwnedPreferenceKey = "LocalStore.Owned";
    // The file in the data folder holding the waiting and unconfirmed purchases (a JSON list of
    // {"product", "transaction"}; a plain product id is read as a purchase with a new transaction).
    static constexpr const char* PendingFileName = "StorePending.json";

private:
    struct Purchase {
        std::string product;
        std::string transaction;
    };
    const Product* Find(const std::string& id) const;
    // Hands a purchase to the listener; what it could not grant waits, what it answered Pending
    // waits for its confirmation.
    void Deliver(const Purchase& purchase, bool restored);
    void DeliverAll(std::vector<Purchase> purchases);
    static std::string NewTransactionId();
    std::vector<std::string> Owned() const;
    void SetOwned(const std::vector<std::string>& ids) const;
    // The waiting purchases in the data folder: read at initialisation, written at every change.
    std::vector<Purchase> ReadPendingFile() const;
    bool WritePendingFile() const;

    std::vector<Product> catalogue;
    std::map<std::string, KelStoreProductKind> registered;
    IKelStoreListener* listener = nullptr;
    bool initialized = false;
    bool offlineForNext = false;
    std::vector<Purchase> pending;
    std::vector<Purchase> unconfirmed;
    static inline KelLocalPurchaseResult nextResult = KelLocalPurchaseResult::Completed;
};
