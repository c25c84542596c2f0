/*
 * Passes the game's reminders to the Notifications service through one component that lives across
 * scenes. Instance creates it on demand, its first frame registers the three channels, and
 * scheduling picks one of those channel ids for each notification. A content rule checks that both
 * icons used for scheduling exist.
 */
#include "game/services/BrinkoNotificationsManager.h"

#include "engine/assets/ContentCheck.h"
#include "engine/scene/Reflect.h"
#include "platform/services/Notifications.h"

namespace skerrow {

namespace {

const ContentRule iconsAreDrawn("Notification icons", [](ContentCheck& check) {
    for (const std::string& icon :
         {BrinkoNotificationsManager::ICON_NAME_SMALL, BrinkoNotificationsManager::ICON_NAME_LARGE})
        check.Expect(!Notifications::IconFile(icon).empty(), "sprites/ui", fmt::format("there is no icon '{}'", icon));
});

} // namespace

REFLECT(BrinkoNotificationsManager, Component);

Ref<BrinkoNotificationsManager> BrinkoNotificationsManager::Instance() {
    // The return below relies on OnCreate having filled Current by the time Add comes back.
    if (!Current)
        SceneObject::Create("NOTIFICATION_MANAGER").Add<BrinkoNotificationsManager>();
    return Current;
}

void BrinkoNotificationsManager::OnCreate() {
    // A second copy removes itself and returns before it can replace Current.
    if (Current)
        return Destroy(Self());
    Current = this;
    Self().KeepAcrossScenes();
}

// The ids registered here must stay the ones that SchedulePendingNotification chooses from.
// Initialized is set last, so true means that all three calls were made.
void BrinkoNotificationsManager::OnFirstFrame() {
    Notifications::RegisterChannel({CHANNEL_ID_GAME, "Game Alerts", "Game notifications"});
    Notifications::RegisterChannel({CHANNEL_ID_NEWS, "News", "News and Events"});
    Notifications::RegisterChannel({CHANNEL_ID_REMINDER, "Reminders", "Reminders"});
    Initialized = true;
}

void BrinkoNotificationsManager::SchedulePendingNotification(int notificationId, E_NOTIFICATION_CHANNEL channel,
                                                             std::string_view title, std::string_view message,
                                                             DateTime deliveryTime, std::optional<int> badgeNumber,
                                                             bool reschedule) {
    using enum E_NOTIFICATION_CHANNEL;
    // GAME is the fallback: a value other than NEWS or REMINDER ends up in game_channel0.
    const std::string& group = channel == NEWS       ? CHANNEL_ID_NEWS
                               : channel == REMINDER ? CHANNEL_ID_REMINDER
                                                     : CHANNEL_ID_GAME;
    Notifications::Schedule({notificationId, std::string(title), std::string(message), group, deliveryTime,
                             ICON_NAME_SMALL, ICON_NAME_LARGE, badgeNumber, reschedule});
    Log::Info("{}.SchedulePendingNotification Notification: id= {} title= {} body= {}", ClassName(), notificationId,
              title, message);
}

void BrinkoNotificationsManager::CancelNotification(int notificationId) {
    Notifications::Cancel(notificationId);
}

// The argument is ignored, so due notifications are delivered whichever way the focus changed.
void BrinkoNotificationsManager::OnApplicationFocus(bool) {
    Notifications::DeliverDue();
}

} // namespace skerrow
