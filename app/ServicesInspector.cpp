/*
 * Collects the ad and SDK state into one JSON object and stores it under "services" as the last
 * step. The static vantor calls supply their fields even with no game manager, while fields read
 * through the manager's controllers depend on null checks.
 */
#include "app/ServicesInspector.h"

#include "engine/core/time.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelStatsController.h"
#include "game/services/ads/KelAdsController.h"
#include "game/services/vantor/Config/ConfigurationDownloader.h"
#include "game/services/vantor/Vantor.h"
#include "game/services/vantor/VantorAdsManager.h"

using nlohmann::ordered_json;

void ServicesInspector::AddTo(ordered_json& dump) {
    ordered_json s;
    KelGameManager* gm = KelGameManager::instance.get();
    KelAdsController* ads = gm ? gm->adsController : nullptr;
    s["path"] = ads ? (ads->settings.useVantor ? "sdk" : "direct") : "none";
    // LastSource() is asked only once a configuration exists; before that the field reads "none
    // yet".
    s["configuration"] = vantor::Vantor::CurrentConfiguration() ? vantor::Config::ConfigurationDownloader::LastSource()
                                                                : "none yet";
    s["initialized"] = vantor::Vantor::Initialized();
    s["adsLayerInitialized"] = vantor::VantorAdsManager::Initialized();
    ordered_json networks = ordered_json::array();
    for (const auto& n : vantor::Vantor::SupportedAdsNetworks()) networks.push_back(n.NetworkName);
    s["networks"] = networks;
    ordered_json meta = ordered_json::object();
    // The first entry wins for a repeated key: k=1 then k=2 is reported as 1. Without metadata the
    // object stays empty.
    if (const auto* c = vantor::Vantor::CurrentConfiguration(); c && c->Metadata)
        for (const auto& m : *c->Metadata)
            if (!meta.contains(m.Key)) meta[m.Key] = m.Value;
    s["metadata"] = meta;
    ordered_json content = ordered_json::array();
    for (const vantor::Content::ContentAsset& asset : vantor::Vantor::CachedAssets()) {
        ordered_json a;
        a["id"] = asset.Id;
        a["type"] = static_cast<int>(asset.Type);
        a["bytes"] = asset.Bytes ? asset.Bytes->size() : 0;
        content.push_back(a);
    }
    s["content"] = content;
    s["crossPromo"] = vantor::Vantor::CrossPromoInitialized();
    ordered_json timers = ordered_json::object();
    // Stored times are on the engine clock, the output is seconds left: 130 at time 100 gives 30,
    // 90 gives 0, and a negative time gives null.
    for (const auto& [location, at] : vantor::VantorAdsManager::NextInterstitialsTimesMap())
        timers[location] = at < 0 ? ordered_json(nullptr) : ordered_json(std::max(0.f, at - engine::Time::time()));
    s["interstitialTimers"] = timers;
    // Without an ads controller these keys are left out, not set to null.
    if (ads) {
        s["adCountdown"] = ads->adCountdown;
        s["interstitialsThisSession"] = ads->interstitialAdsPlayedThisSession;
        s["videoPending"] = ads->HasPendingVideo() || ads->waitingForVideoAdLoaded;
        s["videosRequested"] = ads->videosRequested;
    }
    if (gm && gm->statsController) s["videosWatched"] = gm->statsController->GetNumberOfRewardVideosWatched();
    dump["services"] = s;
}
