/*
 * Drives rewarded videos, interstitials, the VIP reminder and the consents through
 * KelAdsController and checks payment, counters, countdown and notices. Two paths are covered:
 * sdk() is the scene's own controller, direct() builds a second one with useVantor off. A test
 * first sets the outcome of the next ad in LocalAdOutcomes, then makes the request, then runs
 * frames so that the ad can end and its callbacks arrive. InterstitialAdsActive and the outcomes
 * are static and thus shared by both controllers.
 */
#include "game/services/ads/KelAdsController.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/object.h"
#include "game/economy/KelStatsController.h"
#include "game/economy/KelUIBuyVipScreen.h"
#include "game/services/LocalAdOutcomes.h"
#include "game/services/LocalEngineAdsService.h"
#include "game/services/LocalMediationSdk.h"
#include "game/services/analytics/AnalyticsServices.h"
#include "game/services/analytics/LocalEngineAnalytics.h"
#include "game/services/analytics/LocalSocialSdk.h"
#include "game/services/ads/KelVantorAdsController.h"
#include "game/services/vantor/Config/ConfigurationDownloader.h"
#include "game/services/vantor/Vantor.h"
#include "game/services/vantor/VantorAdsManager.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"
#include "tests/game/GameFixture.h"

namespace {

class AdsControllerTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(3);  // the ad networks start and load their first ads
    }
    KelAdsController& sdk() { return *gm().adsController; }
    // A second controller on the direct path, with the given settings.
    KelAdsController& direct(const std::string& gameId = "1234567") {
        engine::GameObject* object = engine::GameObject::create("DirectAds");
        // The object stays inactive while the component is added, so that the controller does not
        // start before its settings are filled in. Activating it afterwards starts it with the
        // direct path and the given id.
        object->setActive(false);
        auto* c = object->addComponent<KelAdsController>();
        c->settings.useVantor = false;
        c->settings.engineAdsGameId = gameId;
        c->settingsGiven = true;
        object->setActive(true);
        frames(2);  // the service starts
        return *c;
    }
    bool shown(const std::string& canvas) {
        for (auto* c : gm().uiController->masterCanvas->FindVisibleCanvases())
            if (c->CanvasName() == canvas) return true;
        return false;
    }
    bool noticeShown() { return shown("UI_NoInternetConnectionScreen"); }
    int watched() { return gm().statsController->GetNumberOfRewardVideosWatched(); }
};

TEST_F(AdsControllerTest, OnTheDirectPathOnlyAWatchedVideoPaysAndASkipSaysNothing) {
    KelAdsController& ads = direct();
    struct Case {
        LocalAdOutcomes::Video video;
        int paid;
    };
    // The completed video pays 1 through the first callback. Had the second request been accepted
    // as well, its callback would have added 100, so the exact comparison also proves that it was
    // dropped.
    for (const Case& c : {Case{LocalAdOutcomes::Video::Completed, 1}, Case{LocalAdOutcomes::Video::Refused, 0}}) {
        int paid = 0;
        // Read anew for each row, because the count of watched videos carries over from the row
        // before.
        const int before = watched();
        LocalAdOutcomes::SetNextVideo(c.video);
        ads.PlayRewardVideoAd([&] { ++paid; }, UIScreen::RewardScreen);
        ads.PlayRewardVideoAd([&] { paid += 100; }, UIScreen::RewardScreen);  // ignored: a load is pending
        frames(5);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(watched(), before + c.paid);
        EXPECT_FALSE(noticeShown());
        // The flag has to be cleared after a refused video too; left set, it would make the
        // controller ignore the next request as it ignored the second one here.
        EXPECT_FALSE(ads.waitingForVideoAdLoaded);
    }
}

TEST_F(AdsControllerTest, ADirectLoadThatNeverEndsShowsTheNoticeAfterItsTimeout) {
    KelAdsController& ads = direct("");  // the service cannot start: every load fails
    bool paid = false;
    ads.PlayRewardVideoAd([&] { paid = true; }, UIScreen::RewardScreen);
    frames(3);
    // A failed load does not end the wait by itself: three frames later the request is still
    // pending and the player has been told nothing. Only the timeout ends it.
    EXPECT_TRUE(ads.waitingForVideoAdLoaded);
    EXPECT_FALSE(noticeShown());
    // Half a second more than the timeout leaves room for the frames already run and for the size
    // of a frame step.
    driver.runSeconds(ads.adLoadTimeoutDuration + 0.5);
    EXPECT_TRUE(noticeShown());
    EXPECT_FALSE(paid);
    EXPECT_FALSE(ads.waitingForVideoAdLoaded);
}

TEST_F(AdsControllerTest, TheSdkPathPaysCountsAndTellsTheListeners) {
    int started = 0, finished = 0, paid = 0;
    // The connections are held in locals because a ScopedConnection disconnects when it is
    // destroyed; dropping the return value would remove the listener before the video starts.
    engine::ScopedConnection s1 = sdk().RegisterActionOnAdsStarted([&] { ++started; }, "rewardedVideo");
    engine::ScopedConnection s2 =
        sdk().RegisterActionOnAdsFinished([&] { ++finished; }, AdShowCompletionState::COMPLETED, "rewardedVideo");
    const int before = watched();
    sdk().PlayRewardVideoAd([&] { ++paid; }, UIScreen::DailyRewardScreen);
    frames(5);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(watched(), before + 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);

    LocalAdOutcomes::SetNextVideo(LocalAdOutcomes::Video::Offline);
    sdk().PlayRewardVideoAd([&] { ++paid; }, UIScreen::DailyRewardScreen);
    // Checked without running a frame: being offline is noticed during the request itself, not
    // after a load or a timeout.
    EXPECT_TRUE(noticeShown()) << "offline at the request";
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsControllerTest, WithAdsRemovedTheRewardComesAtOnceEvenOffline) {
    KelAdsController::InterstitialAdsActive = false;
    sdk().adCountdown = 30;
    LocalAdOutcomes::SetNextVideo(LocalAdOutcomes::Video::Offline);
    bool paid = false;
    sdk().PlayRewardVideoAd([&] { paid = true; }, UIScreen::LuckySpin);
    // Read straight after the call, so the reward callback has to run inside PlayRewardVideoAd,
    // with no video and no connection needed.
    EXPECT_TRUE(paid);
    EXPECT_FALSE(noticeShown());
    EXPECT_EQ(sdk().adCountdown, 30.f);
}

TEST_F(AdsControllerTest, AVideoPushesTheNextInterstitialBackButNeverForward) {
    sdk().TimeForNextInterstitialAdToAppear = 120;
    // The request sets the countdown to the larger of its present value and the 120 seconds: 30 is
    // raised to 120, while 200 stays 200 because lowering it would bring the interstitial sooner.
    for (const auto& [before, after] : {std::pair{30.f, 120.f}, std::pair{200.f, 200.f}}) {
        sdk().adCountdown = before;
        // A request without a reward callback is allowed. The countdown is compared before any
        // frame runs, so it is the request that moves it, not the end of the video.
        sdk().PlayRewardVideoAd(nullptr, UIScreen::RewardScreen);
        EXPECT_EQ(sdk().adCountdown, after);
        // Lets this video finish before the next row asks for another.
        frames(5);
    }
}

TEST_F(AdsControllerTest, AnInterstitialComesWhenTheCountdownHasRunOut) {
    sdk().TimeForNextInterstitialAdToAppear = 120;
    sdk().adCountdown = 1;
    sdk().CheckForInterstitialAd();
    EXPECT_EQ(sdk().adCountdown, 1.f) << "not yet";
    // Zero already counts as run out; the value 1 above did not.
    sdk().adCountdown = 0;
    sdk().CheckForInterstitialAd();
    EXPECT_EQ(sdk().adCountdown, 120.f) << "attempted: the countdown starts again";
}

TEST_F(AdsControllerTest, TheBridgeStartsTheSdkAtOnceWhenOnlineAndRetriesWhileOffline) {
    // The scene's start: online, so the SDK started (offline by setting) at once.
    EXPECT_TRUE(vantor::Config::ConfigurationDownloader::NoServer());
    EXPECT_NE(vantor::Vantor::CurrentConfiguration(), nullptr);
    KelVantorAdsController* bridge = sdk().vantorController;
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->_connectionRetries, 0);
    int read = -1;
    // The callback captures a local by reference, which is sound here because the read is expected
    // to finish before the call returns.
    bridge->ReadMetadata("interstitial_delay", [&](std::int32_t v) { read = v; });
    EXPECT_EQ(read, 0) << "the start has ended: the read runs before it returns";

    // A bridge that starts offline tries every five seconds until the device is online.
    vantor::Vantor::Reset();
    engine::GameObject* object = engine::GameObject::create("OfflineBridge");
    auto* offline = object->addComponent<KelVantorAdsController>();
    // The device must be offline before Initialise, or the first attempt would start the SDK and
    // there would be nothing to retry.
    LocalAdOutcomes::SetDeviceOffline(true);
    offline->Initialise();
    // Retries fall at 5 and 10 seconds, so 11 seconds hold two of them. The 5 seconds run further
    // down reach 16 in total and add the one at 15, which finds the device online; the successful
    // try is counted as well.
    driver.runSeconds(11);
    EXPECT_EQ(offline->_connectionRetries, 2);
    EXPECT_EQ(vantor::Vantor::CurrentConfiguration(), nullptr) << "not started while offline";
    LocalAdOutcomes::Reset();
    driver.runSeconds(5);
    EXPECT_EQ(offline->_connectionRetries, 3);
    EXPECT_NE(vantor::Vantor::CurrentConfiguration(), nullptr) << "started once online";
}

TEST_F(AdsControllerTest, WithAdsRemovedButRewardsStillPaidByVideoAVideoIsShownAsBefore) {
    KelAdsController::InterstitialAdsActive = false;
    // With this setting off, the removed ads no longer replace the video, so the reward again
    // depends on the outcome. The refused row proves that it is not simply paid late.
    sdk().settings.removeAdsRemovesRewardAds = false;
    for (const auto& [video, pays] :
         {std::pair{LocalAdOutcomes::Video::Refused, false}, std::pair{LocalAdOutcomes::Video::Completed, true}}) {
        bool paid = false;
        LocalAdOutcomes::SetNextVideo(video);
        sdk().PlayRewardVideoAd([&] { paid = true; }, UIScreen::LuckySpin);
        EXPECT_FALSE(paid) << "not before the video";
        frames(5);
        EXPECT_EQ(paid, pays);
    }
}

TEST_F(AdsControllerTest, NoInterstitialWhileTheMainOrTheUpgradeTutorialIsOpenOrOnceTheAdsAreRemoved) {
    KelTutorialController& tutorial = *gm().tutorialController;
    const struct {
        const char* what;
        // Each hold sets up one reason to withhold the interstitial and its release undoes exactly
        // that, so a row is tested with no other reason present. A single default step in a
        // tutorial list is enough to make that tutorial count as open.
        std::function<void()> hold, release;
    } holds[] = {
        {"main tutorial open", [&] { tutorial.mainTutorials.push_back(KelTutorialStep{}); },
         [&] { tutorial.mainTutorials.clear(); }},
        {"upgrade tutorial open", [&] { tutorial.upgradeTutorials.push_back(KelTutorialStep{}); },
         [&] { tutorial.upgradeTutorials.clear(); }},
        // The countdown had already run out when the no-ads product was bought.
        {"ads removed", [] { KelAdsController::InterstitialAdsActive = false; },
         [] { KelAdsController::InterstitialAdsActive = true; }},
    };
    sdk().TimeForNextInterstitialAdToAppear = 120;
    for (const auto& h : holds) {
        SCOPED_TRACE(h.what);
        h.hold();
        // A value below zero is clearly due, and it differs from both 0 and the 120 of a restart,
        // so finding -5 again means the countdown was left alone.
        sdk().adCountdown = -5;
        sdk().CheckForInterstitialAd();
        EXPECT_EQ(sdk().adCountdown, -5.f) << "not attempted";
        h.release();
    }
    // The countdown is still -5 from the last row. The same call now restarts it, which shows that
    // the holds were what stopped it.
    sdk().CheckForInterstitialAd();
    EXPECT_EQ(sdk().adCountdown, 120.f) << "nothing holds it: attempted";
}

TEST_F(AdsControllerTest, TheTimedVipReminderComesBeforeTheInterstitialWhichFollowsWhenItIsLeft) {
    sdk().settings.vipReminderEnabled = true;
    sdk().settings.vipReminderBeforeFirstAdd = true;
    sdk().adCountdown = 0;
    ASSERT_LE(sdk().nextVipReminderCountdown, 0.f) << "never set before the first interstitial";
    // The "gameover" entry serves as the sign that an interstitial was asked for. It has to be
    // absent now, or its presence after the offer is closed would prove nothing.
    ASSERT_EQ(vantor::VantorAdsManager::NextInterstitialsTimesMap().count("gameover"), 0u);
    sdk().CheckForInterstitialAd();
    EXPECT_TRUE(shown("UI_BuyVip"));
    // The reminder's own timer is set as the offer opens, before the player has left it.
    EXPECT_EQ(sdk().nextVipReminderCountdown, sdk().VipReminderDelay);
    frames(5);
    EXPECT_EQ(vantor::VantorAdsManager::NextInterstitialsTimesMap().count("gameover"), 0u) << "not while it is open";
    gm().uiController->buyVipScreen->OnBackButtonClicked();
    frames(60);  // the offer's closing animation
    EXPECT_FALSE(shown("UI_BuyVip"));
    EXPECT_EQ(vantor::VantorAdsManager::NextInterstitialsTimesMap().count("gameover"), 1u) << "the interstitial is asked for once the offer is left";
    EXPECT_EQ(sdk().interstitialAdsPlayedThisSession, 0) << "the reminder's interstitial is not counted";
    const float left = sdk().nextVipReminderCountdown;
    frames(60);
    EXPECT_LT(sdk().nextVipReminderCountdown, left) << "the reminder's timer runs";
}

TEST_F(AdsControllerTest, CountedInterstitialsBringTheVipOfferAndOneThatFailsIsNotCounted) {
    KelAdsController& ads = direct();
    ads.settings.vipReminderEnabled = true;
    ads.settings.vipReminderAfterAddNumber = 2;
    ads.TimeForNextInterstitialAdToAppear = 0;
    const struct {
        LocalAdOutcomes::Interstitial outcome;
        int counted;
        bool offer;
    } steps[] = {{LocalAdOutcomes::Interstitial::Shown, 1, false},
                 {LocalAdOutcomes::Interstitial::Failed, 1, false},
                 {LocalAdOutcomes::Interstitial::Offline, 1, false},
                 {LocalAdOutcomes::Interstitial::Shown, 2, true}};
    for (const auto& step : steps) {
        LocalAdOutcomes::SetNextInterstitial(step.outcome);
        // Makes an interstitial due for this row, whatever the previous attempt left in the
        // countdown.
        ads.adCountdown = 0;
        ads.CheckForInterstitialAd();
        frames(5);
        EXPECT_EQ(ads.interstitialAdsPlayedThisSession, step.counted);
        EXPECT_EQ(shown("UI_BuyVip"), step.offer);
        EXPECT_FALSE(ads.waitingForVideoAdLoaded) << "a failed interstitial must not hold up the videos";
    }
}

TEST_F(AdsControllerTest, TheConsentsReachEveryAdAndAnalyticsService) {
    const struct {
        // The analytics answer differs from the advertisement answer in both rows, so a service
        // given the wrong one of the two fails. Age restriction and the limited flags are the
        // inverse of the answers: adult true must give AgeRestricted false.
        bool advertisement, analytics, adult;
    } cases[] = {{true, false, true}, {false, true, false}};
    for (const auto& c : cases) {
        sdk().SetAdsTracking(c.advertisement, c.analytics, c.adult);
        const auto& meta = sdk().EngineAds().MetaData();
        // The values are stored as the texts "true" and "false". at() throws on an absent key, so
        // an answer that was never handed over fails the test too.
        EXPECT_EQ(meta.at("gdpr").at("consent"), c.advertisement ? "true" : "false");
        EXPECT_EQ(meta.at("privacy").at("useroveragelimit"), c.adult ? "true" : "false");
        EXPECT_EQ(sdk().Mediation().Consent(), c.advertisement);
        EXPECT_EQ(sdk().Mediation().AgeRestricted(), !c.adult);
        EXPECT_EQ(AnalyticsServices::Engine().Limited(), !c.analytics);
        EXPECT_EQ(AnalyticsServices::Social().Limited(), !c.analytics);
    }
}

TEST_F(AdsControllerTest, WithoutRemoteTimersTheFirstInterstitialMayComeAtOnce) {
    // The SDK started without a configuration: both keys read as 0.
    EXPECT_EQ(sdk().TimeForFirstInterstitialAdToAppear, 0);
    EXPECT_EQ(sdk().TimeForNextInterstitialAdToAppear, 0);
    // Less than or equal, not equal: the countdown starts from 0 and the frames run in SetUp may
    // have taken it below.
    EXPECT_LE(sdk().adCountdown, 0.f);
}

}  // namespace
