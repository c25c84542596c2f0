#include "game/ship/Ship.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Ship, Component);

// PENDING: all that the ship does.
void Ship::Turn(int) {}
void Ship::GatherTargets() {}
void Ship::PlayAnimation(std::string_view, float, Playback) {}
void Ship::UpdateDamageCondition() {}
Ref<SphereCollider> Ship::GetCollectionTrigger() {
    return {};
}
Ref<BoatMotor> Ship::MotorComponent() const {
    return {};
}
SceneObject& Ship::GetFireTransform() const {
    return Self();
}
int Ship::GetShieldHealth() const {
    return {};
}
void Ship::ToggleShieldEffects(bool) {}
void Ship::GiveArmor(float) {}
void Ship::GiveSpeed(float) {}
void Ship::TakeSpeed(float) {}
void Ship::FireActiveAbility() {}
void Ship::PassiveAbilityTick() {}
float Ship::GetHealthDelta() const {
    return {};
}
Ref<Body> Ship::RigidbodyComponent() const {
    return {};
}
Ref<CapsuleCollider> Ship::GetDamageCollider() const {
    return {};
}
Vec3 Ship::GetDamageTargetPosition() const {
    return {};
}
Ref<SphereCollider> Ship::GetTargetAllocationTrigger() const {
    return {};
}
void Ship::Hit(int, bool, bool, bool) {}
void Ship::Hit(int, Vec3, bool, bool, bool) {}
void Ship::Kill() {}
void Ship::GiveHealth(int) {}
Routine Ship::GiveHealthOverTime(int, int, bool) {
    return {};
}
void Ship::AddForce(Vec3, Vec3) {}
void Ship::PlayFollowVFX(E_POOL_VFX, Vec3, Quat, bool) {}
void Ship::OnCreate() {}
void Ship::OnFirstFrame() {}
void Ship::OnDestroy() {}
void Ship::OnBeginPlay() {}
void Ship::OnWarmupEnd() {}
void Ship::OnEndGame() {}
void Ship::OnEnemyKilled(IBrinkoAI&, bool) {}
void Ship::SortPlayerTargets() {}
Routine Ship::PlayHitParticleCallback(E_POOL_VFX, Vec3, Quat, bool) {
    return {};
}

} // namespace skerrow
