/*
 * Turns a request for an advertisement into a show and handles its outcome. With `useVantor` set,
 * a request goes to the vantorController component, which answers through callbacks; on the direct
 * path it runs through LoadAd, OnAdLoaded, ShowAd and OnAdShowComplete. On either path a watched
 * rewarded video ends in Earned and a failed one in AdFailed. awake has to run first, since it
 * creates the two local services that other methods dereference. update runs adCountdown down,
 * CheckForInterstitialAd tests it, and new ad requests push it back.
 */
#include "game/services/ads/KelAdsController.h"

#include <algorithm>
#include <set>

#include "Initial_KEYS.h"
#include "engine/core/log.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelStatsController.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/services/LocalAdOutcomes.h"
#include "game/services/LocalEngineAdsService.h"
#include "game/services/LocalMediationSdk.h"
#include "game/services/ads/KelAdsControllerDatabaseLinking.h"
#include "game/services/ads/KelVantorAdsController.h"
#include "game/services/analytics/AnalyticsServices.h"
#include "game/services/analytics/KelAnalyticsController.h"
#include "game/services/analytics/KelSocialSdkStarter.h"
#include "game/services/analytics/LocalEngineAnalytics.h"
#include "game/services/analytics/LocalSocialSdk.h"
#include "game/services/consent/GDPRMain.h"
#include "game/services/vantor/Ads/AdsManager.h"
#include "game/services/vantor/Ads/Networks/AdsNetworkEngineAds.h"
#include "game/services/vantor/Ads/Networks/AdsNetworkMediationSdk.h"
#include "game/services/vantor/Vantor.h"
#include "game/services/vantor/VantorAdsManager.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUIController.h"

namespace {

KelGameManager* gm() { return KelGameManager::instance.get(); }

// With no game manager or no tutorial controller a chain counts as complete, so ads are not held
// back. A false result therefore proves that both exist, which LoadData relies on.
bool chainComplete(TutorialChain chain) {
    KelGameManager* g = gm();
    return !g || !g->tutorialController || g->tutorialController->IsTutorialCompleted(chain);
}

// The game's ads controller, when it lives.
KelAdsController* liveAds() {
    // The manager's pointer is checked with engine::alive as well, so a controller that has been
    // destroyed is treated like none.
    KelGameManager* g = gm();
    return g && engine::alive(g->adsController) ? g->adsController : nullptr;
}

}  // namespace

KelAdsController::InterstitialAdsActiveValue::operator bool() const {
    const KelAdsController* ads = liveAds();
    return !ads || ads->interstitialAdsActive_;
}

const KelAdsController::InterstitialAdsActiveValue& KelAdsController::InterstitialAdsActiveValue::operator=(
        bool active) const {
    if (KelAdsController* ads = liveAds()) ads->interstitialAdsActive_ = active;
    return *this;
}

// Constructor and destructor are defined here because the header only forward-declares the two
// services, and destroying their unique_ptr members needs the complete types.
KelAdsController::KelAdsController() = default;
KelAdsController::~KelAdsController() = default;

// Valid only after awake has made the services; before that there is nothing to dereference.
LocalEngineAdsService& KelAdsController::EngineAds() { return *engineAds_; }
LocalMediationSdk& KelAdsController::Mediation() { return *mediation_; }

void KelAdsController::awake() {
    // In place before the consent screen's first frame; run each time the player's answers are known.
    const engine::Ref<KelAdsController> self(this);
    // The consent screen keeps this action, so it holds a Ref and does nothing once the controller
    // is gone.
    Corvane::GDPR::GDPRMain::SetOnFilledConsentsAction([self] {
        if (KelAdsController* c = self.get())
            c->SetAdsTracking(Corvane::GDPR::GDPRMain::IsAdvertisementConsent(),
                              Corvane::GDPR::GDPRMain::IsAnalyticsConsent(),
                              Corvane::GDPR::GDPRMain::IsPlayerInAppropriateAge());
    });
    if (!settingsGiven) settings = AdsSettings::Load();
    // The settings are copied into fields of their own because some change at run time: the
    // metadata reads below replace both interstitial times, and LoadData can switch
    // _interstitialAdsEnabled off.
    _interstitialAdsEnabled = settings.interstitialAdsEnabled;
    TimeForFirstInterstitialAdToAppear = settings.timeForFirstInterstitialAdToAppear;
    TimeForNextInterstitialAdToAppear = settings.timeForNextInterstitialAdToAppear;
    _rewardVideoPlacementId = settings.engineAdsRewardedPlacement;
    _interstitialPlacementId = settings.engineAdsInterstitialPlacement;
    engineAds_ = std::make_unique<LocalEngineAdsService>(
        std::set<std::string>{_rewardVideoPlacementId, vantor::Ads::Networks::AdsNetworkEngineAds::AdUnitRewarded});
    mediation_ = std::make_unique<LocalMediationSdk>();
    waitingForVideoAdLoaded = false;
    if (!settings.useVantor) {
        InitializeAdsWithoutVantor();
        return;
    }
    // The factories must be in place before Initialise, which can start the SDK at once. The
    // adapters they make refer to the services owned by this object.
    vantor::Ads::AdsManager::SetAdapterFactories(
        {[this] { return std::make_unique<vantor::Ads::Networks::AdsNetworkEngineAds>(*engineAds_); },
         [this] { return std::make_unique<vantor::Ads::Networks::Mediation::AdsNetworkMediationSdk>(*mediation_); }});
    vantorController = gameObject().getComponent<KelVantorAdsController>();
    if (!vantorController) vantorController = gameObject().addComponent<KelVantorAdsController>();
    // The settings are handed over before Initialise, because starting the SDK reads them.
    vantorController->settings = settings;
    vantorController->Initialise();
    // This read is requested before the next one, whose callback copies
    // TimeForFirstInterstitialAdToAppear into adCountdown. In the other order, reads answered at
    // once would start the countdown from the old value.
    vantorController->ReadMetadata("interstitial_first_boot",
                                   [this](std::int32_t v) { TimeForFirstInterstitialAdToAppear = v; });
    vantorController->ReadMetadata("interstitial_delay", [this](std::int32_t v) {
        TimeForNextInterstitialAdToAppear = v;
        adCountdown = static_cast<float>(TimeForFirstInterstitialAdToAppear);
    });
}

void KelAdsController::InitializeAdsWithoutVantor() {
    engineAds_->Initialize(settings.engineAdsGameId, settings.testMode, this);
    nextVipReminderCountdown = 1;
    adCountdown = static_cast<float>(TimeForFirstInterstitialAdToAppear);
}

void KelAdsController::onEnable() {
    databaseLinking = gameObject().getComponent<KelAdsControllerDatabaseLinking>();
    // The count starts again at each enable, and with it the wait for the VIP reminder.
    interstitialAdsPlayedThisSession = 0;
}

void KelAdsController::onDestroy() {
    // The SDK's ads layer holds adapters over this object's services.
    vantor::VantorAdsManager::Reset();
    vantor::Ads::AdsManager::Reset();
    // The factories capture `this`, so they are cleared before the object goes.
    vantor::Ads::AdsManager::SetAdapterFactories({});
    vantor::Vantor::Reset();
    engineAds_->Forget(static_cast<const void*>(this));
}

void KelAdsController::update() {
    const float dt = KelGameManager::DeltaTime;
    // The countdown stands still while interstitials are off or the main tutorial holds them back.
    // It is not clamped at zero: from 90 it passes 0 after 90 seconds and goes on falling until an
    // ad request sets it again.
    if (interstitialAdsActive_ && _interstitialAdsEnabled) adCountdown -= dt;
    if (settings.vipReminderEnabled && settings.vipReminderBeforeFirstAdd) nextVipReminderCountdown -= dt;
}

void KelAdsController::LoadData(bool interstitialAdsActive) {
    // The save still says that ads are on, but the player was granted no-ads earlier in this run.
    // The grant wins over the loaded value.
    if (interstitialAdsActive && grantedBeforeLoad_) {
        // Bought before the save could take it: written now that it can.
        DisableInterstitialAds();
        return;
    }
    interstitialAdsActive_ = interstitialAdsActive;
    if (gm() && gm()->uiController && gm()->uiController->bottomMenu)
        gm()->uiController->bottomMenu->SetNoAdsButtonActive(interstitialAdsActive_);
    // Drops the subscription of an earlier load, so that loading again cannot leave two of them.
    mainTutorialDone_.reset();
    if (interstitialAdsActive_ && !chainComplete(TutorialChain::Main)) {
        // Stops the countdown in update, so time spent in the main tutorial does not count towards
        // the first interstitial.
        _interstitialAdsEnabled = false;
        KelTutorialController* tutorial = gm()->tutorialController;
        mainTutorialDone_ = tutorial->AddActionOnTutorialCompleted(
            TutorialChain::Main, [this] { _interstitialAdsEnabled = true; }, tutorial->MainTutorialMaxLevel());
    }
}

// Static, because the outcome is kept in LocalAdOutcomes and not in a controller; it can be set
// before one exists.
void KelAdsController::SetNextVideoResult(RewardedVideoResult result) {
    switch (result) {
        case RewardedVideoResult::Completed: LocalAdOutcomes::SetNextVideo(LocalAdOutcomes::Video::Completed); return;
        case RewardedVideoResult::Refused: LocalAdOutcomes::SetNextVideo(LocalAdOutcomes::Video::Refused); return;
        case RewardedVideoResult::NoConnection: LocalAdOutcomes::SetNextVideo(LocalAdOutcomes::Video::Offline); return;
        case RewardedVideoResult::Pending: LocalAdOutcomes::SetNextVideo(LocalAdOutcomes::Video::Pending); return;
    }
}

bool KelAdsController::HasPendingVideo() const {
    // The null checks allow this question before awake. Both services are asked because the path
    // in use decides which one holds the show.
    return (engineAds_ && engineAds_->HasPendingShow()) || (mediation_ && mediation_->HasPendingShow());
}

void KelAdsController::FinishPendingVideo() {
    if (engineAds_->HasPendingShow()) engineAds_->FinishPendingShow();
    if (mediation_->HasPendingShow()) mediation_->FinishPendingShow();
}

// The statistic goes up before the action runs, so the action already sees the new count. Rewards
// given without a video, in PlayRewardVideoAd, do not come through here and are not counted.
void KelAdsController::Earned(const std::function<void()>& action) {
    // A video watched to its reward counts in the statistics, on either path.
    if (gm() && gm()->statsController) gm()->statsController->IncreaseVideosWatched();
    if (action) action();
}

void KelAdsController::PlayRewardVideoAd(std::function<void()> action, UIScreen adLocation) {
    // Counts requests, not shows: those rewarded at once, failed for lack of a connection or
    // ignored are included.
    ++videosRequested;
    lastAdLocation = adLocation;
    // With ads removed and `removeAdsRemovesRewardAds` set, the reward is given at once without a
    // video, and neither the connection nor the countdown matters.
    if (!interstitialAdsActive_ && settings.removeAdsRemovesRewardAds) {
        if (action) action();
        return;
    }
    if (!KelVantorAdsController::InternetReachable()) {
        LocalAdOutcomes::TakeVideo();
        AdFailed();
        return;
    }
    // A direct load is still under way, so this request is dropped together with its action; the
    // action of the first request stays in actionOnFinish.
    if (waitingForVideoAdLoaded) return;
    {
        nlohmann::ordered_json parameters;
        const KelStatsController* stats = gm() ? gm()->statsController : nullptr;
        // Earned raises the count only after the video, so one is added for the video being
        // requested: with 4 watched the event says 5.
        parameters["numberOfVideosWatched"] = (stats ? stats->GetNumberOfRewardVideosWatched() : 0) + 1;
        parameters["rewardVideoLocation"] = UIScreenName(adLocation);
        AnalyticsServices::Engine().CustomEvent("rewardedVideo ", parameters);
    }
    // A requested rewarded video keeps interstitials away for a while but never brings one nearer.
    // With an interval of 180, a countdown of 20 becomes 180 and one of 300 stays 300.
    adCountdown = std::max(adCountdown, static_cast<float>(TimeForNextInterstitialAdToAppear));
    if (settings.useVantor && vantorController) {
        // One outcome per request: a late second answer finds the action gone.
        auto pending = std::make_shared<std::function<void()>>(std::move(action));
        const engine::Ref<KelAdsController> self(this);
        vantorController->ShowRewardedVideo(
            [self, pending] {
                KelAdsController* c = self.get();
                if (!c || !*pending) return;
                // The action is taken out and the shared slot emptied before anything runs, so an
                // answer arriving during the signals or the reward finds nothing left to run.
                auto a = std::move(*pending);
                *pending = nullptr;
                // The callbacks report only the outcome, so on this path the start and the finish
                // are announced together, ahead of the reward.
                c->onAdsStarted.emit(c->_rewardVideoPlacementId);
                c->onAdsFinished.emit(AdShowCompletionState::COMPLETED, c->_rewardVideoPlacementId);
                c->Earned(a);
            },
            [self, pending] {
                KelAdsController* c = self.get();
                if (!c || !*pending) return;
                *pending = nullptr;
                c->onAdsFinished.emit(AdShowCompletionState::UNKNOWN, c->_rewardVideoPlacementId);
                c->AdFailed();
            });
        return;
    }
    // Stored before the load, because the show that follows finds its action in this field.
    actionOnFinish = std::move(action);
    LoadAd(_rewardVideoPlacementId);
}

void KelAdsController::AdFailed() {
    // Lets the next rewarded request through; while the flag is set PlayRewardVideoAd ignores
    // requests.
    waitingForVideoAdLoaded = false;
    if (loadTimeout_.running()) stopRoutine(loadTimeout_);
    if (gm() && gm()->uiController) gm()->uiController->ShowNoInternetConnectionScreen();
}

void KelAdsController::LoadAd(const std::string& placementId) {
    // Flag and timeout are set before Load is called, so an answer given inside that call finds
    // them and can clear them.
    waitingForVideoAdLoaded = true;
    if (placementId == _rewardVideoPlacementId) {
        // A timeout left from an earlier load is stopped, so each load gets the full
        // adLoadTimeoutDuration. Interstitials have no timeout, as no player is waiting for one.
        if (loadTimeout_.running()) stopRoutine(loadTimeout_);
        loadTimeout_ = startRoutine(LoadTimeout());
    }
    engineAds_->Load(placementId, this);
}

engine::Routine KelAdsController::LoadTimeout() {
    co_await engine::waitRealSeconds(adLoadTimeoutDuration);
    // The flag is tested again after the wait, since the load may have ended in the meantime.
    if (waitingForVideoAdLoaded) AdFailed();
}

void KelAdsController::OnAdLoaded(const std::string& placementId) {
    // An ad is shown as soon as it has loaded; loads of other placements are ignored.
    if (placementId == _rewardVideoPlacementId || placementId == _interstitialPlacementId) ShowAd(placementId);
}

void KelAdsController::ShowAd(const std::string& placementId) {
    onAdsStarted.emit(placementId);
    waitingForVideoAdLoaded = false;
    if (loadTimeout_.running()) stopRoutine(loadTimeout_);
    engineAds_->Show(placementId, this);
}

void KelAdsController::OnInitializationFailed(const std::string& error, const std::string& message) {
    engine::Log::warning("The ads service could not start: " + error + " - " + message);
}

void KelAdsController::OnAdFailedToLoad(const std::string& placementId, const std::string& error,
                                        const std::string& message) {
    engine::Log::info("Error loading Ad Unit: " + placementId + " - " + error + " - " + message);
    // A failed interstitial load must not leave every later video request ignored.
    if (placementId == _interstitialPlacementId) waitingForVideoAdLoaded = false;
}

void KelAdsController::OnAdShowFailure(const std::string& placementId, const std::string&, const std::string& message) {
    engine::Log::info("Error loading Ad Unit: " + message);
    // A failed show takes the same way out as a finished one, with UNKNOWN as its state: listeners
    // are told, the action is dropped and the notice appears.
    OnAdShowComplete(placementId, AdShowCompletionState::UNKNOWN);
}

void KelAdsController::OnAdShowComplete(const std::string& placementId, AdShowCompletionState state) {
    onAdsFinished.emit(state, placementId);
    if (placementId == _rewardVideoPlacementId) {
        // The action is moved out first, because it may request another video, which stores a new
        // action in the same field. Clearing the field afterwards would lose that one.
        std::function<void()> action = std::move(actionOnFinish);
        actionOnFinish = nullptr;
        // A state that is neither COMPLETED nor UNKNOWN gives no reward and shows no notice.
        if (state == AdShowCompletionState::COMPLETED) Earned(action);
        if (state == AdShowCompletionState::UNKNOWN) AdFailed();
        return;
    }
    if (placementId == _interstitialPlacementId && state != AdShowCompletionState::UNKNOWN) CountInterstitial();
}

void KelAdsController::CountInterstitial() {
    ++interstitialAdsPlayedThisSession;
    // Compared with == so that the reminder comes once per count: with 3 it follows the third
    // interstitial and not the fourth.
    if (settings.vipReminderEnabled && interstitialAdsPlayedThisSession == settings.vipReminderAfterAddNumber &&
        gm() && gm()->uiController)
        gm()->uiController->ShowBuyVipScreen(nullptr);
}

void KelAdsController::CheckForInterstitialAd() {
    const bool mainOpen = !chainComplete(TutorialChain::Main), upgradeOpen = !chainComplete(TutorialChain::Upgrade);
    engine::Log::info("CheckForInterstitialAd\nadCountdown: " + std::to_string(adCountdown) +
                      "\n!tutorial.TutorialCompleted(TutorialChain.Main): " + (mainOpen ? "True" : "False") +
                      "\n!tutorial.TutorialCompleted(TutorialChain.Upgrade): " + (upgradeOpen ? "True" : "False"));
    // Both tutorial chains must be complete, besides the countdown having run out and ads not
    // being removed.
    if (adCountdown <= 0 && !mainOpen && !upgradeOpen && interstitialAdsActive_) PlayInterstitialAdd();
}

void KelAdsController::PlayInterstitialAdd() {
    // Set again before the outcome is known, so a failed interstitial also waits the full interval
    // before the next try.
    adCountdown = static_cast<float>(TimeForNextInterstitialAdToAppear);
    if (!settings.useVantor || !vantorController) {
        LoadAd(_interstitialPlacementId);
        return;
    }
    const engine::Ref<KelAdsController> self(this);
    if (settings.vipReminderBeforeFirstAdd && nextVipReminderCountdown <= 0) {
        nextVipReminderCountdown = VipReminderDelay;
        if (gm() && gm()->uiController)
            gm()->uiController->ShowBuyVipScreen([self] {
                if (KelAdsController* c = self.get()) c->vantorController->ShowInterstitial([] {}, [] {});
            });
        return;
    }
    vantorController->ShowInterstitial(
        [self] {
            KelAdsController* c = self.get();
            if (!c) return;
            ++c->interstitialAdsPlayedThisSession;
            if (c->settings.vipReminderEnabled && !c->settings.vipReminderBeforeFirstAdd &&
                c->interstitialAdsPlayedThisSession == c->settings.vipReminderAfterAddNumber && gm() && gm()->uiController)
                gm()->uiController->ShowBuyVipScreen(nullptr);
        },
        [] {});
}

void KelAdsController::DisableInterstitialAds() {
    // The state in memory and the button change first, so the grant holds at once even where no
    // database can take it yet.
    InterstitialAdsActive = false;
    KelGameManager* g = gm();
    if (!g) return;
    if (g->uiController && g->uiController->bottomMenu) g->uiController->bottomMenu->SetNoAdsButtonActive(false);
    KelDatabaseController* db = g->databaseController;
    if (!db) return;
    if (!db->dbInitLoaded) {
        // Remembers the grant for LoadData, which calls this method again once the save has loaded
        // and so reaches the write below.
        if (g->adsController) g->adsController->grantedBeforeLoad_ = true;
        return;
    }
    if (g->adsController) g->adsController->grantedBeforeLoad_ = false;
    db->SetData(Initial_KEYS::ProgressionData::TableName, Initial_KEYS::ProgressionData::AdsController::EntryName,
                InterstitialAdsActiveID, false);
    db->SaveDatabase();
}

// Some services take a consent and others a limit, so several values are inverted. With
// advertising refused, analytics accepted and the age appropriate, "consent" is "false", both
// tracking limits are off, the age restriction is off and "useroveragelimit" is "true".
void KelAdsController::SetAdsTracking(bool advertisementConsent, bool analyticsConsent, bool appropriateAge) {
    engineAds_->SetMetaData("gdpr", {{"consent", advertisementConsent ? "true" : "false"}});
    mediation_->SetHasUserConsent(advertisementConsent);
    AnalyticsServices::Engine().SetLimitUserTracking(!analyticsConsent);
    AnalyticsServices::Social().SetLimitEventUsage(!analyticsConsent);
    // Comes after the event limit above, so the social SDK is started with the player's choice
    // already set.
    if (KelSocialSdkStarter* social = KelSocialSdkStarter::Instance.get()) social->Initialise();
    if (KelAnalyticsController* analytics = KelAnalyticsController::Instance.get()) {
        analytics->ConnectAttribution(analyticsConsent);
        analytics->SetGameEventsConsent(analyticsConsent);
    }
    mediation_->SetIsAgeRestrictedUser(!appropriateAge);
    engineAds_->SetMetaData("privacy", {{"useroveragelimit", appropriateAge ? "true" : "false"}});
}

engine::Connection KelAdsController::RegisterActionOnAdsStarted(std::function<void()> a, const std::string& placementId) {
    // The signal fires for every placement, so the handler filters by its own copy of the id. An
    // empty action is accepted and does nothing.
    return onAdsStarted.connect([a, placementId](const std::string& id) {
        if (id == placementId && a) a();
    });
}

engine::Connection KelAdsController::RegisterActionOnAdsFinished(std::function<void()> a, AdShowCompletionState showResult,
                                                                 const std::string& placementId) {
    // State and placement must both match: a handler for COMPLETED does not run when the same
    // placement ends as UNKNOWN.
    return onAdsFinished.connect([a, showResult, placementId](AdShowCompletionState state, const std::string& id) {
        if (state == showResult && id == placementId && a) a();
    });
}
