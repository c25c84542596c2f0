/*
 * Points a particle shower at the HUD's battle-pass button, then plays it with its sound.
 */
#include "game/progression/rewards/UIRankRewardController.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/WidgetRoot.h"
#include "game/hud/InGameHUD.h"
#include "game/progression/battlepass/UIBattlePassButton.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/effects/RewardParticles.h"

namespace skerrow {

REFLECT(UIRankRewardController, Component, FIELDS(RankParticle, RankCollisionTarget), OPERATIONS(PlayEffect));

void UIRankRewardController::PlayEffect(int) {
    // The target is moved before the particles start, as they fly to it. Without a HUD or a button
    // it stays where it was and the effect still plays.
    if (InGameHUD::Instance && RankCollisionTarget) {
        const auto button = InGameHUD::Instance->Self().GetInChildren<UIBattlePassButton>(Inactive::Include);
        if (button)
            RankCollisionTarget->SetPosition(button->Self().Position());
    }
    if (RankParticle)
        RankParticle->Play();
    PlaySoundEffect(E_GAME_SFX::PIRATE_RANK_REWARD);
}

} // namespace skerrow
