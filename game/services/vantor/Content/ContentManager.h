#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "game/services/vantor/Config/Configuration.h"
#include "game/services/vantor/Content/ContentDownloader.h"
#include "game/services/vantor/Content/LocalContent.h"

namespace vantor::Content {

// Keeps the content cache in step with the configuration: drops what it no
// longer lists, fetches what is missing or newer, refreshes descriptions.
class ContentManager {
public:
    explicit ContentManager(std::optional<std::vector<Config::ContentEntry>> content);

    // Reconciles once; OnContentDownloaded follows at once or after the last fetch.
    void Process();
    bool GetAsset(const std::string& id, ContentAsset& asset) const { return _localContent.GetAsset(id, asset); }
    std::vector<ContentAsset> GetAllAssets() const { return _localContent.GetAllAssets(); }
    bool IsReady() const { return _isReady; }

    engine::Signal<> OnContentDownloaded;

private:
    void OnAssetDownloaded(const ContentAsset& asset, bool success);
    const ContentAsset* FindCached(const std::string& id);
    // Whether the cached file passes the entry's check (a video has none to pass); logs one that does not.
    static bool CachedFileFits(const Config::ContentEntry& entry, const ContentAsset& cached);

    std::optional<std::vector<Config::ContentEntry>> _content;
    ContentDownloader _downloader;
    LocalContent _localContent;
    bool _isReady = false;
    std::int32_t _assetsToDownloadCount = 0;
    engine::ScopedConnection readySubscription_, downloadSubscription_;
};

}  // namespace vantor::Content
