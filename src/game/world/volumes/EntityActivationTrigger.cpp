#include "game/world/volumes/EntityActivationTrigger.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/BrinkoWeatherManager.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"
#include "game/world/map/BrinkoMapManager.h"
#include "game/world/volumes/IActivate.h"

namespace skerrow {
namespace {

constexpr float CapsuleLength = 30;
/// The camera, looking north with the ship in the middle of the view, sees further past her on the far side, where the
/// view widens; 2 ahead keeps the near side covered too, where 5 would hide what lies 4 south of her.
constexpr Vec3 CapsuleCentre{0, 0, 2};
constexpr Vec3 WeatherOffset{0, 10, 0};

void Adopt(SceneObject& parent, const Component* passenger, Vec3 offset) {
    if (!passenger)
        return;
    passenger->Self().SetParent(&parent);
    passenger->Self().SetLocalPosition(offset);
}

} // namespace

REFLECT(EntityActivationTrigger, Component, FIELDS(ShouldFollow), OPERATIONS(IncreaseRadius, ResetRadius));

void EntityActivationTrigger::OnCreate() {
    Self().SetLayer(LAYER_ACTIVATION_TRIGGER);
    Capsule = Self().Add<CapsuleCollider>();
    Capsule->IsTrigger = true;
    Capsule->Axis = CapsuleAxis::X;
    Capsule->Radius = START_RADIUS;
    Capsule->Height = CapsuleLength;
    Capsule->Center = CapsuleCentre;
    Self().Add<Body>().IsKinematic = true;

    // At once, since after a change of ships their old parent is about to be destroyed.
    Adopt(Self(), GameManager::WEATHER_MANAGER, WeatherOffset);
    Adopt(Self(), GameManager::MAP_MANAGER, Vec3(0));
}

// In place before the first physics step, or it would wake whatever lies at the world's origin.
void EntityActivationTrigger::OnFirstFrame() {
    Adopt(Self(), GameManager::MAP_MANAGER, Vec3(0));
    MoveToPlayer();
}

void EntityActivationTrigger::OnUpdate() {
    if (ShouldFollow)
        MoveToPlayer();
}

void EntityActivationTrigger::MoveToPlayer() {
    if (const Ship* ship = GameManager::GetPlayer())
        Self().SetPosition(ship->Self().Position());
}

void EntityActivationTrigger::IncreaseRadius() {
    Capsule->Radius = REVEAL_RADIUS;
}

void EntityActivationTrigger::ResetRadius() {
    Capsule->Radius = START_RADIUS;
}

void EntityActivationTrigger::OnTriggerEnter(Collider& other) {
    if (const Ref<IActivate> sleeper = GetActivateEntity(other.Self()); sleeper && !sleeper->IsActive())
        sleeper->Activate();
}

void EntityActivationTrigger::OnTriggerExit(Collider& other) {
    if (const Ref<IActivate> sleeper = GetActivateEntity(other.Self()); sleeper && sleeper->IsActive())
        sleeper->Deactivate();
}

} // namespace skerrow
