#pragma once
#include <string>
#include <vector>

#include "game/services/platform/INotificationService.h"

// Reminders on this machine: the schedule is kept in "notifications.json" in the data folder (written at once,
// atomically). A reminder whose time has come while the game runs is shown as a desktop notification through the
// freedesktop notification service on the session's D-Bus, or, where there is none, only logged. Nothing is shown
// while the game is closed: the schedule waits in its file, and the next start finds which reminders came due.
class LocalNotificationService : public INotificationService {
public:
    static LocalNotificationService& instance();

    void RegisterChannel(const Channel& channel) override { channel_ = channel; }
    Status CheckScheduledNotificationStatus(int id) const override;
    void CancelAllNotifications() override;
    void SendNotification(const Reminder& reminder) override;
    // Shows the reminders whose time has come (the game's frames call it).
    void DeliverDue();
    // Re-reads the file of the current data folder (a new process in tests).
    void Reload();

    const std::vector<Reminder>& Scheduled() const { return scheduled_; }
    const std::vector<Reminder>& DeliveredThisRun() const { return delivered_; }
    int Cancelled() const { return cancelled_; }

private:
    void Save() const;
    void EnsureLoaded() const;
    // False when no desktop notification service answers.
    static bool ShowOnDesktop(const Reminder& reminder);

    Channel channel_;
    mutable bool loaded_ = false;
    mutable std::vector<Reminder> scheduled_;
    std::vector<Reminder> delivered_;
    int cancelled_ = 0;
};
