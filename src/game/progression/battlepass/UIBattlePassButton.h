#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The HUD's way into the battle pass, which glows while a reached tier waits to be claimed.
class UIBattlePassButton : public Component {
    REFLECTED(UIBattlePassButton);

public:
    Ref<SceneObject> NotificationUI;
    Ref<SceneObject> GlowUI;

    void CheckForRewards();
    void EnableNotification();
    void DisableNotification();
    void OpenBattlePass();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayNotifySound();
};

} // namespace skerrow
