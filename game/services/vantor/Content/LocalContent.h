#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/services/vantor/Config/Configuration.h"
#include "game/services/vantor/Content/ContentAsset.h"

namespace vantor::Content {

// The cached assets and their file "VantorData.dat" in the persistent data
// folder, read once when made and rewritten whole after every change. A file
// that cannot be read or written is logged; the cache then goes on in memory.
class LocalContent {
public:
    LocalContent();

    std::vector<ContentAsset>& Assets() { return _assets; }
    std::vector<ContentAsset> GetAllAssets() const { return _assets; }
    // The first asset with that id; false (logged) when none.
    bool GetAsset(const std::string& id, ContentAsset& asset) const;
    // Replaces the asset with the same id, or appends it; writes the file.
    void SaveAsset(const ContentAsset& asset);
    // Takes the entry's descriptive fields into the asset of the same name (its id
    // and file kept); writes the file. No such asset: nothing happens.
    void UpdateAssetMetadata(const Config::ContentEntry& entry);
    // Drops the asset with that id, if any; writes the file when one went.
    void RemoveAsset(const std::string& id);
    // Drops the assets that `content` no longer lists (all of them when it is
    // absent); writes the file.
    void UpdateAssetsExistance(const std::optional<std::vector<Config::ContentEntry>>& content);

    static std::filesystem::path FilePath();

private:
    void Load();
    void Write();

    std::vector<ContentAsset> _assets;
};

}  // namespace vantor::Content
