#pragma once
#include <nlohmann/json.hpp>

// The first-person fields of the driver's dump.
class FirstPersonInspector {
public:
    // Adds "firstPerson" to `dump`.
    static void AddTo(nlohmann::ordered_json& dump);
};
