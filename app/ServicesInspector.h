#pragma once
#include <nlohmann/json.hpp>

// The services fields of the driver's dump: the SDK's configuration, ad
// networks, metadata, content, cross-promotion, interstitial timers and videos.
class ServicesInspector {
public:
    // Adds "services" to `dump`; reading it changes no counter or timer.
    static void AddTo(nlohmann::ordered_json& dump);
};
