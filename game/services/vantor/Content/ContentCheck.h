#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/services/vantor/Config/Configuration.h"

namespace vantor::Content {

// Whether a file is the one a configuration entry describes, before it is kept or used: never empty, never
// larger than a content file may be, exactly the entry's size and SHA-256 where the entry gives them.
struct ContentCheck {
    // The largest file that is kept.
    static constexpr std::size_t MaxFileBytes = 16u << 20;

    // True when `bytes` pass; else false with the reason in `why`.
    static bool Matches(const Config::ContentEntry& entry, const std::vector<std::uint8_t>& bytes, std::string& why);
    // The lower-case hexadecimal SHA-256 of `bytes`.
    static std::string Sha256Hex(const std::vector<std::uint8_t>& bytes);
};

}  // namespace vantor::Content
