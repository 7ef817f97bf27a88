#pragma once
#include "game/services/analytics/AnalyticsSink.h"
#include "game/services/analytics/ISocialSdk.h"

// Plays the social network's app-events SDK on this machine: "social-events.jsonl", written only while event
// usage is not limited (it is limited until the player's analytics consent is known).
class LocalSocialSdk : public ISocialSdk {
public:
    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> completed) override;
    void ActivateApp() override;
    void SetAutoLogAppEventsEnabled(bool enabled) override { autoLog_ = enabled; }
    void SetAdvertiserTrackingEnabled(bool enabled) override { advertiserTracking_ = enabled; }
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                     const nlohmann::ordered_json& parameters) override;
    void SetLimitEventUsage(bool limit) override { limited_ = limit; }

    bool Limited() const { return limited_; }
    bool AdvertiserTracking() const { return advertiserTracking_; }
    AnalyticsSink& Sink() { return sink_; }
    void Reset();

private:
    void Send(nlohmann::ordered_json record);

    AnalyticsSink sink_{"social-events.jsonl"};
    bool initialized_ = false;
    bool autoLog_ = false;
    bool advertiserTracking_ = false;
    bool limited_ = true;
};
