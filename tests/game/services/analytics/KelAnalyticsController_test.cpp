/*
 * Triggers game events and checks which records reach the local analytics, attribution and social
 * services, and under which consent. The path is the same in most tests: GDPRMain::HandleConsents
 * opens the services, a game action or an emitted signal reaches KelAnalyticsController, and the
 * test reads the newest records from a service's sink. The services are reached through static
 * accessors, so two games in one test report to the same place. Tests of the first fixture wait
 * until the controller has subscribed; those of the resume fixture start the scene themselves,
 * because the frame number matters there.
 */
#include "game/services/analytics/KelAnalyticsController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "engine/scene/runtime.h"
#include "game/care/KelMinigameController.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/rescue/map/KelUIMapMenu.h"
#include "game/services/platform/KelAssetsController.h"
#include "game/rescue/map/KelUIMapSearchScreen.h"
#include "game/ui/KelUIController.h"
#include "game/services/analytics/AnalyticsServices.h"
#include "game/services/analytics/LocalAttributionService.h"
#include "game/services/analytics/LocalEngineAnalytics.h"
#include "game/services/analytics/LocalGameEventsService.h"
#include "game/services/analytics/LocalSocialSdk.h"
#include "game/services/consent/GDPRMain.h"
#include "tests/game/GameFixture.h"

namespace {

using Corvane::GDPR::GDPRMain;

class AnalyticsControllerTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(30);  // the subscriptions are made 0.4 s after the first frame
    }
    static LocalEngineAnalytics& engineSink() { return AnalyticsServices::Engine(); }
    static LocalGameEventsService& design() { return AnalyticsServices::GameEvents(); }
    // The names of the engine service's last records (custom events and standard events alike).
    static std::vector<std::string> lastNames() {
        // Custom events carry their name under "event", standard ones under "standard"; the list
        // merges both and keeps the order of the records, newest last.
        std::vector<std::string> names;
        for (const auto& r : engineSink().Sink().Last())
            names.push_back(r.contains("event") ? r["event"].get<std::string>() : r["standard"].get<std::string>());
        return names;
    }
};

TEST_F(AnalyticsControllerTest, NothingIsWrittenWithoutConsentAndAWithdrawalStopsAtOnce) {
    ASSERT_TRUE(KelAnalyticsController::Instance->Subscribed());
    gm().LevelUP();  // the stored answers refuse analytics
    // Both counts are expected to be 0, so one sum covers the two services. The assertion before
    // it matters: without a subscription nothing would be written either, and the test would pass
    // for the wrong reason.
    EXPECT_EQ(engineSink().Sink().Written() + design().Sink().Written(), 0);

    GDPRMain::HandleConsents(true, true, true);
    gm().LevelUP();
    const int written = engineSink().Sink().Written();
    EXPECT_GT(written, 0);
    EXPECT_GT(design().Sink().Written(), 0);

    // The first argument is the analytics answer; the other two stay granted, so the silence that
    // follows comes from this one alone.
    GDPRMain::HandleConsents(false, true, true);
    gm().LevelUP();
    // The count must stay where it was: the level-up adds no record, and the withdrawal itself
    // writes none either.
    EXPECT_EQ(engineSink().Sink().Written(), written);
}

TEST_F(AnalyticsControllerTest, ALevelUpSendsItsStandardEventAndAMilestoneOnlyOnARoundLevel) {
    GDPRMain::HandleConsents(true, true, true);
    while (gm().Level() < 15) gm().LevelUP();
    const auto& last = design().Sink().Last();
    // Guards the size() - 2 below, which would wrap round to a huge index on a shorter list.
    ASSERT_GE(last.size(), 2u);
    // Reaching 15 leaves two records, first LevelUp with the value 15 and then the milestone.
    // Reaching 16 leaves LevelUp as the newest, which shows that no milestone followed it.
    EXPECT_EQ(last[last.size() - 2]["design"], "LevelUp");
    EXPECT_EQ(last[last.size() - 2]["value"], 15);
    EXPECT_EQ(last.back()["design"], "level_up_number_15");
    gm().LevelUP();  // 16 is not a milestone
    EXPECT_EQ(design().Sink().Last().back()["design"], "LevelUp");
    EXPECT_EQ(engineSink().Sink().Last().back()["standard"], "levelUp");
    EXPECT_EQ(engineSink().Sink().Last().back()["level"], 16);
}

TEST_F(AnalyticsControllerTest, AMinigameStartOffersTheVideoBeforeItsOwnEvent) {
    GDPRMain::HandleConsents(true, true, true);
    // Emitting the signal stands in for playing: the controller's handler runs without a minigame
    // being opened.
    gm().minigameController->onMinigameStarted.emit(MinigameType::Wash);
    const auto names = lastNames();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[names.size() - 2], "adOffer");
    // The names are compared exactly, trailing blank included.
    EXPECT_EQ(names.back(), "minigameStarted ");
    const auto& started = engineSink().Sink().Last().back()["parameters"];
    EXPECT_EQ(started["MinigameType"], "Wash");
    EXPECT_TRUE(started.contains("TotalMinigamesPlayed"));
    EXPECT_EQ(design().Sink().Last().back()["progression"], "Start");
    EXPECT_EQ(design().Sink().Last().back()["name"], "Wash");
}

TEST_F(AnalyticsControllerTest, TheShippedDataHoldsNoAttributionKey) {
    EXPECT_EQ(KelAnalyticsController::Instance->AttributionApiKey, "");
}

TEST_F(AnalyticsControllerTest, TheAttributionServiceWithholdsOnlyTheImeiUnderConsentAndIsOptedOutWithout) {
    KelAnalyticsController::Instance->ConnectAttribution(true);
    EXPECT_FALSE(AnalyticsServices::Attribution().OptedOut());
    // The whole list is compared, so withholding any further parameter under consent would fail
    // here as well.
    EXPECT_EQ(AnalyticsServices::Attribution().Withheld(), std::vector<std::string>{"imei"});
    KelAnalyticsController::Instance->ConnectAttribution(false);
    EXPECT_TRUE(AnalyticsServices::Attribution().OptedOut());
    // Refusing consent opts the service out but does not keep it from being connected.
    EXPECT_TRUE(AnalyticsServices::Attribution().Connected());
}

TEST_F(AnalyticsControllerTest, ASecondControllerRemovesItselfSoEventsAreSentOnce) {
    KelAnalyticsController* first = KelAnalyticsController::Instance.get();
    engine::GameObject::create("SecondAnalytics")->addComponent<KelAnalyticsController>();
    // Long enough for the second controller to subscribe as well, if it had stayed; checking
    // sooner could miss a duplicate.
    frames(30);
    EXPECT_EQ(KelAnalyticsController::Instance.get(), first);
    GDPRMain::HandleConsents(true, true, true);
    const int before = design().Sink().Written();
    gm().LevelUP();
    // Level() is read after the level-up, so it is the level just reached. Up to 15 a milestone
    // record joins the LevelUp record, which makes 2, and above that only 1 is expected. A second
    // subscribed controller would double this to 4 or 2.
    EXPECT_EQ(design().Sink().Written() - before, gm().Level() <= 15 ? 2 : 1);
}

TEST_F(AnalyticsControllerTest, TheSpeciesSearchSendsItsEventBySpeciesAndOutcome) {
    GDPRMain::HandleConsents(true, true, true);
    KelUIMapSearchScreen* search = gm().uiController->mapMenu->MapSearchScreen();
    ASSERT_NE(search, nullptr);
    struct Case {
        Species species;
        bool ok;
        const char* event;
    };
    // The event name is built from a fixed start, the species and the outcome: a dog found gives
    // searchAnimals, Dogs and OK, while a cat that could not be paid for ends in NoCoins. An
    // unknown species still sends an event, with its name left in the singular.
    for (const Case& c : {Case{Species::Dog, true, "searchAnimalsDogsOK"}, Case{Species::Cat, false, "searchAnimalsCatsNoCoins"},
                          Case{Species::Unknown, true, "searchAnimalsUnknownOK"}}) {
        (c.ok ? search->onAnimalSearchOk : search->onAnimalSearchFailed).emit(c.species);
        EXPECT_EQ(engineSink().Sink().Last().back()["event"], c.event);
        EXPECT_EQ(design().Sink().Last().back()["design"], c.event);
    }
}

TEST_F(AnalyticsControllerTest, OnlyTheCatchBundlesDownloadIsReported) {
    GDPRMain::HandleConsents(true, true, true);
    KelAssetsController& assets = *gm().assetsController;
    // The signals are kept as pointers so that one loop can emit them all; they belong to the
    // assets controller of the running game and must not be used after it has quit.
    const std::pair<engine::Signal<const std::string&>*, const char*> cases[] = {
        {&assets.DownloadInfoPopupShowed, "LostPetMinigameAddDownloadRequest"},
        {&assets.DownloadErrorPopupShowed, "LostPetMinigameAddDownloadError"},
        {&assets.UserDownloadAccepted, "LostPetMinigameAddDownloadUserAccept"},
        {&assets.UserDownloadRefused, "LostPetMinigameAddDownloadUserRefuse"},
        {&assets.DownloadPackSucceed, "LostPetMinigameAddDownloadSuccess"}};
    for (const auto& [signal, event] : cases) {
        const int before = engineSink().Sink().Written();
        // All of these signals carry the name of the bundle. The first emission uses a foreign
        // name and must leave the count alone, the second uses the catch minigame's name and must
        // produce the event.
        signal->emit("otherbundle");
        EXPECT_EQ(engineSink().Sink().Written(), before) << event;
        signal->emit(KelAssetsController::CatchAnimalMinigameAssetBundleName);
        EXPECT_EQ(engineSink().Sink().Last().back()["event"], event);
    }
}

TEST_F(AnalyticsControllerTest, TheDiagnosticsGoToTheLogAsInformationAndTheTestEventFollowsTheConsent) {
    for (const bool consent : {false, true}) {
        SCOPED_TRACE(consent);
        GDPRMain::HandleConsents(consent, true, true);
        // Created after the consents are handed over and anew in each round, so the capture holds
        // just the lines of the diagnostics call. The loop over its records can therefore demand
        // that every one has the level Info.
        engine::LogCapture log;
        KelAnalyticsController::TestAnalyticsEvents();
        EXPECT_TRUE(log.contains("Analytics session: user id (none)", engine::LogLevel::Info));
        EXPECT_TRUE(log.contains(std::string("Analytics switches: enabled ") + (consent ? "on" : "off"), engine::LogLevel::Info));
        EXPECT_TRUE(log.contains(consent ? "testCustomEventFlush1: recorded" : "testCustomEventFlush1: not recorded",
                                 engine::LogLevel::Info));
        EXPECT_TRUE(log.contains(std::string("testCustomEventFlush1 enabled: ") + (consent ? "yes" : "no"), engine::LogLevel::Info));
        for (const auto& r : log.records()) EXPECT_EQ(r.level, engine::LogLevel::Info) << r.message;
    }
    // Relies on the round with consent coming last; the round without it records no test event.
    EXPECT_EQ(engineSink().Sink().Last().back()["event"], "testCustomEventFlush1");
}

TEST_F(AnalyticsControllerTest, AnIosPurchaseIsReportedWithItsTransactionIdAndNoSignature) {
    GDPRMain::HandleConsents(true, true, true);
    // The attribution service has to be connected with consent before the purchase, since
    // otherwise it is opted out.
    KelAnalyticsController::Instance->ConnectAttribution(true);
    KelAnalyticsController::CompletedIosPurchase("com.lorvale.pack01", "EUR", 1, 0.99, "T-1", "receipt");
    const auto& r = AnalyticsServices::Attribution().Sink().Last().back();
    EXPECT_EQ(r["transaction"], "com.lorvale.pack01");
    EXPECT_TRUE(r["withTransactionId"].get<bool>());
    EXPECT_TRUE(r["withReceipt"].get<bool>());
    // The call takes a transaction id and a receipt but no signature, and the record's flags have
    // to reflect exactly that.
    EXPECT_FALSE(r["withSignature"].get<bool>());
}

TEST_F(AnalyticsControllerTest, ANewGameInTheSameProcessReportsItsOwnShopsClicks) {
    GDPRMain::HandleConsents(true, true, true);
    quitGame();
    startMainScene();
    frames(30);
    ASSERT_TRUE(KelAnalyticsController::Instance->Subscribed());
    // This flag is static and outlives the first game. Each game has its own shop controller, so a
    // flag merely left over from the first would not mean that the new shop's clicks are heard;
    // the purchase below proves that they are.
    EXPECT_TRUE(KelAnalyticsController::RegisteredIAPEvents);
    gm().premiumShopController->PurchaseItem("com.lorvale.pack01");
    frames(5);
    const auto names = lastNames();
    // Searched for rather than read from the end, because the test does not fix what else is
    // recorded around the purchase or in which order.
    EXPECT_NE(std::find(names.begin(), names.end(), "BuySmallPackClick"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "BuySmallPackComplete"), names.end());
}

// Coming back from the background: the analytics controller applies the stored analytics consent again (after the
// tenth frame), the social SDK's starter reports an app launch (once the SDK has started).
class AnalyticsResumeTest : public gametest::GameTest {
protected:
    // Goes away and comes back without a frame in between, so the frame number is the same before
    // and after.
    static void resume() {
        engine::Application::setPaused(true);
        engine::Application::setPaused(false);
    }
    static LocalGameEventsService& design() { return AnalyticsServices::GameEvents(); }
    static LocalAttributionService& attribution() { return AnalyticsServices::Attribution(); }
    static LocalSocialSdk& social() { return AnalyticsServices::Social(); }
};

TEST_F(AnalyticsResumeTest, AResumeInTheFirstTenFramesDoesNothingAndOneAfterAppliesTheStoredConsent) {
    startMainScene();  // the start hands the services the stored refusal
    // The frame arithmetic below rests on this: 1 plus ResumeIgnoredFrames - 1 is frame 10, the
    // last one at which a resume is ignored, and one more frame gives 11.
    ASSERT_EQ(engine::Time::frameCount(), 1);
    // Written straight to the preferences, because HandleConsents would tell the services at once
    // and leave the resume nothing to show.
    engine::Preferences::setInt(GDPRMain::AnalyticsConsentKey, 1);  // stored, not handed over
    frames(KelAnalyticsController::ResumeIgnoredFrames - 1);
    resume();
    EXPECT_FALSE(design().Enabled()) << "a resume at frame 10";
    EXPECT_TRUE(attribution().OptedOut());
    frames(1);
    resume();
    EXPECT_TRUE(design().Enabled()) << "a resume at frame 11";
    EXPECT_FALSE(attribution().OptedOut());
    EXPECT_EQ(attribution().Withheld(), std::vector<std::string>{"imei"});
}

TEST_F(AnalyticsResumeTest, AResumeAppliesTheStoredAnswerWhateverTheServicesHeldSoAWithdrawalStaysWithdrawn) {
    startMainScene();
    frames(30);
    struct Case {
        const char* what;
        std::vector<bool> answers;  // given in this order
        bool consent;
    };
    // In the "withdrawn" row the stored answer is no while the services are switched on by hand.
    // Pausing must leave them on, and only the return may switch them off and opt attribution out.
    // The "given" row runs the same check the other way round.
    for (const Case& c : {Case{"given", {true}, true}, Case{"withdrawn", {true, false}, false}}) {
        SCOPED_TRACE(c.what);
        for (const bool answer : c.answers) GDPRMain::HandleConsents(answer, true, true);
        // The services hold the other answer when the game comes back.
        design().SetEnabledEventSubmission(!c.consent);
        if (c.consent)
            attribution().OptOut("");
        else
            attribution().OptOutParameters("", {});
        engine::Application::setPaused(true);
        // The services were set to the opposite of the stored answer, so "not equal" means that
        // the pause changed nothing.
        EXPECT_NE(design().Enabled(), c.consent) << "going away applies nothing";
        engine::Application::setPaused(false);
        EXPECT_EQ(design().Enabled(), c.consent);
        EXPECT_EQ(attribution().OptedOut(), !c.consent);
        EXPECT_TRUE(attribution().Connected());
    }
}

TEST_F(AnalyticsResumeTest, AResumeReportsAnAppLaunchOnlyOnceTheSocialSdkHasStarted) {
    withConsentScreen = true;  // a first start: no consent yet, so the SDK has not started
    startMainScene();
    frames(30);
    ASSERT_FALSE(social().IsInitialized());
    // Takes away the other possible reason for silence: with the limit lifted, an empty sink can
    // only mean that the SDK has not been started.
    social().SetLimitEventUsage(false);  // anything it were told would be written
    resume();
    EXPECT_EQ(social().Sink().Written(), 0);
    EXPECT_FALSE(social().IsInitialized()) << "a resume does not start it";

    GDPRMain::HandleConsents(true, true, true);  // starts it
    ASSERT_TRUE(social().IsInitialized());
    // Taken after the start, so that records written by the start itself are not mistaken for the
    // launch report.
    const int started = social().Sink().Written();
    engine::Application::setPaused(true);
    EXPECT_EQ(social().Sink().Written(), started);
    engine::Application::setPaused(false);
    // Exactly one more record, and only on the return: the count was unchanged while paused. Being
    // an assertion that stops the test, it also ensures that there is a last record to read.
    ASSERT_EQ(social().Sink().Written(), started + 1);
    EXPECT_TRUE(social().Sink().Last().back()["activateApp"].get<bool>());
}

}  // namespace
