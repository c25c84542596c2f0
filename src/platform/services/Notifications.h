#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Files.h"

#include <map>
#include <optional>
#include <string>

namespace skerrow {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

struct Notification {
    int Id = 0;
    std::string Title;
    std::string Body;
    /// The id of its channel.
    std::string Group;
    DateTime DeliveryTime;
    std::string SmallIcon;
    std::string LargeIcon;
    std::optional<int> BadgeNumber;
    bool Reschedule = false;
};

/// Reminders by the clock. They are shown on the desktop if they fall due while the game runs, in focus or not.
namespace Notifications {

void RegisterChannel(NotificationChannel channel);
/// Replaces a pending one with the same id.
void Schedule(Notification notification);
void Cancel(int id);
const std::map<int, Notification>& Pending();
void DeliverDue();
/// The drawing of an icon of the interface, which is known by its name alone; empty when there is none.
Files::Path IconFile(std::string_view name);

} // namespace Notifications
} // namespace skerrow
