#pragma once

#include "engine/scene/Component.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class IDamageable;

// PENDING: the sweep that registers every unit it touches with the radar.
class RegisterEntityOnTouch : public Component {
    REFLECTED(RegisterEntityOnTouch);

public:
    E_POOL_VFX SelectedEntityVFX = E_POOL_VFX::NONE;
    E_GAME_SFX SelectedEntitySFX = E_GAME_SFX::NONE;
    /// Those that the sweep has touched, in order.
    std::vector<Ref<IDamageable>> Entities;
};

} // namespace skerrow
