#pragma once

#include "engine/scene/Component.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"
#include "game/ship/StatusEffectData.h"

namespace skerrow {

/// Jaws that lie in the water and hold the ship that sails over them.
// PENDING: the throw, the arming and the snap.
class SteelTrap : public Component {
    REFLECTED(SteelTrap);

public:
    int Damage = 0;
    StatusEffectList StatusEffects;

    void SetVFX(E_POOL_VFX /*inAir*/, E_POOL_VFX /*onHit*/, E_POOL_VFX /*onSplash*/, E_POOL_VFX /*onLaunch*/) {}
    void SetSFX(E_GAME_SFX /*launch*/, E_GAME_SFX /*hit*/, E_DEDICATED_GAME_SFX /*splash*/) {}
    void ThrowAndEnable(Vec3 /*target*/, float /*height*/, float /*travelTime*/, float /*lifetime*/) {}
};

} // namespace skerrow
