#pragma once

#include "game/weapons/Projectile_Dumb.h"

namespace skerrow {

class Collider;

/// A bullet, sent off by its firer with a velocity. It strikes the first hull in its way, or with HitMultipleTarget
/// every hull on its path once, and ends in the sea.
class Projectile_Single : public Projectile_Dumb {
    REFLECTED(Projectile_Single);

public:
    /// Holds for one flight.
    bool HitMultipleTarget = false;
    Ref<Collider> ColliderComponent;

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Ends it with a splash below the surface, and says whether it did.
    bool SinkBelowSurface();

    /// The hulls struck in this flight.
    std::vector<ObjectId> HitEnts;
};

} // namespace skerrow
