#pragma once

#include "engine/scene/Component.h"
#include "game/core/pools/PoolIds.h"

namespace skerrow {

/// One explosion of a death.
struct DeathConditionInfo {
    RECORD(DeathConditionInfo);

    E_POOL_VFX VFX = E_POOL_VFX::NONE;
    /// The effect follows this object, or else plays at the local Position.
    Ref<SceneObject> Parent;
    Vec3 Position{0};
    float Delay = 0;
};

/// The chain of explosions with which a boss goes down.
class DeathCondition : public Component {
    REFLECTED(DeathCondition);

public:
    std::vector<DeathConditionInfo> DamageInfo;

    /// No effect starts later than three quarters of the way through the given seconds.
    void PlayVFX(float maxLifetime);

private:
    void Play(const DeathConditionInfo& info) const;
};

} // namespace skerrow
