/*
 * Stands in for an ads service by queueing each answer with its listener and delivering it from a
 * hook at the start of a frame. An ad passes through Initialize, Load and Show in that order: Load
 * needs initialized_, and Show needs the unit in loaded_ and no other show running.
 * LocalAdOutcomes decides how loads and shows end.
 */
#include "game/services/LocalEngineAdsService.h"

#include "engine/scene/runtime.h"
#include "game/services/LocalAdOutcomes.h"

LocalEngineAdsService::LocalEngineAdsService(std::set<std::string> rewardedPlacements)
    : rewardedPlacements_(std::move(rewardedPlacements)) {
    hook_ = engine::Runtime::instance().addHook(engine::FramePhase::BeforeFrame, [this] { Deliver(); });
}

// The hook's lambda holds `this`, so it must be gone before the object is.
LocalEngineAdsService::~LocalEngineAdsService() { engine::Runtime::instance().removeHook(hook_); }

void LocalEngineAdsService::Later(const void* listener, std::function<void()> event) {
    queue_.emplace_back(listener, std::move(event));
}

void LocalEngineAdsService::Deliver() {
    std::vector<std::pair<const void*, std::function<void()>>> due;
    // Swapping first lets callbacks queue more events without changing the list being walked. A
    // Load made inside OnAdShowComplete is therefore answered a frame later.
    due.swap(queue_);
    for (auto& [listener, event] : due)
        if (listener) event();
}

void LocalEngineAdsService::Forget(const void* listener) {
    // Entries are blanked, not erased; Deliver skips a null listener.
    for (auto& entry : queue_)
        if (entry.first == listener) entry.first = nullptr;
    if (pending_.listener == listener) pending_ = {};
}

void LocalEngineAdsService::Initialize(const std::string& gameId, bool, InitializationListener* listener) {
    if (!listener) return;
    Later(listener, [this, gameId, listener] {
        if (gameId.empty()) {
            listener->OnInitializationFailed("INVALID_ARGUMENT", "the game id is empty");
            return;
        }
        // Events run in call order, so a Load queued right after Initialize in the same frame
        // already finds this set.
        initialized_ = true;
        listener->OnInitializationComplete();
    });
}

void LocalEngineAdsService::Load(const std::string& unitId, LoadListener* listener) {
    Later(listener, [this, unitId, listener] {
        const bool rewarded = rewardedPlacements_.count(unitId) > 0;
        // Only peeked at, because a load that succeeds must leave the outcome for the show.
        const bool offline = rewarded ? LocalAdOutcomes::PeekVideo() == LocalAdOutcomes::Video::Offline
                                      : LocalAdOutcomes::PeekInterstitial() == LocalAdOutcomes::Interstitial::Offline;
        if (!initialized_ || offline) {
            // An offline outcome is used up by the failed load, so the next load can succeed.
            if (offline) rewarded ? (void)LocalAdOutcomes::TakeVideo() : (void)LocalAdOutcomes::TakeInterstitial();
            if (listener) listener->OnAdFailedToLoad(unitId, initialized_ ? "NO_FILL" : "NOT_INITIALIZED",
                                                     initialized_ ? "no connection" : "the service has not started");
            return;
        }
        loaded_.insert(unitId);
        if (listener) listener->OnAdLoaded(unitId);
    });
}

void LocalEngineAdsService::Show(const std::string& unitId, ShowListener* listener) {
    if (!listener) return;
    if (showing_ || !loaded_.count(unitId)) {
        Later(listener, [unitId, listener] { listener->OnAdShowFailure(unitId, "NOT_READY", "no ad is loaded"); });
        return;
    }
    // One load pays for one show. Both changes happen at once, not in the queued event, so a
    // second Show in the same frame gets NOT_READY.
    loaded_.erase(unitId);
    showing_ = true;
    const bool rewarded = rewardedPlacements_.count(unitId) > 0;
    Later(listener, [this, unitId, listener, rewarded] {
        listener->OnAdShowStart(unitId);
        if (rewarded) {
            switch (LocalAdOutcomes::TakeVideo()) {
                case LocalAdOutcomes::Video::Completed:
                case LocalAdOutcomes::Video::Offline:
                    // Cleared before the callback, so the listener may show another loaded ad from
                    // inside it.
                    showing_ = false;
                    listener->OnAdShowComplete(unitId, AdShowCompletionState::COMPLETED);
                    return;
                case LocalAdOutcomes::Video::Refused:
                    showing_ = false;
                    listener->OnAdShowComplete(unitId, AdShowCompletionState::SKIPPED);
                    return;
                case LocalAdOutcomes::Video::Pending:
                    // showing_ stays true here, which refuses other shows until FinishPendingShow.
                    pending_ = {unitId, listener};
                    return;
            }
        }
        showing_ = false;
        if (LocalAdOutcomes::TakeInterstitial() == LocalAdOutcomes::Interstitial::Shown)
            listener->OnAdShowComplete(unitId, AdShowCompletionState::COMPLETED);
        else
            listener->OnAdShowFailure(unitId, "INTERNAL_ERROR", "the ad could not be shown");
    });
}

void LocalEngineAdsService::FinishPendingShow() {
    // Copied and cleared first, so the callback already sees no pending show.
    const Pending pending = pending_;
    pending_ = {};
    showing_ = false;
    if (pending.listener) pending.listener->OnAdShowComplete(pending.unit, AdShowCompletionState::COMPLETED);
}

void LocalEngineAdsService::SetMetaData(const std::string& category, const std::map<std::string, std::string>& values) {
    // Records merge by key: a repeated key takes the new value, the others stay.
    for (const auto& [key, value] : values) metaData_[category][key] = value;
}
