#pragma once
#include <string>
#include <vector>

// The install-attribution service, reached by the product's API key.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    // Leaves these collected parameters out (the rest is collected).
    virtual void OptOutParameters(const std::string& apiKey, const std::vector<std::string>& parameters) = 0;
    // Collects nothing.
    virtual void OptOut(const std::string& apiKey) = 0;
    virtual void Connect(const std::string& apiKey) = 0;
    virtual void TrackTransaction(const std::string& productId, const std::string& currencyCode, int quantity,
                                  double unitPrice, const std::string& transactionId, const std::string& receipt,
                                  const std::string& signature) = 0;
};
