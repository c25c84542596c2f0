#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class IDamageable;

/// A trigger that hurts what lies within it: each unit in turn, one a frame, and then again after DamageInterval.
class DamageAura : public Component {
    REFLECTED(DamageAura);

public:
    int Damage = 1;
    float DamageInterval = 1;
    std::vector<Ref<IDamageable>> Targets;

    void SetDamage(int damage, float interval);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine DamageTargets();

    RoutineHandle Damaging;
};

} // namespace skerrow
