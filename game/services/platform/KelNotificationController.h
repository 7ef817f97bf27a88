#pragma once
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/services/platform/INotificationService.h"

// Reminders that invite the player back. A start cancels the reminders still waiting and notes where their titles'
// rotation stopped; quitting schedules a fresh series from there, at growing distances from the moment of quitting.
class KelNotificationController : public engine::Component {
public:
    INotificationService::Channel channel;
    // Localization keys of the titles and texts (from the resource "notifications").
    std::vector<std::string> notificationTitles;
    std::vector<std::string> notificationTexts;
    int notificationRepeats = 0;
    int defaultNotificationDelayHours = 24;
    std::string smallIconId, largeIconId;
    bool useShortTimeForFirstNotification = false;
    int firstNotificationDelayInMinuts = 30;
    // Where the next series starts its rotation (found at start).
    int resumeIndex = 0;
    // The service in use (the local one unless a test gives another).
    INotificationService* service = nullptr;

    // The first identifier from 0 to repeats + 1 still scheduled; 0 when none is.
    int FindResumeIndex() const;
    // Schedules the series from `n`; nothing (logged) when the title or text list is empty.
    void ScheduleNotifications(int n);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onApplicationQuit() override;
};
