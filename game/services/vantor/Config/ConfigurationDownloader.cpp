/*
 * Fetches the configuration text through the shared downloader and raises one signal with the
 * result. Start subscribes and requests, OnDownloadCompleted picks out this fetch's answer, and
 * Finish loads either the received text or the saved backup. The subscription, the no-server flag
 * and the last source are static, so one fetch is followed at a time.
 */
#include "game/services/vantor/Config/ConfigurationDownloader.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "game/services/vantor/Config/ConfigurationBackup.h"
#include "game/services/vantor/Config/ConfigurationParser.h"
#include "game/services/vantor/Logger.h"
#include "game/services/vantor/Vantor.h"
#include "game/services/vantor/VantorSettings.h"

namespace vantor::Config {

void ConfigurationDownloader::Download(const std::string& appKey) {
    const std::string url = VantorSettings::ConfigUrl(appKey);
    // Set before Finish, which reads the flag to decide whether to log a failed download.
    noServer_ = url.empty();
    if (noServer_) {
        Utils::Logger::Info("no configuration server is set: the services start offline");
        Finish({DataId, {}, false});
        return;
    }
    // The app key is a secret: the log shows the address without it.
    Start(url, VantorSettings::ConfigUrl(HiddenKey));
}

// No outcome is signalled for a fetch dropped here.
void ConfigurationDownloader::Reset() {
    subscription_.disconnect();
    noServer_ = false;
    lastSource_ = "default";
}

void ConfigurationDownloader::DownloadFromUrl(const std::string& url) { Start(url, url); }

void ConfigurationDownloader::Start(const std::string& url, const std::string& shownUrl) {
    noServer_ = false;
    // Dropping an earlier subscription first keeps the handler from being connected twice when a
    // fetch restarts.
    subscription_.disconnect();
    // Connected before the request, so that a result raised during the Download call is not
    // missed.
    subscription_ = Vantor::DataDownloader().OnDataDownloadCompleted.connect(&OnDownloadCompleted);
    Vantor::DataDownloader().Download(DataId, url, shownUrl);
}

void ConfigurationDownloader::OnDownloadCompleted(const VantorDataDownloader::DownloadedData& downloadedData) {
    if (downloadedData.DataId != DataId) return;
    // Must come before Finish: a listener may start a new fetch from the signal, and disconnecting
    // afterwards would cut off that fetch's subscription.
    subscription_.disconnect();
    Finish(downloadedData);
}

void ConfigurationDownloader::Finish(const VantorDataDownloader::DownloadedData& downloadedData) {
    DownloadConfigResult result;
    // An answer that succeeds with no bytes is treated like a failed download and goes to the
    // backup.
    if (downloadedData.Success && !downloadedData.Data.empty()) {
        const std::string text(downloadedData.Data.begin(), downloadedData.Data.end());
        result.Success = LoadJson(text, result.ConfigurationJson, true);
        lastSource_ = result.Success ? "server" : "default";
    } else {
        // Offline by setting is said once, by Download; a failed download is told here.
        if (!noServer_) Utils::Logger::Info("Couldn't download config file, trying to reach a backup");
        result.Success = LoadJson(ConfigurationBackup::GetLastSavedConfig(), result.ConfigurationJson, false);
        lastSource_ = result.Success ? "backup" : "default";
    }
    OnDownloadConfigCompleted.emit(result);  // LoadJson leaves the record empty when it fails
}

bool ConfigurationDownloader::LoadJson(const std::string& json, ConfigurationJson& configJson, bool doBackup) {
    configJson = {};
    // Empty text, such as a backup that was never stored, fails here without the error line that
    // parsing it would cause.
    if (json.empty()) return false;
    try {
        configJson = ConfigurationJson::FromJson(nlohmann::json::parse(json));
        if (doBackup) {
            std::shared_ptr<Configuration> check;
            // Only a check: the facade's own parse reports the errors.
            if (ConfigurationParser::Parse(configJson, check, false)) ConfigurationBackup::SubmitConfig(json);
        }
        // True says that the text has the shape of a configuration document; a failed check above
        // only keeps it out of the backup.
        return true;
    } catch (const std::exception& e) {
        // The record may already be filled if the check or the backup throws, so it is cleared
        // again to keep failures empty.
        configJson = {};
        Utils::Logger::Error(e.what());
        return false;
    }
}

}  // namespace vantor::Config
