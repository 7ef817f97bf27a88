/*
 * Runs the analytics test component inside the game's main scene and reads back both the log and
 * the engine analytics sink. The component does its work in its first frame, so a test sets up
 * consent, log capture and event name before it calls frames. One test grants consent and expects
 * exactly one record, the other leaves it refused and expects none.
 */
#include "game/services/analytics/KelAnalyticsTest.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/services/analytics/AnalyticsServices.h"
#include "game/services/analytics/LocalEngineAnalytics.h"
#include "game/services/consent/GDPRMain.h"
#include "tests/game/GameFixture.h"

namespace {

class AnalyticsTestComponentTest : public gametest::GameTest {};

TEST_F(AnalyticsTestComponentTest, ItsFirstFrameSendsTheNamedEventOnceAndLogsTheAnswers) {
    startMainScene();
    // Consent has to be given before the component's first frame, or its event would be refused as
    // in the next test.
    Corvane::GDPR::GDPRMain::HandleConsents(true, true, true);
    LocalEngineAnalytics& analytics = AnalyticsServices::Engine();
    engine::LogCapture log;
    auto* test = engine::GameObject::create("AnalyticsTest")->addComponent<KelAnalyticsTest>();
    EXPECT_EQ(test->customEventName, "testEvent01");
    // The sink may already hold records from the scene's start, so the test compares against this
    // count and not against zero.
    const int before = analytics.Sink().Written();
    frames(1);
    EXPECT_TRUE(log.contains("Analytics session: user id (none)", engine::LogLevel::Info));
    EXPECT_TRUE(log.contains("Analytics switches: enabled on", engine::LogLevel::Info));
    EXPECT_TRUE(log.contains("Analytics test event testEvent01: recorded", engine::LogLevel::Info));
    EXPECT_TRUE(log.contains("Analytics test event testEvent01 enabled: yes", engine::LogLevel::Info));
    ASSERT_EQ(analytics.Sink().Written(), before + 1);
    EXPECT_EQ(analytics.Sink().Last().back()["event"], "testEvent01");
    // An event sent without parameters leaves the key out of its record altogether.
    EXPECT_FALSE(analytics.Sink().Last().back().contains("parameters"));
    frames(5);
    EXPECT_EQ(analytics.Sink().Written(), before + 1) << "its per-frame step sends nothing";
}

TEST_F(AnalyticsTestComponentTest, WithoutConsentTheEventIsNotRecordedAndTheLogSaysSo) {
    startMainScene();  // the stored answers refuse analytics
    engine::LogCapture log;
    // The name is changed after the component is added but before a frame has run, early enough
    // for the first frame to use it.
    engine::GameObject::create("AnalyticsTest")->addComponent<KelAnalyticsTest>()->customEventName = "probe";
    frames(1);
    EXPECT_TRUE(log.contains("Analytics test event probe: not recorded", engine::LogLevel::Info));
    EXPECT_TRUE(log.contains("Analytics test event probe enabled: no", engine::LogLevel::Info));
    EXPECT_EQ(AnalyticsServices::Engine().Sink().Written(), 0);
}

}  // namespace
