/*
 * Aims and fires a pair of harpoons and draws the rope between them. OnAbilityReset shows the
 * launchers and starts a repeating event that refills Targets and hands the two nearest to
 * FirstTarget and SecondTarget, while OnUpdate redraws the rope and drops lost marks. Firing needs
 * both marks set, and WaitForAbilityCheck holds the ability back until they are. The launchers'
 * active state doubles as the loaded flag: firing hides them, which halts the gathering and moves
 * the rope to the harpoons.
 */
#include "game/ship/abilities/ActiveShipAbility_Harpoon.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "game/bosses/BrinkoBoss.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/items/kinds/Item_Harpoon.h"
#include "game/ship/Ship.h"
#include "game/weapons/ProjectileSmartKinds.h"

namespace skerrow {

REFLECT(ActiveShipAbility_Harpoon, ActiveShipAbility,
        FIELDS(HarpoonWeapon, LeftHarpoonTransform, RightHarpoonTransform, AbilityTickRate, ForwardOffset,
               DetectionRadius));

// One launcher's mark.

bool HarpoonTargetData::IsMatchingTarget(ObjectId id) const {
    return Target && Target->InstanceId() == id;
}

void HarpoonTargetData::UpdateTarget(Body* body) {
    Target = body;
    if (body)
        ShowTargetCircle();
    else
        StashCircle();
}

void HarpoonTargetData::ShowTargetCircle() {
    LockedOnParticle = BrinkoObjectManager::Instance->GetVFX(E_POOL_VFX::HARPOON_LOCKED_ON);
    if (!LockedOnParticle)
        return;
    SceneObject& ring = LockedOnParticle->Self();
    // As a child at the target's origin, the ring rides along with the ship.
    ring.SetParent(&Target->Self());
    ring.SetLocalPosition(Vec3(0));
    ring.SetLocalRotation(Quat());
    ring.SetActive(true);
    LockedOnParticle->Play();
}

void HarpoonTargetData::StashCircle() {
    if (LockedOnParticle)
        Stash(LockedOnParticle);
    // Dropping the reference makes a second call do nothing, and marks that are already empty get
    // cleared again on several paths.
    LockedOnParticle = nullptr;
}

// The ability.

void ActiveShipAbility_Harpoon::OnCreate() {
    ActiveShipAbility::OnCreate();
    LineRendComp = Self().GetInChildren<LineRibbon>(Inactive::Include);
    if (LineRendComp) {
        LineRendComp->Points.assign(2, Vec3(0));
        LineRendComp->WorldSpace = true;
    }
    HarpoonWeapon->DamageRange = DamageRange;
}

std::vector<AbilityStatInfo> ActiveShipAbility_Harpoon::GetStats() const {
    return {CooldownStat(), DamageStat(DamageRange.Average()), {"Release", "", HarpoonWeapon->TimeBeforeReleae}};
}

void ActiveShipAbility_Harpoon::OnAbilityReset() {
    ShowLaunchers(true);
    // Firing leaves the event running, so a later reset finds it set and must not start a second
    // one.
    if (!GatherTargetsEvent)
        GatherTargetsEvent =
            InvokePauseable(this, &ActiveShipAbility_Harpoon::GatherTargets, static_cast<float>(AbilityTickRate), true);
}

bool ActiveShipAbility_Harpoon::LaunchersLoaded() const {
    return LeftHarpoonTransform->IsActive() && RightHarpoonTransform->IsActive();
}

void ActiveShipAbility_Harpoon::ShowLaunchers(bool shown) const {
    LeftHarpoonTransform->SetActive(shown);
    RightHarpoonTransform->SetActive(shown);
}

void ActiveShipAbility_Harpoon::StashCircles() {
    FirstTarget.UpdateTarget(nullptr);
    SecondTarget.UpdateTarget(nullptr);
}

bool ActiveShipAbility_Harpoon::IsInFront(const Body& body, float tolerance) const {
    const SceneObject& ship = ShipComponent->Self();
    // For unit directions the dot product is the cosine of the angle off the bow, so a tolerance
    // of 0.7 passes ships within about 46 degrees to either side.
    return Dot(DirectionToFlat(ship.Position(), body.Self().Position()), Flat(ship.Forward())) > tolerance;
}

bool ActiveShipAbility_Harpoon::IsCandidate(const Collider& collider) const {
    if (collider.IsTrigger)
        return false;
    const Body* body = collider.AttachedBody();
    // Targets fills up while the colliders are walked, so this check takes a ship with several
    // colliders once; otherwise both marks could land on the same ship.
    if (!body || body->IsKinematic || Contains(Targets, body))
        return false;
    const Ref<IDamageable> target = GetDamageable(body->Self());
    return target && target->Health() > 0 && target->GetTargetType() == E_TARGETABLE_TYPE::SHIP &&
           !body->Self().Get<BrinkoBoss>() && IsInFront(*body, GatherTolerance);
}

void ActiveShipAbility_Harpoon::GatherTargets() {
    Targets.clear();
    if (!LaunchersLoaded())
        return;
    StashCircles();
    const SceneObject& ship = ShipComponent->Self();
    // With the default offset and radius of 2, the sphere reaches from the ship's own position to
    // 4 units ahead.
    const Vec3 centre = ship.Position() + ship.Forward() * ForwardOffset;
    for (Collider* collider :
         Physics::OverlapSphere(centre, DetectionRadius, ENEMY_LAYER_MASK | DESTRUCTABLE_LAYER_MASK, MaxColliders))
        if (IsCandidate(*collider))
            Targets.emplace_back(collider->AttachedBody());
    // With a single candidate neither launcher is marked, because the ability needs two ships to
    // fire at.
    if (Targets.size() < 2)
        return;
    const Vec3 from = ship.Position();
    // Squared distances over the water order ships as true distances would: offsets of (3, 4) and
    // (0, 6) in x and z give 25 and 36, so the first ship is nearer.
    std::ranges::stable_sort(Targets, {}, [&](const Ref<Body>& body) {
        const Vec3 offset = body->Self().Position() - from;
        return offset.x * offset.x + offset.z * offset.z;
    });
    FirstTarget.UpdateTarget(Targets[0].Get());
    SecondTarget.UpdateTarget(Targets[1].Get());
}

void ActiveShipAbility_Harpoon::OnUpdate() {
    UpdateLineRenderer();
    UpdateTargetsInFrontOfPlayer();
}

void ActiveShipAbility_Harpoon::UpdateLineRenderer() {
    if (!LineRendComp)
        return;
    LineRibbon& rope = *LineRendComp;
    if (LaunchersLoaded()) {
        rope.SetEnabled(true);
        rope.Points = {LeftHarpoonTransform->Position(), RightHarpoonTransform->Position()};
    } else if (proj1 && proj2 && proj1->Self().IsActive() && proj2->Self().IsActive()) {
        rope.SetEnabled(true);
        rope.Points = {proj1->Self().Position(), proj2->Self().Position()};
    } else {
        rope.SetEnabled(false);
    }
}

void ActiveShipAbility_Harpoon::UpdateTargetsInFrontOfPlayer() {
    std::erase_if(Targets, [&](const Ref<Body>& body) {
        // A body that is gone cannot be asked for its position, so it stays in the list until the
        // next gathering; the loop below clears its mark.
        if (!body || IsInFront(*body, KeepTolerance))
            return false;
        for (HarpoonTargetData* mark : {&FirstTarget, &SecondTarget})
            if (mark->IsMatchingTarget(body.Id()))
                mark->UpdateTarget(nullptr);
        return true;
    });
    // A marked ship that has sunk or gone loses its mark too.
    for (HarpoonTargetData* mark : {&FirstTarget, &SecondTarget})
        if (mark->LockedOnParticle && !mark->Target)
            mark->UpdateTarget(nullptr);
}

bool ActiveShipAbility_Harpoon::WaitForAbilityCheck() const {
    return !FirstTarget.Target || !SecondTarget.Target || ActiveShipAbility::WaitForAbilityCheck();
}

Routine ActiveShipAbility_Harpoon::FireAbilityCallback() {
    HarpoonWeapon->Reset();
    HarpoonWeapon->FireTo(LeftHarpoonTransform->Position(), *FirstTarget.Target, proj1);
    HarpoonWeapon->FireTo(RightHarpoonTransform->Position(), *SecondTarget.Target, proj2);
    ShowLaunchers(false);
    // Comes after both shots, since clearing the marks empties the targets they dereference.
    StashCircles();
    co_await ActiveShipAbility::FireAbilityCallback();
}

void ActiveShipAbility_Harpoon::DeactivateAbility() {
    RemovePauseableEvent(GatherTargetsEvent);
    StashCircles();
}

void ActiveShipAbility_Harpoon::ShipComponent_OnKill() {
    ActiveShipAbility::ShipComponent_OnKill();
    RemovePauseableEvent(GatherTargetsEvent);
    // The rings hang on enemy ships, so without this they would stay there after this ship has
    // sunk.
    StashCircles();
}

} // namespace skerrow
