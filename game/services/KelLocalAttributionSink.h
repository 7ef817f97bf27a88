/*
 * Declares a sink that holds the newest postback next to a running count, so a caller can check
 * both what was sent last and how often.
 */
#pragma once
#include <string>

#include "game/services/IKelAttributionSink.h"

// Keeps the last postback and logs it; nothing leaves the machine.
class KelLocalAttributionSink : public IKelAttributionSink {
public:
    struct Postback {
        std::string apiKey;
        // Stays -1 until a postback arrives, and returns to it after Reset.
        int value = -1;
        std::string coarseValue;
        bool lockWindow = false;
    };

    static KelLocalAttributionSink& instance();
    void UpdatePostbackConversionValue(const std::string& apiKey, int value, const std::string& coarseValue,
                                       bool lockWindow) override;
    const Postback& Last() const { return last; }
    int Count() const { return count; }
    void Reset() { last = {}; count = 0; }

private:
    Postback last;
    int count = 0;
};
