#pragma once
#include <string>

#include "engine/core/date_time.h"
#include "game/core/Species.h"

// One saved photo: its file, when it was taken and of whom.
struct KelPhotoData {
    // Full path of the photo file; empty for none.
    std::string Path;
    // Local time the photo was saved.
    engine::DateTime DateTime;
    std::string AnimalName;
    ::Species AnimalSpecies = ::Species::Cat;

    // Records are equal when their paths are.
    friend bool operator==(const KelPhotoData& a, const KelPhotoData& b) { return a.Path == b.Path; }
    std::string ToString() const;
};
