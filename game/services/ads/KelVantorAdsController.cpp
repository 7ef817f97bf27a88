/*
 * Starts the services SDK with the game's settings and passes ad requests and metadata reads on to
 * it. Initialise either starts the SDK or, while the device is offline, leaves it to a routine
 * that tries again. The SDK takes its configuration from static fields, which InitializeVantor
 * fills before the start. Reads made before the start has ended wait for its completion signal.
 */
#include "game/services/ads/KelVantorAdsController.h"

#include "game/services/LocalAdOutcomes.h"
#include "game/services/vantor/Ads/Networks/AdsNetworkEngineAds.h"
#include "game/services/vantor/Ads/Networks/AdsNetworkMediationSdk.h"
#include "game/services/vantor/Vantor.h"
#include "game/services/vantor/VantorAdsManager.h"
#include "game/services/vantor/VantorSettings.h"

using vantor::Ads::Networks::AdsNetworkEngineAds;
using vantor::Ads::Networks::AdsUnits;
using vantor::Ads::Networks::Mediation::AdsNetworkMediationSdk;

bool KelVantorAdsController::InternetReachable() { return !LocalAdOutcomes::DeviceOffline(); }

void KelVantorAdsController::Initialise() {
    if (InternetReachable())
        InitializeVantor();
    else
        startRoutine(RetryInitialize());
}

// Each run makes one attempt: it waits, counts and calls Initialise, which starts a new run if the
// device is still offline.
engine::Routine KelVantorAdsController::RetryInitialize() {
    if (_connectionRetries >= _serverConnectRetries) co_await engine::nextFrame();
    co_await engine::waitSeconds(_secondsBetweenConnectReties);
    ++_connectionRetries;
    Initialise();
}

void KelVantorAdsController::InitializeVantor() {
    // started_ covers the time between the start and its end, when Initialized() is not yet true,
    // so a second call cannot start the SDK again.
    if (vantor::Vantor::Initialized() || started_) return;
    started_ = true;
    vantor::VantorSettings::ConfigServer = settings.configServer;
    vantor::VantorSettings::ProductionContentServer = settings.productionContentServer;
    vantor::VantorSettings::TestContentServer = settings.testContentServer;
    vantor::VantorSettings::PrivacyPolicyURL = settings.privacyPolicyUrl;
    AdsNetworkEngineAds::GameId = settings.engineAdsGameId;
    AdsNetworkEngineAds::SetAdUnitId(AdsUnits::Interstitial, settings.engineAdsInterstitialPlacement);
    AdsNetworkEngineAds::SetAdUnitId(AdsUnits::Rewarded, settings.engineAdsRewardedPlacement);
    vantor::VantorAdsManager::SetIdForAd(settings.engineAdsNetworkId, AdsNetworkEngineAds::FullClassName);
    AdsNetworkMediationSdk::SetIdForAdUnit(AdsUnits::Interstitial, settings.mediationInterstitialUnit);
    AdsNetworkMediationSdk::SetIdForAdUnit(AdsUnits::Rewarded, settings.mediationRewardedUnit);
    AdsNetworkMediationSdk::_sdkKey = settings.mediationSdkKey;
    vantor::VantorAdsManager::SetIdForAd(settings.mediationNetworkId, AdsNetworkMediationSdk::FullClassName);
    // Comes last, because the servers, ad units and network ids above must be set when the SDK
    // starts.
    vantor::Vantor::Initialize(settings.vantorAppId, false);
}

void KelVantorAdsController::ReadMetadata(const std::string& key, std::function<void(std::int32_t)> onDataRead) {
    // Once the start has ended (also a failed one, which answers the defaults) the read runs at once.
    if (vantor::Vantor::Initialized() || vantor::Vantor::CurrentConfiguration()) {
        onDataRead(vantor::Vantor::GetMetadataValue(key, 0));
        return;
    }
    // The connection is kept in reads_ so that onDestroy can end it. The signal's bool is ignored:
    // a failed start answers the read too.
    reads_.emplace_back(vantor::Vantor::OnInitializationCompleted.connect(
        [key, onDataRead](bool) { onDataRead(vantor::Vantor::GetMetadataValue(key, 0)); }));
}

void KelVantorAdsController::ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFail) {
    // Before the SDK's first start has ended its ads layer has no networks and
    // answers neither way: that is a failure the player must see.
    const bool layerReady = vantor::Ads::AdsManager::Initialized();
    // The callbacks are passed as copies, because onFail may still be needed below.
    const bool started = vantor::VantorAdsManager::ShowRewardedVideo(onSuccess, onFail);
    // Only a layer that was not ready before the call is answered for here; a ready one reports
    // its own failures.
    if (!started && !layerReady && onFail) onFail();
}

void KelVantorAdsController::ShowInterstitial(std::function<void()> onSuccess, std::function<void()> onFail) {
    vantor::VantorAdsManager::ShowInterstitial(std::move(onSuccess), std::move(onFail), "gameover");
}

// Waiting reads hold callbacks into the ads controller, so they must not outlive this component.
void KelVantorAdsController::onDestroy() { reads_.clear(); }
