/*
 * Builds the ads settings from the JSON resource "ads". Load starts from a default AdsSettings and
 * overwrites it field by field, so whatever the data lacks keeps the default from the struct.
 * perPlatform reads the entries that may differ between platforms.
 */
#include "game/services/ads/AdsSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/resources.h"

namespace {

// This build runs on the desktop, which takes the values the stores' other
// platform does not: the iOS values are for an iPhone only.
constexpr const char* kPlatform = "android";

// Accepts two shapes for one key. A plain value such as `true` holds for all platforms; an object
// such as {"android": true} is looked up by kPlatform, and an object without that entry gives the
// fallback.
template <class T>
T perPlatform(const nlohmann::json& j, const char* key, T fallback) {
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (it->is_object()) return it->value(kPlatform, fallback);
    // A value of the wrong type throws here, which ends in the catch of Load.
    return it->get<T>();
}

}  // namespace

AdsSettings AdsSettings::Load() {
    AdsSettings s;
    const auto text = engine::Resources::loadText("ads");
    // A missing resource is not an error: the game runs on the defaults.
    if (!text) return s;
    try {
        // Text that does not parse throws before the first assignment, so all the defaults stay.
        const auto j = nlohmann::json::parse(*text);
        // Each read passes the field's own current value as the fallback, so a default is written
        // in one place only, the struct.
        s.useVantor = j.value("useVantor", s.useVantor);
        s.testMode = perPlatform(j, "testMode", s.testMode);
        s.engineAdsGameId = perPlatform(j, "engineAdsGameId", s.engineAdsGameId);
        s.interstitialAdsEnabled = j.value("interstitialAdsEnabled", s.interstitialAdsEnabled);
        s.removeAdsRemovesRewardAds = j.value("removeAdsRemovesRewardAds", s.removeAdsRemovesRewardAds);
        s.allowSkipButtonsInMinigames = j.value("allowSkipButtonsInMinigames", s.allowSkipButtonsInMinigames);
        s.timeForFirstInterstitialAdToAppear = j.value("timeForFirstInterstitialAdToAppear", s.timeForFirstInterstitialAdToAppear);
        s.timeForNextInterstitialAdToAppear = j.value("timeForNextInterstitialAdToAppear", s.timeForNextInterstitialAdToAppear);
        s.vipReminderEnabled = j.value("vipReminderEnabled", s.vipReminderEnabled);
        s.vipReminderAfterAddNumber = j.value("vipReminderAfterAddNumber", s.vipReminderAfterAddNumber);
        s.vipReminderBeforeFirstAdd = j.value("vipReminderBeforeFirstAdd", s.vipReminderBeforeFirstAdd);
        // An absent "vantor" block becomes an empty object, because value() throws on JSON that is
        // not an object. The reads below then all fall back.
        const nlohmann::json v = j.value("vantor", nlohmann::json::object());
        s.configServer = v.value("configServer", s.configServer);
        s.productionContentServer = v.value("productionContentServer", s.productionContentServer);
        s.testContentServer = v.value("testContentServer", s.testContentServer);
        s.privacyPolicyUrl = v.value("privacyPolicyUrl", s.privacyPolicyUrl);
        s.vantorAppId = perPlatform(v, "appId", s.vantorAppId);
        s.engineAdsNetworkId = v.value("engineAdsNetworkId", s.engineAdsNetworkId);
        s.mediationNetworkId = v.value("mediationNetworkId", s.mediationNetworkId);
        s.engineAdsRewardedPlacement = v.value("engineAdsRewardedPlacement", s.engineAdsRewardedPlacement);
        s.engineAdsInterstitialPlacement = v.value("engineAdsInterstitialPlacement", s.engineAdsInterstitialPlacement);
        s.mediationRewardedUnit = perPlatform(v, "mediationRewardedUnit", s.mediationRewardedUnit);
        s.mediationInterstitialUnit = perPlatform(v, "mediationInterstitialUnit", s.mediationInterstitialUnit);
        s.mediationSdkKey = v.value("mediationSdkKey", s.mediationSdkKey);
    } catch (const std::exception& e) {
        // Fields read before the exception keep their values, and the later ones stay at their
        // defaults.
        engine::Log::error(std::string("The resource \"ads\" is not valid: ") + e.what());
    }
    return s;
}
