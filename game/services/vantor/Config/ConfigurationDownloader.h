#pragma once
#include <string>

#include "engine/core/signal.h"
#include "game/services/vantor/Config/ConfigurationJson.h"
#include "game/services/vantor/VantorDataDownloader.h"

namespace vantor::Config {

// Fetches the configuration document, falling back to the last good one.
class ConfigurationDownloader {
public:
    struct DownloadConfigResult {
        bool Success = false;
        // Empty when Success is false.
        Config::ConfigurationJson ConfigurationJson;
    };

    // Raised once per fetch with its outcome.
    static inline engine::Signal<const DownloadConfigResult&> OnDownloadConfigCompleted;

    // Fetches the app's document from the configuration server; with no server
    // set, goes to the backup at once.
    static void Download(const std::string& appKey);
    // Fetches the document at `url`.
    static void DownloadFromUrl(const std::string& url);
    // Handles a result of the shared downloader (others' results are ignored).
    static void OnDownloadCompleted(const VantorDataDownloader::DownloadedData& downloadedData);
    // Reads `json` into `configJson`; false (with an error line) when it is empty or
    // not a configuration document. With `doBackup`, a document that also parses
    // becomes the backup, so that a broken answer never costs the offline fallback.
    static bool LoadJson(const std::string& json, ConfigurationJson& configJson, bool doBackup);

    static constexpr const char* DataId = "_vantor_config";
    // True when the last fetch was not tried because no configuration server is set:
    // the offline start the shipped game makes, which is no failure.
    static bool NoServer() { return noServer_; }
    // Where the last fetch's document came from: "server", "backup", or "default" (none).
    static const char* LastSource() { return lastSource_; }

    // What the log shows in place of the app key.
    static constexpr const char* HiddenKey = "<app key>";
    // Drops the fetch under way and forgets the last one's outcome: part of the SDK's end (`Vantor::Reset`).
    static void Reset();

private:
    static void Start(const std::string& url, const std::string& shownUrl);
    static void Finish(const VantorDataDownloader::DownloadedData& downloadedData);
    static inline engine::Connection subscription_;
    static inline bool noServer_ = false;
    static inline const char* lastSource_ = "default";
};

}  // namespace vantor::Config
