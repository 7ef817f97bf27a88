/*
 * Records connections and transactions through the sink, gated by the opt-out state. The two
 * opt-out calls replace each other's effect: one lets records through with a list of withheld
 * parameters, the other stops them all and drops the list.
 */
#include "game/services/analytics/LocalAttributionService.h"

void LocalAttributionService::OptOutParameters(const std::string&, const std::vector<std::string>& parameters) {
    optedOut_ = false;
    withheld_ = parameters;
}

void LocalAttributionService::OptOut(const std::string&) {
    optedOut_ = true;
    withheld_.clear();
}

void LocalAttributionService::Connect(const std::string& apiKey) {
    // Set before the opt-out test, so a connection made while opted out still counts: after a
    // later OptOutParameters call, transactions are recorded without connecting again.
    connected_ = true;
    if (optedOut_) return;
    nlohmann::ordered_json r;
    r["connect"] = true;
    r["keyGiven"] = !apiKey.empty();
    r["withheld"] = withheld_;
    sink_.Write(std::move(r));
}

void LocalAttributionService::TrackTransaction(const std::string& productId, const std::string& currencyCode,
                                               int quantity, double unitPrice, const std::string& transactionId,
                                               const std::string& receipt, const std::string& signature) {
    if (optedOut_ || !connected_) return;
    nlohmann::ordered_json r;
    r["transaction"] = productId;
    r["currency"] = currencyCode;
    r["quantity"] = quantity;
    r["unitPrice"] = unitPrice;
    // Only the presence of the id, receipt and signature is recorded, not their content.
    r["withTransactionId"] = !transactionId.empty();
    r["withReceipt"] = !receipt.empty();
    r["withSignature"] = !signature.empty();
    sink_.Write(std::move(r));
}

void LocalAttributionService::Reset() {
    sink_.Reset();
    optedOut_ = true;
    connected_ = false;
    withheld_.clear();
}
