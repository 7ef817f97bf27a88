/*
 * Turns app launches and named events into records, which Send drops while usage is limited.
 * Starting the SDK and lifting that limit are independent steps.
 */
#include "game/services/analytics/LocalSocialSdk.h"

void LocalSocialSdk::Send(nlohmann::ordered_json record) {
    if (!limited_) sink_.Write(std::move(record));
}

void LocalSocialSdk::Initialize(std::function<void()> completed) {
    // Set before the callback, which runs inside this call and may itself ask IsInitialized.
    initialized_ = true;
    if (completed) completed();
}

void LocalSocialSdk::ActivateApp() {
    nlohmann::ordered_json r;
    r["activateApp"] = true;
    Send(std::move(r));
}

void LocalSocialSdk::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                 const nlohmann::ordered_json& parameters) {
    nlohmann::ordered_json r;
    r["event"] = name;
    // Tests for presence, not for a nonzero number, so a value of 0 is still written.
    if (valueToSum) r["valueToSum"] = *valueToSum;
    if (parameters.is_object() && !parameters.empty()) r["parameters"] = parameters;
    Send(std::move(r));
}

void LocalSocialSdk::Reset() {
    sink_.Reset();
    initialized_ = autoLog_ = advertiserTracking_ = false;
    limited_ = true;
}
