#pragma once
#include <nlohmann/json.hpp>

// The rescue map and car fields of the driver's dump.
class RescueInspector {
public:
    // Adds "map" and "car" to `dump`; reading them makes no animals and changes no slot.
    static void AddTo(nlohmann::ordered_json& dump);
};
