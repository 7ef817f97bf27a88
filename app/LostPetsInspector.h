#pragma once
#include <nlohmann/json.hpp>

// The lost-pet posters and the poster views of the driver's dump.
class LostPetsInspector {
public:
    // Adds "lostPets" to `dump`: the posters, the free-poster countdown, the next
    // advertisement poster, and what the poster and summary views show.
    static void AddTo(nlohmann::ordered_json& dump);
};
