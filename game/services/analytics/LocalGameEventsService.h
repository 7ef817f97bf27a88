#pragma once
#include "game/services/analytics/AnalyticsSink.h"
#include "game/services/analytics/IGameEventsService.h"

// Plays the game-analytics service on this machine: "game-analytics.jsonl", written only once the service has
// started and while event submission is on (it starts off, until the player's analytics consent is known).
class LocalGameEventsService : public IGameEventsService {
public:
    void Initialize() override { initialized_ = true; }
    void SetEnabledEventSubmission(bool enabled) override { enabled_ = enabled; }
    void DesignEvent(const std::string& name) override;
    void DesignEvent(const std::string& name, double value) override;
    void ProgressionEvent(ProgressionStatus status, const std::string& progression) override;

    bool Initialized() const { return initialized_; }
    bool Enabled() const { return enabled_; }
    AnalyticsSink& Sink() { return sink_; }
    void Reset();

private:
    void Send(nlohmann::ordered_json record);

    AnalyticsSink sink_{"game-analytics.jsonl"};
    bool initialized_ = false;
    bool enabled_ = false;
};
