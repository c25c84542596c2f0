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
    static inline const std::string CHANNEL_ID_GAME = "game_channel0";
    static inline const std::string CHANNEL_ID_REMINDER = "reminder_channel1";
    static inline const std::string CHANNEL_ID_NEWS = "news_channel2";
    static inline const std::string ICON_NAME_SMALL = "icon_small";
    static inline const std::string ICON_NAME_LARGE = "icon_large";

    /// Made on first use.
    static Ref<BrinkoNotificationsManager> Instance();

    /// Its channels are registered, which happens on its first frame.
    bool IsInitialized() const { return Initialized; }

    /// Replaces any pending notification with the same id.
    void SchedulePendingNotification(int notificationId, E_NOTIFICATION_CHANNEL channel, std::string_view title,
                                     std::string_view message, DateTime deliveryTime,
                                     std::optional<int> badgeNumber = {}, bool reschedule = false);
    void CancelNotification(int notificationId);
    /// Shows whatever has fallen due.
    void OnApplicationFocus(bool hasFocus);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static inline Ref<BrinkoNotificationsManager> Current;

    bool Initialized = false;
};

} // namespace skerrow
