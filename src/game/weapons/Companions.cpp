/*
 * Fits a fire aura to the player's hull, and reports where a dragon's breath strikes the water.
 * The aura has two separate inputs: particle sizes come from the caller's values, while the shapes
 * are measured from the ship. The dragon's controller listens for pauses only while enabled, and
 * its ribbon serves both as the visible beam and as the aim for BreathFire.
 */
#include "game/weapons/Companions.h"

#include "engine/animation/ClipMachine.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Places.h"
#include "game/ship/Ship.h"

namespace skerrow {

namespace {

constexpr float FlameSizeSpread = 0.2f;
constexpr float ActiveBeamLength = 300;
constexpr float RestingBeamLength = 100;

void SetSizes(const std::vector<Ref<ParticleEmitter>>& emitters, float size, float spread) {
    // With a spread of 0.2 a size of 1 gives particles from 1 to 1.2; a spread of 0 makes them all
    // alike. The entries are used untested, so the lists must hold no empty ones.
    for (const Ref<ParticleEmitter>& emitter : emitters)
        emitter->Size = {size, size + spread};
}

} // namespace

REFLECT(StElmosFire, Projectile_Particle, FIELDS(BaseSystems, FireSystems, SkullSystems));
REFLECT(DragonWeaponController, Component, OPERATIONS(BreathFire));

void StElmosFire::SetSizeFromCurve(float baseValue, float fireValue, float skullValue) {
    SetSizes(BaseSystems, baseValue, FlameSizeSpread);
    SetSizes(FireSystems, fireValue, FlameSizeSpread);
    SetSizes(SkullSystems, skullValue, 0);
}

void StElmosFire::SetRadiusFromCurve() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        return;
    const Vec3 size = CalculateSize(ship->GetTransform());
    Log::Info("Size: ({:.2f}, {:.2f}, {:.2f})", size.x, size.y, size.z);
    for (const Ref<ParticleEmitter>& flames : FireSystems)
        ScaleParticleShapeToSphereBounds(*flames, size, 1);
    for (const Ref<ParticleEmitter>& skulls : SkullSystems) {
        ScaleParticleShapeToCirlceBounds(*skulls, size.z);
        // The skulls' circle is raised by the radius of the ship's damage collider, so it moves up
        // with a larger hull.
        skulls->Self().SetLocalPosition({0, ship->GetDamageCollider()->Radius, 0});
    }
}

void DragonWeaponController::OnCreate() {
    AnimComp = Self().GetInChildren<ClipMachine>(Inactive::Include);
    LineRendererComp = Self().GetInChildren<LineRibbon>(Inactive::Include);
}

void DragonWeaponController::OnEnable() {
    GameManager::OnPauseToggled.Add(this, &DragonWeaponController::OnPauseToggled);
    SetBeamLength(ActiveBeamLength);
}

void DragonWeaponController::OnDisable() {
    // The event outlives this component, so the handler is taken off again whenever the component
    // is disabled.
    GameManager::OnPauseToggled.Remove(this, &DragonWeaponController::OnPauseToggled);
    SetBeamLength(RestingBeamLength);
}

void DragonWeaponController::OnPauseToggled(bool paused, int) {
    if (AnimComp)
        AnimComp->SetEnabled(!paused);
}

void DragonWeaponController::SetBeamLength(float length) {
    // Only the far end moves, so the ribbon must already have two points or at() throws.
    if (LineRendererComp)
        LineRendererComp->Points.at(1) = Axis::Forward * length;
}

void DragonWeaponController::BreathFire() {
    const SceneObject& beam = LineRendererComp->Self();
    // A ray that misses the water raises nothing, so listeners get real points only.
    if (const auto hit = BrinkoStatics::RaycastToWater(beam.Position(), beam.Forward()))
        OnBreathFire.Raise(hit->Point);
}

} // namespace skerrow
