#include "game/ship/Ship.h"

#include "engine/assets/Catalogue.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

namespace {

Catalogue<Ship> allShips("Ships/Player/");

} // namespace

REFLECT(Ship, Component, FIELDS(ID, ShipName, ShipCost, Slots));

void ReadValue(const DataNode& node, SlotData& slot) {
    ReadValue(node, slot.Type);
}

const std::vector<Ref<Ship>>& Ship::AllShips() {
    return allShips.All();
}

Ref<Ship> Ship::GetPlayerShip(std::string_view shipId) {
    return allShips.Find([&](const Ship& ship) { return ship.ID == shipId; });
}

int Ship::GetNumOfSlotsByTag(std::string_view shipID, E_SLOT_TYPE slotType) {
    const Ref<Ship> ship = GetPlayerShip(shipID);
    return ship ? static_cast<int>(std::ranges::count(ship->Slots, slotType, &SlotData::Type)) : 0;
}

// PENDING: all that the ship does.
void Ship::SetItems(E_SLOT_TYPE, const std::vector<std::string>&) {}
Ship::ItemList Ship::GetItemsBySlot(E_SLOT_TYPE) const {
    return {};
}
Ship::ItemList Ship::GetAllItems() const {
    return {};
}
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
