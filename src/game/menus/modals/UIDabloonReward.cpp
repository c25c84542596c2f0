/*
 * Shows the reward for a found dabloon: Setup activates the screen, plays the cheering, spawns the
 * particle and hands menu navigation to the close button.
 */
#include "game/menus/modals/UIDabloonReward.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "game/core/statics/Menus.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UIDabloonReward, Component, FIELDS(CloseButton, DabloonParticleSpawnTransform), OPERATIONS(Setup, CloseMenu));

void UIDabloonReward::OnCreate() {
    CloseButton->Clicked.Set(this, &UIDabloonReward::CloseMenu);
}

void UIDabloonReward::Setup() {
    Self().SetActive(true);
    PlaySoundEffect(E_GAME_SFX::PIRATES_CHEERING, 1, false, true);
    // Without a HUD the screen still opens, just without the particle.
    if (InGameHUD::Instance)
        InGameHUD::Instance->SpawnDabloonsParticle(1, DabloonParticleSpawnTransform.Get());
    BrinkoStatics::EnableMenuNavigation(&CloseButton->Self());
}

void UIDabloonReward::CloseMenu() {
    // Does nothing when the screen is already hidden, so a second press cannot move the queue on
    // twice.
    ModalWindows::CloseQueuedScreen(*this);
}

} // namespace skerrow
