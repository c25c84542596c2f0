/*
 * Puts four kinds of hazard around the ship: a ring of flames, a turning blade, a fence dropped
 * astern and a burst of thrown stars. Each Fire override calls the base, sends out pooled bodies
 * and clears IsFiring before it returns, so the cooldown runs on while the hazard is out. Flames
 * and blade travel with the ship and are driven by routines, while the fence sinks after a timed
 * delay. Stars are held between firings, so a use count tells whether a star still belongs to the
 * item.
 */
#include "game/items/kinds/AreaHazardItems.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/items/ItemStats.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/IShip.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/Projectile_Single.h"
#include "game/world/triggers/ContactComponents.h"
#include "game/world/volumes/EntityActivationTrigger.h"

namespace skerrow {

namespace {

/// Each collider adds a quarter of its depth to a box, and the ring opens to half of the box's half depth.
constexpr float HullDepthShare = 1.f / 16;
// Not 0: Outward() reads a flame's direction from this first offset, and a flame exactly at the
// centre would have none.
constexpr float FlameStartRadius = 0.01f;
constexpr float BladeDegreesPerSecond = 135;
constexpr float BladeReachBeyondBow = 0.5f;
constexpr float BowSearchAhead = 10;
constexpr float BladeKnockback = 2;
constexpr float FenceInterval = 0.25f;
constexpr float FenceLifetime = 5;
constexpr float FenceSinkDepth = 2;
constexpr float FenceSinkTime = 1;
constexpr float StarThrowRadius = 0.7f;
constexpr float StarThrowHeight = 0.2f;
constexpr float StarPull = 30;

/// Travels with the ship without turning with it.
void RideWithShip(SceneObject& object) {
    if (const EntityActivationTrigger* trigger = GameManager::ACTIVATION_TRIGGER)
        object.SetParent(&trigger->Self(), Keep::WorldPose);
}

/// Flat and of unit length, from the centre out to the flame.
Vec3 Outward(const SceneObject& flame) {
    // A flame at local (3, 1, 4) gives (0.6, 0, 0.8): the height is dropped before scaling.
    return Normalized(Flat(flame.LocalPosition()));
}

PositionTween& TweenTo(SceneObject& object, float duration, Vec3 to) {
    PositionTween& tween = PositionTween::Start(object, duration, to);
    tween.UsesRealTime = false;
    return tween;
}

} // namespace

REFLECT(Item_FlameRing, ShipItem,
        FIELDS(NumFlames, SpawnHeight, SpawnRadius, RotationSpeed, Lifetime, TweenTime, RaidusMultiplier));
REFLECT(Item_HurtOnOverlap, ShipItem, FIELDS(Lifetime));
REFLECT(Item_ElectricFence, ShipItem);
REFLECT(Item_EnergyRelease, ShipItem, FIELDS(StarCount, ThrowPower));

// The ring of flames.

std::string Item_FlameRing::GetItemStatsForCard() const {
    return ItemStats::Block("Damage", std::to_string(StatusEffect::GetTotalDamageOverTime(StatusEffects)),
                            BaseCooldownTime, ItemStats::Tenths(AttackRange.RangeStart));
}

float Item_FlameRing::OpenRadius() const {
    const Ref<Body> body = PlayerShip ? PlayerShip->RigidbodyComponent() : nullptr;
    float depth = 0;
    // Without a ship or a body the sum stays 0, and the flames would draw in to the centre.
    if (body)
        for (const Ref<Collider>& collider : body->Self().GetAllInChildren<Collider>(Inactive::Include))
            depth += collider->WorldBounds().Extents().z;
    // Extents are half sizes: colliders with 3 and 5 along z sum to 8, and with a multiplier of 2
    // the ring opens to 2 * 8 / 16 = 1.
    return RaidusMultiplier * depth * HullDepthShare;
}

void Item_FlameRing::Fire() {
    ShipItem::Fire();
    PlayLaunchSFX(true, false);
    // The ring still out must not close the new one when its time comes, so its routine stops here.
    Following.Stop();
    if (FlameHolder)
        PutOut(*FlameHolder);
    SceneObject& holder = SceneObject::Create("FlameHolder");
    FlameHolder = &holder;
    // Worked out before the flames are lit, as LightFlame() reads it.
    FinalRadius = OpenRadius();

    for (int i = 0; i < NumFlames; ++i)
        LightFlame(holder, i);
    if (PlayerShip)
        holder.SetLayerOfTree(PlayerShip->GetTransform().Layer());
    RideWithShip(holder);
    PlaceHolder(holder);
    Following = StartRoutine(FollowPlayer(&holder));
    IsFiring = false;
}

void Item_FlameRing::LightFlame(SceneObject& holder, int index) {
    const Ref<Projectile_Single> flame = BrinkoObjectManager::Instance->GetWeapon<Projectile_Single>(WeaponToFire);
    if (!flame)
        return;
    flame->HitMultipleTarget = true;
    flame->SetSFX(E_GAME_SFX::NONE, OnHitSFX, OnSplashSFX);
    flame->SetVFX(InAirVFX, OnHitVFX, OnSplashVFX, OnLaunchVFX);
    // Rolled per flame, so flames of one ring can differ in damage.
    flame->SetDamage(RollHit());
    flame->StatusEffects = StatusEffects;
    SceneObject& object = flame->Self();
    object.SetParent(&holder, Keep::LocalPose);
    // Three steps set the flame going: a tiny offset gives it its direction, SpawnRadius is its
    // start along that direction, and the tween carries it on to FinalRadius.
    object.SetPosition(BrinkoStatics::GetPositionOnCircle(holder.Position(), index, NumFlames, FlameStartRadius, 0));
    if (PlayerShip)
        object.SetLayerOfTree(PlayerShip->GetTransform().Layer());
    object.SetActive(true);
    const Vec3 outward = Outward(object);
    object.SetLocalPosition(outward * SpawnRadius);
    TweenTo(object, TweenTime, outward * FinalRadius).Restart();
}

void Item_FlameRing::PlaceHolder(SceneObject& holder) const {
    if (!PlayerShip)
        return;
    const Ref<CapsuleCollider> hull = PlayerShip->GetDamageCollider();
    // The collider's centre shifts the ring along the keel: a Center.z of 0.5 moves it half a unit
    // towards the bow.
    const float middle = hull ? hull->Center.z : 0;
    const Vec3 centre = WithY(PlayerShip->GetDamageTargetPosition(), SpawnHeight);
    holder.SetPosition(centre + PlayerShip->GetTransform().Forward() * middle);
}

Routine Item_FlameRing::FollowPlayer(Ref<SceneObject> holder) {
    // The ring closes early if the holder is switched off or the ship is lost. Paused frames
    // neither move it nor count.
    for (float t = 0; t < Lifetime && holder && holder->IsActive() && PlayerShip;) {
        if (!GameManager::GameIsPaused()) {
            PlaceHolder(*holder);
            holder->Rotate(Vec3(0, RotationSpeed, 0));
            t += Time::Delta();
        }
        co_await EndOfFrame();
    }
    // Unequipped meanwhile, the item has put its flames out already.
    if (!holder)
        co_return;
    // Directions are read in the holder's own space, so they still hold after the ring has turned.
    for (SceneObject* flame : holder->Children())
        TweenTo(*flame, TweenTime, Outward(*flame) * SpawnRadius).PlayForward();
    co_await Seconds(TweenTime);
    if (holder)
        PutOut(*holder);
}

void Item_FlameRing::PutOut(SceneObject& holder) {
    // Tweens go first, or a flame would carry its old one into its next use. The flames are
    // stashed before the holder is destroyed, since they are its children.
    for (const Ref<PositionTween>& tween : holder.GetAllInChildren<PositionTween>(Inactive::Include))
        Destroy(tween.Get());
    for (const Ref<Projectile_Single>& flame : holder.GetAllInChildren<Projectile_Single>(Inactive::Include))
        Stash(flame);
    Destroy(holder);
}

void Item_FlameRing::OnItemEnd() {
    ShipItem::OnItemEnd();
    Following.Stop();
    if (FlameHolder)
        PutOut(*std::exchange(FlameHolder, {}));
}

// The blade.

void Item_HurtOnOverlap::Fire() {
    ShipItem::Fire();
    LaunchWeapon();
    IsFiring = false;
}

void Item_HurtOnOverlap::LaunchWeapon() {
    const Ref<HurtOnOverlap> weapon = BrinkoObjectManager::Instance->GetWeapon<HurtOnOverlap>(WeaponToFire);
    if (!weapon || !PlayerShip)
        return;
    PlayLaunchSFX();
    SceneObject& root = weapon->Self();
    const SceneObject& hull = PlayerShip->GetTransform();
    root.SetLayerOfTree(hull.Layer());
    root.SetPose(hull.Position(), hull.Rotation());
    RideWithShip(root);
    // Half a unit beyond the bow, on the centre line.
    if (root.ChildCount() > 1) {
        // The root turns about the ship's position while this child stands out at the bow, so
        // turning the root sweeps the blade round the hull.
        SceneObject& blade = root.Child(1);
        blade.SetLocalRotation(Quat());
        // From 10 units ahead the nearest point on the hull is its bow, and just its z is used, to
        // stay on the centre line. A bow at 2.5 puts the blade at 3; without a capsule it stays
        // out at 10.5.
        blade.SetLocalPosition(Axis::Forward * BowSearchAhead);
        if (const Ref<CapsuleCollider> capsule = PlayerShip->GetDamageCollider())
            blade.SetPosition(capsule->ClosestPoint(blade.Position()));
        blade.SetLocalPosition(Axis::Forward * (blade.LocalPosition().z + BladeReachBeyondBow));
    }
    weapon->OnOverlap.Add(this, &Item_HurtOnOverlap::OnOverlap);
    root.SetActive(true);
    StartRoutine(Rotate(&root));
}

Routine Item_HurtOnOverlap::Rotate(Ref<SceneObject> weapon) {
    for (float t = 0; t < Lifetime && weapon;) {
        if (!GameManager::GameIsPaused()) {
            weapon->Rotate(Vec3(0, BladeDegreesPerSecond * Time::Delta(), 0));
            t += Time::Delta();
        }
        co_await EndOfFrame();
    }
    if (!weapon)
        co_return;
    Stash(weapon);
    for (const Ref<RotationTween>& tween : weapon->GetAllInChildren<RotationTween>(Inactive::Include))
        tween->Reset();
}

void Item_HurtOnOverlap::OnOverlap(IDamageable& damageable, Vec3 point) {
    // A plain roll of DamageRange: the ship's modifier and the critical info play no part in this
    // number.
    damageable.Hit(DamageRange.GetRandom(), point, true, true, true);
    damageable.PlayFollowVFX(OnHitVFX, point, Quat(), false);
    PlaySoundEffect(OnHitSFX);
    // However strong the entry, a blade gives the same shove.
    const auto knockback = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::KNOCKBACK);
    const Ref<Body> body = damageable.RigidbodyComponent();
    if (knockback && knockback->Knockback > 0 && body)
        damageable.AddForce(DirectionToFlat(point, body->Self().Position()) * BladeKnockback, point);
}

// The fence.

void Item_ElectricFence::Fire() {
    ShipItem::Fire();
    SpawnFence();
    IsFiring = false;
}

void Item_ElectricFence::SpawnFence() {
    const Ref<HurtWhileTouching> fence = BrinkoObjectManager::Instance->GetWeapon<HurtWhileTouching>(WeaponToFire);
    if (!fence || !PlayerShip)
        return;
    fence->DamageRange = DamageRange;
    fence->DamageInterval = FenceInterval;
    fence->OnHit.Add(this, &Item_ElectricFence::DoDamage);
    SceneObject& object = fence->Self();
    // Not parented to the ship, so it stays in the water while she sails on.
    object.SetPose(Flat(BrinkoStatics::GetPositionBehindShip()), PlayerShip->GetTransform().Rotation());
    object.SetLayerOfTree(PlayerShip->GetTransform().Layer());
    // SinkFence() switches the collider off, so without this a reused fence would come back
    // harmless.
    if (Collider* collider = object.GetInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(true);
    object.SetActive(true);
    InvokePauseable(this, [this, fence] { SinkFence(fence); }, FenceLifetime);
}

void Item_ElectricFence::SinkFence(Ref<HurtWhileTouching> fence) {
    if (!fence || !fence->Self().IsActive())
        return;
    SceneObject& object = fence->Self();
    if (AudioSource* hum = object.GetInChildren<AudioSource>(Inactive::Include))
        hum->Stop();
    // Switched off before the second of sinking starts, so that a fence on its way down no longer
    // hurts.
    if (Collider* collider = object.GetInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(false);
    PositionTween& sinking =
        PositionTween::StartInWorld(object, FenceSinkTime, object.Position() - Axis::Up * FenceSinkDepth);
    sinking.UsesRealTime = false;
    sinking.Then(StashLater(object));
}

void Item_ElectricFence::DoDamage(IDamageable& damageable, Vec3 point) {
    damageable.Hit(DamageRange.GetRandom(), point, true, true, true);
    damageable.PlayFollowVFX(OnHitVFX, point, Quat(), false);
    PlaySoundEffect(OnHitSFX);
    StatusEffect::TryApplyStatusEffects(&damageable, StatusEffects);
}

// The stars.

void Item_EnergyRelease::OnItemBegin(int idx) {
    // The base sets PlayerShip, which the stars need for their place, layer and damage.
    ShipItem::OnItemBegin(idx);
    PrepareStars();
}

bool Item_EnergyRelease::GetTargets() {
    // Stars fly out in a full circle, so any target on the list will do and none is chosen; range
    // is not tested here.
    return PlayerShip && !PlayerShip->Targets().empty();
}

void Item_EnergyRelease::PrepareStars() {
    // A ring already held goes back whole, so that no star is left out of its pool.
    StashStars();
    Stars.resize(StarCount);
    // Parallel to Stars: entry i holds the use count of star i at the moment it was taken.
    StarUses.resize(StarCount);
    for (int i = 0; i < StarCount; ++i)
        Stars[i] = TakeStar(StarUses[i]);
}

// Takes a star and notes its pool count in uses. The damage is rolled here and not at each throw,
// so a star keeps its number until it is replaced.
Ref<Projectile_Single> Item_EnergyRelease::TakeStar(int& uses) {
    const Ref<Projectile_Single> star = BrinkoObjectManager::Instance->GetWeapon<Projectile_Single>(WeaponToFire);
    if (!star)
        return nullptr;
    uses = star->Self().Require<PoolObject>().UsesEnded();
    if (PlayerShip) {
        star->Self().SetPosition(PlayerShip->GetTransform().Position());
        star->Self().SetLayerOfTree(PlayerShip->GetTransform().Layer());
    }
    SetEffects(*star);
    star->SetDamage(Damage());
    star->OnProjectileHit.Add(this, &Item_EnergyRelease::OnStarHit);
    return star;
}

bool Item_EnergyRelease::IsStillHeld(std::size_t index) const {
    const PoolObject* pooled = Stars[index] ? Stars[index]->Self().Get<PoolObject>() : nullptr;
    // The pointer alone proves nothing, since pooled objects are reused. Taken at a count of 4, a
    // star whose count now reads 5 has been back to its pool.
    return pooled && pooled->UsesEnded() == StarUses[index];
}

void Item_EnergyRelease::Fire() {
    ShipItem::Fire();
    const int count = CountOf(Stars);
    for (int i = 0; i < count && PlayerShip; ++i) {
        // A star that flew on unhit until its stash timer took it back may be another's now: the item takes a new one.
        if (Stars[i] && !IsStillHeld(i))
            Stars[i] = TakeStar(StarUses[i]);
        const Ref<Projectile_Single> star = Stars[i];
        if (!star)
            continue;
        SceneObject& object = star->Self();
        // A star still flying from the last throw is called back and stilled first.
        if (object.IsActive()) {
            object.SetActive(false);
            if (const Ref<Body> body = star->RigidBodyComponent())
                body->Velocity = Vec3(0);
        }
        // Eight stars stand 45 degrees apart; star 2 is then at 90 degrees, offset by (0, 0.2,
        // 0.7).
        const float angle = Radians(static_cast<float>(i) * 360.f / static_cast<float>(count));
        const Vec3 centre = PlayerShip->GetTransform().Position();
        object.SetPosition(centre +
                           Vec3(StarThrowRadius * std::cos(angle), StarThrowHeight, StarThrowRadius * std::sin(angle)));
        // A star fresh from its pool finds its body only as it wakes.
        object.SetActive(true);
        // Flattened, so that the throw height does not tilt the flight upwards.
        object.SetRotation(Facing(Flat(object.Position() - centre)));
        // The push is a force over one physics step, given as the speed that it leaves, since a body that has just
        // woken takes no force until the next step.
        if (const Ref<Body> body = star->RigidBodyComponent()) {
            body->IsKinematic = false;
            // Force times step over mass: a power of 100, a step of 0.02 and a mass of 2 give a
            // speed of 1. The floor of 0.01 guards against a mass of 0.
            body->Velocity = object.Forward() * (ThrowPower * Time::PhysicsStep / std::max(body->Mass, 0.01f));
        }
    }
    IsFiring = false;
}

// The star deals its own damage, with its own critical roll; the item only tugs.
void Item_EnergyRelease::OnStarHit(Projectile& projectile, Vec3, int, IDamageable* hitEnt) {
    SceneObject& star = projectile.Self();
    // Hidden but not stashed: the star stays with the item for the next throw.
    star.SetActive(false);
    if (const Ref<Body> body = projectile.RigidBodyComponent())
        body->Velocity = Vec3(0);
    if (hitEnt && hitEnt->RigidbodyComponent())
        hitEnt->AddForce((star.Position() - hitEnt->GetTransform().Position()) * StarPull, star.Position());
}

void Item_EnergyRelease::OnItemEnd() {
    ShipItem::OnItemEnd();
    StashStars();
}

void Item_EnergyRelease::StashStars() {
    // Stars that went back on their own are left alone, as they may be in another's use.
    for (std::size_t i = 0; i < Stars.size(); ++i)
        if (IsStillHeld(i))
            Stash(Stars[i]);
    Stars.clear();
    StarUses.clear();
}

} // namespace skerrow
