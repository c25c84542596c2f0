#include "game/services/BrinkoNotificationsManager.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(BrinkoNotificationsManager, Component);

Ref<BrinkoNotificationsManager> BrinkoNotificationsManager::Instance() {
    static Ref<BrinkoNotificationsManager> instance;
    if (!instance)
        instance = SceneObject::Create("NOTIFICATION_MANAGER").Add<BrinkoNotificationsManager>();
    return instance; // PENDING: keep it across scenes, and set up the channels
}

void BrinkoNotificationsManager::SchedulePendingNotification(int notificationId, E_NOTIFICATION_CHANNEL,
                                                             std::string_view title, std::string_view message, DateTime,
                                                             std::optional<int>, bool) {
    // PENDING: hand it to the platform
    Log::Info("BrinkoNotificationsManager.SchedulePendingNotification Notification: id= {} title= {} body= {}",
              notificationId, title, message);
}

} // namespace skerrow
