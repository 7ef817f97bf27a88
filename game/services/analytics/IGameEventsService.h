#pragma once
#include <string>

// The game-analytics service: design events (optionally with a number) and progression events, sent only while
// event submission is on.
class IGameEventsService {
public:
    enum class ProgressionStatus { Start, Complete };
    virtual ~IGameEventsService() = default;
    virtual void Initialize() = 0;
    virtual void SetEnabledEventSubmission(bool enabled) = 0;
    virtual void DesignEvent(const std::string& name) = 0;
    virtual void DesignEvent(const std::string& name, double value) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
};
