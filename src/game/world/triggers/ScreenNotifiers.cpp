/*
 * Watches for things coming on or off the screen, or into a trigger, and passes that on to
 * callbacks, sound, notifications and tutorial windows. The placed notifiers share one path: the
 * first frame picks camera and margin and binds OnVisible to OnSeen, updates refresh the position,
 * and the base class does the test and the removal. A subclass therefore supplies just its OnSeen.
 */
#include "game/world/triggers/ScreenNotifiers.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/hud/tutorial/NotificationText.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"

#include <algorithm>

namespace skerrow {
namespace {

constexpr float ScreenShareOfOffset = 0.125f;
constexpr float LeastOffset = 200;
constexpr float MostOffset = 350;

// Null while there is no in-game camera; the notifiers' updates then do nothing.
Ref<Camera> GameCamera() {
    const Ref<InGameCamera> camera = InGameCamera::Instance();
    return camera ? camera->CameraComp : nullptr;
}

} // namespace

REFLECT(BrinkoNotifyIsOffScreen, Component, FIELDS(Position, Offset));
REFLECT(BrinkoNotifyIsOnScreen_Placed, BrinkoNotifyIsOnScreen);
REFLECT(BrinkoNotifyIsOnScreen_PlaySound, BrinkoNotifyIsOnScreen_Placed, FIELDS(Clip, Volume, ShouldModulate));
REFLECT(BrinkoNotifyIsOnScreen_ShowNotificationText, BrinkoNotifyIsOnScreen_Placed, FIELDS(Id));
REFLECT(BrinkoNotifyIsOnScreen_ShowTutorialWindow, BrinkoNotifyIsOnScreen_Placed, FIELDS(WindowType));
REFLECT(BrinkoNotifyTriggerEnter, Component, FIELDS(OnTriggerEntered));
REFLECT(VisibilityTrigger, Component);

void BrinkoNotifyIsOffScreen::OnUpdate() {
    if (!ScreenCamera || IsOnScreen(ScreenCamera.Get(), Position, Offset))
        return;
    Destroy(this);
    if (OnInvisible)
        OnInvisible();
}

void BrinkoNotifyIsOnScreen_Placed::OnFirstFrame() {
    TransComp = &Self();
    Position = Self().Position();
    ScreenCamera = GameCamera();
    const float width = ScreenCamera ? ScreenCamera->PixelSize().x : 0;
    // A width of 1920 gives 240; 1280 gives 160, raised to 200; 3840 gives 480, cut to 350.
    // Without a camera the width is 0 and the offset 200.
    Offset = std::clamp(width * ScreenShareOfOffset, LeastOffset, MostOffset);
    OnVisible = {this, &BrinkoNotifyIsOnScreen_Placed::OnSeen};
}

void BrinkoNotifyIsOnScreen_Placed::OnUpdate() {
    // The base class tests Position, so it has to be refreshed first. If the followed object is
    // gone, its last position stays in use.
    if (TransComp)
        Position = TransComp->Position();
    BrinkoNotifyIsOnScreen::OnUpdate();
}

void BrinkoNotifyIsOnScreen_PlaySound::OnSeen() {
    if (BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->PlaySingleClip(Clip, Volume, ShouldModulate);
}

std::vector<std::string> BrinkoNotifyIsOnScreen_ShowNotificationText::GetIds() {
    return NotificationText::GetIds();
}

void BrinkoNotifyIsOnScreen_ShowNotificationText::OnSeen() {
    NotificationText::TryShowNotificationText(Id);
}

void BrinkoNotifyIsOnScreen_ShowTutorialWindow::OnSeen() {
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->TryShowTutorialWindow(WindowType);
}

void VisibilityTrigger::OnBecameVisible() {
    if (OnVisibleAction)
        OnVisibleAction();
}

void VisibilityTrigger::OnBecameInvisible() {
    if (OnInvisibleAction)
        OnInvisibleAction();
}

} // namespace skerrow
