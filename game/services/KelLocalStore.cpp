/*
 * Plays a store on this machine: purchases end as the preset outcome says, and goods reach the
 * game through the listener. Two lists carry unsettled purchases, `pending` for those waiting to
 * be delivered and `unconfirmed` for those granted but not yet confirmed, and both are mirrored
 * into one JSON file. DeliverAll wraps a batch in file writes, Deliver sorts each purchase by the
 * listener's answer, and Initialize replays what the file holds. Products have to be registered
 * before that replay, since Deliver passes over ids that Find does not know.
 */
#include "game/services/KelLocalStore.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <cstdio>
#include <random>
#include <sstream>

#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "engine/scene/resources.h"

const char* KelPurchaseFailureReasonName(KelPurchaseFailureReason reason) {
    switch (reason) {
        case KelPurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case KelPurchaseFailureReason::UserCancelled: return "UserCancelled";
        case KelPurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case KelPurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case KelPurchaseFailureReason::Unknown: break;
    }
    return "Unknown";
}

KelLocalStore& KelLocalStore::instance() {
    static KelLocalStore store;
    return store;
}

void KelLocalStore::LoadCatalogue() {
    std::vector<Product> products;
    const auto text = engine::Resources::loadText("store");
    if (!text) {
        engine::Log::error("The resource \"store\" is missing; the store sells nothing");
        SetCatalogue({});
        return;
    }
    try {
        const auto doc = nlohmann::json::parse(*text);
        for (const auto& p : doc.at("products"))
            products.push_back({p.at("id").get<std::string>(), p.value("title", ""), p.value("price", ""),
                                p.value("amount", 0.0)});
    } catch (const std::exception& e) {
        // Entries read before the faulty one stay: if the third has no id, the first two are still
        // sold.
        engine::Log::error(std::string("The resource \"store\" is not valid: ") + e.what());
    }
    SetCatalogue(std::move(products));
}

void KelLocalStore::SetCatalogue(std::vector<Product> products) { catalogue = std::move(products); }

// The catalogue, the owned list in the preferences and the waiting file are left alone, so a
// following Initialize delivers what the file still holds.
void KelLocalStore::Reset() {
    registered.clear();
    listener = nullptr;
    initialized = false;
    pending.clear();
    unconfirmed.clear();
    nextResult = KelLocalPurchaseResult::Completed;
}

void KelLocalStore::AddProduct(const std::string& productId, KelStoreProductKind kind) { registered[productId] = kind; }

void KelLocalStore::Initialize(IKelStoreListener* l) {
    listener = l;
    initialized = true;
    if (listener) listener->OnInitialized();
    // What was still waiting or unconfirmed when the game last ended is delivered now, as a real store does.
    std::vector<Purchase> waiting = ReadPendingFile();
    if (waiting.empty()) return;
    // The file holds both lists, so the ones in memory are dropped first; otherwise a second
    // Initialize would hold each purchase twice.
    pending.clear();
    unconfirmed.clear();
    DeliverAll(std::move(waiting));
}

bool KelLocalStore::IsReachable() const { return nextResult != KelLocalPurchaseResult::Offline; }

// A product must be both registered and in the catalogue. The pointer leads into `catalogue`, so
// it must not be kept across SetCatalogue.
const KelLocalStore::Product* KelLocalStore::Find(const std::string& id) const {
    if (!registered.contains(id)) return nullptr;
    for (const Product& p : catalogue)
        if (p.id == id) return &p;
    return nullptr;
}

std::string KelLocalStore::LocalizedPrice(const std::string& productId) const {
    const Product* p = Find(productId);
    return p ? p->price : std::string();
}

void KelLocalStore::InitiatePurchase(const std::string& productId) {
    if (!initialized || !listener) return;
    const KelLocalPurchaseResult result = nextResult;
    // Offline stays until the driver says otherwise; the others hold for one purchase.
    if (result != KelLocalPurchaseResult::Offline) nextResult = KelLocalPurchaseResult::Completed;
    if (!Find(productId)) {
        listener->OnPurchaseFailed(productId, KelPurchaseFailureReason::ProductUnavailable);
        return;
    }
    switch (result) {
        case KelLocalPurchaseResult::Completed: DeliverAll({{productId, NewTransactionId()}}); break;
        case KelLocalPurchaseResult::Failed:
            listener->OnPurchaseFailed(productId, KelPurchaseFailureReason::PaymentDeclined);
            break;
        case KelLocalPurchaseResult::Cancelled:
            listener->OnPurchaseFailed(productId, KelPurchaseFailureReason::UserCancelled);
            break;
        case KelLocalPurchaseResult::Offline:
            listener->OnPurchaseFailed(productId, KelPurchaseFailureReason::PurchasingUnavailable);
            break;
        case KelLocalPurchaseResult::Pending:
            pending.push_back({productId, NewTransactionId()});
            WritePendingFile();
            break;
    }
}

void KelLocalStore::Deliver(const Purchase& purchase, bool restored) {
    const std::string& productId = purchase.product;
    const Product* p = Find(productId);
    if (!p || !listener) return;
    KelPurchaseRecord record;
    record.productId = p->id;
    record.localizedTitle = p->title;
    record.localizedPrice = p->price;
    record.price = p->amount;
    record.currencyCode = "USD";
    record.receipt = "local:" + p->id;
    record.appleRestored = restored;
    record.transactionId = purchase.transaction;
    const KelPurchaseProcessingResult result = listener->ProcessPurchase(record);
    if (result == KelPurchaseProcessingResult::Failed) {
        // Not granted: nothing is consumed and the purchase waits to be delivered again.
        pending.push_back(purchase.transaction.empty() ? Purchase{productId, NewTransactionId()} : purchase);
        return;
    }
    // Granted but not yet saved: kept (in the file too) until the game confirms it.
    if (result == KelPurchaseProcessingResult::Pending && !purchase.transaction.empty()) unconfirmed.push_back(purchase);
    // Reached for a Pending answer too, so ownership is noted before the game confirms. Find has
    // shown the id to be registered, so operator[] adds no entry.
    if (registered[productId] == KelStoreProductKind::NonConsumable) {
        auto owned = Owned();
        if (std::find(owned.begin(), owned.end(), productId) == owned.end()) {
            owned.push_back(productId);
            SetOwned(owned);
        }
    }
}

// `purchases` is its own copy, so listener calls that change the member lists cannot disturb the
// loops.
void KelLocalStore::DeliverAll(std::vector<Purchase> purchases) {
    // Kept in the file while they are handed over: a kill during the grant delivers them again.
    for (const Purchase& purchase : purchases) unconfirmed.push_back(purchase);
    WritePendingFile();
    // Taken out of memory but not out of the file, so that Deliver alone decides where each one
    // lands. With A and B handed over, A settled at once and B answered Failed, the last write
    // leaves just B, from `pending`.
    for (const Purchase& purchase : purchases)
        std::erase_if(unconfirmed, [&](const Purchase& p) { return p.transaction == purchase.transaction; });
    for (const Purchase& purchase : purchases) Deliver(purchase, false);
    WritePendingFile();
}

void KelLocalStore::FinishPending() {
    auto waiting = std::move(pending);
    // A moved-from vector has no guaranteed content, and Deliver puts refused purchases back into
    // this list, so it must start empty.
    pending.clear();
    DeliverAll(std::move(waiting));
}

bool KelLocalStore::RestoreTransactions() {
    if (!initialized) return false;
    const std::size_t waiting = pending.size();
    for (const std::string& id : Owned()) Deliver({id, ""}, false);
    // A refused restore lengthens `pending`, and then the file has to follow. The result true
    // means the restore ran, even with nothing owned.
    if (pending.size() != waiting) WritePendingFile();
    return true;
}

bool KelLocalStore::ConfirmPendingPurchase(const std::string& transactionId) {
    const auto count = std::erase_if(unconfirmed, [&](const Purchase& p) { return p.transaction == transactionId; });
    // An id not held here counts as confirmed and leaves the file alone, so a repeated
    // confirmation writes nothing.
    return count == 0 || WritePendingFile();
}

std::vector<std::string> KelLocalStore::PendingPurchases() const {
    std::vector<std::string> ids;
    for (const Purchase& p : pending) ids.push_back(p.product);
    return ids;
}

std::vector<std::string> KelLocalStore::UnconfirmedPurchases() const {
    std::vector<std::string> ids;
    for (const Purchase& p : unconfirmed) ids.push_back(p.product);
    return ids;
}

std::string KelLocalStore::NewTransactionId() {
    static std::mt19937_64 random{std::random_device{}()};
    char text[32];
    // Six characters of prefix, sixteen hex digits and the terminator make 23, within the buffer;
    // the value 255 gives "local-00000000000000ff".
    std::snprintf(text, sizeof text, "local-%016llx", static_cast<unsigned long long>(random()));
    return text;
}

std::vector<std::string> KelLocalStore::Owned() const {
    std::vector<std::string> ids;
    std::istringstream in(engine::Preferences::getString(OwnedPreferenceKey));
    for (std::string id; std::getline(in, id, ',');)
        if (!id.empty()) ids.push_back(id);
    return ids;
}

void KelLocalStore::SetOwned(const std::vector<std::string>& ids) const {
    std::string joined;
    // The comma is the separator Owned splits on, so an id must not contain one: {"a", "b"} is
    // kept as "a,b".
    for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
    engine::Preferences::setString(OwnedPreferenceKey, joined);
}

std::vector<KelLocalStore::Purchase> KelLocalStore::ReadPendingFile() const {
    const std::filesystem::path file = engine::Paths::persistentDataPath() / PendingFileName;
    std::string error;
    int errorNumber = 0;
    const auto text = engine::readFile(file, &error, &errorNumber);
    if (!text) {
        // No file is the normal case before anything was kept, so only other errors are logged.
        if (errorNumber != ENOENT) engine::Log::error("Cannot read the waiting store purchases: " + error);
        return {};
    }
    try {
        std::vector<Purchase> purchases;
        for (const auto& entry : nlohmann::json::parse(*text)) {
            if (entry.is_string())
                purchases.push_back({entry.get<std::string>(), NewTransactionId()});
            else
                purchases.push_back({entry.at("product").get<std::string>(), entry.at("transaction").get<std::string>()});
        }
        return purchases;
    } catch (const std::exception& e) {
        engine::Log::error(std::string("The waiting store purchases in ") + file.string() +
                           " cannot be read: " + e.what());
        return {};
    }
}

bool KelLocalStore::WritePendingFile() const {
    const std::filesystem::path file = engine::Paths::persistentDataPath() / PendingFileName;
    // The two lists share one array with no mark between them, as both are delivered again at the
    // next initialisation. Two empty lists write "[]".
    nlohmann::json list = nlohmann::json::array();
    for (const auto* purchases : {&pending, &unconfirmed})
        for (const Purchase& p : *purchases) list.push_back({{"product", p.product}, {"transaction", p.transaction}});
    std::string error;
    if (engine::writeFileAtomic(file, list.dump(), &error)) return true;
    engine::Log::error("The waiting store purchases could not be kept: " + error);
    return false;
}
