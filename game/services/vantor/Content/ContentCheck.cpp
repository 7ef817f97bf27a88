#include "game/services/vantor/Content/ContentCheck.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace vantor::Content {

std::string ContentCheck::Sha256Hex(const std::vector<std::uint8_t>& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    char two[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(two, sizeof two, "%02x", digest[i]);
        hex += two;
    }
    return hex;
}

bool ContentCheck::Matches(const Config::ContentEntry& entry, const std::vector<std::uint8_t>& bytes, std::string& why) {
    if (bytes.empty()) {
        why = "the file is empty";
        return false;
    }
    if (bytes.size() > MaxFileBytes) {
        why = "the file is larger than allowed (" + std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    if (entry.Size && (*entry.Size < 0 || static_cast<std::uint64_t>(*entry.Size) != bytes.size())) {
        why = "the file has " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(*entry.Size);
        return false;
    }
    if (entry.Sha256) {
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
