/*
 * Gives the dummy its capsule, and turns hits into lost health, a note and events.
 */
#include "tests/support/TargetDummy.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(TargetDummy, Component, FIELDS(HealthLeft, Targetable, TargetType));

void TargetDummy::OnCreate() {
    if (GetDamageCollider())
        return;
    auto& hull = Self().Add<CapsuleCollider>();
    hull.Radius = 0.25f;
    hull.Height = 1;
}

void TargetDummy::Hit(int damageAmount, bool, bool, bool) {
    if (IsDead())
        return;
    Hits.push_back(damageAmount);
    // Lowered before the event, so listeners see the new health: 1200 damage at 1000 shows -200,
    // which Kill then sets to 0.
    HealthLeft -= damageAmount;
    OnHit().Raise(damageAmount);
    if (IsDead())
        Kill();
}

void TargetDummy::Kill() {
    HealthLeft = 0;
    OnKill().Raise();
}

} // namespace skerrow
