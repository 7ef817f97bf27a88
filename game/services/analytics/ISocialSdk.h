#pragma once
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The social network's app-events SDK.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // Starts the SDK; `completed` runs once it has started.
    virtual void Initialize(std::function<void()> completed) = 0;
    // Reports an app launch.
    virtual void ActivateApp() = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                             const nlohmann::ordered_json& parameters) = 0;
    virtual void SetLimitEventUsage(bool limit) = 0;
};
