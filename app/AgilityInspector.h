#pragma once
#include <nlohmann/json.hpp>

// The agility fields of the driver's dump.
class AgilityInspector {
public:
    // Adds "agility": the pen's slots with their animals' training state, the nutriments on offer,
    // the open agility screens and the current championship.
    static void AddTo(nlohmann::ordered_json& dump);
};
