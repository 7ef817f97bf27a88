#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/services/vantor/Content/ContentAsset.h"

namespace vantor::Content {

// The content cache file: the asset list in the .NET remoting binary format
// (MS-NRBF), a generic list of asset records. The reader accepts exactly that
// shape, with every length and count bounded by the bytes it has; it builds
// nothing that the file names beyond the asset records.
class ContentAssetListFile {
public:
    // The file's bytes for `assets`.
    static std::vector<std::uint8_t> Encode(const std::vector<ContentAsset>& assets);
    // Reads the assets back; false with the reason in `error` when the bytes are
    // not such a file. `notAList` is set when the file is well formed but holds
    // something other than an asset list.
    static bool Decode(const std::vector<std::uint8_t>& bytes, std::vector<ContentAsset>& assets, std::string& error,
                       bool* notAList = nullptr);

    static constexpr const char* ListClassPrefix = "System.Collections.Generic.List`1[[vantor.Content.ContentAsset,";
    static constexpr const char* AssetClass = "vantor.Content.ContentAsset";
    static constexpr const char* TypeClass = "vantor.Config.ContentType";
};

}  // namespace vantor::Content
