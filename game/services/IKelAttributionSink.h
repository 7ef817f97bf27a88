#pragma once
#include <string>

// Where the install-attribution postback goes (the analytics services).
class IKelAttributionSink {
public:
    virtual ~IKelAttributionSink() = default;
    // Sends the conversion value with its coarse value ("low", "medium", "high") for the app's API key.
    virtual void UpdatePostbackConversionValue(const std::string& apiKey, int value, const std::string& coarseValue,
                                               bool lockWindow) = 0;
};
