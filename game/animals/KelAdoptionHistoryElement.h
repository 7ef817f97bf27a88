#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "game/animals/KelAdoptionCandidate.h"

// One past adoption: who adopted which animal and when.
struct KelAdoptionHistoryElement {
    // 0 for the first adoption: the list size when it was added.
    std::int32_t AdoptionNumber = 0;
    // Local time of the confirmation; only the day after a reload.
    engine::DateTime Date;
    // None when the saved adopter index matches no adopter.
    std::optional<KelAdoptionCandidate> Candidate;
    std::string AnimalName;
    std::string AnimalModel;
    std::int32_t AnimalTextureIndex = 0;
};
