/*
 * Tests when an ad may be shown and how the outcome of a show gets back to the caller. The first
 * fixture runs the static managers with a scripted adapter that finishes each show within the
 * call, and moves engine time forward to reach the delays. The second runs the two adapters over
 * local ad services: a test chooses the next outcome, starts the show and runs frames until the
 * callbacks have come. Managers, adapter factories and chosen outcomes are static, so the fixtures
 * set them up before each test and clear them after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "game/services/LocalAdOutcomes.h"
#include "game/services/LocalEngineAdsService.h"
#include "game/services/LocalMediationSdk.h"
#include "game/services/vantor/Ads/AdsManager.h"
#include "game/services/vantor/Ads/Networks/AdsNetworkEngineAds.h"
#include "game/services/vantor/Ads/Networks/AdsNetworkMediationSdk.h"
#include "game/services/vantor/Config/ConfigurationBackup.h"
#include "game/services/vantor/Vantor.h"
#include "game/services/vantor/VantorAdsManager.h"
#include "game/services/vantor/VantorSettings.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/temp_folder.h"

using vantor::Vantor;
using vantor::VantorAdsManager;
using vantor::Ads::AdsManager;
using vantor::Ads::Networks::AdsNetworkEngineAds;
using vantor::Ads::Networks::AdsUnits;
using vantor::Ads::Networks::Mediation::AdsNetworkMediationSdk;

namespace {

// An adapter whose answers the test sets: it starts every show while `accepts`.
class ScriptedNetwork : public vantor::Ads::IAdsNetwork,
                        public vantor::Ads::IHasInterstitial,
                        public vantor::Ads::IHasRewardedVideo {
public:
    explicit ScriptedNetwork(std::string name) : name_(std::move(name)) {}
    void Initialize() override {}
    std::string ClassName() const override { return name_; }
    // The failure callback is ignored: a refusal shows only in the returned false, and the
    // managers have to make of it what the caller sees.
    bool ShowInterstitial(vantor::Ads::AdCallback done, vantor::Ads::AdCallback) override { return show(done); }
    void PreloadInterstitial() override {}
    bool HasInterstitial() override { return accepts; }
    bool ShowRewardedVideo(vantor::Ads::AdCallback done, vantor::Ads::AdCallback) override { return show(done); }
    void PreloadRewardedVideos() override {}
    bool HasRewardedVideo() override { return accepts; }

    // Static because the manager creates the adapter through a factory, and a test has no pointer
    // to that object. SetUp restores both values.
    static inline bool accepts = true;
    static inline int shows = 0;

private:
    bool show(const vantor::Ads::AdCallback& done) {
        if (!accepts) return false;
        ++shows;
        // Called before the function returns, so a test can check the outcome straight away
        // without running frames.
        if (done) done();
        return true;
    }
    std::string name_;
};

class VantorAdsTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::setPersistentDataPath(folder.path());
        engine::Preferences::reset();
        resetAds();
        ScriptedNetwork::accepts = true;
        ScriptedNetwork::shows = 0;
        // The name given here is the one that startWith maps the network "local" to; with a
        // different name no adapter would be found.
        AdsManager::SetAdapterFactories({[] { return std::make_unique<ScriptedNetwork>("tests.Scripted"); }});
    }
    void TearDown() override {
        resetAds();
        // AdsManager::Reset leaves the factories in place, as the test that resets between its
        // cases relies on, so they are emptied separately.
        AdsManager::SetAdapterFactories({});
        engine::Preferences::reset();
        EngineTest::TearDown();
    }
    static void resetAds() {
        Vantor::Reset();
        VantorAdsManager::Reset();
        AdsManager::Reset();
        vantor::VantorSettings::ConfigServer.clear();
        LocalAdOutcomes::Reset();
    }
    // Starts the SDK offline from a stored configuration with one interstitial network "local".
    void startWith(const std::string& meta, bool mapped = true) {
        // Both types have "local" as their only network, so the pick is never in doubt. `meta`
        // must be a complete JSON list. Passing false for `mapped` leaves the network without an
        // adapter, so that a test can make the first mapping itself, which is also possible after
        // the start.
        vantor::Config::ConfigurationBackup::SubmitConfig(
            R"({"config_ts":"0","adn_ts":"0","cdn_ts":"0","meta_ts":"0","networks":[
                {"network_id":"1","type_id":"1","network_iid":"local","type_iid":"interstitial","weight":"1"},
                {"network_id":"2","type_id":"2","network_iid":"local","type_iid":"video","weight":"1"}],"meta":)" +
            meta + "}");
        if (mapped) VantorAdsManager::SetIdForAd("local", "tests.Scripted");
        ASSERT_TRUE(Vantor::Initialize("app", false));
        ASSERT_TRUE(VantorAdsManager::Initialized());
    }
    // Takes a point in engine time, not a duration: going to 61 from 60.05 runs 0.95 seconds. The
    // point must lie ahead of the current time.
    void untilSecond(double second) { driver.runSeconds(second - engine::Time::timeAsDouble()); }
    bool show(const std::string& location, int* failures = nullptr) {
        return VantorAdsManager::ShowInterstitial(nullptr, [failures] { if (failures) ++*failures; }, location);
    }
    enginetest::TempFolder folder;
};

TEST_F(VantorAdsTest, InterstitialsWaitForTheFirstBootThenTheirDelay) {
    startWith("[]");
    // With no metadata the first interstitial is allowed at 60 seconds, so at 10 the log names 50
    // still to go.
    untilSecond(10);
    engine::LogCapture log;
    EXPECT_FALSE(show("gameover"));
    EXPECT_TRUE(log.contains("Interstitial gameover is not ready! 50s to display ad"));
    // This check and the next lie just before and just after the limit of 60, far enough from it
    // that the length of a frame does not matter.
    untilSecond(59.9);
    EXPECT_FALSE(VantorAdsManager::CanShowInterstitial("gameover"));
    untilSecond(60.05);
    EXPECT_TRUE(VantorAdsManager::CanShowInterstitial("gameover"));
    untilSecond(61);
    EXPECT_TRUE(show("gameover"));
    // The show at 61 sets the next time for this location to 61 plus the default delay of 60,
    // which is 121.
    EXPECT_NEAR(VantorAdsManager::NextInterstitialsTimesMap().at("gameover"), 121.f, 0.1f);
    EXPECT_FALSE(show("gameover"));
}

TEST_F(VantorAdsTest, DelaysComeFromTheLocationThenTheGeneralKeyAndBelowZeroMeansNever) {
    struct Case {
        const char* meta;
        const char* location;
        float nextAfterShowAt60;  // -1: never shown
    };
    // After a show at about 60, gameover uses its own delay, 60 + 90 = 150, while shop has no key
    // of its own and takes the general one, 60 + 30 = 90. The delay of -1 blocks the location even
    // once the first 60 seconds are over. The show really happens at about 60.5, which the
    // tolerance of 0.6 covers.
    const Case cases[] = {
        {R"([{"key":"interstitial_delay","value":"30"},{"key":"interstitial_gameover_delay","value":"90"}])", "gameover", 150},
        {R"([{"key":"interstitial_delay","value":"30"},{"key":"interstitial_gameover_delay","value":"90"}])", "shop", 90},
        {R"([{"key":"interstitial_gameover_delay","value":"-1"}])", "gameover", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.meta) + " at " + c.location);
        resetAds();
        // Each round counts to 60.5 from the start again, so the engine has to begin afresh as
        // well as the ads.
        EngineTest::resetAll();
        startWith(c.meta);
        untilSecond(60.5);
        engine::LogCapture log;
        const bool shown = show(c.location);
        EXPECT_EQ(shown, c.nextAfterShowAt60 >= 0);
        if (shown)
            EXPECT_NEAR(VantorAdsManager::NextInterstitialsTimesMap().at(c.location), c.nextAfterShowAt60, 0.6f);
        else
            EXPECT_TRUE(log.contains("s to display ad") && log.contains("! -")) << "the seconds are negative";
    }
}

TEST_F(VantorAdsTest, FirstBootZeroAllowsAnInterstitialAtOnce) {
    startWith(R"([{"key":"interstitial_first_boot","value":"0"}])");
    EXPECT_TRUE(show("gameover"));
}

// The first-boot wait is set to 0 so that time cannot be the reason for the refusal, and the
// missing adapter is the only cause left.
TEST_F(VantorAdsTest, TenTriesOnAnUnknownAdapterFailOnce) {
    startWith(R"([{"key":"interstitial_first_boot","value":"0"}])", false);
    VantorAdsManager::SetIdForAd("local", "tests.Nowhere");
    engine::LogCapture log;
    int failures = 0;
    EXPECT_FALSE(show("gameover", &failures));
    // The tries are internal: the caller hears of one failure, however many lines were logged on
    // the way.
    EXPECT_EQ(failures, 1);
    int lines = 0;
    for (const auto& r : log.records()) lines += r.message.find("Cant show local") != std::string::npos;
    EXPECT_EQ(lines, VantorAdsManager::MaxTries);
    // A second mapping for the same network is refused with an error, so the show below still
    // looks for the adapter that does not exist.
    VantorAdsManager::SetIdForAd("local", "tests.Scripted");
    EXPECT_TRUE(log.contains("local is already set!", engine::LogLevel::Error));
    EXPECT_FALSE(show("gameover")) << "the first mapping stays";
}

TEST_F(VantorAdsTest, WithoutAConfigurationInterstitialsFallBackToTheGameOverTimer) {
    Vantor::Initialize("app", false);  // no server, no backup
    ASSERT_FALSE(VantorAdsManager::Initialized());
    ASSERT_TRUE(AdsManager::Initialized());
    // Past the 60 seconds that the fallback timer also waits.
    untilSecond(61);
    EXPECT_TRUE(show("shop"));
    // The fallback keeps no time per location, which is why a show at shop also holds back
    // gameover just below.
    EXPECT_EQ(VantorAdsManager::NextInterstitialsTimesMap().count("shop"), 0u);
    EXPECT_FALSE(show("gameover")) << "the shop's show used the game-over timer";
    // Rewarded videos have no such timer, so this one plays right after an interstitial. The
    // failure callback may be null.
    bool done = false;
    EXPECT_TRUE(VantorAdsManager::ShowRewardedVideo([&] { done = true; }, nullptr));
    EXPECT_TRUE(done);
}

TEST_F(VantorAdsTest, BeforeAnyConfigurationStepAShowSaysNothingAndReturnsFalse) {
    engine::LogCapture log;
    bool called = false;
    // Both callbacks set the same flag, so either of them being called would be noticed. The
    // caller learns of the refusal from the returned false alone.
    EXPECT_FALSE(AdsManager::ShowRewardedVideo([&] { called = true; }, [&] { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.contains("Ads Manager is not initialized!", engine::LogLevel::Error));
}

// The two adapters over the local ad services: one outcome per show.
class AdAdaptersTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocalAdOutcomes::Reset();
        // Static, and set before any test initializes its adapter.
        AdsNetworkEngineAds::GameId = "1234567";
    }
    void TearDown() override {
        AdsNetworkEngineAds::GameId.clear();
        LocalAdOutcomes::Reset();
        EngineTest::TearDown();
    }
    // The callbacks hold a pointer to this object, so it must stay where it is and outlive the
    // show. Tests therefore run frames until the show has ended before an Outcomes goes out of
    // scope.
    struct Outcomes {
        int completed = 0, failed = 0;
        vantor::Ads::AdCallback done() { return [this] { ++completed; }; }
        vantor::Ads::AdCallback fail() { return [this] { ++failed; }; }
    };
};

TEST_F(AdAdaptersTest, TheEngineAdsRewardedVideoPaysOnlyWhenWatched) {
    LocalEngineAdsService service({AdsNetworkEngineAds::AdUnitRewarded});
    AdsNetworkEngineAds adapter(service);
    adapter.Initialize();
    // Initialize only starts the loading; the video is ready some frames later.
    frames(2);
    ASSERT_TRUE(adapter.HasRewardedVideo());
    struct Case {
        LocalAdOutcomes::Video video;
        int completed, failed;
    };
    // A refused video calls neither callback: no reward is due, and nothing went wrong either.
    for (const Case& c : {Case{LocalAdOutcomes::Video::Completed, 1, 0}, Case{LocalAdOutcomes::Video::Refused, 0, 0}}) {
        Outcomes o;
        LocalAdOutcomes::SetNextVideo(c.video);
        ASSERT_TRUE(adapter.ShowRewardedVideo(o.done(), o.fail()));
        // The refused second call gets the same callbacks, so if it did start a show or report a
        // failure, the counts below would be too high.
        EXPECT_FALSE(adapter.ShowRewardedVideo(o.done(), o.fail())) << "one ad on screen at a time";
        frames(3);
        EXPECT_EQ(o.completed, c.completed);
        EXPECT_EQ(o.failed, c.failed);
        EXPECT_TRUE(adapter.HasRewardedVideo()) << "loaded again";
    }
    Outcomes o;
    LocalAdOutcomes::SetNextInterstitial(LocalAdOutcomes::Interstitial::Failed);
    ASSERT_TRUE(adapter.ShowInterstitial(o.done(), o.fail()));
    frames(3);
    EXPECT_EQ(o.failed, 1);
    EXPECT_EQ(o.completed, 0);
    // Copies, because SetAdUnitId writes to the static strings and a reference would follow the
    // change.
    const std::string rewarded = AdsNetworkEngineAds::AdUnitRewarded, interstitial = AdsNetworkEngineAds::AdUnitIntersitial;
    AdsNetworkEngineAds::SetAdUnitId(static_cast<AdsUnits>(5), "x");
    EXPECT_EQ(AdsNetworkEngineAds::AdUnitRewarded, rewarded) << "an unknown unit changes nothing";
    EXPECT_EQ(AdsNetworkEngineAds::AdUnitIntersitial, interstitial);
}

// A show ends in at most one callback: done when watched, fail when broken off by another show,
// and neither when the user turns it down. The later parts send events in an unusual order to see
// that no show is counted twice.
TEST_F(AdAdaptersTest, TheMediationAdapterEndsEachShowInExactlyOneCallback) {
    LocalMediationSdk sdk;
    AdsNetworkMediationSdk adapter(sdk);
    Outcomes early;
    EXPECT_FALSE(adapter.ShowRewardedVideo(early.done(), early.fail())) << "not started yet";
    adapter.Initialize();
    frames(3);
    ASSERT_TRUE(adapter.HasRewardedVideo());

    Outcomes watched, refused;
    ASSERT_TRUE(adapter.ShowRewardedVideo(watched.done(), watched.fail()));
    frames(3);
    EXPECT_EQ(watched.completed, 1);
    EXPECT_EQ(watched.failed, 0);
    LocalAdOutcomes::SetNextVideo(LocalAdOutcomes::Video::Refused);
    ASSERT_TRUE(adapter.ShowRewardedVideo(refused.done(), refused.fail()));
    frames(3);
    EXPECT_EQ(refused.completed, 0);
    EXPECT_EQ(refused.failed, 0) << "turned down, not failed";

    // The close arriving before the reward ends the show: the late reward changes nothing.
    Outcomes reversed;
    // Pending leaves the show open, so the test can raise the closing events itself and in the
    // order it wants.
    LocalAdOutcomes::SetNextVideo(LocalAdOutcomes::Video::Pending);
    ASSERT_TRUE(adapter.ShowRewardedVideo(reversed.done(), reversed.fail()));
    frames(2);
    sdk.Events.OnRewardedAdHidden("_rewarded_unit_");
    sdk.Events.OnRewardedAdReceivedReward("_rewarded_unit_");
    EXPECT_EQ(reversed.failed, 0);
    EXPECT_EQ(reversed.completed, 0);

    // A second show while the first is still open ends the first as failed.
    frames(3);
    Outcomes first, second;
    LocalAdOutcomes::SetNextVideo(LocalAdOutcomes::Video::Pending);
    ASSERT_TRUE(adapter.ShowRewardedVideo(first.done(), first.fail()));
    frames(3);
    LocalAdOutcomes::SetNextInterstitial(LocalAdOutcomes::Interstitial::Shown);
    // The new show is an interstitial and the open one a rewarded video, so one show at a time
    // holds across both kinds.
    ASSERT_TRUE(adapter.ShowInterstitial(second.done(), second.fail()));
    frames(3);
    EXPECT_EQ(first.failed, 1);
    EXPECT_EQ(first.completed, 0);
    EXPECT_EQ(second.completed, 1);
    // Ends the first video late. The sum stays at 1, from the second show alone; a reward still
    // credited to the first would make it 2.
    sdk.FinishPendingShow();
    EXPECT_EQ(first.completed + second.completed, 1);
}

}  // namespace
