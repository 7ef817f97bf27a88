#pragma once
#include <cstdint>

// One of the three adopter offers: an adopter or a wait until a local time.
struct CandidateSlot {
    // Position of the offered adopter in the regular list; -1 for none.
    std::int32_t candidate = -1;
    // Local time (ticks) from which a waiting slot may be filled.
    std::int64_t availableAt = 0;
    // True while the slot offers its adopter.
    bool available = false;

    CandidateSlot() = default;
    CandidateSlot(std::int32_t c, std::int64_t at) : candidate(c), availableAt(at), available(true) {}
    CandidateSlot(std::int32_t c, std::int64_t at, bool a) : candidate(c), availableAt(at), available(a) {}
};
