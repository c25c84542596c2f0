#pragma once

#include "engine/scene/SceneObject.h"
#include "game/items/ShipItem.h"

namespace skerrow {

// PENDING: the weapon itself.
class Item_BasicProjectile : public ShipItem {
    REFLECTED(Item_BasicProjectile);

public:
    void FireToPosition(SceneObject& /*start*/, Vec3 /*position*/, bool /*applyStatusEffectsOnDeath*/) {}
};

} // namespace skerrow
