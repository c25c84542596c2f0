#include "game/weapons/beams/ChargedBeam.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"

namespace skerrow {

REFLECT(ChargedBeam, Component, FIELDS(Damage, Range, Radius, LineRendererComp), OPERATIONS(OnOwnerKilled));

float ChargedBeam::LineWidth() const {
    return LineRendererComp && UnitWidth > 0 ? LineRendererComp->Width / UnitWidth : 0;
}

void ChargedBeam::SetLineWidth(float width) {
    if (LineRendererComp)
        LineRendererComp->Width = UnitWidth * width;
}

void ChargedBeam::OnCreate() {
    if (!LineRendererComp)
        LineRendererComp = Self().GetInChildren<LineRibbon>(Inactive::Include);
    if (!LineRendererComp)
        return;
    UnitWidth = LineRendererComp->Width;
    LineRendererComp->SetEnabled(false);
}

void ChargedBeam::OnEnable() {
    if (const Ref<GameManager> manager = GameManager::Instance())
        manager->StartRoutine(DamageRoutine());
}

void ChargedBeam::OnDisable() {
    if (LineRendererComp)
        LineRendererComp->SetEnabled(false);
}

Routine ChargedBeam::DamageRoutine() {
    co_await Seconds(SweepPeriod);
    DrawToRange();
    while (Self().IsActiveInScene()) {
        Sweep();
        co_await Seconds(SweepPeriod);
    }
}

void ChargedBeam::DrawToRange() {
    if (!LineRendererComp || LineRendererComp->Points.size() < 2)
        return;
    LineRendererComp->WorldSpace = false;
    LineRendererComp->Points[1] = Axis::Forward * Range;
    // The beam is seen only once it reaches out; one that has already gone back to its pool stays dark.
    if (Self().IsActiveInScene())
        LineRendererComp->SetEnabled(true);
}

void ChargedBeam::Sweep() const {
    // The mask follows the owner's side: with the enemies' mask alone, an enemy's beam would burn its own kind and pass
    // through the player. The player's beam sweeps the enemies' side and the breakable pickups.
    const LayerMask mask = IsInEnemyLayerMask(Self()) ? FRIENDLY_LAYER_MASK : DAMAGEABLE_LAYER_MASK;
    const SceneObject& beam = Self();
    for (const CastHit& hit :
         Physics::CastSphereAll(beam.Position(), Radius, beam.Forward(), Range, mask, MostHits, Triggers::Ignore)) {
        const Body* body = hit.Collider->AttachedBody();
        if (!body)
            continue;
        const Ref<IDamageable> target = GetDamageable(body->Self());
        if (target && target->IsTargetable() && target->Health() > 0)
            target->Hit(Damage, true, true, true);
    }
}

} // namespace skerrow
