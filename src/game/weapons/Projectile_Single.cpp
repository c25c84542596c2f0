#include "game/weapons/Projectile_Single.h"

#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"

namespace skerrow {

REFLECT(Projectile_Single, Projectile, FIELDS(HitMultipleTarget));

void Projectile_Single::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger)
        return;
    const Ref<IDamageable> target = GetDamageable(other.Self());
    if (!target || !IsValidHitTarget(Self(), target.Get()) || Contains(Struck, target->InstanceID()))
        return;
    Struck.push_back(target->InstanceID());
    SuccessfulHit = true;
    BrinkoStatics::ApplyDamage(target.Get(), HitInfo);
    ApplyStatusEffects(target.Get());
    ThrowHitEvent(target.Get());
    if (!HitMultipleTarget)
        for (Collider* own : Self().GetAllInChildren<Collider>())
            own->SetEnabled(false);
}

void Projectile_Single::OnDisable() {
    Projectile::OnDisable();
    Struck.clear();
    for (Collider* own : Self().GetAllInChildren<Collider>(Inactive::Include))
        own->SetEnabled(true);
}

} // namespace skerrow
