#pragma once
#include <string>

#include <nlohmann/json.hpp>

// The engine vendor's analytics service: custom events with named parameters, its standard events and the
// limit-user-tracking switch the player's analytics consent sets.
class IEngineAnalytics {
public:
    // What the service tells of itself, for diagnostics.
    struct SessionInfo {
        std::string userId, sessionState, sessionId;
        double elapsedSeconds = 0;
        bool enabled = false, initializeOnStartup = false, deviceStats = false, performanceReporting = false;
    };

    virtual ~IEngineAnalytics() = default;
    // `parameters` is an object of named values (empty: none).
    virtual void CustomEvent(const std::string& name, const nlohmann::ordered_json& parameters) = 0;
    virtual void AdStart(bool rewarded) = 0;
    virtual void AdComplete(bool rewarded) = 0;
    virtual void AdSkip(bool rewarded) = 0;
    virtual void AdOffer(bool rewarded) = 0;
    virtual void FirstInteraction() = 0;
    virtual void LevelUp(int level) = 0;
    // Sends what is queued.
    virtual void Flush() = 0;
    virtual void SetLimitUserTracking(bool limit) = 0;
    virtual SessionInfo Session() const = 0;
    // Sends a custom event without parameters; the service's result in its words.
    virtual std::string SendCustomEvent(const std::string& name) = 0;
    // Whether a custom event of that name would be recorded now.
    virtual bool IsCustomEventEnabled(const std::string& name) const = 0;
};
