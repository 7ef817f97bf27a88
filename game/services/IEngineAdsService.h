#pragma once
#include <map>
#include <string>

// How a show of the engine vendor's ads service ended.
enum class AdShowCompletionState { SKIPPED = 0, COMPLETED = 1, UNKNOWN = 2 };

// The engine vendor's ads service, as the game and the services SDK's adapter
// use it: start it, load a unit, show it; events come back on the main thread in
// later frames.
class IEngineAdsService {
public:
    class InitializationListener {
    public:
        virtual ~InitializationListener() = default;
        virtual void OnInitializationComplete() = 0;
        virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
    };
    class LoadListener {
    public:
        virtual ~LoadListener() = default;
        virtual void OnAdLoaded(const std::string& unitId) = 0;
        virtual void OnAdFailedToLoad(const std::string& unitId, const std::string& error, const std::string& message) = 0;
    };
    class ShowListener {
    public:
        virtual ~ShowListener() = default;
        virtual void OnAdShowFailure(const std::string& unitId, const std::string& error, const std::string& message) = 0;
        virtual void OnAdShowStart(const std::string& unitId) = 0;
        virtual void OnAdShowClick(const std::string& unitId) = 0;
        virtual void OnAdShowComplete(const std::string& unitId, AdShowCompletionState state) = 0;
    };

    virtual ~IEngineAdsService() = default;
    virtual void Initialize(const std::string& gameId, bool testMode, InitializationListener* listener) = 0;
    virtual void Load(const std::string& unitId, LoadListener* listener) = 0;
    virtual void Show(const std::string& unitId, ShowListener* listener) = 0;
    // True while an ad is on screen.
    virtual bool IsShowing() const = 0;
    // A metadata record (a category and key/value texts), e.g. the consent.
    virtual void SetMetaData(const std::string& category, const std::map<std::string, std::string>& values) = 0;
    // Forgets a listener that is going away: nothing is delivered to it any more.
    virtual void Forget(const void* listener) = 0;
};
