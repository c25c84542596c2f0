/*
 * Shows the popup for an item won with a new rank, and hands the item over as the popup opens.
 * ShowReward gives the item, scales the panel in, fills the texts and the icon and starts the
 * item's particles. CloseMenu then runs an optional callback and closes the popup through
 * ModalWindows.
 */
#include "game/progression/rewards/UIPirateRankReward.h"

#include "engine/animation/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/core/statics/Menus.h"
#include "game/hud/InGameHUD.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UIPirateRankReward, Component, FIELDS(LevelText, RewardNameText, RewardInfoText, RewardIcon, CloseButton));

void UIPirateRankReward::OnEnable() {
    BrinkoAnalyticsManager::ScreenVisit("PirateRankRewardMenu");
}

void UIPirateRankReward::ShowReward(Ref<ShipItem> reward) {
    // Without an item nothing is given and the popup stays closed.
    if (!reward)
        return;
    // Handed over as the popup opens, not as it closes: a chest then reaches the save before the player has read of it,
    // and its opening waits in the HUD's queue behind this popup.
    reward->OnItemGiven();
    CloseButton->Clicked.Set(this, [this] { CloseMenu({}); });
    PlaySoundEffect(E_GAME_SFX::DAILY_QUEST_ACHIEVED, 1, false, true);
    if (Self().ChildCount() > 0) {
        SceneObject& panel = Self().Child(0);
        // Only the first child is scaled, not the popup's own object. It is set to a quarter
        // before activation so that it does not flash up at full size, and then grows to 1 in 0.3
        // seconds.
        panel.SetLocalScale(Vec3(0.25f));
        Self().SetActive(true);
        ScaleTween::Start(panel, 0.3f, Vec3(1));
    } else {
        Self().SetActive(true);
    }
    if (PlayerProfile::LoadedProfile)
        LevelText->Text = fmt::format("Rank {}", PlayerProfile::LoadedProfile->GetBattlePassTierIndex());
    RewardNameText->Text = reward->ItemName;
    SetSprite(RewardIcon.Get(), reward->GetItemIconName());
    RewardInfoText->Text = reward->GetItemLongDescriptionForCaptainsLog();
    PlayRewardParticles(reward->GetRewardParticles());
    if (InGameHUD::Instance)
        InGameHUD::Instance->ShowCurrencyBar(1);
    BrinkoStatics::EnableMenuNavigation(&CloseButton->Self());
}

void UIPirateRankReward::PlayRewardParticles(const std::vector<Ref<ParticleEmitter>>& effects) {
    // Leaves before the sound, so an item without particles is not announced by a currency sound.
    if (effects.empty())
        return;
    PlaySoundEffect(E_GAME_SFX::CURRENCY_REWARD, 1, false, true);
    for (const Ref<ParticleEmitter>& effect : effects) {
        if (!effect)
            continue;
        SceneObject& object = effect->Self();
        if (InGameHUD::Instance)
            object.SetPosition(InGameHUD::Instance->Self().Position());
        // Rotation, scale and layer are set on every use, because an effect that is used again may
        // still carry the values of its last showing.
        object.SetEuler({15, 0, 0});
        object.SetLocalScale(Vec3(1));
        object.SetLayerOfTree(BrinkoLayerManager::LAYER_UI_3D);
        object.SetActive(true);
        effect->Play();
        // Each effect gets its own timer of ParticleSeconds, so it is put away after 3 seconds
        // whether or not the popup is still open.
        InvokePauseable(StashLater(effect), ParticleSeconds);
    }
}

void UIPirateRankReward::CloseMenu(Callback<> onClosed) {
    // A second press finds the popup inactive and stops here, so the callback is not run again. On
    // the first press it runs while the popup is still up.
    if (!Self().IsActive())
        return;
    if (onClosed)
        onClosed();
    ModalWindows::CloseQueuedScreen(*this);
}

} // namespace skerrow
