/*
 * Hands out pooled buttons that track an object of the world on the screen. GetFollowButton sets
 * the action and the target and activates the button, and each late update then projects the
 * target's position. Being disabled on its own clears the target, the action and the size for the
 * next user.
 */
#include "game/hud/buttons/UIFollowButton.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/bars/SeaProjection.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

namespace {

constexpr float HeightOverTarget = 0.15f;

} // namespace

REFLECT(UIFollowButton, Component, FIELDS(SpriteComp, ButtonComp));

Ref<UIFollowButton> UIFollowButton::GetFollowButton(SceneObject* toFollow, Callback<> action) {
    const auto button = BrinkoObjectManager::Instance->GetUI<UIFollowButton>(E_POOL_UI::FOLLOW_BUTTON);
    // When the pool gives no button, the action is dropped and the caller gets an empty reference.
    if (button) {
        button->SetOnClick(std::move(action));
        button->StartFollow(toFollow);
    }
    return button;
}

void UIFollowButton::OnCreate() {
    ColliderComp = Self().GetOrAdd<HitBox>();
    // Kept before a caller can set a width, so that OnDisable can undo it.
    StartingSize = SpriteComp->Size;
}

void UIFollowButton::SetOnClick(Callback<> action) {
    ButtonComp->Clicked.Set(this, [action = std::move(action)] {
        // Checked at the click rather than when the action is set, so input that is turned off
        // later still silences both the sound and the action.
        if (!GameManager::CanDetectWorldInput)
            return;
        PlayButtonPush();
        action();
    });
}

void UIFollowButton::StartFollow(SceneObject* toFollow) {
    Self().SetParent(InGameHUD::Instance->FollowBtnsContainer);
    ResetTransform(Self(), true);
    TransToFollow = toFollow;
    Self().SetActive(true);
}

void UIFollowButton::StartFollow(SceneObject* toFollow, float width) {
    StartFollow(toFollow);
    SpriteComp->Size.x = width;
}

void UIFollowButton::OnLateUpdate() {
    // A paused game takes the hit box away, while the button itself stays in view.
    ColliderComp->SetEnabled(!GameManager::GameIsPaused());
    if (TransToFollow)
        Self().SetLocalPosition(
            SeaProjection(*Self().Parent()).Of(TransToFollow->Position() + Axis::Up * HeightOverTarget));
}

void UIFollowButton::OnDisable() {
    // Only hidden along with the HUD: its holder still counts on it.
    if (Self().IsActive() && IsEnabled())
        return;
    TransToFollow = nullptr;
    SetOnClick({});
    SpriteComp->Size = StartingSize;
}

} // namespace skerrow
