#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/services/IEngineAdsService.h"
#include "game/services/ads/AdsSettings.h"
#include "game/ui/UIScreen.h"

class KelAdsControllerDatabaseLinking;
class KelVantorAdsController;
class LocalEngineAdsService;
class LocalMediationSdk;

// How the driver steers the next rewarded video (the local ad services play it).
enum class RewardedVideoResult {
    Completed,     // watched to its reward
    Refused,       // closed before the reward
    NoConnection,  // no connection: the no-internet notice
    Pending,       // still playing until FinishPendingVideo
};

// The one way the game shows advertisements: rewarded videos for the offers,
// interstitials on a countdown, the VIP reminder and the no-ads state. It shows
// them through the services SDK (`useVantor`) or the engine vendor's ads service
// directly; on both paths a reward is granted only when the video was watched.
class KelAdsController : public engine::Component,
                         private IEngineAdsService::InitializationListener,
                         private IEngineAdsService::LoadListener,
                         private IEngineAdsService::ShowListener {
public:
    // Plays a rewarded video; `actionOnFinish` runs at most once, only when the reward is earned.
    void PlayRewardVideoAd(std::function<void()> actionOnFinish, UIScreen adLocation);
    // The interstitial opportunity (an animal preview clicked).
    void CheckForInterstitialAd();
    void PlayInterstitialAdd();
    // The no-ads grant: interstitials off, the no-ads button hidden, the state written with the frame's save
    // (or, when the save has not loaded yet, as soon as it has).
    static void DisableInterstitialAds();
    // The saved no-ads state, handed over by the save adapter once the save has loaded.
    void LoadData(bool interstitialAdsActive);
    // The player's consents from the consent screen, applied to the ad services.
    void SetAdsTracking(bool advertisementConsent, bool analyticsConsent, bool appropriateAge);
    // The no-internet notice; a request that failed.
    void AdFailed();
    void LoadAd(const std::string& placementId);
    void ShowAd(const std::string& placementId);

    // `a` runs whenever a show of that placement starts / ends in that state (both paths).
    engine::Connection RegisterActionOnAdsStarted(std::function<void()> a, const std::string& placementId);
    engine::Connection RegisterActionOnAdsFinished(std::function<void()> a, AdShowCompletionState showResult,
                                                   const std::string& placementId);
    engine::Signal<AdShowCompletionState, const std::string&> onAdsFinished;
    engine::Signal<const std::string&> onAdsStarted;

    // The driver: how the local ad services end the next rewarded video, and a video left playing.
    static void SetNextVideoResult(RewardedVideoResult result);
    void FinishPendingVideo();
    bool HasPendingVideo() const;

    // The no-ads state by its static name: a read gives the game's ads controller's value
    // (`KelGameManager::instance->adsController`; true, ads shown, while there is none), a write sets it there and
    // is dropped while there is none. It holds nothing itself, so every new game starts with the ads on until its
    // save says otherwise.
    class InterstitialAdsActiveValue {
    public:
        operator bool() const;
        const InterstitialAdsActiveValue& operator=(bool active) const;
    };
    static constexpr InterstitialAdsActiveValue InterstitialAdsActive{};
    static constexpr const char* InterstitialAdsActiveID = "InterstitialAdsActive";
    bool AllowSkipButtonInMinigames() const { return settings.allowSkipButtonsInMinigames; }

    AdsSettings settings;
    // Set when `settings` was given before the component starts (tests); else they are read from data.
    bool settingsGiven = false;
    std::string _rewardVideoPlacementId = "rewardedVideo";
    std::string _interstitialPlacementId = "video";
    float adLoadTimeoutDuration = 4.f;
    bool _interstitialAdsEnabled = true;
    float VipReminderDelay = 600.f;
    std::int32_t TimeForFirstInterstitialAdToAppear = 90;
    std::int32_t TimeForNextInterstitialAdToAppear = 180;
    std::int32_t interstitialAdsPlayedThisSession = 0;
    float adCountdown = 0.f;
    float nextVipReminderCountdown = 0.f;
    bool waitingForVideoAdLoaded = false;
    // Rewarded videos asked for, and the screen of the last one.
    int videosRequested = 0;
    UIScreen lastAdLocation = UIScreen::ShelterMenu;
    KelVantorAdsController* vantorController = nullptr;
    // The save adapter beside it, which hands it the saved no-ads state.
    KelAdsControllerDatabaseLinking* databaseLinking = nullptr;
    // The platform's ad services on this machine.
    LocalEngineAdsService& EngineAds();
    LocalMediationSdk& Mediation();

    KelAdsController();
    ~KelAdsController() override;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    void InitializeAdsWithoutVantor();
    void Earned(const std::function<void()>& actionOnFinish);
    void CountInterstitial();
    engine::Routine LoadTimeout();

    void OnInitializationComplete() override {}
    void OnInitializationFailed(const std::string& error, const std::string& message) override;
    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, const std::string& error, const std::string& message) override;
    void OnAdShowFailure(const std::string& placementId, const std::string& error, const std::string& message) override;
    void OnAdShowStart(const std::string&) override {}
    void OnAdShowClick(const std::string&) override {}
    void OnAdShowComplete(const std::string& placementId, AdShowCompletionState state) override;

    std::unique_ptr<LocalEngineAdsService> engineAds_;
    std::unique_ptr<LocalMediationSdk> mediation_;
    std::function<void()> actionOnFinish;
    engine::RoutineHandle loadTimeout_;
    // Turns interstitials on when the main tutorial ends (joined while a loaded save has it open).
    engine::ScopedConnection mainTutorialDone_;
    // A no-ads grant that came before the save had loaded, so that the load does not undo it.
    bool grantedBeforeLoad_ = false;
    // Interstitials may be shown (false once the no-ads state was bought); read as `InterstitialAdsActive`.
    bool interstitialAdsActive_ = true;
};
