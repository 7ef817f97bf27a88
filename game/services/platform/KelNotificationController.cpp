/*
 * Plans a series of reminders when the game quits and clears it when the game starts again. Here
 * awake picks the service and reads the settings, start asks which reminder was still waiting, and
 * onApplicationQuit continues the title rotation from that index. Reminder identifiers double as
 * rotation positions, which is how the place is found again.
 */
#include "game/services/platform/KelNotificationController.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/resources.h"
#include "engine/ui/localization.h"
#include "game/services/platform/LocalNotificationService.h"

void KelNotificationController::awake() {
    if (!service) service = &LocalNotificationService::instance();
    const auto text = engine::Resources::loadText("notifications");
    if (!text) return;
    const auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return;
    notificationTitles = j.value("titles", std::vector<std::string>{});
    notificationTexts = j.value("texts", std::vector<std::string>{});
    notificationRepeats = j.value("repeats", 0);
    defaultNotificationDelayHours = j.value("delayHours", 24);
    smallIconId = j.value("smallIcon", "");
    largeIconId = j.value("largeIcon", "");
    useShortTimeForFirstNotification = j.value("shortFirst", false);
    firstNotificationDelayInMinuts = j.value("firstDelayMinutes", 30);
}

int KelNotificationController::FindResumeIndex() const {
    // The lowest identifier still waiting wins: with 0 delivered and 1 and 2 scheduled, the result
    // is 1.
    for (int i = 0; i <= notificationRepeats + 1; ++i)
        if (service->CheckScheduledNotificationStatus(i) == INotificationService::Status::Scheduled) return i;
    return 0;
}

void KelNotificationController::start() {
    channel = {"defaultChannelId", "Default Channel", "Channel Used For Notifications", 3};
    // Must come before the cancel below, which ends the waiting reminders this looks for.
    resumeIndex = FindResumeIndex();
    service->RegisterChannel(channel);
    service->CancelAllNotifications();
}

void KelNotificationController::update() {
    if (auto* local = dynamic_cast<LocalNotificationService*>(service)) local->DeliverDue();
}

void KelNotificationController::onApplicationQuit() { ScheduleNotifications(resumeIndex); }

void KelNotificationController::ScheduleNotifications(int n) {
    if (notificationRepeats <= 0) return;
    if (notificationTitles.empty() || notificationTexts.empty()) {
        engine::Log::warning("No reminders are scheduled: their title or text list is empty");
        return;
    }
    const int titles = static_cast<int>(notificationTitles.size());
    const int texts = static_cast<int>(notificationTexts.size());
    // With 3 titles and n = 4 the series starts at 1; three repeats get the identifiers 1, 2, 3
    // and the titles 1, 2, 0.
    const int s = n % titles;
    engine::DateTime t = engine::WallClock::now();
    for (int i = 0; i < notificationRepeats; ++i) {
        // Each delay adds to the previous time: with a short first delay of 30 minutes and 24
        // hours after that, reminders fall 0:30, 24:30 and 48:30 hours after quitting.
        t = (i == 0 && useShortTimeForFirstNotification) ? t.addMinutes(firstNotificationDelayInMinuts)
                                                         : t.addHours(defaultNotificationDelayHours);
        const int k = i + s;
        INotificationService::Reminder r;
        r.id = k;
        r.title = engine::Localization::get(notificationTitles[static_cast<std::size_t>(k % titles)]);
        r.text = engine::Localization::get(notificationTexts[static_cast<std::size_t>(k % texts)]);
        r.smallIcon = smallIconId;
        r.largeIcon = largeIconId;
        r.channel = channel.id;
        r.fireTime = t;
        service->SendNotification(r);
    }
}
