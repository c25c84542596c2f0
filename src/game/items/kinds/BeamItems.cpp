/*
 * Fires weapons borrowed from the object pools: a beam that chains between units, a swung blade, a
 * ray, and a pair of harpoons that ties two units together. Targets are settled before a shot, and
 * Fire then places and sets up the pooled object before starting it. The beam and the blade finish
 * firing within that call, while the ray and the harpoons leave IsFiring set and rely on a hit
 * callback. The ray and the harpoons are held from OnItemBegin to OnItemEnd, so those two must
 * pair up; the beam and the blade are fetched anew for each shot.
 */
#include "game/items/kinds/BeamItems.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/progression/barges/Barge.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/IShip.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/Projectile_Single.h"
#include "game/weapons/beams/Projectile_Beam.h"
#include "game/weapons/melee/MeleeWeapon.h"

namespace skerrow {

namespace {

constexpr float BladeHeight = 0.05f;
/// The blade is swung in from the bow side of the target's bearing.
constexpr float SwingOffset = 45;
// A factor on the offset from ship to target, not a distance.
constexpr float BladeReach = 3;
constexpr float HarpoonRise = 0.2f;
constexpr float TetherBounce = 0.1f;
constexpr JointDrive TetherDrive{.Spring = 100, .Damper = 100, .MaxForce = 100};
constexpr float TetherBreakForce = 999;

BrinkoObjectManager& Pools() {
    return *BrinkoObjectManager::Instance;
}

} // namespace

REFLECT(Item_Beam, ShipItem,
        FIELDS(LineWidthReduction, Offset, MoveTime, BounceEffect, MaxNumTargets, MaxChainDistance,
               DamageFactorReduction, StayTime));
REFLECT(Item_CrystalBall, Item_Beam, FIELDS(BargePrefab));
REFLECT(Item_Melee, ShipItem, FIELDS(AnimationName));
REFLECT(Item_RaycastDamage, ShipItem, FIELDS(RaycastConfig));
REFLECT(Item_HarpoonOld, ShipItem, FIELDS(LaunchForce, HarpoonDuration, MaxLinkDistance));

// The chain beam.

void Item_Beam::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    // A bounce effect already listed on the item wins over BounceEffect, and whichever is chosen
    // overwrites the three chain settings. The fallback is also added to the list, because Fire
    // hands the whole list to the beam.
    const auto listed = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::BOUNCE);
    const StatusEffectData& bounce = listed ? *listed : BounceEffect;
    MaxNumTargets = bounce.BounceTargets;
    MaxChainDistance = bounce.BounceDistance;
    DamageFactorReduction = bounce.DamageReduction;
    if (!listed)
        StatusEffects.push_back(BounceEffect);
}

Vec3 Item_Beam::GetFirePosition() const {
    return PlayerShip->GetFirePosition();
}

IDamageable* Item_Beam::GetOwner() const {
    return PlayerShip.Get();
}

void Item_Beam::Fire() {
    ShipItem::Fire();
    // The pool is asked only when there is a target, so a shot at nothing takes no beam out of it.
    const Ref<Projectile_Beam> beam = Target ? Pools().GetWeapon<Projectile_Beam>(WeaponToFire) : nullptr;
    if (beam) {
        // Start position and owner come through virtual calls, which is how the crystal ball fires
        // the same beam from its barge. The layer is still the ship's in both cases.
        beam->Self().SetPosition(GetFirePosition());
        beam->Self().SetLayer(PlayerShip->Layer());
        beam->StatusEffects = StatusEffects;
        SetEffects(*beam);
        beam->SetScrollSpeed(Offset);
        beam->SetDamage(Damage());
        beam->Self().SetActive(true);
        beam->StartBeamTravel(GetOwner(), Target.Get(), MoveTime, StayTime, MaxNumTargets, MaxChainDistance,
                              DamageFactorReduction, LineWidthReduction);
    }
    // Cleared whether or not a beam was launched; the item does not wait for the beam to finish
    // its chain.
    IsFiring = false;
}

void Item_CrystalBall::OnItemBegin(int idx) {
    Item_Beam::OnItemBegin(idx);
    // Only one barge is held at a time, so a repeated begin keeps the one that is there.
    if (!SpawnedBarge && BargePrefab)
        SpawnedBarge = As<Barge_Damageable>(Barge::AddBarge(*BargePrefab, true).Get());
}

void Item_CrystalBall::OnItemEnd() {
    ShipItem::OnItemEnd();
    // The field is emptied before the barge is removed, so from here on the beam's position and
    // owner fall back to the ship's.
    Barge::RemoveBarge(std::exchange(SpawnedBarge, {}).Get());
}

Vec3 Item_CrystalBall::GetFirePosition() const {
    return SpawnedBarge ? SpawnedBarge->GetDamageTargetPosition() : Item_Beam::GetFirePosition();
}

IDamageable* Item_CrystalBall::GetOwner() const {
    return SpawnedBarge ? SpawnedBarge.Get() : Item_Beam::GetOwner();
}

// The blade.

void Item_Melee::Fire() {
    ShipItem::Fire();
    IsFiring = false;
    const Ref<MeleeWeapon> blade = Target ? Pools().GetWeapon<MeleeWeapon>(WeaponToFire) : nullptr;
    if (!blade)
        return;
    PlayLaunchSFX();
    SceneObject& weapon = blade->Self();
    weapon.SetLayerOfTree(PlayerShip->Layer());
    const Ref<CapsuleCollider> hull = PlayerShip->GetDamageCollider();
    SceneObject& hullObject = hull ? hull->Self() : PlayerShip->GetTransform();
    // Parented to the hull so that the blade travels with the ship during the swing.
    weapon.SetParent(&hullObject);
    weapon.SetLocalPosition(Axis::Up * BladeHeight);

    const Vec3 aim = Target->GetDamageTargetPosition();
    // Looking at a point of the blade's own height keeps it level however high or low the target
    // is.
    weapon.LookAt(WithY(aim, weapon.Position().y));
    // A blade that faces the target at a local yaw of 30 starts its swing at -15.
    weapon.SetLocalEuler(weapon.LocalEuler() - Vec3(0, SwingOffset, 0));

    const Vec3 shipPosition = PlayerShip->GetTransform().Position();
    // With the ship at the origin and the target at (10, 0, 0), this gives (30, 0.15, 0). A point
    // that far out makes ClosestPoint return the side of the hull that faces the target, and the
    // blade is put there with its height set back to 0.05.
    const Vec3 reach = shipPosition + WithY(aim - shipPosition, BladeHeight) * BladeReach;
    weapon.SetPosition(WithY(hull ? hull->ClosestPoint(reach) : reach, BladeHeight));

    // The blade's weight is its own; the ship's damage modifier does not reach it.
    blade->HitInfo = {DamageRange.GetRandom(), OnHitVFX, OnHitSFX};
    weapon.SetActive(true);
    blade->Attack(AnimationName);
}

// The ray.

bool Item_RaycastDamage::GetTargets() {
    // The first entry that is alive, of the right type and in range wins, so the order of the
    // ship's target list decides. If none passes, Target keeps its old value and only the result
    // tells the caller.
    const auto* chosen = FindIf(PlayerShip->Targets(), [this](const auto& entry) {
        const bool typePasses = TargetableType == E_TARGETABLE_TYPE::EVERYTHING || TargetableType == entry->TargetType;
        return entry->Damageable && entry->Damageable->Health() > 0 && typePasses && IsInRange(entry->SqrDistance);
    });
    if (chosen)
        Target = (*chosen)->Damageable;
    return chosen != nullptr;
}

void Item_RaycastDamage::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    // The ray is taken once and used for every shot until the item ends, so a repeated begin must
    // not take another.
    if (RaycastComponent)
        return;
    RaycastComponent = Pools().GetWeapon<Raycast>(WeaponToFire);
    if (!RaycastComponent)
        return;
    RaycastComponent->SetDamage(Damage());
    RaycastComponent->StatusEffects = StatusEffects;
    SetEffects(*RaycastComponent);
}

void Item_RaycastDamage::OnItemEnd() {
    ShipItem::OnItemEnd();
    // Emptying the field lets the next OnItemBegin take a ray again; a leftover reference would
    // make it return early.
    StashOrDestroy(std::exchange(RaycastComponent, {}));
}

void Item_RaycastDamage::Fire() {
    ShipItem::Fire();
    if (!RaycastComponent) {
        IsFiring = false;
        return;
    }
    Raycast& ray = *RaycastComponent;
    // Set again for each shot, since the value from OnItemBegin may be out of date by now.
    ray.SetDamage(Damage());
    ray.OnProjectileHit.Add(this, &Item_RaycastDamage::OnProjectileHit);
    // Parented and then reset, so that the ray starts exactly at the fire point and moves with it.
    ray.Self().SetParent(&PlayerShip->GetFireTransform(), Keep::LocalPose);
    ResetTransform(ray.Self(), true);
    ray.Self().SetLayer(PlayerShip->Layer());
    ray.Self().SetActive(true);
    ray.StartRaycast(PlayerShip.Get(), Target.Get(), RaycastConfig);
}

void Item_RaycastDamage::OnProjectileHit(Projectile& projectile, Vec3, int, IDamageable* hitEnt) {
    projectile.OnProjectileHit.Remove(this, &Item_RaycastDamage::OnProjectileHit);
    if (!hitEnt)
        IsFiring = false;
}

// The harpoon pair.

Ref<SceneObject> Item_HarpoonOld::FirstTarget() const {
    return FirstAim ? &FirstAim->GetTransform() : nullptr;
}

Ref<SceneObject> Item_HarpoonOld::SecondTarget() const {
    return SecondAim ? &SecondAim->GetTransform() : nullptr;
}

// Takes the first two living units, with no test of type or range. With healths of 0, 40 and 15 it
// picks the second and third. With fewer than two, the earlier aims stay as they were. Target is
// not touched here: it stays for the unit that the first harpoon really hits.
bool Item_HarpoonOld::GetTargets() {
    std::vector<Ref<IDamageable>> living;
    for (const auto& entry : PlayerShip->Targets())
        if (entry->Damageable && entry->Damageable->Health() > 0 && living.size() < 2)
            living.push_back(entry->Damageable);
    if (living.size() < 2)
        return false;
    FirstAim = living[0];
    SecondAim = living[1];
    return true;
}

void Item_HarpoonOld::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    SetupWeapon();
}

// Both harpoons come from the same pool but play different parts. The first carries the damage,
// the hit callback and the visible line. The second only flies along, so its projectile component
// and its own line are switched off. Either may be missing, which Fire checks for.
void Item_HarpoonOld::SetupWeapon() {
    FirstHarpoon = Pools().GetWeapon<Projectile_Single>(E_POOL_WEAPON::HARPOON);
    SecondHarpoon = Pools().GetWeapon<Projectile_Single>(E_POOL_WEAPON::HARPOON);
    if (SecondHarpoon) {
        SecondHarpoon->SetEnabled(false);
        if (LineRibbon* line = SecondHarpoon->Self().GetInChildren<LineRibbon>(Inactive::Include))
            line->SetEnabled(false);
        HarpoonRBSecond = SecondHarpoon->RigidBodyComponent();
    }
    if (FirstHarpoon) {
        HarpoonLineRenderer = FirstHarpoon->Self().GetInChildren<LineRibbon>(Inactive::Include);
        HarpoonRBFirst = FirstHarpoon->RigidBodyComponent();
        HarpoonColliderFirst = FirstHarpoon->Self().GetInChildren<SphereCollider>(Inactive::Include);
        FirstHarpoon->SetDamage(Damage());
    }
    RemovePauseableEvent(std::exchange(HarpoonTimer, {}));
    HitTimer = HarpoonDuration;
}

void Item_HarpoonOld::Launch(Projectile_Single& harpoon, Body& body, const SceneObject& aim) const {
    SceneObject& shot = harpoon.Self();
    // A hit hides this child, so a harpoon that is used again has to show it.
    if (shot.ChildCount() > 0)
        shot.Child(0).SetActive(true);
    shot.SetPosition(PlayerShip->GetTransform().Position() + Axis::Up * HarpoonRise);
    // The body may still carry speed from an earlier shot, which the force below would add to.
    body.Velocity = Vec3(0);
    shot.SetActive(true);
    // An upright harpoon at height 0.2 looks at a point at height 0.1, so it flies slightly
    // downward whatever the target's height. It must be turned before the force is added, because
    // the force follows its forward axis.
    shot.LookAt(WithY(aim.Position(), shot.Position().y - 0.1f * shot.Up().y));
    // A kinematic body ignores forces, so this has to come before the push.
    body.IsKinematic = false;
    body.AddForce(shot.Forward() * LaunchForce);
}

void Item_HarpoonOld::Fire() {
    ShipItem::Fire();
    const Ref<SceneObject> first = FirstTarget(), second = SecondTarget();
    // Both harpoons, both bodies and both aims are needed; if one is gone, the shot ends before
    // anything is launched.
    if (!FirstHarpoon || !HarpoonRBFirst || !SecondHarpoon || !HarpoonRBSecond || !first || !second) {
        IsFiring = false;
        return;
    }
    FirstHarpoon->Self().SetLayerOfTree(PlayerShip->Layer());
    FirstHarpoon->SetEnabled(true);
    // A hit turns this collider off, so each shot turns it on again. The second harpoon's collider
    // is kept off instead, as only the first may strike.
    if (HarpoonColliderFirst)
        HarpoonColliderFirst->SetEnabled(true);
    if (Collider* collider = SecondHarpoon->Self().GetInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(false);
    // Removed first so that a shot fired without a hit since the last one does not subscribe
    // twice.
    FirstHarpoon->OnProjectileHit.Remove(this, &Item_HarpoonOld::OnProjectileHit);
    FirstHarpoon->OnProjectileHit.Add(this, &Item_HarpoonOld::OnProjectileHit);
    Launch(*FirstHarpoon, *HarpoonRBFirst, *first);
    Launch(*SecondHarpoon, *HarpoonRBSecond, *second);

    HitTimer = HarpoonDuration;
    if (HarpoonLineRenderer)
        HarpoonLineRenderer->SetEnabled(true);
    // The earlier timer goes first; two of them would run HitTimer down at double speed.
    RemovePauseableEvent(HarpoonTimer);
    HarpoonTimer = InvokePauseable(this, &Item_HarpoonOld::UpdateLineRenderer, 0, true);
}

void Item_HarpoonOld::UpdateLineRenderer() {
    if (!HarpoonLineRenderer || !HarpoonLineRenderer->IsEnabled())
        return;
    std::vector<Vec3>& points = HarpoonLineRenderer->Points;
    points.resize(2);
    HarpoonLineRenderer->WorldSpace = true;
    // Until the first harpoon hits, the line joins the two harpoons; after that it joins the two
    // units. If the second unit is gone, both ends fall on the first and the line shrinks to a
    // point.
    if (Target) {
        const Ref<SceneObject> second = SecondTarget();
        points[0] = Target->GetTransform().Position();
        points[1] = second ? second->Position() : points[0];
    } else if (FirstHarpoon && SecondHarpoon) {
        points[0] = FirstHarpoon->Self().Position();
        points[1] = SecondHarpoon->Self().Position();
    }
    // A hit rewinds this timer, so flight and tether each get the full duration. With a duration
    // of 5, a hit after 2 seconds makes the whole shot last 7.
    HitTimer -= Time::Delta();
    if (HitTimer <= 0)
        EndTether();
}

void Item_HarpoonOld::OnProjectileHit(Projectile& projectile, Vec3, int, IDamageable* hitEnt) {
    projectile.OnProjectileHit.Remove(this, &Item_HarpoonOld::OnProjectileHit);
    if (!hitEnt) {
        EndTether();
        return;
    }
    // The unit that was struck, which need not be FirstAim.
    Target = hitEnt;
    if (HarpoonColliderFirst)
        HarpoonColliderFirst->SetEnabled(false);
    for (const Ref<Projectile_Single>& harpoon : {FirstHarpoon, SecondHarpoon})
        if (harpoon && harpoon->Self().ChildCount() > 0)
            harpoon->Self().Child(0).SetActive(false);
    for (const Ref<Body>& body : {HarpoonRBFirst, HarpoonRBSecond})
        if (body)
            body->Velocity = Vec3(0);
    // Must come before the second LetSail, because it may choose another SecondAim, and that is
    // the unit to be stopped.
    AttachConnection(*hitEnt);
    LetSail(hitEnt, false);
    LetSail(SecondAim.Get(), false);
    HitTimer = HarpoonDuration;
}

void Item_HarpoonOld::AttachConnection(IDamageable& unit) {
    // One tether at a time.
    if (HarpoonJoint)
        return;
    // The first harpoon may have struck the unit meant for the second. With targets A, B and C and
    // a hit on B, targets[1] is B again, so the last entry, C, is taken. With only A and B the
    // last is B too, and no joint is made, as a unit cannot be tied to itself.
    if (!SecondAim || SecondAim.Get() == &unit) {
        const auto& targets = PlayerShip->Targets();
        if (targets.size() > 1)
            SecondAim = targets[1]->Damageable;
        if (SecondAim.Get() == &unit && !targets.empty()) {
            Log::Info("Targets same, getting last for target");
            SecondAim = targets.back()->Damageable;
        }
    }
    if (!SecondAim || SecondAim.Get() == &unit)
        return;
    SixAxisJoint& joint = unit.GetTransform().Add<SixAxisJoint>();
    joint.ConnectedBody = SecondAim->RigidbodyComponent();
    joint.AutoConnectedAnchor = false;
    joint.Anchor = joint.ConnectedAnchor = Vec3(0);
    joint.X = joint.Y = joint.Z = JointMotion::Limited;
    joint.BodiesCollide = true;
    // The present distance becomes the limit, so the joint does not jerk the units together when
    // it is made. Units 8 apart at the hit may come closer but are held from drifting much beyond
    // 8.
    JointLinearLimit = Distance(unit.GetTransform().Position(), SecondAim->GetTransform().Position());
    JointLinearBounciness = TetherBounce;
    HarpoonDrive = TetherDrive;
    joint.LinearLimit = JointLinearLimit;
    joint.Bounciness = JointLinearBounciness;
    // Driven along X and Z only; Y has just the limit.
    joint.XDrive = joint.ZDrive = HarpoonDrive;
    joint.BreakForce = joint.BreakTorque = TetherBreakForce;
    HarpoonJoint = &joint;
}

// Acts only on AI units that have a motor. The motor is reset on release only, not when it is
// stopped.
void Item_HarpoonOld::LetSail(IDamageable* unit, bool canMove) const {
    if (BrinkoAIEntity* entity = As<BrinkoAIEntity>(unit); entity && entity->MotorComponent) {
        entity->MotorComponent->CanMove = canMove;
        if (canMove)
            entity->MotorComponent->ResetMotor();
    }
}

void Item_HarpoonOld::BreakConnection() {
    if (Target) {
        if (HarpoonJoint)
            Destroy(HarpoonJoint.Get());
        if (HarpoonLineRenderer)
            HarpoonLineRenderer->SetEnabled(false);
    }
    if (FirstHarpoon)
        FirstHarpoon->Self().SetActive(false);
    if (HarpoonJoint) {
        JointLinearLimit = HarpoonJoint->LinearLimit = MaxLinkDistance;
        JointLinearBounciness = HarpoonJoint->Bounciness = 0;
    }
    HarpoonJoint = nullptr;
    Target = nullptr;
    SecondAim = nullptr;
    HitTimer = HarpoonDuration;
}

// Every ending comes through here: a miss, the timer running out and the item being taken off. The
// units are released first, because BreakConnection clears the references to them. The harpoons
// are hidden but kept for the next shot.
void Item_HarpoonOld::EndTether() {
    LetSail(Target.Get(), true);
    LetSail(SecondAim.Get(), true);
    BreakConnection();
    RemovePauseableEvent(std::exchange(HarpoonTimer, {}));
    if (HarpoonLineRenderer)
        HarpoonLineRenderer->SetEnabled(false);
    for (const Ref<Projectile_Single>& harpoon : {FirstHarpoon, SecondHarpoon})
        if (harpoon)
            harpoon->Self().SetActive(false);
    IsFiring = false;
}

// Undoes SetupWeapon before the harpoons leave the item. The callback is removed so that a harpoon
// in other hands cannot call this item, and the tether ends while both harpoons are still held.
// The second harpoon gets its component and line back, since its next user may need them.
void Item_HarpoonOld::OnItemEnd() {
    if (FirstHarpoon)
        FirstHarpoon->OnProjectileHit.Remove(this, &Item_HarpoonOld::OnProjectileHit);
    EndTether();
    if (SecondHarpoon) {
        SecondHarpoon->SetEnabled(true);
        if (LineRibbon* line = SecondHarpoon->Self().GetInChildren<LineRibbon>(Inactive::Include))
            line->SetEnabled(true);
    }
    StashOrDestroy(std::exchange(FirstHarpoon, {}));
    StashOrDestroy(std::exchange(SecondHarpoon, {}));
    ShipItem::OnItemEnd();
}

} // namespace skerrow
