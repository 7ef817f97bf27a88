/*
 * Keeps the reminder logic apart from whatever delivers the reminders: KelNotificationController
 * works through this interface, save for one cast to the local implementation in its update.
 */
#pragma once
#include <string>

#include "engine/core/date_time.h"

// The local-notification service: a channel, reminders scheduled by identifier, their status and cancelling.
class INotificationService {
public:
    enum class Status { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };
    struct Channel {
        std::string id, name, description;
        int importance = 3;
    };
    struct Reminder {
        int id = 0;
        // `channel` carries the `id` of a Channel, not its display name.
        std::string title, text, smallIcon, largeIcon, channel;
        engine::DateTime fireTime;
    };
    virtual ~INotificationService() = default;
    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual Status CheckScheduledNotificationStatus(int id) const = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void SendNotification(const Reminder& reminder) = 0;
};
