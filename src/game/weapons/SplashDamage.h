#pragma once

#include "game/ship/IDamageable.h"

namespace skerrow {

/// Area damage: every living damageable around its position is hit once, for the same amount. Sounds, effects and
/// falloff are its user's affair.
class DoSplashDamage : public Component {
    REFLECTED(DoSplashDamage);

public:
    /// Returns to the pool 5 unpaused seconds after activation.
    bool AutoStash = true;

    /// One pass from the shared pooled object.
    static void DoDamage(Vec3 position, float radius, int damage, LayerMask layer, bool shouldPush);
    void Damage(float radius, int damage, LayerMask layer, bool shouldPush);

    // Those that a pass would hit.
    static std::vector<Ref<IDamageable>> GetDamageables(Vec3 position, float radius, LayerMask layer);
    std::vector<Ref<IDamageable>> GetDamageables(float radius, LayerMask layer) const;

protected:
    void OnEnable() override;

private:
    std::vector<ObjectId> HitEnts;
};

} // namespace skerrow
