/*
 * Damages and reports each valid target the net touches and lets it travel on, ending the flight
 * itself only at a tower. Obstacles are struck and reported without a target.
 */
#include "game/weapons/ProjectileSmartKinds.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"

namespace skerrow {

REFLECT(Projectile_Net, Projectile_Smart);

void Projectile_Net::OnTriggerEnter(Collider& other) {
    if (!IsLiveContact(other))
        return;
    const Ref<IDamageable> target = GetDamageable(other);
    if (target && IsValidHitTarget(Self(), target.Get())) {
        DamageTarget(target.Get());
        Strike(*target);
        ThrowHitEvent(target.Get());
        // The target is tested again, in case the damage or a listener has removed it.
        if (target && target->GetTargetType() == E_TARGETABLE_TYPE::TOWER)
            DoDestroy();
    } else if (other.Self().Layer() == LAYER_DESTRUCTABLE) {
        StrikeObstacle();
        Report(nullptr);
    }
}

} // namespace skerrow
