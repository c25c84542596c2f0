/*
 * Handles a harpoon's contact: it notes the body struck, deals the damage and reports the hit,
 * with a null target for an obstacle. The noted body lasts until the harpoon is disabled.
 */
#include "game/weapons/ProjectileSmartKinds.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"

namespace skerrow {

REFLECT(Projectile_Harpoon, Projectile_Smart);

void Projectile_Harpoon::OnTriggerEnter(Collider& other) {
    if (!IsLiveContact(other))
        return;
    const Ref<IDamageable> target = GetDamageable(other);
    if (target && IsValidHitTarget(Self(), target.Get())) {
        // Noted before the report, because the firer reads HitTarget on hearing of the hit.
        Struck = target->RigidbodyComponent();
        DamageTarget(target.Get());
        Strike(*target);
        Report(target.Get());
    } else if (other.Self().Layer() == LAYER_DESTRUCTABLE) {
        Struck = other.AttachedBody();
        StrikeObstacle();
        Report(nullptr);
    }
}

void Projectile_Harpoon::OnDisable() {
    Projectile_Smart::OnDisable();
    Struck = nullptr;
}

} // namespace skerrow
