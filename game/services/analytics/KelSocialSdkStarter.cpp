/*
 * Keeps one surviving component that starts the social SDK and reports launches to it. Initialise
 * either starts the SDK, with the set-up done in its completion callback, or only reports a launch
 * if it is already running. Resuming never starts the SDK.
 */
#include "game/services/analytics/KelSocialSdkStarter.h"

#include "game/services/analytics/AnalyticsServices.h"
#include "game/services/analytics/LocalSocialSdk.h"
#include "game/services/consent/GDPRMain.h"

engine::Ref<KelSocialSdkStarter> KelSocialSdkStarter::Instance;

void KelSocialSdkStarter::awake() {
    if (Instance && Instance.get() != this) {
        engine::Component::destroy(this);
        return;
    }
    Instance = engine::Ref<KelSocialSdkStarter>(this);
}

void KelSocialSdkStarter::onDestroy() {
    // A duplicate destroyed in awake also gets here, and it must not clear the survivor's
    // reference.
    if (Instance.get() == this) Instance.reset();
}

void KelSocialSdkStarter::onApplicationPause(bool paused) {
    if (paused || Instance.get() != this) return;
    ISocialSdk& sdk = AnalyticsServices::Social();
    if (sdk.IsInitialized()) sdk.ActivateApp();
}

void KelSocialSdkStarter::Initialise() {
    ISocialSdk& sdk = AnalyticsServices::Social();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    // The callback captures nothing and fetches the service again, so it does not depend on this
    // component still existing when it runs.
    sdk.Initialize([] {
        ISocialSdk& s = AnalyticsServices::Social();
        s.SetAutoLogAppEventsEnabled(true);
        s.SetAdvertiserTrackingEnabled(Corvane::GDPR::GDPRMain::IsAnalyticsConsent());
        s.ActivateApp();
        s.LogAppEvent("kel_event_test", 1.0, nlohmann::ordered_json::object());
        nlohmann::ordered_json p;
        p["content_id"] = "kel_app_start_01";
        p["description"] = "run of the game";
        p["success"] = "1";
        s.LogAppEvent("kel_app_start_event", std::nullopt, p);
    });
}
