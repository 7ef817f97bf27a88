/*
 * Tests when reminders are scheduled and which texts they carry, with a recording service in place
 * of the platform's. The fixture hangs the controller into the main scene, hands it the recorder
 * and sets known delays and texts. A test then calls the scheduling directly, or lets a frame and
 * a quit trigger it, and reads what the recorder was sent. Fire times are compared as minutes from
 * the current wall clock.
 */
#include "game/services/platform/KelNotificationController.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/wall_clock.h"
#include "tests/game/GameFixture.h"

namespace {

// A notification service that keeps what it is told.
class RecordingService : public INotificationService {
public:
    std::map<int, Status> statuses;
    std::vector<Reminder> sent;
    int cancels = 0;
    void RegisterChannel(const Channel&) override {}
    Status CheckScheduledNotificationStatus(int id) const override {
        // An id without an entry is Unknown, so an empty map stands for a player who has never had
        // a reminder.
        const auto it = statuses.find(id);
        return it == statuses.end() ? Status::Unknown : it->second;
    }
    void CancelAllNotifications() override { ++cancels; }
    void SendNotification(const Reminder& r) override { sent.push_back(r); }
};

class NotificationTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        controller = engine::GameObject::create("Reminders")->addComponent<KelNotificationController>();
        controller->service = &service;
        // The lists have different lengths on purpose, so titles and texts rotate apart and a
        // shared index would show up as a wrong pair.
        controller->notificationTitles = {"T0", "T1", "T2"};
        controller->notificationTexts = {"X0", "X1"};
        controller->notificationRepeats = 5;
        controller->defaultNotificationDelayHours = 24;
        controller->firstNotificationDelayInMinuts = 30;
    }
    // Minutes from now of each reminder sent.
    std::vector<double> minutes() const {
        std::vector<double> m;
        // The tests compare these minutes exactly, so the wall clock must not move between
        // scheduling and this call.
        for (const auto& r : service.sent) m.push_back(r.fireTime.secondsSince(engine::WallClock::now()) / 60.0);
        return m;
    }
    RecordingService service;
    KelNotificationController* controller = nullptr;
};

TEST_F(NotificationTest, TheDistancesAddUpWithOrWithoutAShortFirstReminder) {
    controller->useShortTimeForFirstNotification = true;
    controller->ScheduleNotifications(0);
    // The short delay replaces only the first step. Each later one adds 24 hours to the time
    // before: 30, 1470, 2910, 4350 and 5790 minutes.
    EXPECT_EQ(minutes(), (std::vector<double>{30, 24 * 60 + 30, 48 * 60 + 30, 72 * 60 + 30, 96 * 60 + 30}));
    service.sent.clear();
    controller->useShortTimeForFirstNotification = false;
    controller->ScheduleNotifications(0);
    EXPECT_EQ(minutes(), (std::vector<double>{24 * 60, 48 * 60, 72 * 60, 96 * 60, 120 * 60}));
}

TEST_F(NotificationTest, AReturningPlayerGoesOnWithTheRotationWhereItStopped) {
    service.statuses = {{0, INotificationService::Status::Delivered}, {1, INotificationService::Status::Delivered},
                        {2, INotificationService::Status::Scheduled}};
    // Ids 0 and 1 were delivered and 2 is still waiting, so the series resumes at 2, the first id
    // not delivered.
    EXPECT_EQ(controller->FindResumeIndex(), 2);
    controller->ScheduleNotifications(controller->FindResumeIndex());
    ASSERT_EQ(service.sent.size(), 5u);
    EXPECT_EQ(service.sent[0].id, 2);
    // Each list wraps by its own length: index 2 gives title 2 of three but text 0 of two, and
    // index 3 gives title 0 again.
    EXPECT_EQ(service.sent[0].title, "T2");
    EXPECT_EQ(service.sent[0].text, "X0");
    EXPECT_EQ(service.sent[1].title, "T0");
    service.statuses.clear();
    EXPECT_EQ(controller->FindResumeIndex(), 0);
}

TEST_F(NotificationTest, EmptyTitleOrTextListsScheduleNothing) {
    // An empty list has no entry to wrap around to, so either one being empty must stop the whole
    // series before an index is taken.
    controller->notificationTexts.clear();
    controller->ScheduleNotifications(4);
    controller->notificationTexts = {"X0"};
    controller->notificationTitles.clear();
    controller->ScheduleNotifications(4);
    EXPECT_TRUE(service.sent.empty());
}

TEST_F(NotificationTest, AStartCancelsAndAQuitSchedulesTheSeries) {
    frames(1);
    EXPECT_EQ(service.cancels, 1);
    EXPECT_TRUE(service.sent.empty());
    // The quit is what schedules, so reminders wait only while the game is closed, and the next
    // start cancels them.
    engine::Runtime::instance().broadcastQuit();
    EXPECT_EQ(service.sent.size(), 5u);
}

}  // namespace
