#include "game/services/ads/KelAdsController.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "game/economy/KelStatsController.h"
#include "game/services/LocalAdOutcomes.h"
#include "game/services/ads/KelVantorAdsController.h"
#include "game/services/vantor/Config/ConfigurationDownloader.h"
#include "game/services/vantor/Vantor.h"
#include "game/services/vantor/VantorAdsManager.h"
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
        object->setActive(false);
        auto* c = object->addComponent<KelAdsController>();
        c->settings.useVantor = false;
        c->settings.engineAdsGameId = gameId;
        c->settingsGiven = true;
        object->setActive(true);
        frames(2);  // the service starts
        return *c;
    }
    bool noticeShown() {
        for (auto* c : gm().uiController->masterCanvas->FindVisibleCanvases())
            if (c->CanvasName() == "UI_NoInternetConnectionScreen") return true;
        return false;
    }
    int watched() { return gm().statsController->GetNumberOfRewardVideosWatched(); }
};

TEST_F(AdsControllerTest, OnTheDirectPathOnlyAWatchedVideoPaysAndASkipSaysNothing) {
    KelAdsController& ads = direct();
    struct Case {
        LocalAdOutcomes::Video video;
        int paid;
    };
    for (const Case& c : {Case{LocalAdOutcomes::Video::Completed, 1}, Case{LocalAdOutcomes::Video::Refused, 0}}) {
        int paid = 0;
        const int before = watched();
        LocalAdOutcomes::SetNextVideo(c.video);
        ads.PlayRewardVideoAd([&] { ++paid; }, UIScreen::RewardScreen);
        ads.PlayRewardVideoAd([&] { paid += 100; }, UIScreen::RewardScreen);  // ignored: a load is pending
        frames(5);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(watched(), before + c.paid);
        EXPECT_FALSE(noticeShown());
        EXPECT_FALSE(ads.waitingForVideoAdLoaded);
    }
}

TEST_F(AdsControllerTest, ADirectLoadThatNeverEndsShowsTheNoticeAfterItsTimeout) {
    KelAdsController& ads = direct("");  // the service cannot start: every load fails
    bool paid = false;
    ads.PlayRewardVideoAd([&] { paid = true; }, UIScreen::RewardScreen);
    frames(3);
    EXPECT_TRUE(ads.waitingForVideoAdLoaded);
    EXPECT_FALSE(noticeShown());
    driver.runSeconds(ads.adLoadTimeoutDuration + 0.5);
    EXPECT_TRUE(noticeShown());
    EXPECT_FALSE(paid);
    EXPECT_FALSE(ads.waitingForVideoAdLoaded);
}

TEST_F(AdsControllerTest, TheSdkPathPaysCountsAndTellsTheListeners) {
    int started = 0, finished = 0, paid = 0;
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
    EXPECT_TRUE(noticeShown()) << "offline at the request";
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsControllerTest, WithAdsRemovedTheRewardComesAtOnceEvenOffline) {
    KelAdsController::InterstitialAdsActive = false;
    sdk().adCountdown = 30;
    LocalAdOutcomes::SetNextVideo(LocalAdOutcomes::Video::Offline);
    bool paid = false;
    sdk().PlayRewardVideoAd([&] { paid = true; }, UIScreen::LuckySpin);
    EXPECT_TRUE(paid);
    EXPECT_FALSE(noticeShown());
    EXPECT_EQ(sdk().adCountdown, 30.f);
}

TEST_F(AdsControllerTest, AVideoPushesTheNextInterstitialBackButNeverForward) {
    sdk().TimeForNextInterstitialAdToAppear = 120;
    for (const auto& [before, after] : {std::pair{30.f, 120.f}, std::pair{200.f, 200.f}}) {
        sdk().adCountdown = before;
        sdk().PlayRewardVideoAd(nullptr, UIScreen::RewardScreen);
        EXPECT_EQ(sdk().adCountdown, after);
        frames(5);
    }
}

TEST_F(AdsControllerTest, AnInterstitialComesWhenTheCountdownHasRunOut) {
    sdk().TimeForNextInterstitialAdToAppear = 120;
    sdk().adCountdown = 1;
    sdk().CheckForInterstitialAd();
    EXPECT_EQ(sdk().adCountdown, 1.f) << "not yet";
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
    bridge->ReadMetadata("interstitial_delay", [&](std::int32_t v) { read = v; });
    EXPECT_EQ(read, 0) << "the start has ended: the read runs before it returns";

    // A bridge that starts offline tries every five seconds until the device is online.
    vantor::Vantor::Reset();
    engine::GameObject* object = engine::GameObject::create("OfflineBridge");
    auto* offline = object->addComponent<KelVantorAdsController>();
    LocalAdOutcomes::SetDeviceOffline(true);
    offline->Initialise();
    driver.runSeconds(11);
    EXPECT_EQ(offline->_connectionRetries, 2);
    EXPECT_EQ(vantor::Vantor::CurrentConfiguration(), nullptr) << "not started while offline";
    LocalAdOutcomes::Reset();
    driver.runSeconds(5);
    EXPECT_EQ(offline->_connectionRetries, 3);
    EXPECT_NE(vantor::Vantor::CurrentConfiguration(), nullptr) << "started once online";
}

}  // namespace
