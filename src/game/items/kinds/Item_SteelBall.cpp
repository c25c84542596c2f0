#include "game/items/kinds/Item_SteelBall.h"

#include "engine/scene/Reflect.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/Projectile.h"

namespace skerrow {

REFLECT(Item_SteelBall, Item_AOEProjectile);

// Unlike the other splash kinds, the hull it struck takes the falloff too, and every hull is shoved whatever it took.
void Item_SteelBall::CalculateSplashDamage(Projectile& projectile, int damage, IDamageable*, IDamageable& dam) {
    const Vec3 centre = projectile.Self().Position();
    dam.Hit(static_cast<int>(FalloffDamage(centre, static_cast<float>(damage), dam)), true, true, true);
    StatusEffect::TryApplyStatusEffects(&dam, StatusEffects);
    if (ForceStrength > 0)
        Shove(centre, dam, true);
}

} // namespace skerrow
