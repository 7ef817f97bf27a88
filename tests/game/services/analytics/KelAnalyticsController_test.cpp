#include "game/services/analytics/KelAnalyticsController.h"

#include <gtest/gtest.h>

#include "game/care/KelMinigameController.h"
#include "game/services/analytics/AnalyticsServices.h"
#include "game/services/analytics/LocalAttributionService.h"
#include "game/services/analytics/LocalEngineAnalytics.h"
#include "game/services/analytics/LocalGameEventsService.h"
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
        std::vector<std::string> names;
        for (const auto& r : engineSink().Sink().Last())
            names.push_back(r.contains("event") ? r["event"].get<std::string>() : r["standard"].get<std::string>());
        return names;
    }
};

TEST_F(AnalyticsControllerTest, NothingIsWrittenWithoutConsentAndAWithdrawalStopsAtOnce) {
    ASSERT_TRUE(KelAnalyticsController::Instance->Subscribed());
    gm().LevelUP();  // the stored answers refuse analytics
    EXPECT_EQ(engineSink().Sink().Written() + design().Sink().Written(), 0);

    GDPRMain::HandleConsents(true, true, true);
    gm().LevelUP();
    const int written = engineSink().Sink().Written();
    EXPECT_GT(written, 0);
    EXPECT_GT(design().Sink().Written(), 0);

    GDPRMain::HandleConsents(false, true, true);
    gm().LevelUP();
    EXPECT_EQ(engineSink().Sink().Written(), written);
}

TEST_F(AnalyticsControllerTest, ALevelUpSendsItsStandardEventAndAMilestoneOnlyOnARoundLevel) {
    GDPRMain::HandleConsents(true, true, true);
    while (gm().Level() < 15) gm().LevelUP();
    const auto& last = design().Sink().Last();
    ASSERT_GE(last.size(), 2u);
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
    gm().minigameController->onMinigameStarted.emit(MinigameType::Wash);
    const auto names = lastNames();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[names.size() - 2], "adOffer");
    EXPECT_EQ(names.back(), "minigameStarted ");
    const auto& started = engineSink().Sink().Last().back()["parameters"];
    EXPECT_EQ(started["MinigameType"], "Wash");
    EXPECT_TRUE(started.contains("TotalMinigamesPlayed"));
    EXPECT_EQ(design().Sink().Last().back()["progression"], "Start");
    EXPECT_EQ(design().Sink().Last().back()["name"], "Wash");
}

TEST_F(AnalyticsControllerTest, TheAttributionServiceWithholdsOnlyTheImeiUnderConsentAndIsOptedOutWithout) {
    KelAnalyticsController::Instance->ConnectAttribution(true);
    EXPECT_FALSE(AnalyticsServices::Attribution().OptedOut());
    EXPECT_EQ(AnalyticsServices::Attribution().Withheld(), std::vector<std::string>{"imei"});
    KelAnalyticsController::Instance->ConnectAttribution(false);
    EXPECT_TRUE(AnalyticsServices::Attribution().OptedOut());
    EXPECT_TRUE(AnalyticsServices::Attribution().Connected());
}

TEST_F(AnalyticsControllerTest, ASecondControllerRemovesItselfSoEventsAreSentOnce) {
    KelAnalyticsController* first = KelAnalyticsController::Instance.get();
    engine::GameObject::create("SecondAnalytics")->addComponent<KelAnalyticsController>();
    frames(30);
    EXPECT_EQ(KelAnalyticsController::Instance.get(), first);
    GDPRMain::HandleConsents(true, true, true);
    const int before = design().Sink().Written();
    gm().LevelUP();
    EXPECT_EQ(design().Sink().Written() - before, gm().Level() <= 15 ? 2 : 1);
}

}  // namespace
