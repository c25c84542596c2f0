#pragma once

#include "engine/base/Statics.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

#include <deque>

namespace skerrow {

class Label;
class Sprite;
class Widget;

/// A message waiting for the banner.
struct NotificationData {
    NotificationData(std::string message, float lifetime, Callback<> onFinished, std::string iconSpriteName)
        : message(std::move(message)), lifetime(lifetime), onFinished(std::move(onFinished)),
          iconSpriteName(iconSpriteName.empty() ? std::string("FirstMate_Avatar") : std::move(iconSpriteName)) {}

    std::string message;
    float lifetime;
    Callback<> onFinished;
    std::string iconSpriteName;
};

/// The timed banner of the sea: a speaker and a line, one at a time, the rest waiting their turn. It hides while the
/// game is paused, and its time stands still meanwhile; the ship's sinking throws it and its queue away. While a boss's
/// or the hunters' panel is up, the banner stands below it.
class UINotificationWindow : public Component {
    REFLECTED(UINotificationWindow);

public:
    static constexpr float DefaultLifetime = 5;

    static void OpenWindow(std::string_view message, Callback<> onFinished);
    static void OpenWindow(std::string_view message, float lifetime, Callback<> onFinished);
    static void OpenWindow(std::string_view iconSpriteName, std::string_view message, Callback<> onFinished);
    static void OpenWindow(std::string_view iconSpriteName, std::string_view message, float lifetime,
                           Callback<> onFinished);
    /// The mission reward screen has closed: a message that waited for it is shown now, if no banner is.
    static void ShowNextQueued();

    void OnPaused(bool isPaused, int yieldTo);
    void RemoveWindow();

    Ref<Sprite> Icon;
    Ref<Label> DisplayText;
    /// Anchored by its top edge.
    Ref<Widget> Banner;
    /// The banner's top edge, down from the top of the screen, while a boss's or the hunters' panel is up.
    float TopBelowPanels = 0;

    static inline Ref<UINotificationWindow> Window;
    static inline std::deque<NotificationData> Notifications = Resettable(Notifications);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    static void Open(std::string_view message, float lifetime, Callback<> onFinished,
                     std::optional<std::string_view> iconSpriteName);
    static void QueueNotification(std::string_view message, float lifetime, Callback<> onFinished,
                                  std::string_view iconSpriteName);
    static void Expire(Ref<UINotificationWindow> banner, Callback<> onFinished);
    static void OpenOldest();
    void KeepClearOfPanels();

    /// The banner's own top edge, as its content places it.
    float Top = 0;
};

} // namespace skerrow
