#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace skerrow {

ENUM(E_STRONGHOLD_AMMO_TYPE, BOTTOM, TOP, SPECIAL);

/// The player's fort.
// PENDING: the structure and its turrets.
class Structure_Stronghold : public Component {
public:
    /// Calls the action whenever a turret with that ammunition fires.
    void SetWeaponAttackAction(E_STRONGHOLD_AMMO_TYPE, const Callback<>&) {}
};

} // namespace skerrow
