/*
 * Holds reminders in memory and passes those that have fallen due to the desktop each time
 * DeliverDue is called. Channels and waiting reminders are maps by id, so registering or
 * scheduling an id again replaces the earlier entry.
 */
#include "platform/services/Notifications.h"

#include "engine/base/Files.h"
#include "engine/base/Statics.h"
#include "platform/services/Desktop.h"

namespace skerrow::Notifications {
namespace {

std::map<std::string, NotificationChannel> Channels = Resettable(Channels);
// Held by the running game and shown by it when due: a closed game shows none, and forgets them.
std::map<int, Notification> Waiting = Resettable(Waiting);

} // namespace

// Searches the whole folder tree on each call and takes the first drawing whose file name, without
// extension, matches.
Files::Path IconFile(std::string_view name) {
    for (const Files::Path& drawing : Files::List(Files::ContentFolder() / "sprites/ui", ".svg", Files::Depth::Tree))
        if (drawing.stem() == name)
            return drawing;
    return {};
}

void RegisterChannel(NotificationChannel channel) {
    Channels[channel.Id] = channel;
}
void Schedule(Notification notification) {
    Waiting[notification.Id] = notification;
}
void Cancel(int id) {
    Waiting.erase(id);
}
const std::map<int, Notification>& Pending() {
    return Waiting;
}

void DeliverDue() {
    // Showing and removing happen in one pass, so a reminder is handed over once, even if the
    // desktop is not connected. Waiting must not be changed from inside the predicate.
    std::erase_if(Waiting, [](const auto& entry) {
        const Notification& notification = entry.second;
        const bool isDue = notification.DeliveryTime <= Clock::Now();
        // A group without a registered channel gets an empty one here, and so an empty source
        // name.
        if (isDue)
            Desktop::ShowNotification(Channels[notification.Group].Name, notification.Title, notification.Body,
                                      IconFile(notification.LargeIcon));
        return isDue;
    });
}

} // namespace skerrow::Notifications
