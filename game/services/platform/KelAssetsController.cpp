#include "game/services/platform/KelAssetsController.h"

#include <openssl/evp.h>

#include <cctype>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/file_util.h"
#include "engine/core/http_client.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/resources.h"

namespace {

// Bundle and file names become file names and address parts: letters, digits, '_', '-' and '.' (not leading).
bool safeName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name[0] == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

std::filesystem::path keptFolder() { return engine::Paths::persistentDataPath() / "bundles"; }

struct ManifestEntry {
    std::string file, sha256;
    std::int64_t size = 0;
};

// The manifest's entry of the bundle, or why there is none.
std::optional<ManifestEntry> entryOf(const std::string& manifest, const std::string& bundleName, std::string& why) {
    const auto j = nlohmann::json::parse(manifest, nullptr, false);
    const nlohmann::json* e = nullptr;
    if (j.is_object() && j.contains("bundles") && j["bundles"].is_object() && j["bundles"].contains(bundleName))
        e = &j["bundles"][bundleName];
    if (!e || !e->is_object()) {
        why = "the manifest does not list it";
        return std::nullopt;
    }
    ManifestEntry m;
    m.file = e->value("file", "");
    m.sha256 = e->value("sha256", "");
    m.size = e->value("size", std::int64_t{0});
    if (!safeName(m.file) || m.sha256.size() != 64 || m.size <= 0) {
        why = "its manifest entry is not valid";
        return std::nullopt;
    }
    return m;
}

std::string text(const engine::HttpResponse& r) { return std::string(r.body.begin(), r.body.end()); }

}  // namespace

std::string KelAssetsController::Sha256Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    char two[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(two, sizeof two, "%02x", digest[i]);
        hex += two;
    }
    return hex;
}

void KelAssetsController::awake() {
    if (const auto settings = engine::Resources::loadText("bundles")) {
        const auto j = nlohmann::json::parse(*settings, nullptr, false);
        if (j.is_object()) serverUrl = j.value("serverUrl", "");
    }
}

std::optional<KelContentBundle> KelAssetsController::LoadBundle(const std::string& bundleName) const {
    if (!safeName(bundleName)) return std::nullopt;
    const auto bytes = engine::readFile(keptFolder() / (bundleName + ".bundle"));
    const auto sha = engine::readFile(keptFolder() / (bundleName + ".sha256"));
    if (!bytes || !sha) return std::nullopt;
    if (Sha256Hex(*bytes) != *sha) {
        engine::Log::warning("The content bundle '" + bundleName + "' on disk is damaged; it is not used");
        return std::nullopt;
    }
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
    if (assetBundleName.find_first_not_of(" \t\r\n") == std::string::npos) return nullptr;
    UnloadUsedBundle();
    GetBundle(assetBundleName);
    return loadedAssetBundle ? &*loadedAssetBundle : nullptr;
}

void KelAssetsController::StartBundleDownload(const std::string& bundleName, std::function<void(bool)> done) {
    if (isDownloading) {
        if (done) done(false);
        return;
    }
    if (!safeName(bundleName)) return Finish(bundleName, false, "the name is not a bundle name", done);
    if (serverUrl.empty()) return Finish(bundleName, false, "no content server is configured", done);
    isDownloading = true;
    startRoutine(Download(bundleName, std::move(done)));
}

engine::Routine KelAssetsController::Download(std::string bundleName, std::function<void(bool)> done) {
    engine::HttpClient& http = engine::HttpClient::shared();
    auto manifest = http.get(serverUrl + "/manifest.json");
    while (!manifest->done()) co_await engine::nextFrame();
    if (!manifest->response().ok) {
        Finish(bundleName, false, "the manifest could not be fetched: " + manifest->response().error, done);
        co_return;
    }
    std::string why;
    const auto entry = entryOf(text(manifest->response()), bundleName, why);
    if (!entry) {
        Finish(bundleName, false, why, done);
        co_return;
    }
    engine::HttpOptions options;
    options.maxBodyBytes = static_cast<std::size_t>(entry->size);
    auto body = http.get(serverUrl + "/" + entry->file, options);
    while (!body->done()) co_await engine::nextFrame();
    if (!body->response().ok) {
        Finish(bundleName, false, "the bundle could not be fetched: " + body->response().error, done);
        co_return;
    }
    const std::string bytes = text(body->response());
    if (static_cast<std::int64_t>(bytes.size()) != entry->size || Sha256Hex(bytes) != entry->sha256) {
        Finish(bundleName, false, "its SHA-256 or size does not match the manifest", done);
        co_return;
    }
    std::string error;
    std::error_code ec;
    std::filesystem::create_directories(keptFolder(), ec);
    // The bytes first, then the hash that vouches for them: a kill in between leaves a pair that does not match,
    // which is never used.
    if (!engine::writeFileAtomic(keptFolder() / (bundleName + ".bundle"), bytes, &error) ||
        !engine::writeFileAtomic(keptFolder() / (bundleName + ".sha256"), entry->sha256, &error)) {
        Finish(bundleName, false, "it could not be kept: " + error, done);
        co_return;
    }
    Finish(bundleName, true, "kept", done);
}

void KelAssetsController::Finish(const std::string& bundleName, bool ok, const std::string& result,
                                 const std::function<void(bool)>& done) {
    isDownloading = false;
    lastResult = bundleName + ": " + result;
    if (ok) {
        engine::Log::info("The content bundle '" + bundleName + "' was fetched and checked");
        DownloadPackSucceed.emit(bundleName);
    } else {
        engine::Log::warning("The content bundle '" + bundleName + "' was not fetched: " + result);
        DownloadErrorPopupShowed.emit(bundleName);
    }
    if (done) done(ok);
}
