#pragma once
#include <cstdint>

// Published each time the shelter rating is computed.
struct KelShelterRatingEvent {
    std::int32_t CurrentShelterRating = 0;
    KelShelterRatingEvent() = default;
    explicit KelShelterRatingEvent(std::int32_t currentShelterRating) : CurrentShelterRating(currentShelterRating) {}
};
