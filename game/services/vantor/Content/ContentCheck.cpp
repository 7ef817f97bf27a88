/*
 * Compares a file's bytes with its configuration entry, cheapest test first, so the hash is
 * computed only once the length tests have passed. The first failure sets the reason; success
 * leaves it untouched.
 */
#include "game/services/vantor/Content/ContentCheck.h"

#include <algorithm>
#include <cctype>

#include "game/services/Sha256.h"

namespace vantor::Content {

std::string ContentCheck::Sha256Hex(const std::vector<std::uint8_t>& bytes) { return ::Sha256Hex(bytes.data(), bytes.size()); }

bool ContentCheck::Matches(const Config::ContentEntry& entry, const std::vector<std::uint8_t>& bytes, std::string& why) {
    if (bytes.empty()) {
        why = "the file is empty";
        return false;
    }
    if (bytes.size() > MaxFileBytes) {
        why = "the file is larger than allowed (" + std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    // The sign is tested before the cast, which would turn -1 into a huge number. The parser
    // stores -1 for an unreadable size.
    if (entry.Size && (*entry.Size < 0 || static_cast<std::uint64_t>(*entry.Size) != bytes.size())) {
        why = "the file has " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(*entry.Size);
        return false;
    }
    if (entry.Sha256) {
        // Sha256Hex gives lower case and the comparison is exact, so the entry's hash is lowered
        // first.
        std::string expected = *entry.Sha256;
        std::transform(expected.begin(), expected.end(), expected.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (expected != Sha256Hex(bytes)) {
            why = "the file's SHA-256 is not the one the configuration gives";
            return false;
        }
    }
    return true;
}

}  // namespace vantor::Content
