/*
 * Fetches content bundles listed in a server manifest and keeps each as a pair of files, the bytes
 * and their hash. StartBundleDownload sets `busy_` and starts Download, a routine that awaits
 * FetchEntry, the player's answer and Fetch in turn, while update shows or hides the progress
 * screen by `isDownloading`. The awaited steps report failure through a `why` string owned by the
 * routine that awaits them. Each return of Download comes after Finish, which clears `busy_` and
 * calls `done`.
 */
#include "game/services/platform/KelAssetsController.h"


#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/file_util.h"
#include "engine/core/http_client.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/resources.h"
#include "game/services/platform/KelAdditionalContentScreens.h"
#include "game/services/Sha256.h"

namespace {

// Bundle and file names become file names and address parts: letters, digits, '_', '-' and '.' (not leading).
bool safeName(const std::string& name) {
    // Without slashes or a leading dot a name cannot climb out of the bundle folder: "../x" fails
    // on its first character, "a/b" on its slash.
    if (name.empty() || name.size() > 64 || name[0] == '.') return false;
    // The cast is needed because isalnum is undefined for negative values, which a non-ASCII char
    // can have.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

// 512 * 2^20 = 536,870,912 bytes.
constexpr std::int64_t MaxBundleBytes = std::int64_t{512} << 20;

std::filesystem::path keptFolder() { return engine::Paths::persistentDataPath() / "bundles"; }

std::string text(const engine::HttpResponse& r) { return std::string(r.body.begin(), r.body.end()); }

// The manifest vouches for the bundles, so it must come from the server itself: over HTTPS (the client checks the
// certificate), or plain HTTP only from this machine.
bool trustedServer(const std::string& url) {
    if (url.rfind("https://", 0) == 0) return true;
    for (const char* local : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        const std::string l(local);
        // Without the look at the next character, "localhostile" would pass as "localhost".
        if (url.rfind(l, 0) == 0 && (url.size() == l.size() || url[l.size()] == ':' || url[l.size()] == '/')) return true;
    }
    return false;
}

}  // namespace

// The leading `::` picks the global function; a plain call would find only this member, which
// takes one argument.
std::string KelAssetsController::Sha256Hex(const std::string& bytes) { return ::Sha256Hex(bytes.data(), bytes.size()); }

void KelAssetsController::awake() {
    if (const auto settings = engine::Resources::loadText("bundles")) {
        // With `false` a syntax error gives a discarded value instead of an exception, and the
        // object test then leaves `serverUrl` as it was.
        const auto j = nlohmann::json::parse(*settings, nullptr, false);
        if (j.is_object()) serverUrl = j.value("serverUrl", "");
    }
}

std::optional<KelContentBundle> KelAssetsController::LoadBundle(const std::string& bundleName) const {
    if (!safeName(bundleName)) return std::nullopt;
    const auto bytes = engine::readFile(keptFolder() / (bundleName + ".bundle"));
    const auto sha = engine::readFile(keptFolder() / (bundleName + ".sha256"));
    if (!bytes || !sha) return std::nullopt;
    // The comparison is exact, so the hash file must hold the lower-case digits alone, without a
    // line end.
    if (Sha256Hex(*bytes) != *sha) {
        engine::Log::warning("The content bundle '" + bundleName + "' on disk is damaged; it is not used");
        return std::nullopt;
    }
    // Bytes that match their hash but are not a JSON object still give a bundle, with an empty
    // scene list.
    const auto j = nlohmann::json::parse(*bytes, nullptr, false);
    KelContentBundle b;
    b.name = bundleName;
    b.sha256 = *sha;
    if (j.is_object() && j.contains("scenes") && j["scenes"].is_array())
        for (const auto& s : j["scenes"])
            if (s.is_string()) b.scenes.push_back(s.get<std::string>());
    return b;
}

const KelContentBundle* KelAssetsController::LoadAssetBundle(const std::string& assetBundleName) {
    // A blank name returns before the unload, so the bundle in use stays; a name that is not kept
    // does unload it.
    if (assetBundleName.find_first_not_of(" \t\r\n") == std::string::npos) return nullptr;
    UnloadUsedBundle();
    GetBundle(assetBundleName);
    // The pointer leads into `loadedAssetBundle` and is good only until the next load or unload.
    return loadedAssetBundle ? &*loadedAssetBundle : nullptr;
}

void KelAssetsController::update() {
    // The progress screen shows exactly while a download runs; a question or notice that something hid comes back.
    if (downloadingScreen) {
        if (isDownloading && !downloadingScreen->IsActive()) downloadingScreen->Show();
        if (!isDownloading && downloadingScreen->IsActive()) downloadingScreen->Hide();
        if (isDownloading) downloadingScreen->KeepShown();
    }
    // KeepShown does nothing for a panel that is off, so an answered question stays closed.
    if (downloadInfoScreen) downloadInfoScreen->KeepShown();
    if (errorScreen) errorScreen->KeepShown();
}

// Success fills `entry` and leaves `why` untouched; failure leaves `entry` empty and sets `why`.
// Both are references used across frames, so the caller must keep them alive until the routine
// ends. The name is taken by value for the same reason.
engine::Routine KelAssetsController::FetchEntry(std::string bundleName, std::optional<ManifestEntry>& entry,
                                                std::string& why) {
    entry.reset();
    if (!safeName(bundleName)) {
        why = "the name is not a bundle name";
        co_return;
    }
    if (serverUrl.empty()) {
        why = "no content server is configured";
        co_return;
    }
    if (!trustedServer(serverUrl)) {
        why = "the content server is not reached over HTTPS";
        co_return;
    }
    auto manifest = engine::HttpClient::shared().get(serverUrl + "/manifest.json");
    while (!manifest->done()) co_await engine::nextFrame();
    if (!manifest->response().ok) {
        why = "the manifest could not be fetched: " + manifest->response().error;
        co_return;
    }
    const auto j = nlohmann::json::parse(text(manifest->response()), nullptr, false);
    const nlohmann::json* e = nullptr;
    // Each key is tested before it is read, because `[]` on a const JSON object must not be given
    // a missing key.
    if (j.is_object() && j.contains("bundles") && j["bundles"].is_object() && j["bundles"].contains(bundleName))
        e = &j["bundles"][bundleName];
    if (!e || !e->is_object()) {
        why = "the manifest does not list it";
        co_return;
    }
    ManifestEntry m;
    const auto field = [&](const char* key) {
        return e->contains(key) && (*e)[key].is_string() ? (*e)[key].get<std::string>() : std::string();
    };
    m.file = field("file");
    m.sha256 = field("sha256");
    // Sha256Hex gives lower-case digits, so a manifest written in upper case would otherwise never
    // match.
    for (char& c : m.sha256) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool hex = m.sha256.find_first_not_of("0123456789abcdef") == std::string::npos;
    if (e->contains("size") && (*e)["size"].is_number_integer()) m.size = (*e)["size"].get<std::int64_t>();
    // A bundle is held in memory while it is checked: one beyond the limit is not taken.
    if (!safeName(m.file) || m.sha256.size() != 64 || !hex || m.size <= 0 || m.size > MaxBundleBytes) {
        why = "its manifest entry is not valid";
        co_return;
    }
    entry = m;
}

void KelAssetsController::GetDownloadSize(const std::string& bundleName,
                                          std::function<void(std::int64_t, std::string)> done) {
    startRoutine(SizeOf(bundleName, std::move(done)));
}

engine::Routine KelAssetsController::SizeOf(std::string bundleName, std::function<void(std::int64_t, std::string)> done) {
    std::optional<ManifestEntry> entry;
    std::string why;
    co_await FetchEntry(bundleName, entry, why);
    if (done) done(entry ? entry->size : 0, entry ? std::string() : why);
}

void KelAssetsController::ShowDownloadInfoPopup(const std::string& bundleName, std::int64_t downloadSize) {
    engine::Log::info("Asking to download the content bundle '" + bundleName + "' (" + std::to_string(downloadSize) +
                      " bytes)");
    askedSize_ = downloadSize;
    // Without a screen nobody can agree: `isDownloadAllowed` stays false, WaitForScreens ends at
    // once and Download finishes as declined.
    if (!downloadInfoScreen) return;
    downloadInfoScreen
        ->Show(
            [this, bundleName] {
                UserDownloadAccepted.emit(bundleName);
                // Listeners of the signal run before the flag changes. Download reads the flag
                // once hiding the panel has ended WaitForScreens.
                isDownloadAllowed = true;
                downloadInfoScreen->Hide();
            },
            [this, bundleName] {
                UserDownloadRefused.emit(bundleName);
                isDownloadAllowed = false;
                downloadInfoScreen->Hide();
            })
        ->UpdateText(ConvertBytesToMegabytes(downloadSize));
}

void KelAssetsController::ShowErrorScreen(const std::string& errorCode) {
    if (errorScreen) errorScreen->Show(errorCode, [this] { errorScreen->Hide(); });
}

engine::Routine KelAssetsController::WaitForScreens() {
    // Tests the panels, not their canvases, so a question that is covered for a while still counts
    // as open. A missing screen counts as closed.
    while ((downloadInfoScreen && downloadInfoScreen->IsActive()) || (errorScreen && errorScreen->IsActive()))
        co_await engine::nextFrame();
}

void KelAssetsController::StartBundleDownload(const std::string& bundleName, std::function<void(bool)> done) {
    // A refused call leaves `lastResult` and `downloadName_` to the download under way.
    if (busy_) {
        if (done) done(false);
        return;
    }
    downloadName_ = bundleName;
    if (!safeName(bundleName)) {
        lastResult = bundleName + ": the name is not a bundle name";
        if (done) done(false);
        return;
    }
    // Set before the routine starts: if it were set afterwards, a routine that finished inside
    // startRoutine would leave it true for good.
    busy_ = true;
    startRoutine(Download(bundleName, std::move(done)));
}

engine::Routine KelAssetsController::Download(std::string bundleName, std::function<void(bool)> done) {
    std::optional<ManifestEntry> entry;
    std::string why;
    co_await FetchEntry(bundleName, entry, why);
    // Already kept and still the one the server offers: nothing to ask or fetch.
    if (entry) {
        // LoadBundle hashes the kept bytes again, so a damaged copy counts as not kept and is
        // offered for download anew. The same happens when the manifest lists another hash.
        const auto kept = LoadBundle(bundleName);
        if (kept && kept->sha256 == entry->sha256) {
            Finish(bundleName, true, "already kept", done);
            co_return;
        }
    }
    // Clears the answer to an earlier question, which would otherwise count as a yes to this one.
    isDownloadAllowed = false;
    if (!entry) {
        engine::Log::warning("The content bundle '" + bundleName + "' cannot be downloaded: " + why);
        lastResult = bundleName + ": " + why;
        ShowErrorScreen(why);
        DownloadErrorPopupShowed.emit(bundleName);
    } else {
        ShowDownloadInfoPopup(bundleName, entry->size);
        DownloadInfoPopupShowed.emit(bundleName);
    }
    co_await WaitForScreens();
    askedSize_ = 0;
    if (!entry) {
        Finish(bundleName, false, why, done);
        co_return;
    }
    if (!isDownloadAllowed) {
        Finish(bundleName, false, "the player did not download it", done);
        co_return;
    }
    // True only around Fetch, so update does not show the progress screen over the question or the
    // error notice.
    isDownloading = true;
    co_await Fetch(bundleName, *entry, why);
    isDownloading = false;
    if (!why.empty()) {
        engine::Log::warning("The content bundle '" + bundleName + "' was not fetched: " + why);
        lastResult = bundleName + ": " + why;
        ShowErrorScreen(why);
        DownloadErrorPopupShowed.emit(bundleName);
        // The controller stays busy until the player closes the notice, and only then does `done`
        // hear of the failure.
        co_await WaitForScreens();
        Finish(bundleName, false, why, done);
        co_return;
    }
    engine::Log::info("The content bundle '" + bundleName + "' was fetched and checked");
    DownloadPackSucceed.emit(bundleName);
    Finish(bundleName, true, "kept", done);
}

engine::Routine KelAssetsController::Fetch(std::string bundleName, ManifestEntry entry, std::string& why) {
    why.clear();
    engine::HttpOptions options;
    options.maxBodyBytes = static_cast<std::size_t>(entry.size);
    // A large bundle on a slow line takes its time; a stalled one still ends.
    options.timeoutSeconds = 600;
    auto body = engine::HttpClient::shared().get(serverUrl + "/" + entry.file, options);
    // Whole millions, cut off: 25,900,000 bytes show as 25 MB. Below 1,000,000 bytes this is 0,
    // and UpdateProgress then leaves the size label alone.
    const int mb = ConvertBytesToMegabytes(entry.size);
    while (!body->done()) {
        if (downloadingScreen)
            downloadingScreen->UpdateProgress(static_cast<float>(body->received()) / static_cast<float>(entry.size), mb);
        co_await engine::nextFrame();
    }
    if (!body->response().ok) {
        why = "the bundle could not be fetched: " + body->response().error;
        co_return;
    }
    // The loop ends without drawing the last bytes received, so the bar is filled here.
    if (downloadingScreen) downloadingScreen->UpdateProgress(1, mb);
    const std::string bytes = text(body->response());
    // The cheap size test comes first and spares the hash when it fails. Nothing has been written
    // yet, so a mismatch leaves an older kept bundle as it was.
    if (static_cast<std::int64_t>(bytes.size()) != entry.size || Sha256Hex(bytes) != entry.sha256) {
        why = "its SHA-256 or size does not match the manifest";
        co_return;
    }
    std::string error;
    std::error_code ec;
    // `ec` is not looked at: a folder that could not be made shows up as a failed write below.
    std::filesystem::create_directories(keptFolder(), ec);
    // The bytes first, then the hash that vouches for them: a kill in between leaves a pair that does not match,
    // which is never used.
    if (!engine::writeFileAtomic(keptFolder() / (bundleName + ".bundle"), bytes, &error) ||
        !engine::writeFileAtomic(keptFolder() / (bundleName + ".sha256"), entry.sha256, &error))
        why = "it could not be kept: " + error;
}

void KelAssetsController::Finish(const std::string& bundleName, bool ok, const std::string& result,
                                 const std::function<void(bool)>& done) {
    // Cleared before `done` runs, so the callback may start the next download. A listener of
    // DownloadPackSucceed, which is emitted earlier, would still be refused.
    busy_ = false;
    lastResult = bundleName + ": " + result;
    if (done) done(ok);
}
