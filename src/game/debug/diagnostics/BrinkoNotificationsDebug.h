#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace skerrow {

class Label;

/// Says on the main menu, from two seconds after it opens, whether the local notifications are set up. It is there
/// only in development runs.
class BrinkoNotificationsDebug : public Component {
    REFLECTED(BrinkoNotificationsDebug);

public:
    static constexpr std::string_view Template = "UI/Debug/NotificationsStatus";
    static constexpr float SetupDelay = 2;

    /// In a development run, puts the status on the screen; else nothing.
    static void AddTo(SceneObject& screen);

    bool CanProcessNotifications = false;
    Ref<Label> Status;

    void SetupNotifications() { CanProcessNotifications = true; }

protected:
    void OnFirstFrame() override;
    void OnLateUpdate() override;
};

} // namespace skerrow
