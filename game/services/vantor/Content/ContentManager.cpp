#include "game/services/vantor/Content/ContentManager.h"

#include "game/services/vantor/Logger.h"

namespace vantor::Content {

ContentManager::ContentManager(std::optional<std::vector<Config::ContentEntry>> content) : _content(std::move(content)) {
    readySubscription_ = OnContentDownloaded.connect([this] { _isReady = true; });
}

void ContentManager::Process() {
    _localContent.UpdateAssetsExistance(_content);
    std::vector<Config::ContentEntry> toDownload;
    if (_content) {
        for (const Config::ContentEntry& entry : *_content) {
            const ContentAsset* cached = nullptr;
            for (const ContentAsset& a : _localContent.Assets())
                if (a.Id == entry.Name) {
                    cached = &a;
                    break;
                }
            if (!cached || entry.FileTimestamp > cached->FileTimestamp)
                toDownload.push_back(entry);
            else if (entry.MetaTimestamp > cached->MetaTimestamp)
                _localContent.UpdateAssetMetadata(entry);
        }
    }
    if (toDownload.empty()) {
        OnContentDownloaded.emit();
        return;
    }
    _assetsToDownloadCount = static_cast<std::int32_t>(toDownload.size());
    Utils::Logger::Info("Downloading " + std::to_string(_assetsToDownloadCount));
    downloadSubscription_ = _downloader.OnAssetDownloadCompleted.connect(
        [this](const ContentAsset& asset, bool success) { OnAssetDownloaded(asset, success); });
    for (const Config::ContentEntry& entry : toDownload) _downloader.DownloadAsset(entry);
}

void ContentManager::OnAssetDownloaded(const ContentAsset& asset, bool success) {
    if (success) _localContent.SaveAsset(asset);
    if (_assetsToDownloadCount-- == 1) OnContentDownloaded.emit();
}

}  // namespace vantor::Content
