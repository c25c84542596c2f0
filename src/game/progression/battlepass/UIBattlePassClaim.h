/*
 * Declares the claim panel and its two interchangeable layouts. The panel holds the tier data and
 * the shared button, glow and particles; a layout holds the widgets for its rewards and reaches
 * the shared parts through ClaimPanel. The menu drives the panel through Initialize, and the panel
 * answers through the menu's shared instance.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/profile/Currency.h"
#include "game/progression/battlepass/UIBattlePassMenu.h"

namespace skerrow {

class Button;
class Label;
class ParticleEmitter;
class Sprite;
class UIBattlePassClaim;

/// The claim panel's layout for one reward, or for two side by side.
class UIClaimSetup : public Component {
    REFLECTED(UIClaimSetup);

public:
    struct TierIcon {
        RECORD(TierIcon);

        Ref<Sprite> IconSprite;
        Ref<SceneObject> AmountBG;
        Ref<Label> AmountText;
    };
    // Parallel lists: entry k of each belongs to the k-th reward given to SetupUI, the free one
    // first when there are two.
    struct UIObjects {
        RECORD(UIObjects);

        std::vector<Ref<Label>> TierNames;
        std::vector<Ref<Label>> TierDescriptions;
        std::vector<TierIcon> TierIcons;
    };

    Ref<UIBattlePassClaim> ClaimPanel;
    UIObjects UI;

    void SetupUI(const std::vector<BattlePass::BattlePassTierReward>& rewards);
    void OnClaimClick();
    Routine GiveRewards(std::vector<BattlePass::BattlePassTierReward> rewards);
    void HandleParticles(const SceneObject& icon, BattlePass::BattlePassTierReward reward);
    void ResetCurrency() { currency = {}; }

protected:
    void OnEnable() override;

private:
    // Kept from SetupUI until the claim click; while it is empty, a click only logs a warning.
    std::vector<BattlePass::BattlePassTierReward> rewardsToClaim;
    // Scratch value for the currency particles, cleared before each use because it outlives a
    // reward.
    Currency currency;
};

/// Gives a claimed tier's rewards as it opens, and then shows them off one by one.
class UIBattlePassClaim : public Component {
    REFLECTED(UIBattlePassClaim);

public:
    static constexpr float SINGLE_REWARD_BG_X_SIZE = 950;
    static constexpr float MULTIPLE_REWARD_BG_X_SIZE = 1140;

    Ref<Button> ClaimButton;
    Ref<SceneObject> GlowHolder;
    Ref<ParticleEmitter> RankRewardParticle;
    Ref<UIClaimSetup> SingleTierUI, DoubleTierUI;
    Ref<Sprite> BGSprite;
    Ref<Button> SkipButton;

    void Initialize(const UIBattlePassMenu::RewardData& data);
    /// Puts the stored chests in place of owned ships.
    void ReplaceRewards();
    void ClosePanel();
    void SkipRewards();
    Ref<ParticleEmitter> GetRankParticle() const { return RankRewardParticle; }
    Ref<Button> GetClaimButton() const { return ClaimButton; }
    Ref<SceneObject> GetGlowHolder() const { return GlowHolder; }
    bool IsOpen() const;

private:
    void GiveAndMark(BattlePass::BattlePassTierReward& reward) const;
    void SetBackgroundWidth(float width);

    // The panel's own copy, whose rewards ReplaceRewards may swap; its index also tells ClosePanel
    // which row to refresh.
    UIBattlePassMenu::RewardData rewardData;
};

} // namespace skerrow
