/*
 * Fills and shows the reward window of a finished side mission, then times the giver's voice
 * against the fanfare. Setup switches the window on itself, so a caller needs no separate step to
 * show it, while closing goes through the queue of modal screens instead of hiding the object
 * directly.
 */
#include "game/screens/story/UIMissionReward.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionReward.h"
#include "game/progression/rewards/UIRankRewardController.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

REFLECT(UIMissionReward, Component, FIELDS(Portrait, NameText, RewardText, PirateRankParticle, CloseButton),
        OPERATIONS(CloseMenu));

void UIMissionReward::OnCreate() {
    if (CloseButton)
        CloseButton->Clicked.Set(this, &UIMissionReward::CloseMenu);
}

void UIMissionReward::OnEnable() {
    BrinkoAnalyticsManager::ScreenVisit("MissionReward");
}

void UIMissionReward::Setup(Ref<MissionGiver> inMissionGiver, const std::string& inNameText,
                            std::shared_ptr<MissionReward> inReward) {
    Self().SetActive(true);
    if (Portrait && inMissionGiver)
        Portrait->Image = inMissionGiver->PortraitSpriteName();
    if (NameText)
        NameText->Text = inNameText;
    // A missing reward blanks the line, so that text from an earlier reward can't stay.
    if (RewardText)
        RewardText->Text = inReward ? inReward->ToString() : std::string();

    if (inReward && PirateRankParticle && InGameHUD::Instance) {
        const auto rank = std::ranges::find_if(inReward->Bonuses, [](const std::shared_ptr<MissionBonus>& bonus) {
            return bonus && bonus->BonusType() == E_MISSION_BONUS_TYPE::RANK;
        });
        // Only the first rank bonus counts, and only a positive amount plays the effect. It is
        // hung under the HUD, not under this window, so closing the window doesn't cut it short;
        // DestroyAfter removes it later.
        if (rank != inReward->Bonuses.end() && (*rank)->Amount > 0)
            if (const auto effect =
                    TryAddChild<UIRankRewardController>(InGameHUD::Instance->Self(), &PirateRankParticle->Self())) {
                effect->PlayEffect((*rank)->Amount);
                DestroyAfter(effect->Self(), RankEffectSeconds);
            }
    }

    // The returned value serves as the fanfare's length: for 5 seconds the giver speaks after 0.8
    // * 5 = 4.
    const float fanfare = PlayDedicatedSound(E_DEDICATED_GAME_SFX::MISSION_COMPLETE);
    // The handler keeps its own reference to the giver and tests it when the delay is over, not
    // now.
    InvokeUnpauseable(
        this,
        [inMissionGiver] {
            if (inMissionGiver)
                inMissionGiver->PlayMissionComplete();
        },
        VoiceAfterFanfare * fanfare);
}

void UIMissionReward::CloseMenu() {
    ModalWindows::CloseQueuedScreen(*this);
}

} // namespace skerrow
