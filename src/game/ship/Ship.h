#pragma once

#include "game/ship/IShip.h"

namespace skerrow {

/// The player's ship.
// PENDING: everything but what the effects ask of it.
class Ship : public Component, public IShip {
    REFLECTED(Ship);

public:
    /// The sphere within which pickups are drawn in.
    virtual Ref<SphereCollider> GetCollectionTrigger() = 0;
};

} // namespace skerrow
