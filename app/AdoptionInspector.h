#pragma once
#include <nlohmann/json.hpp>

// The adoption, outfit and photo fields of the driver's dump.
class AdoptionInspector {
public:
    // Adds "adopterSlots", "adoptionHistory", "outfits", "photos" and "gallery" to `dump`.
    static void AddTo(nlohmann::ordered_json& dump);
};
