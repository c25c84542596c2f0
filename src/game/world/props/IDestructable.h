#pragma once

#include "engine/scene/Component.h"
#include "game/core/pools/PoolIds.h"
#include "game/ship/TargetTypes.h"
#include "game/world/props/DestructableType.h"

namespace skerrow {

/// A prop that breaks at one blow: docks, small boats and buoys.
class IDestructable {
public:
    virtual ~IDestructable() = default;

    virtual E_DYNAMIC_ENT_TYPE GetDestructableType() const = 0;
    virtual E_ENTITY_SIZE GetDestructableSize() const = 0;

    // What it drops, and what breaking it is worth.
    virtual E_COLLECTABLE_ITEM GetCollectableToSpawn() const = 0;
    virtual int GetNumGoodsToSpawn() const = 0;
    virtual int GetGoodsValue() const = 0;
    virtual int GetXPValue() const = 0;
    virtual int GetPointsValue() const = 0;
    virtual float GetWantedValue() const = 0;

    virtual SceneObject& GetTransform() const = 0;
    virtual void Kill() = 0;

    /// Whether the prop shows a wake while it floats.
    bool ShouldSpawnWake = false;
};

} // namespace skerrow
