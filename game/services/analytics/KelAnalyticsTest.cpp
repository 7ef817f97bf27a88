/*
 * Logs the analytics state first, then sends one event through the engine analytics service and
 * logs its answer.
 */
#include "game/services/analytics/KelAnalyticsTest.h"

#include "engine/core/log.h"
#include "game/services/analytics/AnalyticsServices.h"
#include "game/services/analytics/KelAnalyticsController.h"
#include "game/services/analytics/LocalEngineAnalytics.h"

void KelAnalyticsTest::start() {
    KelAnalyticsController::ShowAnalyticsInfo();
    IEngineAnalytics& analytics = AnalyticsServices::Engine();
    // The returned text is logged as it stands, so a refusal shows up with its reason.
    engine::Log::info("Analytics test event " + customEventName + ": " + analytics.SendCustomEvent(customEventName));
    engine::Log::info("Analytics test event " + customEventName +
                      " enabled: " + (analytics.IsCustomEventEnabled(customEventName) ? "yes" : "no"));
}
