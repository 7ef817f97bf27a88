#include "game/services/vantor/Content/ContentManager.h"

#include "game/services/vantor/Content/ContentCheck.h"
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
            const ContentAsset* cached = FindCached(entry.Name);
            if (cached && entry.FileTimestamp <= cached->FileTimestamp && !CachedFileFits(entry, *cached)) {
                // The entry describes the kept file's version, and the kept file is not it: it is not used, it
                // goes and is fetched again. (A newer version's size and hash say nothing of the kept file, which
                // stays until its replacement has come and passed.)
                _localContent.RemoveAsset(entry.Name);
                cached = nullptr;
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

const ContentAsset* ContentManager::FindCached(const std::string& id) {
    for (const ContentAsset& a : _localContent.Assets())
        if (a.Id == id) return &a;
    return nullptr;
}

bool ContentManager::CachedFileFits(const Config::ContentEntry& entry, const ContentAsset& cached) {
    if (entry.Type == Config::ContentType::Video) return true;  // videos are kept without their file
    std::string why;
    if (cached.Bytes && ContentCheck::Matches(entry, *cached.Bytes, why)) return true;
    Utils::Logger::Error("The cached file of " + entry.Name + " is dropped and fetched again: " +
                         (cached.Bytes ? why : std::string("it has no file")));
    return false;
}

void ContentManager::OnAssetDownloaded(const ContentAsset& asset, bool success) {
    if (success) _localContent.SaveAsset(asset);
    if (_assetsToDownloadCount-- == 1) OnContentDownloaded.emit();
}

}  // namespace vantor::Content
