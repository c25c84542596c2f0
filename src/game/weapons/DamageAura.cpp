#include "game/weapons/DamageAura.h"

#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"

namespace skerrow {

namespace {

Ref<IDamageable> SolidDamageable(const Collider& collider) {
    return collider.IsTrigger ? nullptr : GetDamageable(collider.Self());
}

} // namespace

REFLECT(DamageAura, Component, FIELDS(Damage, DamageInterval));

void DamageAura::SetDamage(int damage, float interval) {
    Damage = damage;
    DamageInterval = interval;
}

void DamageAura::OnTriggerEnter(Collider& other) {
    const Ref<IDamageable> target = SolidDamageable(other);
    if (!target || Contains(Targets, target))
        return;
    Targets.push_back(target);
    if (!Damaging)
        Damaging = StartRoutine(DamageTargets());
}

void DamageAura::OnTriggerExit(Collider& other) {
    if (const Ref<IDamageable> target = SolidDamageable(other))
        std::erase(Targets, target);
}

// The pass walks a copy, since units come and go while it waits between them; one that has left or sunk meanwhile is
// passed over, and one that was destroyed inside is dropped, as it never leaves.
Routine DamageAura::DamageTargets() {
    while (true) {
        std::erase_if(Targets, [](const Ref<IDamageable>& target) { return !target; });
        if (Targets.empty())
            break;
        const std::vector<Ref<IDamageable>> pass = Targets;
        bool first = true;
        for (const Ref<IDamageable>& target : pass) {
            if (!std::exchange(first, false))
                co_await NextFrame();
            if (target && Contains(Targets, target))
                target->Hit(Damage, true, true, true);
        }
        co_await Seconds(DamageInterval);
    }
    Damaging = {};
}

} // namespace skerrow
