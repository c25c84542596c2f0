#pragma once

#include "engine/scene/Component.h"
#include "game/progression/wheel/BrinkoPrize.h"

namespace skerrow {

class BrinkoWarpText;
class Label;
class Sprite;

/// One segment of the prize wheel: the prize's icon, its bent name and its amount.
class BrinkoPrizeWheelPart : public Component {
    REFLECTED(BrinkoPrizeWheelPart);

public:
    Ref<SceneObject> AmountHolder;
    Ref<Sprite> SpriteComp;
    Ref<BrinkoWarpText> RewardText;
    Ref<Label> RewardAmountText;
    Held<BrinkoPrize> Prize;

    SceneObject* Text() const;
    SceneObject* Sprite() const;
    const Held<BrinkoPrize>& CurrentPrize() const { return Prize; }
    const Held<BrinkoPrize>& GetPrize() const { return Prize; }

    /// Ignores no prize.
    void SetNewReward(Held<BrinkoPrize> prize);
    void UpdatePrizeUI(const BrinkoPrize* prize);
    void UpdateAmountHolderActive();
    void EnableText();
    void DisableText();
    void GivePrize();
    /// Grows the won prize in, with its sound and showers, and ends once they have played out.
    Routine PlayPrizeEffects(Ref<SceneObject> lookTransform);
    /// Swells the segment back in with its new prize.
    Routine PlayGetNewPrizeEffect(Held<BrinkoPrize> newPrize);

private:
    void PlayPooledSparkle(int poolId, Vec3 offset);
};

} // namespace skerrow
