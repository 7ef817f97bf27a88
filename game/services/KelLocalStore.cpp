#include "game/services/KelLocalStore.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/file_util.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/preferences.h"
#include "engine/resources.h"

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
        engine::Log::error(std::string("The resource \"store\" is not valid: ") + e.what());
    }
    SetCatalogue(std::move(products));
}

void KelLocalStore::SetCatalogue(std::vector<Product> products) { catalogue = std::move(products); }

void KelLocalStore::Reset() {
    registered.clear();
    listener = nullptr;
    initialized = false;
    pending.clear();
    nextResult = KelLocalPurchaseResult::Completed;
}

void KelLocalStore::AddProduct(const std::string& productId, KelStoreProductKind kind) { registered[productId] = kind; }

void KelLocalStore::Initialize(IKelStoreListener* l) {
    listener = l;
    initialized = true;
    if (listener) listener->OnInitialized();
    // What was still waiting when the game last ended is delivered now, as a real store does.
    const std::vector<std::string> waiting = ReadPendingFile();
    if (waiting.empty()) return;
    pending.clear();
    for (const std::string& id : waiting) Deliver(id, false);
    WritePendingFile();
}

bool KelLocalStore::IsReachable() const { return nextResult != KelLocalPurchaseResult::Offline; }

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
        case KelLocalPurchaseResult::Completed: Deliver(productId, false); break;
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
            pending.push_back(productId);
            WritePendingFile();
            break;
    }
}

void KelLocalStore::Deliver(const std::string& productId, bool restored) {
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
    const KelPurchaseProcessingResult result = listener->ProcessPurchase(record);
    if (result != KelPurchaseProcessingResult::Complete) {
        // Not granted: nothing is consumed and the purchase waits to be delivered again.
        pending.push_back(productId);
        WritePendingFile();
        return;
    }
    if (registered[productId] == KelStoreProductKind::NonConsumable) {
        auto owned = Owned();
        if (std::find(owned.begin(), owned.end(), productId) == owned.end()) {
            owned.push_back(productId);
            SetOwned(owned);
        }
    }
}

void KelLocalStore::FinishPending() {
    auto waiting = std::move(pending);
    pending.clear();
    for (const std::string& id : waiting) Deliver(id, false);
    WritePendingFile();
}

bool KelLocalStore::RestoreTransactions() {
    if (!initialized) return false;
    for (const std::string& id : Owned()) Deliver(id, false);
    return true;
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
    for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
    engine::Preferences::setString(OwnedPreferenceKey, joined);
}

std::vector<std::string> KelLocalStore::ReadPendingFile() const {
    const std::filesystem::path file = engine::Paths::persistentDataPath() / PendingFileName;
    std::string error;
    int errorNumber = 0;
    const auto text = engine::readFile(file, &error, &errorNumber);
    if (!text) {
        if (errorNumber != ENOENT) engine::Log::error("Cannot read the waiting store purchases: " + error);
        return {};
    }
    try {
        return nlohmann::json::parse(*text).get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("The waiting store purchases in ") + file.string() +
                           " cannot be read: " + e.what());
        return {};
    }
}

void KelLocalStore::WritePendingFile() const {
    const std::filesystem::path file = engine::Paths::persistentDataPath() / PendingFileName;
    std::string error;
    if (!engine::writeFileAtomic(file, nlohmann::json(pending).dump(), &error))
        engine::Log::error("The waiting store purchases could not be kept: " + error);
}
