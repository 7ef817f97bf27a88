/*
 * Holds one local implementation of each service in a function-local static, built on its first
 * use and handed out by reference, so callers share the same state.
 */
#include "game/services/analytics/AnalyticsServices.h"

#include "game/services/analytics/LocalAttributionService.h"
#include "game/services/analytics/LocalEngineAnalytics.h"
#include "game/services/analytics/LocalGameEventsService.h"
#include "game/services/analytics/LocalSocialSdk.h"

LocalEngineAnalytics& AnalyticsServices::Engine() {
    static LocalEngineAnalytics s;
    return s;
}
LocalGameEventsService& AnalyticsServices::GameEvents() {
    static LocalGameEventsService s;
    return s;
}
LocalAttributionService& AnalyticsServices::Attribution() {
    static LocalAttributionService s;
    return s;
}
LocalSocialSdk& AnalyticsServices::Social() {
    static LocalSocialSdk s;
    return s;
}

// Resets the objects in place, so references taken earlier stay valid.
void AnalyticsServices::Reset() {
    Engine().Reset();
    GameEvents().Reset();
    Attribution().Reset();
    Social().Reset();
}
