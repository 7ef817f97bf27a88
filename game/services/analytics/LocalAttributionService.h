#pragma once
#include "game/services/analytics/AnalyticsSink.h"
#include "game/services/analytics/IAttributionService.h"

// Plays the install-attribution service on this machine: "attribution.jsonl". Opted out entirely (no analytics
// consent) it records nothing; the API key and the receipts are never written, only whether a key was given.
class LocalAttributionService : public IAttributionService {
public:
    void OptOutParameters(const std::string& apiKey, const std::vector<std::string>& parameters) override;
    void OptOut(const std::string& apiKey) override;
    void Connect(const std::string& apiKey) override;
    void TrackTransaction(const std::string& productId, const std::string& currencyCode, int quantity, double unitPrice,
                          const std::string& transactionId, const std::string& receipt,
                          const std::string& signature) override;

    bool OptedOut() const { return optedOut_; }
    bool Connected() const { return connected_; }
    const std::vector<std::string>& Withheld() const { return withheld_; }
    AnalyticsSink& Sink() { return sink_; }
    void Reset();

private:
    AnalyticsSink sink_{"attribution.jsonl"};
    bool optedOut_ = true;
    bool connected_ = false;
    std::vector<std::string> withheld_;
};
