#pragma once
#include <functional>
#include <string>

#include "engine/object.h"
#include "game/ui/UIScreen.h"

// How a rewarded video ends.
enum class RewardedVideoResult { Completed, Refused, NoConnection };

// Advertisements. Until the services SDK is built the rewarded video is
// simulated: its outcome is chosen by `SetNextVideoResult` (tests, scripts).
class KelAdsController : public engine::Component {
public:
    // Plays a rewarded video and runs `actionOnFinish` once the reward has been earned.
    void PlayRewardVideoAd(std::function<void()> actionOnFinish, UIScreen adLocation);
    void CheckForInterstitialAd() {}

    // The outcome of the next rewarded video (then back to Completed).
    static void SetNextVideoResult(RewardedVideoResult result) { nextResult = result; }
    static RewardedVideoResult NextVideoResult() { return nextResult; }

    static inline bool InterstitialAdsActive = true;
    bool removeRewardedVideosWithInterstitials = true;
    int videosRequested = 0;
    UIScreen lastAdLocation = UIScreen::ShelterMenu;

private:
    static inline RewardedVideoResult nextResult = RewardedVideoResult::Completed;
};
