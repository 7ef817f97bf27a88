#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/services/vantor/Config/Configuration.h"

namespace vantor::Content {

// One item of the content cache.
struct ContentAsset {
    std::string Id;
    Config::ContentType Type = Config::ContentType::Unknown;
    std::string FilePath;
    // The downloaded file; absent for videos, which are never downloaded.
    std::optional<std::vector<std::uint8_t>> Bytes;
    std::int64_t FileTimestamp = 0;
    std::int64_t MetaTimestamp = 0;
    std::string TargetUrl;
    std::int32_t ShowLimit = 0;
    std::int64_t ValidTo = 0;

    // The asset of a configuration entry with the given file.
    static ContentAsset FromEntry(const Config::ContentEntry& entry,
                                  std::optional<std::vector<std::uint8_t>> bytes = std::nullopt);

    bool operator==(const ContentAsset&) const = default;
};

}  // namespace vantor::Content
