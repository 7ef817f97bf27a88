/*
 * Builds one JSON record per event and passes it to Send, the single gate before the sink. Events
 * raised while tracking is limited are dropped, not queued, so lifting the limit later does not
 * bring them back. SendCustomEvent follows the same route but also reports the outcome as text.
 */
#include "game/services/analytics/LocalEngineAnalytics.h"

#include "engine/core/time.h"

void LocalEngineAnalytics::Send(nlohmann::ordered_json record) {
    if (!limited_) sink_.Write(std::move(record));
}

void LocalEngineAnalytics::CustomEvent(const std::string& name, const nlohmann::ordered_json& parameters) {
    nlohmann::ordered_json r;
    r["event"] = name;
    // Null or empty parameters leave the key out of the record altogether.
    if (parameters.is_object() && !parameters.empty()) r["parameters"] = parameters;
    Send(std::move(r));
}

void LocalEngineAnalytics::Standard(const char* name, bool rewarded) {
    nlohmann::ordered_json r;
    r["standard"] = name;
    r["rewarded"] = rewarded;
    Send(std::move(r));
}

void LocalEngineAnalytics::FirstInteraction() {
    nlohmann::ordered_json r;
    r["standard"] = "firstInteraction";
    Send(std::move(r));
}

void LocalEngineAnalytics::LevelUp(int level) {
    nlohmann::ordered_json r;
    r["standard"] = "levelUp";
    r["level"] = level;
    Send(std::move(r));
}

// Tracking is limited again afterwards, so nothing is written until SetLimitUserTracking(false) is
// called.
void LocalEngineAnalytics::Reset() {
    sink_.Reset();
    limited_ = true;
    flushes_ = 0;
}

IEngineAnalytics::SessionInfo LocalEngineAnalytics::Session() const {
    SessionInfo info;
    info.sessionState = limited_ ? "tracking limited" : "recording";
    info.elapsedSeconds = engine::Time::unscaledTimeAsDouble();
    info.enabled = !limited_;
    info.initializeOnStartup = true;
    return info;
}

std::string LocalEngineAnalytics::SendCustomEvent(const std::string& name) {
    // Limited tracking is named first: an empty name is given as the reason only when tracking is
    // not limited.
    if (!IsCustomEventEnabled(name)) return limited_ ? "not recorded: user tracking is limited" : "not recorded: no name";
    CustomEvent(name, {});
    return "recorded";
}
