#pragma once

#include "game/core/data/Ranges.h"
#include "game/ship/IDamageable.h"

namespace skerrow {

/// Area damage: every living damageable around its position is hit once, for the same amount. Sounds, effects and
/// falloff are its user's affair.
class DoSplashDamage : public Component {
    REFLECTED(DoSplashDamage);

public:
    /// Returns to the pool 5 unpaused seconds after activation.
    bool AutoStash = true;

    /// What a blast of that damage deals at that distance from its centre: the falloff's end factor at the centre and
    /// its start factor at the radius and beyond.
    static float FalloffDamage(float damage, float distance, float radius, FloatRange falloff);
    /// The same, cut to a whole number.
    static int Falloff(int damage, float distance, float radius, FloatRange falloff) {
        return static_cast<int>(FalloffDamage(static_cast<float>(damage), distance, radius, falloff));
    }
    /// One pass from the shared pooled object.
    static void DoDamage(Vec3 position, float radius, int damage, LayerMask layer, bool shouldPush);
    void Damage(float radius, int damage, LayerMask layer, bool shouldPush);

    // Those that a pass would hit.
    static std::vector<Ref<IDamageable>> GetDamageables(Vec3 position, float radius, LayerMask layer);
    std::vector<Ref<IDamageable>> GetDamageables(float radius, LayerMask layer) const;

    /// A blast mounted on a unit goes back with it, or its wreck would take it down.
    void OnOwnerKilled();

protected:
    void OnEnable() override;

private:
    std::vector<ObjectId> HitEnts;
};

} // namespace skerrow
