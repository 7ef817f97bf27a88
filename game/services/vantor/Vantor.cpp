/*
 * Runs the SDK's start-up and offers its services through static functions. Initialize starts the
 * configuration download; its result builds the ad network, content and cross promotion managers,
 * starts the content pass and is then announced by OnInitializationCompleted. Finished content
 * feeds the cross promotion manager. The managers exist only after a configuration was parsed, so
 * the functions that use them test for null and fall back to an empty answer. Reset takes this
 * state down again so that Initialize can run anew.
 */
#include "game/services/vantor/Vantor.h"

#include <nlohmann/json.hpp>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/services/vantor/Config/ConfigurationParser.h"
#include "game/services/vantor/Logger.h"
#include "game/services/vantor/NumberText.h"
#include "game/services/vantor/VantorAdsManager.h"
#include "game/services/vantor/VantorSettings.h"
#include "engine/core/log.h"
#include "engine/core/url_opener.h"
#include "game/services/platform/Messages.h"
#include "game/services/platform/NativeMessagesEvents.h"

namespace vantor {

using Utils::Logger;

bool Vantor::Initialize(const std::string& appKey, bool debugMode) {
    // True means only that the start was accepted; the outcome comes through
    // OnInitializationCompleted. A further call before Reset changes nothing, not even the debug
    // mode.
    if (started_) return false;
    started_ = true;
    debugMode_ = debugMode;
    // Connected before the download starts, so that a result raised inside the call is not missed.
    configSubscription_ = Config::ConfigurationDownloader::OnDownloadConfigCompleted.connect(&OnConfigurationStepEnded);
    if (debugMode)
        Config::ConfigurationDownloader::DownloadFromUrl(appKey);
    else
        Config::ConfigurationDownloader::Download(appKey);
    return true;
}

void Vantor::OnConfigurationStepEnded(const Config::ConfigurationDownloader::DownloadConfigResult& result) {
    // One result is handled per start; the subscription ends here so that a later one cannot
    // rebuild the managers.
    configSubscription_.disconnect();
    // Made even when the download failed, so AppKey and the metadata functions then work on a
    // default configuration.
    configuration_ = std::make_shared<Config::Configuration>();
    if (!result.Success) {
        if (!Config::ConfigurationDownloader::NoServer())
            Logger::Error("couldn't download any config. default behaviour is enabled.");
        VantorAdsManager::Initialize();
        OnInitializationCompleted.emit(false);
        return;
    }
    {
        // The document names the app key; the log shows it without.
        nlohmann::json shown = result.ConfigurationJson.ToJson();
        // Only the copy made for the log is altered, and the parser below still gets the real id.
        // An empty id is left as it is, so the log shows that it was empty.
        if (!result.ConfigurationJson.app_id.empty()) shown["app_id"] = Config::ConfigurationDownloader::HiddenKey;
        Logger::Info(shown.dump(2));
    }
    bool parsed = Config::ConfigurationParser::Parse(result.ConfigurationJson, configuration_);
    if (!parsed) {
        Logger::Error("couldn't parse configuration json object!");
    } else {
        adsNetworksSystem_ = std::make_unique<AdsNetworks::AdsNetworksSystem>(configuration_->AdsNetworks);
        contentManager_ = std::make_unique<Content::ContentManager>(configuration_->Content);
        // These subscriptions and the cross promotion manager must be in place before Process,
        // which raises OnContentDownloaded before it returns when nothing needs fetching.
        // Connected later, the promotion pick would never be made in that case.
        managerSubscriptions_.emplace_back(contentManager_->OnContentDownloaded.connect([] { OnContentDownloaded.emit(); }));
        crossPromoManager_ = std::make_unique<CrossPromo::CrossPromoManager>();
        managerSubscriptions_.emplace_back(crossPromoManager_->OnInitialized.connect([] { OnCrossPromoReady.emit(); }));
        managerSubscriptions_.emplace_back(contentManager_->OnContentDownloaded.connect(
            [] { crossPromoManager_->FeedWithAssets(contentManager_->GetAllAssets()); }));
        contentManager_->Process();
        Logger::Info("successfully initialized");
        initialized_ = true;
    }
    // Reached whether or not parsing succeeded, and after the ad network system was made, so the
    // ads manager can already ask for the supported networks when there are any.
    VantorAdsManager::Initialize();
    OnInitializationCompleted.emit(parsed);
}

std::string Vantor::AppKey() { return configuration_ ? configuration_->ApplicationKey : std::string(); }
bool Vantor::EnableInfoLogs() { return Logger::EnableInfos; }
void Vantor::EnableInfoLogs(bool on) { Logger::EnableInfos = on; }
bool Vantor::EnableErrorLogs() { return Logger::EnableErrors; }
void Vantor::EnableErrorLogs(bool on) { Logger::EnableErrors = on; }

VantorDataDownloader& Vantor::DataDownloader() {
    // Made on first use; later calls return the same component for as long as the handle still
    // yields it.
    if (VantorDataDownloader* live = dataDownloader_.get()) return *live;
    // The downloader lives in a scene of its own, so that loading the game's scenes
    // additively never takes it away.
    static constexpr const char* kSceneName = "DontDestroyOnLoad";
    engine::Scene* scene = engine::SceneManager::getSceneByName(kSceneName);
    // A scene of that name that already exists is reused, so making another downloader does not
    // add a second scene.
    if (!scene) scene = engine::SceneManager::createScene(kSceneName);
    engine::GameObject* object = engine::GameObject::createIn(*scene, "[VantorDataDownloader]");
    VantorDataDownloader* downloader = object->addComponent<VantorDataDownloader>();
    dataDownloader_ = downloader;
    return *downloader;
}

// A key whose value is an empty string still counts as present.
bool Vantor::HasMetadataKey(const std::string& key) { return GetMetadataValueRaw(key).has_value(); }

std::optional<std::string> Vantor::GetMetadataValueRaw(const std::string& key) {
    if (!configuration_ || !configuration_->Metadata) return std::nullopt;
    // If a key is listed twice the first entry wins, both here and in SetMetadataValue.
    for (const Config::MetadataEntry& entry : *configuration_->Metadata)
        if (entry.Key == key) return entry.Value;
    return std::nullopt;
}

// A missing key gives the default silently, while a value that does not convert gives it with an
// error logged: " 12 " reads as 12, but "12.5" falls back to the default.
std::int32_t Vantor::GetMetadataValue(const std::string& key, std::int32_t defaultValue) {
    const std::optional<std::string> raw = GetMetadataValueRaw(key);
    if (!raw) return defaultValue;
    std::int32_t value = 0;
    std::string error;
    if (!Utils::NumberText::ToInt32(*raw, value, error)) {
        Logger::Error("GetMetadataValue converting error: " + error);
        return defaultValue;
    }
    return value;
}

// Changes the configuration in memory only. Without a configuration or a metadata list the value
// is dropped without notice.
void Vantor::SetMetadataValue(const std::string& key, const std::string& value) {
    if (!configuration_ || !configuration_->Metadata) return;
    for (Config::MetadataEntry& entry : *configuration_->Metadata)
        if (entry.Key == key) {
            entry.Value = value;
            return;
        }
    configuration_->Metadata->push_back({key, value});
}

namespace {
// Empty lists that live as long as the program, so the two functions returning references have
// something to refer to while there is no ad network system.
const std::vector<Vantor::SupportedAdsType> kNoTypes;
const std::vector<Vantor::SupportedAdsNetwork> kNoNetworks;
}  // namespace

const std::vector<Vantor::SupportedAdsType>& Vantor::SupportedAdsTypes() {
    return adsNetworksSystem_ ? adsNetworksSystem_->SupportedAdsTypes() : kNoTypes;
}

const std::vector<Vantor::SupportedAdsNetwork>& Vantor::SupportedAdsNetworks() {
    return adsNetworksSystem_ ? adsNetworksSystem_->SupportedAdsNetworks() : kNoNetworks;
}

const std::vector<Vantor::SupportedAdsNetwork>* Vantor::GetSupportedAdsNetworksForType(const std::string& adType) {
    // Here the lack of an ad network system shows as a null pointer, not as an empty list, so
    // callers must test the result.
    return adsNetworksSystem_ ? adsNetworksSystem_->GetSupportedAdsNetworksForType(adType) : nullptr;
}

Vantor::SupportedAdsNetwork Vantor::NextAdNetworkForType(std::int32_t adTypeId) {
    // Before initialization the answer is a default-made network, not an error.
    return adsNetworksSystem_ ? adsNetworksSystem_->NextAdNetworkForType(adTypeId) : SupportedAdsNetwork{};
}

Vantor::SupportedAdsNetwork Vantor::NextAdNetworkForType(const std::string& adTypeName) {
    return adsNetworksSystem_ ? adsNetworksSystem_->NextAdNetworkForType(adTypeName) : SupportedAdsNetwork{};
}

bool Vantor::IsAdTypeSupported(const std::string& adTypeName) {
    for (const SupportedAdsType& type : SupportedAdsTypes())
        if (type.TypeName == adTypeName) return true;
    return false;
}

bool Vantor::IsAdNetworkSupported(const std::string& networkName) {
    for (const SupportedAdsNetwork& network : SupportedAdsNetworks())
        if (network.NetworkName == networkName) return true;
    return false;
}

void Vantor::ReportAdNetworkSuccess(const std::string& adTypeName, const std::string& networkName) {
    // Reports that arrive while there is no ad network system are dropped, not kept for later.
    if (adsNetworksSystem_) adsNetworksSystem_->ReportAdNetworkSuccess(adTypeName, networkName);
}

void Vantor::ReportAdNetworkFail(const std::string& adTypeName, const std::string& networkName) {
    if (adsNetworksSystem_) adsNetworksSystem_->ReportAdNetworkFail(adTypeName, networkName);
}

bool Vantor::GetAsset(const std::string& id, Content::ContentAsset& asset) {
    if (!contentManager_) {
        // The output is cleared just as the content manager does for an unknown id, so false comes
        // with an empty asset in both cases.
        asset = {};
        return false;
    }
    return contentManager_->GetAsset(id, asset);
}

std::vector<Content::ContentAsset> Vantor::CachedAssets() {
    // The list is a copy, bytes included as far as ContentAsset copies them, and adding to or
    // removing from it leaves the cache alone.
    return contentManager_ ? contentManager_->GetAllAssets() : std::vector<Content::ContentAsset>{};
}

std::shared_ptr<CrossPromo::CrossPromoData> Vantor::GetPromoData() {
    if (!crossPromoManager_) {
        Logger::Error("Couldn't access CrossPromoManager, probably Vantor is not initialized!");
        return nullptr;
    }
    // Each call that returns data uses up one show, so this is not a way to merely look whether a
    // promotion exists.
    return crossPromoManager_->GetPromoData();
}

void Vantor::CrossPromoAdClicked(const CrossPromo::CrossPromoData* data) {
    if (!crossPromoManager_) {
        Logger::Error("Couldn't access CrossPromoManager, probably Vantor is not initialized!");
        return;
    }
    crossPromoManager_->CrossPromoAdClicked(data);
}

std::string Vantor::GetUrlFromFilePath(const std::string& filePath) {
    // The server follows the mode given to Initialize. The slash is added here, so "img/a.png"
    // becomes the server followed by "/img/a.png", and a path should come without a leading one.
    const std::string& server = debugMode_ ? VantorSettings::TestContentServer : VantorSettings::ProductionContentServer;
    return server + "/" + filePath;
}

void Vantor::Reset() {
    // Cut off first, so that a configuration result can no longer arrive and build managers while
    // the rest is being taken down.
    configSubscription_.disconnect();
    Config::ConfigurationDownloader::Reset();
    configuration_.reset();
    // The subscriptions go before the managers because they are connected to signals that are
    // members of those managers, and their handlers use the managers.
    managerSubscriptions_.clear();
    crossPromoManager_.reset();
    contentManager_.reset();
    adsNetworksSystem_.reset();
    // Clearing started_ is what lets Initialize be accepted again.
    initialized_ = started_ = debugMode_ = false;
    dataDownloader_ = {};
}

}  // namespace vantor

bool vantor::Vantor::ShowGdprWindow() {
    // The handler is added before the dialog is shown, so that no press is missed. Button 0 opens
    // the privacy policy when an address is set; other buttons are only logged.
    NativeMessages::NativeMessagesEvents::AddOnDialogPopUpButtonPressed([](int button) {
        engine::Log::info("OnDialogButton Pressed: " + std::to_string(button));
        if (button == 0 && !VantorSettings::PrivacyPolicyURL.empty()) engine::UrlOpener::open(VantorSettings::PrivacyPolicyURL);
    });
    NativeMessages::Messages::Instance().ShowDialog(
        "Important",
        "We don\u2019t collect your personal data, however our ads suppliers may use them to personalise ads for you. "
        "Our analytics partners may collect some of the usage data to enable us improving the application. "
        "You\u2019ll find links to our partners\u2019 privacy policies in our Privacy Policy.\n"
        "You can opt-out ads tracking and disable analytics from settings. By pressing OK you agree that this usage "
        "data may be used for some analysis and improvements of this application.",
        "Privacy Policy", "Ok");
    // True says that the dialog was asked for; it does not wait for the player or tell which
    // button was pressed.
    return true;
}
