#pragma once
#include <vector>

#include "engine/core/signal.h"
#include "game/services/vantor/Config/Configuration.h"
#include "game/services/vantor/Content/ContentAsset.h"
#include "game/services/vantor/VantorDataDownloader.h"

namespace vantor::Content {

// Fetches single content items through the SDK's shared downloader.
class ContentDownloader {
public:
    ContentDownloader();

    // Raised with each fetched asset (and whether it was fetched). A file that fails its entry's check
    // (ContentCheck) counts as not fetched, so it never replaces what the cache holds.
    engine::Signal<const ContentAsset&, bool> OnAssetDownloadCompleted;

    // Fetches the entry's file; a video is not fetched but reported at once without its file.
    void DownloadAsset(const Config::ContentEntry& info);

private:
    void OnDataDownloaded(const VantorDataDownloader::DownloadedData& data);

    std::vector<Config::ContentEntry> _downloadingContent;
    engine::ScopedConnection subscription_;
};

}  // namespace vantor::Content
