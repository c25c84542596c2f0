#pragma once

#include "engine/scene/Component.h"
#include "game/progression/battlepass/BattlePassSeason.h"
#include "game/progression/battlepass/RewardState.h"

namespace skerrow {

class HitBox;
class Label;
class Sprite;

/// One tier of the battle pass's row: its number, its two rewards and the circle that fills once it is reached.
class UIBattlePassTier : public Component {
    REFLECTED(UIBattlePassTier);

public:
    /// One reward of the row.
    struct UIElements {
        RECORD(UIElements);

        Ref<Sprite> Icon;
        /// Optional.
        Ref<SceneObject> LockUI;
        Ref<Label> QuantityText;
        Ref<SceneObject> TierTextBackGround;
        /// Lets the player drag the row from here.
        Ref<HitBox> ScrollCollider;
        bool canEnableText = false;
        bool textEnabled = false;

        void Initalize(const BattlePass::BattlePassTierReward& reward, BattlePass::RewardState state, int tierIndex,
                       bool isPaid);
        void SetText(int quantity);
        void EnableText();
        void DisableText();
        void EnableCollider();
        void DisableCollider();
        Ref<Sprite> GetIcon() const { return Icon; }

        /// A ship already owned before the tier is reached is shown, and later given, as a chest of its class.
        static BattlePass::BattlePassTierReward SetAlternate(const BattlePass::BattlePassTierReward& reward,
                                                             int tierIndex, bool isPaid);
        /// The chest that stands in for a ship of that level.
        static BattlePass::BattlePassTierReward SetNewTier(int shipLevel);
    };

    UIElements FreeUI, PaidUI;
    BattlePass::BattlePassTier TierData;
    Ref<Label> TierNumText;
    Ref<SceneObject> TierCircleFillSprite;
    int Index = 0;

    void Initialize(const BattlePass::BattlePassTier& tier, int tierIndex);
    void SetUIElements();
    void SetTierData();
    void SetTierCircle();
    int GetIndex() const { return Index; }
    Ref<Sprite> GetFreeIcon() const { return FreeUI.Icon; }
    Ref<Sprite> GetPaidIcon() const { return PaidUI.Icon; }
    void EnableDragColliders();
    void DisableDragColliders();
};

} // namespace skerrow
