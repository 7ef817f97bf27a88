#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "game/ui/UIScreen.h"

// How a rewarded video ends.
enum class RewardedVideoResult {
    Completed,     // the reward is earned at once
    Refused,       // closed before the reward
    NoConnection,  // the ad fails: the no-internet notice
    Pending,       // still playing until FinishPendingVideo
};

// Advertisements. Until the services SDK is built the rewarded video is
// simulated: its outcome is chosen by `SetNextVideoResult` (tests, scripts).
class KelAdsController : public engine::Component {
public:
    // Plays a rewarded video and runs `actionOnFinish` once the reward has been earned.
    void PlayRewardVideoAd(std::function<void()> actionOnFinish, UIScreen adLocation);
    void CheckForInterstitialAd() {}

    // Ends a video left playing by Pending: runs its reward action.
    void FinishPendingVideo();
    bool HasPendingVideo() const { return static_cast<bool>(pendingAction); }

    // The outcome of the next rewarded video (then back to Completed).
    static void SetNextVideoResult(RewardedVideoResult result) { nextResult = result; }
    static RewardedVideoResult NextVideoResult() { return nextResult; }

    static inline bool InterstitialAdsActive = true;
    // The ad removal: interstitials off, the no-ads button hidden, the state written and saved at once.
    static void DisableInterstitialAds();
    static constexpr const char* InterstitialAdsActiveID = "InterstitialAdsActive";
    // The minigame screens offer their skip buttons (video or gold by screen).
    bool _allowSkipButtonsInMinigames = true;
    bool AllowSkipButtonInMinigames() const { return _allowSkipButtonsInMinigames; }
    bool removeRewardedVideosWithInterstitials = true;
    int videosRequested = 0;
    UIScreen lastAdLocation = UIScreen::ShelterMenu;

protected:
    // Reads the saved ad-removal state once the save has loaded.
    void onEnable() override;
    void onDisable() override;

private:
    // A video that earned its reward: counted, then the reward action runs.
    static void PayReward(const std::function<void()>& actionOnFinish);

    std::function<void()> pendingAction;
    std::uint64_t loadHandler = 0;
    static inline RewardedVideoResult nextResult = RewardedVideoResult::Completed;
};
