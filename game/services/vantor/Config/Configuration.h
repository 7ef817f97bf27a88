#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantor::Config {

enum class ContentType : std::int32_t { Unknown = 0, Image = 1, Gif = 2, Video = 3 };

// One ad network of the configuration.
struct AdsNetworkInfo {
    std::int32_t Id = 0;
    // The ad type's number; networks are grouped by it.
    std::int32_t TypeId = 0;
    // Selects the ad adapter; also the metadata key of the network's show count.
    std::string NetworkName;
    // "interstitial" or "video".
    std::string TypeName;
    // Selection weight.
    double Weight = 0;
};

// One remote content item.
struct ContentEntry {
    std::string Name;
    ContentType Type = ContentType::Unknown;
    std::string FilePath;
    // Unix seconds after which a promotion is no longer offered; 0: no end.
    std::int64_t ValidTo = 0;
    // How many times a promotion may be shown.
    std::int32_t Limit = 0;
    std::string Url;
    std::int64_t MetaTimestamp = 0;
    std::int64_t FileTimestamp = 0;
    // What the file must be, when the document says ("size", "sha256"; both optional): its byte count and its
    // SHA-256 in hexadecimal. A size that is not a number is kept as -1, which no file matches.
    std::optional<std::int64_t> Size;
    std::optional<std::string> Sha256;
};

struct MetadataEntry {
    std::string Key;
    std::string Value;
};

// The remote configuration as the SDK reads it.
class Configuration {
public:
    std::string ApplicationKey;
    std::int64_t ConfigurationTimestamp = 0;
    std::int64_t AdsNetworksTimestamp = 0;
    std::int64_t ContentTimestamp = 0;
    std::int64_t MetadataTimestamp = 0;
    std::vector<AdsNetworkInfo> AdsNetworks;
    // Absent when the document has no "content".
    std::optional<std::vector<ContentEntry>> Content;
    std::optional<std::vector<MetadataEntry>> Metadata;
};

}  // namespace vantor::Config
