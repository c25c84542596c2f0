#pragma once

#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

/// Jaws that lie in the water and hold the ship that sails over them.
// PENDING: the trap.
class SteelTrap {
public:
    void SetVFX(E_POOL_VFX /*inAir*/, E_POOL_VFX /*onHit*/, E_POOL_VFX /*onSplash*/, E_POOL_VFX /*onLaunch*/) {}
    void SetSFX(E_GAME_SFX /*launch*/, E_GAME_SFX /*hit*/, E_DEDICATED_GAME_SFX /*splash*/) {}
};

} // namespace skerrow
