#pragma once

#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"
#include "game/ship/IDamageable.h"

namespace skerrow {

// PENDING: the sweep that registers every unit it touches with the radar.
class RegisterEntityOnTouch : public Component {
    REFLECTED(RegisterEntityOnTouch);

public:
    E_POOL_VFX SelectedEntityVFX = E_POOL_VFX::NONE;
    E_GAME_SFX SelectedEntitySFX = E_GAME_SFX::NONE;
    /// What the current sweep has touched, in order.
    std::vector<Ref<IDamageable>> Entities;
};

} // namespace skerrow
