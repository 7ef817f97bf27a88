#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class HttpRequest;
}

// A content bundle the game holds: its name, the scenes it carries and the SHA-256 its bytes were checked against.
struct KelContentBundle {
    std::string name;
    std::vector<std::string> scenes;
    std::string sha256;
};

// The door to downloadable content bundles. Bundles come from the configured server ("serverUrl" of the resource
// "bundles", empty in shipped data: then nothing is fetched): its "manifest.json" names each bundle's file, size
// and SHA-256. A fetched bundle is checked against the manifest before it is kept in "bundles/" of the data
// folder (replaced atomically); a kept bundle is checked again before it is used, so a bad or partial one never is.
class KelAssetsController : public engine::Component {
public:
    static constexpr const char* CatchAnimalMinigameAssetBundleName = "catchanimalminigame";

    bool isDownloading = false;
    bool isDownloadAllowed = false;
    // The bundle in use.
    std::optional<KelContentBundle> loadedAssetBundle;
    // The server (a setting; empty: no source).
    std::string serverUrl;
    // The last fetch's outcome, in plain words (for the driver's dump).
    std::string lastResult;

    // Each with the bundle's name.
    engine::Signal<const std::string&> DownloadInfoPopupShowed, DownloadErrorPopupShowed, UserDownloadAccepted,
        UserDownloadRefused, DownloadPackSucceed;

    bool IsBundleAvailable(const std::string&) const { return true; }
    bool IsBundleDownloading() const { return isDownloading; }
    // The kept bundle of that name when its bytes still match its checked SHA-256; none otherwise.
    std::optional<KelContentBundle> LoadBundle(const std::string& bundleName) const;
    void GetBundle(const std::string& bundleName) { loadedAssetBundle = LoadBundle(bundleName); }
    // Unloads what is in use, then the named bundle becomes the one in use (none for an empty name or one not kept).
    const KelContentBundle* LoadAssetBundle(const std::string& assetBundleName);
    void UnloadUsedBundle() { loadedAssetBundle.reset(); }
    // Fetches the manifest and then the bundle; `done` hears whether a checked bundle is now kept.
    void StartBundleDownload(const std::string& bundleName, std::function<void(bool)> done = nullptr);

    static std::int32_t ConvertBytesToMegabytes(std::int64_t bytes) { return static_cast<std::int32_t>(bytes / 1000000); }
    static float CalculateDownloadedValue(float progress, float downloadSize) { return progress * 100 * downloadSize / 100; }
    // The lower-case hex SHA-256 of `bytes`.
    static std::string Sha256Hex(const std::string& bytes);

protected:
    void awake() override;

private:
    engine::Routine Download(std::string bundleName, std::function<void(bool)> done);
    void Finish(const std::string& bundleName, bool ok, const std::string& result, const std::function<void(bool)>& done);
};
