/*
 * Holds the cached content assets in memory and mirrors them to one file. The constructor loads
 * that file, lookups answer from memory alone, and the changing methods end by encoding the whole
 * list and replacing the file. The asset id serves as the key, and it is compared with an entry's
 * Name when the configuration is applied. Failed reads and writes are logged and never reported to
 * the caller.
 */
#include "game/services/vantor/Content/LocalContent.h"

#include <algorithm>
#include <cerrno>

#include "engine/core/file_util.h"
#include "engine/core/paths.h"
#include "game/services/vantor/Content/ContentAssetListFile.h"
#include "game/services/vantor/Logger.h"
#include "game/services/vantor/VantorSettings.h"

namespace vantor::Content {
namespace {

using Utils::Logger;

const char* typeName(Config::ContentType type) {
    switch (type) {
        case Config::ContentType::Unknown: return "Unknown";
        case Config::ContentType::Image: return "Image";
        case Config::ContentType::Gif: return "Gif";
        case Config::ContentType::Video: return "Video";
    }
    return "Unknown";
}

}  // namespace

LocalContent::LocalContent() { Load(); }

std::filesystem::path LocalContent::FilePath() {
    return engine::Paths::persistentDataPath() / VantorSettings::LocalAssetsFileName;
}

void LocalContent::Load() {
    const std::filesystem::path path = FilePath();
    std::string readError;
    int errorNumber = 0;
    const std::optional<std::string> text = engine::readFile(path, &readError, &errorNumber);
    if (!text) {
        // A missing file is the normal state before the first write, so it leaves the list empty
        // without an error line.
        if (errorNumber != ENOENT) Logger::Error("Couldn't load assets from " + path.string() + ": " + readError);
        return;
    }
    std::string error;
    bool notAList = false;
    const std::vector<std::uint8_t> bytes(text->begin(), text->end());
    // Two kinds of failure are told apart for the log only: when notAList is set the path is
    // logged, otherwise the decoder's own reason.
    if (!ContentAssetListFile::Decode(bytes, _assets, error, &notAList)) {
        if (notAList)
            Logger::Error("Couldn't load assets from " + path.string());
        else
            Logger::Error("Couldn't deserialize local content: " + error);
        // Decode fills _assets directly, so the list is emptied here whatever a failed decode left
        // in it. The cache then counts as empty and ContentManager fetches the listed content
        // again.
        _assets.clear();
        return;
    }
    Logger::Info("Loaded " + std::to_string(_assets.size()) + " assets from " + path.string());
    for (const ContentAsset& a : _assets) {
        Logger::Info("Asset id: " + a.Id);
        Logger::Info(std::string("Asset type: ") + typeName(a.Type));
        Logger::Info("Asset file path: " + a.FilePath);
        Logger::Info("Asset bytes count: " + std::to_string(a.Bytes ? a.Bytes->size() : 0));
        Logger::Info("Asset timestamp: " + std::to_string(a.FileTimestamp));
        Logger::Info("Asset target url: " + a.TargetUrl);
        Logger::Info("Asset show limit: " + std::to_string(a.ShowLimit));
    }
}

void LocalContent::Write() {
    const std::vector<std::uint8_t> bytes = ContentAssetListFile::Encode(_assets);
    std::string error;
    // After a failed write the list in memory stays as it is, and the next change tries again with
    // the complete list.
    if (!engine::writeFileAtomic(FilePath(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                 &error))
        Logger::Error("Couldn't write the content cache " + FilePath().string() + ": " + error);
}

bool LocalContent::GetAsset(const std::string& id, ContentAsset& asset) const {
    for (const ContentAsset& a : _assets)
        if (a.Id == id) {
            asset = a;
            return true;
        }
    Logger::Error("Couldn't find an asset: " + id);
    // The output is reset as well, so a caller that reuses one variable does not go on with the
    // previous asset.
    asset = {};
    return false;
}

void LocalContent::SaveAsset(const ContentAsset& asset) {
    Logger::Info("Saving: " + asset.Id);
    const auto it = std::find_if(_assets.begin(), _assets.end(), [&](const ContentAsset& a) { return a.Id == asset.Id; });
    if (it != _assets.end())
        *it = asset;
    else
        _assets.push_back(asset);
    Write();
}

void LocalContent::UpdateAssetMetadata(const Config::ContentEntry& entry) {
    const auto it = std::find_if(_assets.begin(), _assets.end(), [&](const ContentAsset& a) { return a.Id == entry.Name; });
    if (it == _assets.end()) return;
    // The asset is rebuilt from the entry around the bytes already held, so new metadata needs no
    // download.
    ContentAsset updated = ContentAsset::FromEntry(entry, it->Bytes);
    updated.Id = it->Id;
    *it = std::move(updated);
    Write();
}

void LocalContent::RemoveAsset(const std::string& id) {
    const auto it = std::find_if(_assets.begin(), _assets.end(), [&](const ContentAsset& a) { return a.Id == id; });
    if (it == _assets.end()) return;
    _assets.erase(it);
    Write();
}

void LocalContent::UpdateAssetsExistance(const std::optional<std::vector<Config::ContentEntry>>& content) {
    // An absent list and an empty one end alike: with no entries nothing counts as listed, so
    // every asset goes.
    if (!content) {
        _assets.clear();
    } else {
        // Walks backwards because an erase shifts the later elements. With three assets and the
        // middle one unlisted, i runs 2, 1, 0; erasing 1 moves the old element 2 into its place,
        // and that one has already been checked. Testing before the decrement also ends the loop
        // at 0 without the unsigned index wrapping.
        for (std::size_t i = _assets.size(); i-- > 0;) {
            const bool listed = std::any_of(content->begin(), content->end(),
                                            [&](const Config::ContentEntry& e) { return e.Name == _assets[i].Id; });
            if (!listed) _assets.erase(_assets.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    Write();
}

}  // namespace vantor::Content
