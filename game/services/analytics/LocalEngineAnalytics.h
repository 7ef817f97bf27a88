#pragma once
#include "game/services/analytics/AnalyticsSink.h"
#include "game/services/analytics/IEngineAnalytics.h"

// Plays the engine vendor's analytics service on this machine: its events go to "engine-analytics.jsonl", and
// nothing is written while user tracking is limited (no analytics consent, or none given yet).
class LocalEngineAnalytics : public IEngineAnalytics {
public:
    void CustomEvent(const std::string& name, const nlohmann::ordered_json& parameters) override;
    void AdStart(bool rewarded) override { Standard("adStart", rewarded); }
    void AdComplete(bool rewarded) override { Standard("adComplete", rewarded); }
    void AdSkip(bool rewarded) override { Standard("adSkip", rewarded); }
    void AdOffer(bool rewarded) override { Standard("adOffer", rewarded); }
    void FirstInteraction() override;
    void LevelUp(int level) override;
    void Flush() override { ++flushes_; }
    void SetLimitUserTracking(bool limit) override { limited_ = limit; }
    // No account and no device statistics on this machine: the user and session ids are empty.
    SessionInfo Session() const override;
    std::string SendCustomEvent(const std::string& name) override;
    bool IsCustomEventEnabled(const std::string& name) const override { return !limited_ && !name.empty(); }

    bool Limited() const { return limited_; }
    int Flushes() const { return flushes_; }
    AnalyticsSink& Sink() { return sink_; }
    void Reset();

private:
    void Standard(const char* name, bool rewarded);
    void Send(nlohmann::ordered_json record);

    AnalyticsSink sink_{"engine-analytics.jsonl"};
    bool limited_ = true;
    int flushes_ = 0;
};
