/*
 * Keeps a list of reminders in memory that mirrors a JSON file, and takes each one out once its
 * time has come. Status checks, sending, cancelling and delivering first read the file if that has
 * not happened yet; the plain accessor Scheduled() does not, so it can be empty before one of them
 * ran. A change to the list rewrites the whole file through Save. DeliverDue compares fire times
 * with the wall clock and hands due reminders to ShowOnDesktop, with the log as fallback.
 */
#include "game/services/platform/LocalNotificationService.h"

#include <dbus/dbus.h>

#include <nlohmann/json.hpp>

#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/wall_clock.h"

namespace {
std::filesystem::path scheduleFile() { return engine::Paths::persistentDataPath() / "notifications.json"; }
}  // namespace

LocalNotificationService& LocalNotificationService::instance() {
    static LocalNotificationService s;
    return s;
}

// Clearing the flag is what makes EnsureLoaded empty the schedule and read it again; this run's
// deliveries and cancel count start over too.
void LocalNotificationService::Reload() {
    loaded_ = false;
    delivered_.clear();
    cancelled_ = 0;
    EnsureLoaded();
}

void LocalNotificationService::EnsureLoaded() const {
    if (loaded_) return;
    // Set before the read, so a missing or malformed file counts as an empty schedule and is not
    // tried again on every call.
    loaded_ = true;
    scheduled_.clear();
    const auto text = engine::readFile(scheduleFile());
    if (!text) return;
    // With exceptions off, malformed text gives a discarded value, which the array test then turns
    // away.
    const auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_array()) return;
    for (const auto& r : j) {
        if (!r.is_object()) continue;
        Reminder reminder;
        reminder.id = r.value("id", 0);
        reminder.title = r.value("title", "");
        reminder.text = r.value("text", "");
        reminder.channel = r.value("channel", "");
        // A record without ticks gets 0, which is never later than now, so the next DeliverDue
        // treats it as due.
        reminder.fireTime = engine::DateTime(r.value("fireTicks", std::int64_t{0}), engine::DateTimeKind::Local);
        scheduled_.push_back(reminder);
    }
}

void LocalNotificationService::Save() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::array();
    for (const Reminder& r : scheduled_) {
        nlohmann::ordered_json o;
        o["id"] = r.id;
        o["title"] = r.title;
        o["text"] = r.text;
        o["channel"] = r.channel;
        // Loading ignores this text and takes fireTicks, so changing it in the file alone moves
        // nothing.
        o["fireTime"] = r.fireTime.toIsoString();
        o["fireTicks"] = r.fireTime.ticks();
        j.push_back(o);
    }
    std::string error;
    // After a failed write the list in memory stays changed, and the next Save that succeeds
    // writes it out whole.
    if (!engine::writeFileAtomic(scheduleFile(), j.dump(2), &error))
        engine::Log::warning("The reminders could not be kept: " + error);
}

// The answer comes from the clock: a reminder for tick 100 is Delivered at tick 100, even if
// DeliverDue has not taken it yet. Once DeliverDue has erased it, its id is Unknown.
INotificationService::Status LocalNotificationService::CheckScheduledNotificationStatus(int id) const {
    EnsureLoaded();
    for (const Reminder& r : scheduled_)
        if (r.id == id) return r.fireTime.ticks() > engine::WallClock::now().ticks() ? Status::Scheduled : Status::Delivered;
    return Status::Unknown;
}

void LocalNotificationService::CancelAllNotifications() {
    EnsureLoaded();
    // Nothing waiting, nothing written (a start whose save could not be read leaves the folder as it was).
    if (scheduled_.empty()) return;
    cancelled_ += static_cast<int>(scheduled_.size());
    scheduled_.clear();
    Save();
}

void LocalNotificationService::SendNotification(const Reminder& reminder) {
    EnsureLoaded();
    // An id waits at most once after this: sending it again replaces the earlier reminder and
    // moves it to the end.
    std::erase_if(scheduled_, [&](const Reminder& r) { return r.id == reminder.id; });
    scheduled_.push_back(reminder);
    Save();
}

void LocalNotificationService::DeliverDue() {
    EnsureLoaded();
    // Read once, so the whole pass judges by the same moment.
    const std::int64_t now = engine::WallClock::now().ticks();
    bool changed = false;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->fireTime.ticks() > now) {
            ++it;
            continue;
        }
        // Shown or only logged, the reminder leaves the schedule either way and is not tried
        // again.
        if (!ShowOnDesktop(*it)) engine::Log::info("Reminder (no desktop notification service): " + it->title);
        delivered_.push_back(*it);
        it = scheduled_.erase(it);
        changed = true;
    }
    if (changed) Save();
}

bool LocalNotificationService::ShowOnDesktop(const Reminder& reminder) {
    DBusError error;
    dbus_error_init(&error);
    // A private connection belongs to this call, which must therefore close it before dropping the
    // reference.
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!bus) {
        dbus_error_free(&error);
        return false;
    }
    // libdbus would otherwise end the whole process when the session bus goes away.
    dbus_connection_set_exit_on_disconnect(bus, false);
    DBusMessage* call = dbus_message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                     "org.freedesktop.Notifications", "Notify");
    bool shown = false;
    if (call) {
        const char* app = "Lorvale";
        const char* icon = reminder.smallIcon.c_str();
        const char* summary = reminder.title.c_str();
        const char* body = reminder.text.c_str();
        dbus_uint32_t replaces = 0;
        dbus_int32_t timeout = -1;
        DBusMessageIter args, actions, hints;
        // The append order and types must match the arguments of Notify; the empty arrays for
        // actions and hints still have to be opened and closed to be part of it.
        dbus_message_iter_init_append(call, &args);
        dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app);
        dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces);
        dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon);
        dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary);
        dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
        dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions);
        dbus_message_iter_close_container(&args, &actions);
        dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
        dbus_message_iter_close_container(&args, &hints);
        dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
        // Blocks the caller for up to 2000 ms per reminder; an error reply or a timeout gives
        // null, so the result stays false.
        if (DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, 2000, &error)) {
            shown = true;
            dbus_message_unref(reply);
        }
        dbus_message_unref(call);
    }
    dbus_error_free(&error);
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return shown;
}
