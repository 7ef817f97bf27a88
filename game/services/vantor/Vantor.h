#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "game/services/vantor/AdsNetworks/AdsNetworksSystem.h"
#include "game/services/vantor/Config/Configuration.h"
#include "game/services/vantor/Config/ConfigurationDownloader.h"
#include "game/services/vantor/Content/ContentManager.h"
#include "game/services/vantor/CrossPromo/CrossPromoManager.h"
#include "game/services/vantor/VantorDataDownloader.h"

namespace vantor {

// The front of the services SDK: one call starts it, then it answers the
// remote metadata and hands out the shared downloader. Main thread only.
class Vantor {
public:
    // Starts the SDK once: fetches the configuration (with `debugMode`, `appKey`
    // is the complete configuration address). True when this call started it,
    // false when it was started before; the outcome arrives through
    // OnInitializationCompleted.
    static bool Initialize(const std::string& appKey, bool debugMode);
    // The SDK's own consent notice as a native dialog ("Privacy Policy" opens the policy); the game shows its
    // own consent screen instead and never calls it.
    static bool ShowGdprWindow();
    static bool Initialized() { return initialized_; }
    static bool DebugMode() { return debugMode_; }
    // The configuration's application key; empty while there is none.
    static std::string AppKey();
    static bool EnableInfoLogs();
    static void EnableInfoLogs(bool on);
    static bool EnableErrorLogs();
    static void EnableErrorLogs(bool on);

    // The shared downloader, made on demand (again if its object was destroyed).
    static VantorDataDownloader& DataDownloader();

    // Remote metadata: exact, case-sensitive keys; the first entry wins.
    static bool HasMetadataKey(const std::string& key);
    static std::optional<std::string> GetMetadataValueRaw(const std::string& key);
    // The value read as a whole number, or `defaultValue` when absent or not one (logged).
    static std::int32_t GetMetadataValue(const std::string& key, std::int32_t defaultValue);
    // Replaces the first entry with that key, or appends one.
    static void SetMetadataValue(const std::string& key, const std::string& value);

    // Ad networks, forwarded to the selection (only while Initialized).
    using SupportedAdsNetwork = AdsNetworks::AdsNetworksSystem::SupportedAdsNetwork;
    using SupportedAdsType = AdsNetworks::AdsNetworksSystem::SupportedAdsType;
    static const std::vector<SupportedAdsType>& SupportedAdsTypes();
    static const std::vector<SupportedAdsNetwork>& SupportedAdsNetworks();
    static const std::vector<SupportedAdsNetwork>* GetSupportedAdsNetworksForType(const std::string& adType);
    static SupportedAdsNetwork NextAdNetworkForType(std::int32_t adTypeId);
    static SupportedAdsNetwork NextAdNetworkForType(const std::string& adTypeName);
    static bool IsAdTypeSupported(const std::string& adTypeName);
    static bool IsAdNetworkSupported(const std::string& networkName);
    static void ReportAdNetworkSuccess(const std::string& adTypeName, const std::string& networkName);
    static void ReportAdNetworkFail(const std::string& adTypeName, const std::string& networkName);

    // The content server's address of a file (the test server in debug mode).
    static std::string GetUrlFromFilePath(const std::string& filePath);

    // Content and cross-promotion.
    static bool IsContentManagerReady() { return contentManager_ != nullptr; }
    static bool GetAsset(const std::string& id, Content::ContentAsset& asset);
    // Every cached asset (none before the content cache exists).
    static std::vector<Content::ContentAsset> CachedAssets();
    static bool CrossPromoInitialized() { return crossPromoManager_ && crossPromoManager_->Ready(); }
    static std::shared_ptr<CrossPromo::CrossPromoData> GetPromoData();
    static void CrossPromoAdClicked(const CrossPromo::CrossPromoData* data);

    // Raised when the configuration step ends: true only when a configuration was parsed.
    static inline engine::Signal<bool> OnInitializationCompleted;
    // Raised when the content cache has finished its downloads (or had none).
    static inline engine::Signal<> OnContentDownloaded;
    // Raised once the cross-promotion was fed with the cached assets.
    static inline engine::Signal<> OnCrossPromoReady;

    // The configuration in use; nullptr until the configuration step ends.
    static const Config::Configuration* CurrentConfiguration() { return configuration_.get(); }
    // Back to a fresh start (tests and a new game process).
    static void Reset();

private:
    static void OnConfigurationStepEnded(const Config::ConfigurationDownloader::DownloadConfigResult& result);

    static inline std::shared_ptr<Config::Configuration> configuration_;
    static inline std::unique_ptr<AdsNetworks::AdsNetworksSystem> adsNetworksSystem_;
    static inline std::unique_ptr<Content::ContentManager> contentManager_;
    static inline std::unique_ptr<CrossPromo::CrossPromoManager> crossPromoManager_;
    static inline std::vector<engine::ScopedConnection> managerSubscriptions_;
    static inline bool initialized_ = false;
    static inline bool started_ = false;
    static inline bool debugMode_ = false;
    static inline engine::Ref<VantorDataDownloader> dataDownloader_;
    static inline engine::Connection configSubscription_;
};

}  // namespace vantor
