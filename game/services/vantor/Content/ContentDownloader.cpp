/*
 * Hands content entries to the SDK's shared downloader and turns finished downloads back into
 * assets. Completions are matched by name with the entries asked for here. A matched result has to
 * report success, pass the entry's check and convert into an asset; otherwise listeners get an
 * empty asset and false.
 */
#include "game/services/vantor/Content/ContentDownloader.h"

#include <algorithm>

#include "game/services/vantor/Content/ContentCheck.h"
#include "game/services/vantor/Logger.h"
#include "game/services/vantor/Vantor.h"

namespace vantor::Content {

using Utils::Logger;

ContentDownloader::ContentDownloader() {
    subscription_ = Vantor::DataDownloader().OnDataDownloadCompleted.connect(
        [this](const VantorDataDownloader::DownloadedData& data) { OnDataDownloaded(data); });
}

void ContentDownloader::DownloadAsset(const Config::ContentEntry& info) {
    if (info.Type == Config::ContentType::Video) {
        // This report is raised before the call returns, so a listener must already be connected;
        // ContentManager connects before its download loop and counts the video like a fetched
        // file.
        OnAssetDownloadCompleted.emit(ContentAsset::FromEntry(info), true);
        return;
    }
    // Remembered before the download starts, so a completion raised inside Download would still
    // find its entry.
    _downloadingContent.push_back(info);
    Vantor::DataDownloader().Download(info.Name, Vantor::GetUrlFromFilePath(info.FilePath));
}

void ContentDownloader::OnDataDownloaded(const VantorDataDownloader::DownloadedData& data) {
    const auto entry = std::find_if(_downloadingContent.begin(), _downloadingContent.end(),
                                    [&](const Config::ContentEntry& e) { return e.Name == data.DataId; });
    if (entry == _downloadingContent.end()) return;  // another part of the SDK's download
    if (!data.Success) {
        Logger::Error("Failed while downloading file");
        OnAssetDownloadCompleted.emit(ContentAsset{}, false);
        return;
    }
    Logger::Info("Downloaded " + std::to_string(data.Data.size()) + " bytes");
    if (std::string why; !ContentCheck::Matches(*entry, data.Data, why)) {
        Logger::Error("Failed while downloading file: " + data.DataId + " is discarded, " + why);
        OnAssetDownloadCompleted.emit(ContentAsset{}, false);
        return;
    }
    ContentAsset asset;
    try {
        asset = ContentAsset::FromEntry(*entry, data.Data);
    } catch (const std::exception&) {
        // An exception from the conversion becomes an ordinary failure report, because
        // ContentManager waits for one report per entry.
        OnAssetDownloadCompleted.emit(ContentAsset{}, false);
        return;
    }
    OnAssetDownloadCompleted.emit(asset, true);
}

}  // namespace vantor::Content
