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

class KelAdditionalContentRequiredScreen;
class KelAdditionalContentErrorScreen;
class KelDownloadingAdditionalContentScreen;

// A content bundle the game holds: its name, the scenes it carries and the SHA-256 its bytes were checked against.
struct KelContentBundle {
    std::string name;
    std::vector<std::string> scenes;
    std::string sha256;
};

// The door to downloadable content bundles. Bundles come from the configured server ("serverUrl" of the resource
// "bundles", empty in shipped data: then nothing is fetched): its "manifest.json" names each bundle's file, size
// and SHA-256. A download asks the player first, with the size, shows its progress and tells of a failure. A
// fetched bundle is checked against the manifest before it is kept in "bundles/" of the data folder (replaced
// atomically); a kept bundle is checked again before it is used, so a bad or partial one never is.
class KelAssetsController : public engine::Component {
public:
    static constexpr const char* CatchAnimalMinigameAssetBundleName = "catchanimalminigame";

    KelDownloadingAdditionalContentScreen* downloadingScreen = nullptr;
    KelAdditionalContentRequiredScreen* downloadInfoScreen = nullptr;
    KelAdditionalContentErrorScreen* errorScreen = nullptr;
    // The bundle in use.
    std::optional<KelContentBundle> loadedAssetBundle;
    // A bundle's bytes are being fetched (the progress screen shows meanwhile).
    bool isDownloading = false;
    // The player's answer to the last download question.
    bool isDownloadAllowed = false;
    // The server (a setting; empty: no source).
    std::string serverUrl;
    // The last download's outcome, in plain words (for the driver's dump).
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
    // Asks the server's manifest for the bundle's size; `done` hears the size in bytes, or 0 and why not.
    void GetDownloadSize(const std::string& bundleName, std::function<void(std::int64_t, std::string)> done);
    // The whole download: the size, the question (or the error screen when there is nothing to fetch), then with
    // the player's yes the fetch under the progress screen and the check, and the error screen when it fails.
    // `done` hears whether a checked bundle is now kept; a bundle already kept and current asks nothing.
    void StartBundleDownload(const std::string& bundleName, std::function<void(bool)> done = nullptr);
    // A download's question, error screen or progress is under way.
    bool IsBusy() const { return busy_; }
    // The bundle of the download under way, or of the last one.
    const std::string& DownloadName() const { return downloadName_; }
    // The size of the bundle the question asks about, in bytes (0 while none is asked).
    std::int64_t AskedSize() const { return askedSize_; }

    void ShowDownloadInfoPopup(const std::string& bundleName, std::int64_t downloadSize);
    void ShowErrorScreen(const std::string& errorCode);

    static std::int32_t ConvertBytesToMegabytes(std::int64_t bytes) { return static_cast<std::int32_t>(bytes / 1000000); }
    static float CalculateDownloadedValue(float progress, float downloadSize) { return progress * 100 * downloadSize / 100; }
    // The lower-case hex SHA-256 of `bytes`.
    static std::string Sha256Hex(const std::string& bytes);

protected:
    void awake() override;
    void update() override;

private:
    struct ManifestEntry {
        std::string file, sha256;
        std::int64_t size = 0;
    };
    // The manifest's entry of the bundle, or why there is none.
    engine::Routine FetchEntry(std::string bundleName, std::optional<ManifestEntry>& entry, std::string& why);
    engine::Routine SizeOf(std::string bundleName, std::function<void(std::int64_t, std::string)> done);
    engine::Routine Download(std::string bundleName, std::function<void(bool)> done);
    // Fetches, checks and keeps the bundle; empty on success, else why not.
    engine::Routine Fetch(std::string bundleName, ManifestEntry entry, std::string& why);
    engine::Routine WaitForScreens();
    void Finish(const std::string& bundleName, bool ok, const std::string& result, const std::function<void(bool)>& done);

    bool busy_ = false;
    std::string downloadName_;
    std::int64_t askedSize_ = 0;
};
