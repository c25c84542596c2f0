/*
 * Shows short messages in a timed banner, one at a time, and keeps the others in the static
 * Notifications queue. The OpenWindow overloads lead to Open, which either spawns the banner or
 * queues the message. When the time is up, Expire runs the callback, removes the banner and opens
 * the oldest queued message. While it exists, a banner hides during a pause, moves below the HUD's
 * panels, and is removed along with the whole queue when the player is killed.
 */
#include "game/menus/modals/UINotificationWindow.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/core/data/TimedActions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"

#include <algorithm>

namespace skerrow {

REFLECT(UINotificationWindow, Component, FIELDS(Icon, DisplayText, Banner, TopBelowPanels));

void UINotificationWindow::OpenWindow(std::string_view message, Callback<> onFinished) {
    OpenWindow(message, DefaultLifetime, std::move(onFinished));
}

void UINotificationWindow::OpenWindow(std::string_view message, float lifetime, Callback<> onFinished) {
    if (message.empty())
        return;
    // No icon is named, so a banner that opens at once keeps the icon of its template.
    Open(message, lifetime, std::move(onFinished), std::nullopt);
}

void UINotificationWindow::OpenWindow(std::string_view iconSpriteName, std::string_view message,
                                      Callback<> onFinished) {
    OpenWindow(iconSpriteName, message, DefaultLifetime, std::move(onFinished));
}

void UINotificationWindow::OpenWindow(std::string_view iconSpriteName, std::string_view message, float lifetime,
                                      Callback<> onFinished) {
    // An empty message counts as finished at once: the callback runs although no banner opens, so
    // whatever waits on it can go on.
    if (message.empty()) {
        Log::Error("UINotificationWindow.OpenWindow message is null or empty!");
        if (onFinished)
            onFinished();
        return;
    }
    Open(message, lifetime, std::move(onFinished), iconSpriteName);
}

void UINotificationWindow::Open(std::string_view message, float lifetime, Callback<> onFinished,
                                std::optional<std::string_view> iconSpriteName) {
    if (InGameHUD::Instance && InGameHUD::Instance->MissionMenuActive()) {
        Log::Info("Queuing notification window. Reason: Mission reward menu active on screen.");
        QueueNotification(message, lifetime, std::move(onFinished), iconSpriteName.value_or(""));
        return;
    }
    const auto* original = Resources::Load<UINotificationWindow>("UI/Screens/Screen_NotificationWindow");
    if (!original)
        return;
    // A banner already marked for destruction does not hold up a new one; a live one does, and the
    // message waits its turn.
    if (Window && !Window->Self().IsDoomed()) {
        QueueNotification(message, lifetime, std::move(onFinished), iconSpriteName.value_or(""));
        return;
    }
    Window = SpawnCopy(*original);
    Window->DisplayText->Text = message;
    if (iconSpriteName && Window->Icon)
        Window->Icon->Image = *iconSpriteName;
    // The timer holds this banner itself and does not read Window when it fires, as Window may be
    // another banner by then.
    InvokePauseable(Window.Get(), [banner = Window, onFinished] { Expire(banner, onFinished); }, lifetime);
}

void UINotificationWindow::QueueNotification(std::string_view message, float lifetime, Callback<> onFinished,
                                             std::string_view iconSpriteName) {
    Notifications.emplace_back(std::string(message), lifetime, std::move(onFinished), std::string(iconSpriteName));
}

void UINotificationWindow::Expire(Ref<UINotificationWindow> banner, Callback<> onFinished) {
    // A banner thrown away by the sinking has nothing more to do.
    if (!banner || banner->Self().IsDoomed())
        return;
    // The callback runs while the banner is still in Window, so a message it opens joins the back
    // of the queue. If A was already waiting and the callback adds B, A is shown next.
    if (onFinished)
        onFinished();
    Destroy(banner->Self());
    if (Window == banner)
        Window = nullptr;
    // Taken out behind the reward screen, the oldest goes to the back of the queue again.
    OpenOldest();
}

void UINotificationWindow::ShowNextQueued() {
    if ((Window && !Window->Self().IsDoomed()) || Notifications.empty())
        return;
    // Still behind the reward screen: the oldest message keeps its place at the front.
    if (InGameHUD::Instance && InGameHUD::Instance->MissionMenuActive())
        return;
    OpenOldest();
}

void UINotificationWindow::OpenOldest() {
    if (Notifications.empty())
        return;
    // Taken off the queue before it is opened, because Open may put the same message back into
    // that queue.
    NotificationData next = std::move(Notifications.front());
    Notifications.pop_front();
    OpenWindow(next.iconSpriteName, next.message, next.lifetime, std::move(next.onFinished));
}

void UINotificationWindow::OnCreate() {
    GameManager::OnPauseToggled.Add(this, &UINotificationWindow::OnPaused);
    GameManager::OnPlayerKilled.Add(this, &UINotificationWindow::RemoveWindow);
    // The template's offset is kept before KeepClearOfPanels first overwrites it. An offset of -40
    // gives a Top of 40.
    if (Banner && Banner->Anchor.Y.High)
        Top = -Banner->Anchor.Y.High->Offset;
    KeepClearOfPanels();
}

void UINotificationWindow::OnLateUpdate() {
    KeepClearOfPanels();
}

// Each frame, since a fight's or a chase's panel may come up or go while the banner is on show.
void UINotificationWindow::KeepClearOfPanels() {
    if (!Banner || !Banner->Anchor.Y.High)
        return;
    const bool lowered = InGameHUD::Instance && InGameHUD::Instance->IsPanelBelowWantedBarShown();
    // Worked out from Top each time, so repeated calls do not add up. With Top 40 and
    // TopBelowPanels 120 the offset is -120 under a panel and -40 without one; a TopBelowPanels of
    // 30 would leave it at -40, since a panel never raises the banner.
    Banner->Anchor.Y.High->Offset = -(lowered ? std::max(Top, TopBelowPanels) : Top);
}

void UINotificationWindow::OnPaused(bool isPaused, int /*yieldTo*/) {
    Self().SetActive(!isPaused);
}

// The queue is emptied so that no waiting message follows the removed banner. The callbacks of the
// queued messages are dropped, and the banner's own does not run either, since Expire returns
// early for a banner that is gone.
void UINotificationWindow::RemoveWindow() {
    Notifications.clear();
    Destroy(Self());
    if (Window == this)
        Window = nullptr;
}

} // namespace skerrow
