/*
 * Imitates an ad-mediation SDK by queueing its work and running it from a hook at the start of a
 * frame. A load puts the unit in a ready set, which callers poll since success raises no event; a
 * show takes it out and later reports through the Events callbacks. LocalAdOutcomes picks each
 * ending.
 */
#include "game/services/LocalMediationSdk.h"

#include "engine/scene/runtime.h"
#include "game/services/LocalAdOutcomes.h"

namespace {
// The error code the mediation SDK reports when there is no connection.
constexpr int kNoConnection = -1009;
// Sent when an interstitial's outcome is anything but Shown.
constexpr int kDisplayFailed = -23;
}  // namespace

LocalMediationSdk::LocalMediationSdk() {
    hook_ = engine::Runtime::instance().addHook(engine::FramePhase::BeforeFrame, [this] { Deliver(); });
}

LocalMediationSdk::~LocalMediationSdk() { engine::Runtime::instance().removeHook(hook_); }

void LocalMediationSdk::Deliver() {
    std::vector<std::function<void()>> due;
    // Work queued by a callback lands in the emptied queue and waits for the next frame, so the
    // list being walked never changes.
    due.swap(queue_);
    for (auto& event : due) event();
}

void LocalMediationSdk::Initialize() {
    Later([this] {
        if (Events.OnSdkInitialized) Events.OnSdkInitialized();
    });
}

void LocalMediationSdk::LoadInterstitial(const std::string& unit) {
    Later([this, unit] {
        if (LocalAdOutcomes::PeekInterstitial() == LocalAdOutcomes::Interstitial::Offline) {
            // Offline is used up here, so a retry can succeed; other outcomes are left for the
            // show.
            LocalAdOutcomes::TakeInterstitial();
            if (Events.OnInterstitialLoadFailed) Events.OnInterstitialLoadFailed(unit, kNoConnection);
            return;
        }
        interstitials_.insert(unit);
    });
}

void LocalMediationSdk::ShowInterstitial(const std::string& unit) {
    // The unit stops being ready at once, so a second show in the same frame does nothing. Showing
    // a unit that is not loaded raises no event.
    if (!interstitials_.erase(unit)) return;
    Later([this, unit] {
        if (LocalAdOutcomes::TakeInterstitial() == LocalAdOutcomes::Interstitial::Shown) {
            if (Events.OnInterstitialHidden) Events.OnInterstitialHidden(unit);
        } else if (Events.OnInterstitialDisplayFailed) {
            Events.OnInterstitialDisplayFailed(unit, kDisplayFailed);
        }
    });
}

void LocalMediationSdk::LoadRewardedAd(const std::string& unit) {
    Later([this, unit] {
        if (LocalAdOutcomes::PeekVideo() == LocalAdOutcomes::Video::Offline) {
            LocalAdOutcomes::TakeVideo();
            if (Events.OnRewardedAdLoadFailed) Events.OnRewardedAdLoadFailed(unit, kNoConnection);
            return;
        }
        rewarded_.insert(unit);
    });
}

void LocalMediationSdk::ShowRewardedAd(const std::string& unit) {
    if (!rewarded_.erase(unit)) return;
    Later([this, unit] {
        switch (LocalAdOutcomes::TakeVideo()) {
            case LocalAdOutcomes::Video::Completed:
                // The reward comes before the close, so a handler of the close can already know
                // whether the ad was earned.
                if (Events.OnRewardedAdReceivedReward) Events.OnRewardedAdReceivedReward(unit);
                if (Events.OnRewardedAdHidden) Events.OnRewardedAdHidden(unit);
                return;
            case LocalAdOutcomes::Video::Refused:
                if (Events.OnRewardedAdHidden) Events.OnRewardedAdHidden(unit);
                return;
            // Reached when the outcome is steered offline after the ad was loaded.
            case LocalAdOutcomes::Video::Offline:
                if (Events.OnRewardedAdDisplayFailed) Events.OnRewardedAdDisplayFailed(unit, kNoConnection);
                return;
            case LocalAdOutcomes::Video::Pending:
                // No event is sent until FinishPendingShow, which needs the unit to report it.
                pendingUnit_ = unit;
                return;
        }
    });
}

void LocalMediationSdk::FinishPendingShow() {
    const std::string unit = pendingUnit_;
    // Cleared before the callbacks, so HasPendingShow is already false inside them.
    pendingUnit_.clear();
    if (unit.empty()) return;
    if (Events.OnRewardedAdReceivedReward) Events.OnRewardedAdReceivedReward(unit);
    if (Events.OnRewardedAdHidden) Events.OnRewardedAdHidden(unit);
}
