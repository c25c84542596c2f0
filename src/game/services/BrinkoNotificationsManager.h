#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace skerrow {

ENUM(E_NOTIFICATION_CHANNEL, GAME, REMINDER, NEWS);

/// Reminds the player of things that finish by the clock. It outlasts every scene.
class BrinkoNotificationsManager : public Component {
    REFLECTED(BrinkoNotificationsManager);

public:
    /// Made on first use.
    static Ref<BrinkoNotificationsManager> Instance();

    // PENDING: the application state manager calls this at every change of focus.
    void OnApplicationFocus(bool /*hasFocus*/) {}

    /// Replaces any pending notification with the same id.
    void SchedulePendingNotification(int notificationId, E_NOTIFICATION_CHANNEL channel, std::string_view title,
                                     std::string_view message, DateTime deliveryTime,
                                     std::optional<int> badgeNumber = {}, bool reschedule = false);
};

} // namespace skerrow
