/*
 * Routes the game's ad requests through the configured networks, and through Ads::AdsManager until
 * Initialize has succeeded. A show first checks that the ad type is supported and, for
 * interstitials, that the location's timer has run out. It then takes network names from Vantor's
 * selection, resolves them to adapters and reports each success or failure back. The timers sit in
 * one map keyed by location, shared by the default path and the network path. Vantor has to be
 * initialized before Initialize can finish.
 */
#include "game/services/vantor/VantorAdsManager.h"

#include <algorithm>
#include <sstream>

#include "engine/core/time.h"
#include "game/services/vantor/Config/ConfigurationDownloader.h"
#include "game/services/vantor/Logger.h"
#include "game/services/vantor/Vantor.h"
#include "game/services/vantor/VantorSettings.h"

namespace vantor {

using Utils::Logger;

namespace {

std::string decimal(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// For "gameover" the template "interstitial_{0}_delay" becomes "interstitial_gameover_delay". The
// template must keep its "{0}": without it find returns npos and replace throws.
std::string locationDelayKey(const std::string& location) {
    std::string key = VantorSettings::InterstitialDelayKeyLocationTemplate;
    key.replace(key.find("{0}"), 3, location);
    return key;
}

}  // namespace

void VantorAdsManager::LogNotReady(const std::string& location) {
    Logger::Info("Interstitial " + location + " is not ready! " +
                 decimal(nextInterstitialsTimesMap_[location] - engine::Time::time()) + "s to display ad");
}

// Ads::AdsManager is started on each call, the rest runs once. While Vantor is not initialized the
// flag stays false, so requests keep going to Ads::AdsManager and a later call can still complete
// the setup.
void VantorAdsManager::Initialize() {
    Ads::AdsManager::Initialize();
    if (initialized_) return;
    if (!Vantor::Initialized()) {
        // Offline by setting is the shipped game's normal start, not a fault.
        if (!Config::ConfigurationDownloader::NoServer())
            Logger::Error("vantor plugin is not initialized! Call Vantor.Initialize first.");
        return;
    }
    cachedComponents_ = Ads::AdsManager::GetCachedComponentsBundle();
    initialized_ = true;
    Logger::Info("VantorAdsManagers successfully initialized");
}

void VantorAdsManager::SetIdForAd(const std::string& id, const std::string& adapterClassName) {
    if (idMap_.count(id)) {
        Logger::Error(id + " is already set!");
        return;
    }
    idMap_[id] = adapterClassName;
}

// A name without a mapping is taken as the class name itself. The cast gives access to
// ClassName(); a null entry or an adapter that is not an IAdsNetwork fails it and is skipped. The
// first match wins.
template <class T>
T* VantorAdsManager::NetworkByName(const std::vector<T*>& networks, const std::string& name) {
    const auto mapped = idMap_.find(name);
    const std::string& className = mapped != idMap_.end() ? mapped->second : name;
    for (T* network : networks)
        if (auto* n = dynamic_cast<Ads::IAdsNetwork*>(network); n && n->ClassName() == className) return network;
    return nullptr;
}

Ads::IHasInterstitial* VantorAdsManager::GetInterstitialNetworkByName(const std::string& name) {
    return NetworkByName(cachedComponents_.InterstitialsNetworks, name);
}

Ads::IHasRewardedVideo* VantorAdsManager::GetRewardedNetworkByName(const std::string& name) {
    return NetworkByName(cachedComponents_.RewardedVideos, name);
}

bool VantorAdsManager::ShowInterstitial(const Ads::AdCallback& onCompleted, const Ads::AdCallback& onFailed,
                                        const std::string& location) {
    if (!initialized_) {
        Logger::Info("VantorAdsManager is not initialized!");
        // This path uses the fixed location "gameover", so one timer serves it whatever location
        // the caller named.
        return ShowDefaultInterstitial(onCompleted, onFailed, "gameover");
    }
    const std::string type = VantorSettings::InterstitialAdTypeString;
    if (!Vantor::IsAdTypeSupported(type)) {
        Logger::Error("interstitial is not enabled for this application!");
        if (onFailed) onFailed();
        return false;
    }
    if (!CanShowInterstitial(location)) {
        LogNotReady(location);
        if (onFailed) onFailed();
        return false;
    }
    // A failed try is reported before the next name is requested, and a network that isn't found
    // counts as failed too. The timer restarts only after a successful show, so ten failures leave
    // the location free to try again at once.
    for (int attempt = 0; attempt < MaxTries; ++attempt) {
        const std::string name = Vantor::NextAdNetworkForType(type).NetworkName;
        Ads::IHasInterstitial* network = GetInterstitialNetworkByName(name);
        if (network && network->ShowInterstitial(onCompleted, onFailed)) {
            Vantor::ReportAdNetworkSuccess(type, name);
            ResetInterstitialTimer(location);
            return true;
        }
        Vantor::ReportAdNetworkFail(type, name);
        Logger::Error("Cant show " + name);
    }
    if (onFailed) onFailed();
    return false;
}

bool VantorAdsManager::ShowRewardedVideo(const Ads::AdCallback& onCompleted, const Ads::AdCallback& onFailed) {
    if (!initialized_) {
        Logger::Info("VantorManager is not initialized!");
        return Ads::AdsManager::ShowRewardedVideo(onCompleted, onFailed);
    }
    const std::string type = VantorSettings::RewardedAdTypeString;
    if (!Vantor::IsAdTypeSupported(type)) {
        Logger::Error(type + " is not enabled for this application!");
        if (onFailed) onFailed();
        return false;
    }
    for (int attempt = 0; attempt < MaxTries; ++attempt) {
        const std::string name = Vantor::NextAdNetworkForType(type).NetworkName;
        Ads::IHasRewardedVideo* network = GetRewardedNetworkByName(name);
        if (network && network->ShowRewardedVideo(onCompleted, onFailed)) {
            Vantor::ReportAdNetworkSuccess(type, name);
            return true;
        }
        Vantor::ReportAdNetworkFail(type, name);
        Logger::Error("Cant show " + name + ", implementation found: " + (network ? "True" : "False"));
    }
    if (onFailed) onFailed();
    return false;
}

bool VantorAdsManager::HasInterstitial(const std::string& location) {
    if (!initialized_) return Ads::AdsManager::HasInterstitial();
    if (!CanShowInterstitial(location)) {
        LogNotReady(location);
        return false;
    }
    // Unlike a show, this walks the configuration's entries directly, so it neither asks the
    // selection for a next network nor reports a result. One adapter with an ad ready is enough.
    const Config::Configuration* c = Vantor::CurrentConfiguration();
    if (!c) return false;
    for (const Config::AdsNetworkInfo& n : c->AdsNetworks)
        if (n.TypeName == VantorSettings::InterstitialAdTypeString)
            if (Ads::IHasInterstitial* network = GetInterstitialNetworkByName(n.NetworkName); network && network->HasInterstitial())
                return true;
    return false;
}

bool VantorAdsManager::HasRewardedVideo() {
    if (!initialized_) return Ads::AdsManager::HasRewardedVideo();
    const Config::Configuration* c = Vantor::CurrentConfiguration();
    if (!c) return false;
    for (const Config::AdsNetworkInfo& n : c->AdsNetworks)
        if (n.TypeName == VantorSettings::RewardedAdTypeString)
            if (Ads::IHasRewardedVideo* network = GetRewardedNetworkByName(n.NetworkName); network && network->HasRewardedVideo())
                return true;
    return false;
}

// The location's own key beats the general one, and the constant of 60 seconds applies when
// neither exists. A key whose value isn't a whole number reads as 0, meaning no wait, not as the
// constant. A negative delay turns the location off.
float VantorAdsManager::GetInterstitialDelay(const std::string& location) {
    const std::string perLocation = locationDelayKey(location);
    if (Vantor::HasMetadataKey(perLocation)) return static_cast<float>(Vantor::GetMetadataValue(perLocation, 0));
    if (Vantor::HasMetadataKey(VantorSettings::InterstitialDelayKey))
        return static_cast<float>(Vantor::GetMetadataValue(VantorSettings::InterstitialDelayKey, 0));
    return static_cast<float>(VantorSettings::DefaultInterstitialDelay);
}

bool VantorAdsManager::CanShowInterstitial(const std::string& location) {
    auto it = nextInterstitialsTimesMap_.find(location);
    // The first question about a location starts its timer from the first-boot value, which is a
    // clock second and not a delay from now. With no such key it is 60: a location first asked
    // about at second 90 may show at once, one asked about at 20 waits until 60. A negative delay
    // stores -1 instead.
    if (it == nextInterstitialsTimesMap_.end()) {
        const float first = GetInterstitialDelay(location) < 0
                                ? -1.f
                                : static_cast<float>(Vantor::HasMetadataKey(VantorSettings::InterstitialFirstBootKey)
                                                         ? Vantor::GetMetadataValue(VantorSettings::InterstitialFirstBootKey, 0)
                                                         : 60);
        it = nextInterstitialsTimesMap_.emplace(location, first).first;
    }
    return it->second >= 0 && engine::Time::time() >= it->second;
}

// An interstitial shown at second 100 with a delay of 60 makes the location ready again at 160.
float VantorAdsManager::CalculateNextInterstitialTimeForLocation(const std::string& location) {
    const float delay = GetInterstitialDelay(location);
    return delay < 0 ? -1.f : engine::Time::time() + delay;
}

void VantorAdsManager::ResetInterstitialTimer(const std::string& location) {
    nextInterstitialsTimesMap_[location] = CalculateNextInterstitialTimeForLocation(location);
}

// Only looks and creates no entry: -1 here means the location was not asked about yet. For an
// entry of 160 the answer is 30 at second 130, and 0 from 160 on.
float VantorAdsManager::GetInterstitialTimeLeftToShow(const std::string& location) {
    const auto it = nextInterstitialsTimesMap_.find(location);
    if (it == nextInterstitialsTimesMap_.end()) return -1.f;
    return std::max(0.f, it->second - engine::Time::time());
}

bool VantorAdsManager::ShowDefaultInterstitial(const Ads::AdCallback& onCompleted, const Ads::AdCallback& onFailed,
                                               const std::string& location) {
    if (!CanShowInterstitial(location)) {
        if (onFailed) onFailed();
        return false;
    }
    nextInterstitialsTimesMap_[location] = CalculateNextInterstitialTimeForLocation(location);
    return Ads::AdsManager::ShowInterstitial(onCompleted, onFailed);
}

bool VantorAdsManager::ShowBanner() {
    Ads::AdsManager::ShowBanner();
    return true;
}

void VantorAdsManager::HideBanner() { Ads::AdsManager::HideBanner(); }

// Clearing the timers makes locations start from the first-boot value again; clearing the flag
// sends requests to Ads::AdsManager until the next successful Initialize.
void VantorAdsManager::Reset() {
    cachedComponents_ = {};
    idMap_.clear();
    initialized_ = false;
    nextInterstitialsTimesMap_.clear();
}

}  // namespace vantor
