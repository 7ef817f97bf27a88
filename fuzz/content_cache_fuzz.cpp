// The content cache file's reader on any bytes: no crash, hang or huge
// allocation, and what it reads is written and read back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/services/vantor/Content/ContentAssetListFile.h"

using vantor::Content::ContentAsset;
using vantor::Content::ContentAssetListFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::vector<ContentAsset> assets;
    std::string error;
    if (!ContentAssetListFile::Decode(bytes, assets, error)) {
        if (!assets.empty() || error.empty()) {
            std::fprintf(stderr, "content_cache_fuzz: a refused file left assets or no reason\n");
            std::abort();
        }
        return 0;
    }
    std::vector<ContentAsset> again;
    if (!ContentAssetListFile::Decode(ContentAssetListFile::Encode(assets), again, error) || again != assets) {
        std::fprintf(stderr, "content_cache_fuzz: the assets read do not read back the same: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}
