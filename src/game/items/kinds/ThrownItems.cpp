/*
 * Launches weapons from the object pools and moves them: a boomerang in a circle, a saw tooth in a
 * straight line, and a star that jumps between targets. The boomerang and the saw tooth take a
 * body for each firing, listen to its trigger events, and stash it when their routine ends. The
 * star is taken once when the item begins and is reused for each throw until the item ends. The
 * drifting cloud is only configured and released here. Only the star keeps IsFiring set during its
 * flight.
 */
#include "game/items/kinds/ThrownItems.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/Combat.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/IShip.h"
#include "game/weapons/Projectile_Single.h"
#include "game/weapons/SmoothMoveToTarget.h"
#include "game/world/props/DestructableObject.h"
#include "game/world/triggers/ContactComponents.h"
#include "game/world/volumes/EntityActivationTrigger.h"

namespace skerrow {

namespace {

/// Degrees a second: the circle takes two seconds.
constexpr float BoomerangTurnRate = 180;

BrinkoObjectManager& Pools() {
    return *BrinkoObjectManager::Instance;
}

// Gives a point on the hull's surface but at the height of the given point, so an effect appears
// where the weapon passed. Without a hull the point comes back unchanged.
Vec3 ClosestOnHull(const IDamageable& target, Vec3 point) {
    const Ref<CapsuleCollider> hull = target.GetDamageCollider();
    return hull ? WithY(hull->ClosestPoint(point), point.y) : point;
}

} // namespace

REFLECT(Item_Boomerang, ShipItem);
REFLECT(Item_CrocSawTooth, ShipItem, FIELDS(Lifetime, FinalLocalPosition));
REFLECT(Item_NinjaStar, ShipItem, FIELDS(MoveTime, MaxNumTargets, MaxChainDistance));
REFLECT(Item_SmoothMoveToTarget, ShipItem, FIELDS(Lifetime, MoveSpeed, TimeBetweenDamageTick, DamageRadius));

// The boomerang.

void Item_Boomerang::OnItemEnd() {
    HitEntities.clear();
    ShipItem::OnItemEnd();
}

void Item_Boomerang::Fire() {
    ShipItem::Fire();
    LaunchBoomerang();
    IsFiring = false;
}

void Item_Boomerang::LaunchBoomerang() {
    const Ref<SendCollisionMessage> body = Pools().GetWeapon<SendCollisionMessage>(WeaponToFire);
    if (!body)
        return;
    SceneObject& root = body->Self();
    root.SetLayerOfTree(PlayerShip->Layer());
    // The first child is the part that travels round the circle, while the root sits at its
    // centre. A body without children is its own blade.
    const Ref<SceneObject> blade = root.ChildCount() > 0 ? &root.Child(0) : &root;
    body->OnDamageableEnteredTrigger.Add(this, [this, blade](Vec3 position, IDamageable& damageable) {
        OnOnDamageableEnteredTrigger(position, damageable, blade);
    });
    StartRoutine(RotateAroundPlayer(body));
    root.SetActive(true);
    PlayLaunchSFX();
}

// The pivot has to face the target before its right side can be used. With the target 10 ahead,
// the middle is 5 ahead and the centre lies 5 to the right of it, about 7.07 from both ship and
// target.
void Item_Boomerang::MakePivot(Vec3 start, Vec3 target) {
    SceneObject& pivot = SceneObject::Create("Pivot");
    pivot.SetPosition(WaterLevel(start));
    pivot.LookAt(WaterLevel(target));
    const Vec3 middle = (start + target) / 2.f;
    const float halfway = DistanceTo(Flat(middle), Flat(target));
    // Hanging the pivot under the activation trigger makes the circle move along with it. The
    // final position is set after that.
    if (const Ref<EntityActivationTrigger> trigger = GameManager::ACTIVATION_TRIGGER)
        pivot.SetParent(&trigger->Self());
    // The centre of the circle through both, on the right of the line from the ship to the target.
    pivot.SetPosition(WithY(middle + pivot.Right() * halfway, start.y));
    Pivot = &pivot;
}

// Puts the root on the pivot and the blade at the firing point, then turns the root on the spot,
// which sweeps the blade round the circle.
Routine Item_Boomerang::RotateAroundPlayer(Ref<SendCollisionMessage> body) {
    const Vec3 start = PlayerShip->GetFirePosition();
    // With no target, the circle is laid through a point straight ahead at the far end of the
    // attack range.
    const Vec3 target = Target ? Target->GetDamageTargetPosition()
                               : start + PlayerShip->GetTransform().Forward() * AttackRange.RangeEnd;
    if (!Pivot)
        MakePivot(start, target);
    const Ref<SceneObject> pivot = Pivot;
    SceneObject& root = body->Self();
    root.SetPosition(pivot->Position());
    root.SetRotation({});
    if (root.ChildCount() > 0)
        root.Child(0).SetPosition(start);

    // The flight also ends if the pivot is destroyed, since it is read in each pass.
    for (float t = 0; t < FlightSeconds && pivot;) {
        // A paused frame adds no time and no turn, so a pause does not shorten the circle.
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        // The pivot can move with its parent, so the root follows it in each frame before it
        // turns. A frame of 0.02 seconds turns it 3.6 degrees.
        root.SetPosition(pivot->Position());
        root.RotateAround(pivot->Position(), Axis::Up, BoomerangTurnRate * Time::Delta());
        t += Time::Delta();
        co_await EndOfFrame();
    }
    Stash(body);
    if (pivot)
        Destroy(pivot.Get());
}

void Item_Boomerang::OnOnDamageableEnteredTrigger(Vec3, IDamageable& damageable, Ref<SceneObject> blade) {
    // A target counts once until RehitSeconds have passed, so overlapping it for several events
    // does not hurt it again and again.
    if (damageable.Health() <= 0 || Contains(HitEntities, damageable.InstanceID()))
        return;
    const ObjectId id = damageable.InstanceID();
    // The id is remembered rather than the target, so that Forget can run after the target is
    // gone.
    HitEntities.push_back(id);
    CriticalHitInfo.Damage = Damage();
    BrinkoStatics::ApplyDamage(&damageable, CriticalHitInfo, true, true, true);
    BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
    const Vec3 contact = blade ? blade->Position() : damageable.GetDamageTargetPosition();
    Pools().PlayVFX(OnHitVFX, ClosestOnHull(damageable, contact));
    InvokePauseable(this, [this, id] { Forget(id); }, RehitSeconds);
}

void Item_Boomerang::Forget(ObjectId id) {
    std::erase(HitEntities, id);
}

// The saw tooth.

void Item_CrocSawTooth::Fire() {
    ShipItem::Fire();
    FireSawTooth();
    IsFiring = false;
}

void Item_CrocSawTooth::FireSawTooth() {
    const Ref<SendCollisionMessage> body = Pools().GetWeapon<SendCollisionMessage>(WeaponToFire);
    if (!body)
        return;
    SceneObject& tooth = body->Self();
    tooth.SetPose(WaterLevel(GetFrontCapsulePosition(PlayerShip.Get())), PlayerShip->GetTransform().Rotation());
    tooth.SetLocalScale(Vec3(1));
    body->OnEnteredTrigger.Add(this, &Item_CrocSawTooth::OnEnteredTrigger);
    body->OnDamageableEnteredTrigger.Add(this, &Item_CrocSawTooth::OnDamageableEnteredTrigger);
    tooth.SetLayerOfTree(PlayerShip->Layer());
    tooth.SetActive(true);
    PlayerShip->PlayFollowVFX(OnLaunchVFX, tooth.Position(), tooth.Rotation());
    PlayLaunchSFX();
    StartRoutine(Move(body));
}

// Carries the tooth from start to end while its particles shrink, then leaves it harmless until
// they have died out, and only then returns it to the pool.
Routine Item_CrocSawTooth::Move(Ref<SendCollisionMessage> body) {
    SceneObject& tooth = body->Self();
    const Vec3 start = tooth.Position();
    // Only z and y of FinalLocalPosition are used, along the tooth's own axes.
    const Vec3 end = start + tooth.Forward() * FinalLocalPosition.z + tooth.Up() * FinalLocalPosition.y;
    const Ref<Collider> edge = tooth.GetInChildren<Collider>(Inactive::Include);
    // The end of an earlier flight switched this collider off, so a tooth from the pool needs it
    // on again.
    if (edge)
        edge->SetEnabled(true);
    const std::vector<Ref<ParticleEmitter>> effects = tooth.GetAllInChildren<ParticleEmitter>(Inactive::Include);
    std::vector<Spread> sizes;
    // The sizes are saved before the flight scales them, in the same order as the effects, because
    // both lists are read by index.
    for (const Ref<ParticleEmitter>& effect : effects)
        sizes.push_back(effect->Size);

    for (float t = 0; t < Lifetime && body;) {
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        // With a Lifetime of 2, at 0.5 seconds f is 0.25: a quarter of the way is done and the
        // particles are at 75% of their size.
        const float f = std::clamp(t / Lifetime, 0.f, 1.f);
        const Vec3 p = Lerp(start, end, f);
        // The root stays at water level, and the height of the path goes to the first child alone.
        tooth.SetPosition(WaterLevel(p));
        if (tooth.ChildCount() > 0)
            tooth.Child(0).SetLocalPosition(Axis::Up * p.y);
        for (std::size_t i = 0; i < effects.size(); ++i)
            if (effects[i])
                effects[i]->Size = {sizes[i].Min * (1 - f), sizes[i].Max * (1 - f)};
        t += Time::Delta();
        co_await EndOfFrame();
    }

    // The tooth stops hitting here, although it stays active for the particles that are left.
    if (edge)
        edge->SetEnabled(false);
    if (AudioSource* sound = tooth.Get<AudioSource>())
        sound->Stop();
    for (const Ref<ParticleEmitter>& effect : effects)
        if (effect)
            effect->Stop(Reaching::ThisOnly);
    // Stashing at once would cut off particles still in the air. Effects that are gone count as
    // finished, and with no effects the wait ends immediately.
    co_await Until([&] {
        return std::ranges::none_of(
            effects, [](const Ref<ParticleEmitter>& effect) { return effect && effect->LiveCount() > 0; });
    });
    // The next tooth from the pool starts at full size again.
    for (std::size_t i = 0; i < effects.size(); ++i)
        if (effects[i])
            effects[i]->Size = sizes[i];
    Stash(body);
}

void Item_CrocSawTooth::OnEnteredTrigger(Vec3 position, Collider& collider) {
    const Ref<IDestructable> prop = GetDestructable(collider.Self());
    // Only small props break; larger ones are passed without sound or effect.
    if (!prop || prop->GetDestructableSize() != E_ENTITY_SIZE::SMALL)
        return;
    BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
    Pools().PlayVFX(OnHitVFX, collider.ClosestPoint(position));
    prop->Kill();
}

// No list of earlier hits is kept, unlike the boomerang's, so each entry of a living target deals
// a new random amount.
void Item_CrocSawTooth::OnDamageableEnteredTrigger(Vec3 position, IDamageable& damageable) {
    if (damageable.Health() <= 0)
        return;
    // Its bite is its own: neither the ship's damage modifier nor a critical roll reaches it.
    damageable.Hit(DamageRange.GetRandom(), position, true, true, true);
    damageable.PlayFollowVFX(OnHitVFX, position, {});
    BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
}

// The throwing star.

void Item_NinjaStar::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    HitTargets.clear();
    Origin = PlayerShip;
    // A star that is still held is kept with its settings, so beginning again does not take
    // another from the pool.
    if (StarWeapon)
        return;
    StarWeapon = Pools().GetWeapon<Projectile_Single>(WeaponToFire);
    if (!StarWeapon)
        return;
    StarWeapon->Self().SetLayer(PlayerShip->Layer());
    SetEffects(*StarWeapon);
    StarWeapon->StatusEffects = StatusEffects;
    StarWeapon->HitMultipleTarget = true;
    // The damage is set here, when the star is taken, and Fire does not set it again.
    StarWeapon->SetDamage(Damage());
}

void Item_NinjaStar::OnItemEnd() {
    // A star back in its pool is no longer this item's to move.
    Throw.Stop();
    StashOrDestroy(std::exchange(StarWeapon, {}));
    ShipItem::OnItemEnd();
}

bool Item_NinjaStar::GetTargets() {
    if (!ChooseNearestTarget(Target))
        return false;
    // The first target goes in the list, so the chain neither returns to it nor leaves it out of
    // the count against MaxNumTargets.
    HitTargets = {Target};
    return true;
}

void Item_NinjaStar::Fire() {
    ShipItem::Fire();
    Origin = PlayerShip;
    if (!StarWeapon || !Target) {
        // MoveToTargets normally clears IsFiring when the flight is over; without a star or a
        // target it never starts.
        IsFiring = false;
        return;
    }
    StarWeapon->HitMultipleTarget = true;
    SceneObject& star = StarWeapon->Self();
    star.SetPosition(PlayerShip->GetFirePosition());
    star.LookAt(Target->GetDamageTargetPosition());
    star.SetActive(true);
    Throw = StartRoutine(MoveToTargets());
}

// Flies from Origin to Target, reading both positions in each frame so that the path follows
// moving units. The leg ends early if the target disappears.
Routine Item_NinjaStar::FlyLeg() {
    SceneObject& star = StarWeapon->Self();
    // Used when no unit marks the start. StarHeight is added back below, so a star at height 3
    // with a StarHeight of 1 still starts from 3.
    const Vec3 fallback = star.Position() - Axis::Up * StarHeight;
    // Tells an origin lost in flight, which ends the leg, from one that was missing at the start,
    // which uses the fallback.
    const bool fromUnit = Origin != nullptr;
    for (float t = 0; t < MoveTime; t += Time::Delta()) {
        if (!Target || (fromUnit && !Origin))
            co_return;
        const Vec3 from = Origin ? Origin->GetDamageTargetPosition() : fallback;
        const Vec3 to = Target->GetDamageTargetPosition();
        star.SetPosition(Lerp(from, to, std::clamp(t / MoveTime, 0.f, 1.f)) + Axis::Up * StarHeight);
        co_await NextFrame();
    }
}

Routine Item_NinjaStar::MoveToTargets() {
    co_await FlyLeg();
    // With MaxNumTargets at 3, the first leg is followed by two more at most. The star is tested
    // before each because FlyLeg uses it unchecked.
    for (int leg = 1; leg < MaxNumTargets && StarWeapon; ++leg) {
        if (!GetNextTarget(StarWeapon->Self().Position()))
            break;
        co_await FlyLeg();
    }
    co_await NextFrame();
    // Target, Origin and the hit list are cleared so that the next throw starts a chain of its
    // own.
    Target = nullptr;
    Origin = nullptr;
    IsFiring = false;
    if (StarWeapon)
        StarWeapon->Self().SetActive(false);
    HitTargets.clear();
}

// Takes the first fitting entry in the ship's list, not the nearest. It must be alive, not yet
// hit, of the wanted type and within MaxChainDistance of the star.
bool Item_NinjaStar::GetNextTarget(Vec3 from) {
    const auto& targets = PlayerShip->Targets();
    if (targets.empty() || CountOf(HitTargets) >= MaxNumTargets)
        return false;
    for (const auto& entry : targets) {
        const Ref<IDamageable>& candidate = entry->Damageable;
        if (!candidate || candidate->Health() <= 0 || Contains(HitTargets, candidate))
            continue;
        if (TargetableType != E_TARGETABLE_TYPE::EVERYTHING && candidate->GetTargetType() != TargetableType)
            continue;
        if (Distance(candidate->GetTransform().Position(), from) > MaxChainDistance)
            continue;
        HitTargets.push_back(candidate);
        // The old target becomes the next leg's origin, so this must come before Target is
        // replaced. If the old target is gone, Origin is empty and FlyLeg starts from the star's
        // position.
        Origin = Target;
        Target = candidate;
        StarWeapon->Self().LookAt(candidate->GetDamageTargetPosition());
        return true;
    }
    return false;
}

// The drifting cloud.

void Item_SmoothMoveToTarget::Fire() {
    ShipItem::Fire();
    SpawnWeapon();
    IsFiring = false;
}

// Hands the cloud everything it needs before it is activated, so it does not start with settings
// left from an earlier use. It gets the damage range itself, not a rolled number.
void Item_SmoothMoveToTarget::SpawnWeapon() {
    const Ref<SmoothMoveToTarget> cloud = Pools().GetWeapon<SmoothMoveToTarget>(WeaponToFire);
    if (!cloud)
        return;
    cloud->Self().SetPosition(WaterLevel(PlayerShip->GetDamageTargetPosition()));
    cloud->Self().SetLayerOfTree(PlayerShip->Layer());
    cloud->Lifetime = Lifetime;
    cloud->MoveSpeed = MoveSpeed;
    cloud->TimeBetweenDamageTick = TimeBetweenDamageTick;
    cloud->DamageRadius = DamageRadius;
    cloud->DamageRange = DamageRange;
    cloud->StatusEffects = StatusEffects;
    cloud->OnLaunchVFX = OnLaunchVFX;
    cloud->InAirVFX = InAirVFX;
    cloud->OnHitVFX = OnHitVFX;
    cloud->OnSplashVFX = OnSplashVFX;
    cloud->OnHitSFX = OnHitSFX;
    cloud->OnSplashSFX = OnSplashSFX;
    PlayLaunchSFX(ShouldModulate);
    cloud->Self().SetActive(true);
}

} // namespace skerrow
