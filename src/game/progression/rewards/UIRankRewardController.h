#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class CurrencyParticle;

/// Pirate rank flying to the HUD's battle-pass button, for a reward paid in rank.
class UIRankRewardController : public Component {
    REFLECTED(UIRankRewardController);

public:
    /// How long the effect stays before its maker destroys it.
    static constexpr float Lifetime = 15;

    Ref<CurrencyParticle> RankParticle;
    /// Where the particles fly to.
    Ref<SceneObject> RankCollisionTarget;

    /// The amount is not used: the shower has its own size.
    void PlayEffect(int rewardAmount);
};

} // namespace skerrow
