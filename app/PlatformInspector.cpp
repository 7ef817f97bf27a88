/*
 * Fills the platform part of a JSON dump from state kept elsewhere in the game: saved consent
 * answers, analytics sinks, scheduled reminders, the headless dialog, the asset bundles and the
 * deep links. ScriptRunner::Dump calls AddTo along with the other inspectors, and two local
 * helpers shape the consent answers and the analytics records. Without a game manager the bundle
 * fields fall back to null, false, zero or empty values, so a dump can be taken before the game
 * has started.
 */
#include "app/PlatformInspector.h"

#include "engine/core/preferences.h"
#include "game/core/KelGameManager.h"
#include "game/services/analytics/AnalyticsServices.h"
#include "game/services/analytics/LocalAttributionService.h"
#include "game/services/analytics/LocalEngineAnalytics.h"
#include "game/services/analytics/LocalGameEventsService.h"
#include "game/services/analytics/LocalSocialSdk.h"
#include "game/services/consent/GDPRMain.h"
#include "game/services/consent/GDPRUI.h"
#include "game/services/platform/DeepLinkListener.h"
#include "game/services/platform/KelAdditionalContentScreens.h"
#include "game/services/platform/KelAssetsController.h"
#include "game/services/platform/LocalNotificationService.h"
#include "game/services/platform/Messages.h"

namespace {

// Tells three cases apart: no saved answer gives null, a saved 1 gives true, and a saved number
// other than 1, such as 0, gives false.
nlohmann::ordered_json answer(const char* key) {
    return engine::Preferences::hasKey(key) ? nlohmann::ordered_json(engine::Preferences::getInt(key) == 1)
                                            : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json sink(AnalyticsSink& s) {
    nlohmann::ordered_json o;
    o["file"] = "analytics/" + s.FileName();
    o["written"] = s.Written();
    // Starts as an array because an untouched JSON value is null; a sink without records then
    // shows [] instead of null.
    o["last"] = nlohmann::ordered_json::array();
    for (const auto& r : s.Last()) o["last"].push_back(r);
    return o;
}

}  // namespace

void PlatformInspector::AddTo(nlohmann::ordered_json& j) {
    using Corvane::GDPR::GDPRMain;
    nlohmann::ordered_json consent;
    consent["analytics"] = answer(GDPRMain::AnalyticsConsentKey);
    consent["advertisement"] = answer(GDPRMain::AdvertisementConsentKey);
    consent["appropriateAge"] = answer(GDPRMain::AppropriateAgeKey);
    const auto* ui = GDPRMain::Ui();
    // The name is tested for null before it is wrapped, because a JSON string cannot be built from
    // a null pointer.
    const char* panel = ui ? ui->PanelName() : nullptr;
    consent["panel"] = panel ? nlohmann::ordered_json(panel) : nlohmann::ordered_json(nullptr);
    // The toggles are left out while there is no consent UI, so a reader of the dump must expect
    // these two keys to be missing.
    if (ui) {
        consent["analyticsToggle"] = ui->_analyticsConsentValue;
        consent["advertisementToggle"] = ui->_advertisementConsentValue;
    }
    j["consent"] = consent;

    nlohmann::ordered_json analytics;
    analytics["engine"] = sink(AnalyticsServices::Engine().Sink());
    analytics["gameEvents"] = sink(AnalyticsServices::GameEvents().Sink());
    analytics["attribution"] = sink(AnalyticsServices::Attribution().Sink());
    analytics["social"] = sink(AnalyticsServices::Social().Sink());
    j["analytics"] = analytics;

    nlohmann::ordered_json notifications;
    nlohmann::ordered_json scheduled = nlohmann::ordered_json::array();
    for (const auto& r : LocalNotificationService::instance().Scheduled()) {
        nlohmann::ordered_json o;
        o["id"] = r.id;
        o["title"] = r.title;
        o["fireTime"] = r.fireTime.toIsoString();
        scheduled.push_back(o);
    }
    notifications["scheduled"] = scheduled;
    notifications["cancelled"] = LocalNotificationService::instance().Cancelled();
    notifications["delivered"] = LocalNotificationService::instance().DeliveredThisRun().size();
    j["notifications"] = notifications;

    const auto* headless = NativeMessages::Messages::Headless();
    // The key is written in both branches: null means that there is no headless handler or that it
    // has no dialog open.
    if (headless && headless->Open()) {
        nlohmann::ordered_json d;
        d["title"] = headless->Open()->title;
        d["message"] = headless->Open()->message;
        d["buttons"] = headless->Open()->buttons;
        j["dialog"] = d;
    } else {
        j["dialog"] = nullptr;
    }

    nlohmann::ordered_json bundles;
    const KelGameManager* gm = KelGameManager::instance.get();
    // Stays null until the game manager exists and has its controller, so each read below tests it
    // first.
    const KelAssetsController* assets = gm ? gm->assetsController : nullptr;
    bundles["inUse"] = assets && assets->loadedAssetBundle ? nlohmann::ordered_json(assets->loadedAssetBundle->name)
                                                           : nlohmann::ordered_json(nullptr);
    bundles["scenes"] = assets && assets->loadedAssetBundle ? nlohmann::ordered_json(assets->loadedAssetBundle->scenes)
                                                            : nlohmann::ordered_json::array();
    bundles["downloading"] = assets && assets->isDownloading;
    // The download's screen up now: the question (with its size), the error notice or the progress.
    nlohmann::ordered_json screen = nullptr;
    // One name is reported even if several screens are active: the question wins over the error,
    // and the error over the progress.
    if (assets && assets->downloadInfoScreen && assets->downloadInfoScreen->IsActive()) screen = "question";
    else if (assets && assets->errorScreen && assets->errorScreen->IsActive()) screen = "error";
    else if (assets && assets->downloadingScreen && assets->downloadingScreen->IsActive()) screen = "progress";
    bundles["screen"] = screen;
    bundles["askedBytes"] = assets ? assets->AskedSize() : 0;
    bundles["lastResult"] = assets ? assets->lastResult : "";
    j["bundles"] = bundles;

    nlohmann::ordered_json links;
    links["handled"] = DeepLinkListener::LinksHandled.get();
    links["last"] = DeepLinkListener::LastLink.get();
    links["fppPending"] = DeepLinkListener::DeepLinkFPP.get();
    j["deepLinks"] = links;
}
