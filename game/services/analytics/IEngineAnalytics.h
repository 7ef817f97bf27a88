#pragma once
#include <string>

#include <nlohmann/json.hpp>

// The engine vendor's analytics service: custom events with named parameters, its standard events and the
// limit-user-tracking switch the player's analytics consent sets.
class IEngineAnalytics {
public:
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
};
