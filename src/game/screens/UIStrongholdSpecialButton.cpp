/*
 * Drives a button that fires a stronghold's special weapon. Initialize sets the icon, binds the
 * click to the first stronghold it is given, and calls Activate, which makes the button available
 * if special ammo is left. A click that fires disables the button until Activate is called again.
 */
#include "game/screens/UIStrongholdSpecialButton.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/statics/Menus.h"
#include "game/hud/InGameHUD.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/structures/Structure_Stronghold.h"

namespace skerrow {

REFLECT(UIStrongholdSpecialButton, Component, FIELDS(SpriteComp, ButtonComp), OPERATIONS(TryFireWeapon, RemoveFromUI));

void UIStrongholdSpecialButton::OnCreate() {
    if (!SpriteComp)
        SpriteComp = Self().Get<Sprite>();
    if (!ButtonComp)
        ButtonComp = Self().GetInChildren<Button>(Inactive::Include);
}

void UIStrongholdSpecialButton::OnEnable() {
    // The first child shows the gamepad's key.
    if (Self().ChildCount() > 0)
        Self().Child(0).SetActive(BrinkoStatics::IsControllerConnected());
}

void UIStrongholdSpecialButton::Initialize(Structure_Stronghold& inStructure, const std::string& inIconName) {
    SetSprite(SpriteComp.Get(), inIconName);
    if (ButtonComp) {
        // One icon serves all three states, so hovering or disabling doesn't swap the picture.
        ButtonComp->NormalSprite = ButtonComp->HoverSprite = ButtonComp->DisabledSprite = inIconName;
        // A later call with another stronghold changes the icon but keeps the first owner.
        if (!OwningStructure) {
            OwningStructure = &inStructure;
            ButtonComp->Clicked.Set(this, &UIStrongholdSpecialButton::TryFireWeapon);
        }
    }
    // Covers the case without a button, where the owner was not set above.
    if (!OwningStructure)
        OwningStructure = &inStructure;
    Activate();
}

void UIStrongholdSpecialButton::Activate() {
    if (OwningStructure && ButtonComp)
        ButtonComp->SetAvailable(OwningStructure->GetAmmoByType(E_STRONGHOLD_AMMO_TYPE::SPECIAL) > 0);
}

void UIStrongholdSpecialButton::Deactivate() {
    if (ButtonComp)
        ButtonComp->SetAvailable(false);
}

void UIStrongholdSpecialButton::TryFireWeapon() {
    PlayButtonPush();
    // The ammo is checked again here, since it may have changed since Activate last ran.
    if (!OwningStructure || OwningStructure->GetAmmoByType(E_STRONGHOLD_AMMO_TYPE::SPECIAL) <= 0)
        return;
    OwningStructure->TryFireSpecialWeapon();
    Deactivate();
}

void UIStrongholdSpecialButton::RemoveFromUI() {
    // The object is hidden at once, but lives on for RemoveDelay.
    Self().SetActive(false);
    if (InGameHUD::Instance && InGameHUD::Instance->SpecialButtonGrid)
        InGameHUD::Instance->SpecialButtonGrid->Reposition();
    DestroyAfter(Self(), RemoveDelay);
}

} // namespace skerrow
