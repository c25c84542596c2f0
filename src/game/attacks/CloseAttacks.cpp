/*
 * Strikes directly, as the leap and the plain blow do, or fits out a weapon from the pool and
 * sends it off; when the pool has none, nothing happens. The wheel, the blades and the trap get
 * their damage, effects and layer before they are activated, while the push activates its blast
 * first and then deals damage. The leap and the wheel's rise take many frames, so they run as
 * routines on the GameManager, which wait out a pause and check after waiting that the unit or the
 * wheel still exists.
 */
#include "game/attacks/CloseAttacks.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"
#include "game/ai/UnitBehaviorInfo.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/weapons/SplashDamage.h"
#include "game/weapons/SteelTrap.h"
#include "game/weapons/TrapProjectiles.h"
#include "game/weapons/WheelOfDeath.h"

#include <algorithm>

namespace skerrow {

namespace {

/// The draw for the leap's sound never falls below this, so a chance of 0 never plays it.
constexpr float LeastFollowSoundDraw = 0.01f;
/// The leap strikes what lies this far below the unit's middle, within the reach.
constexpr float StrikeDepth = 0.5f;
constexpr float StrikeReach = 0.25f;
constexpr int MostStruckAtOnce = 20;

constexpr float PushVolume = 3;

constexpr float WheelRiseSeconds = 2;
constexpr float WheelLeadOut = 4;
constexpr float WheelLift = 1;

constexpr float BladeHeight = 0.25f;
/// A blade hangs this far ahead of the muzzle, its spinning part as far behind its own centre.
constexpr float BladeReach = 2;

/// Traps fall about the wake, not in one line.
constexpr float TrapScatter = 2;

// Falls back to the unit itself when it has no first muzzle, so a blade always has a parent.
SceneObject& FirstMuzzle(const IBrinkoAI& unit) {
    const Ref<SceneObject> muzzle = unit.GetWeaponTransformAtIndex(0);
    return muzzle ? *muzzle : unit.GetTransform();
}

} // namespace

REFLECT(AIAttackBehavior_FollowCurve, AIBehavior_Attack, FIELDS(MovementCurve, OnFollowSFX, ChanceToPlayFollowSFX));
REFLECT(AIAttackBehavior_ForcePush, AIBehavior_Attack, FIELDS(Radius));
REFLECT(AIAttackBehavior_WheelOfDeath, AIBehavior_Attack, FIELDS(MoveTime, Height, StayTime, FireDelay, ChaseSpeed));
REFLECT(AIAttackBehavior_Saw, AIBehavior_Attack);
REFLECT(AIAttackBehavior_SteelTrap, AIBehavior_Attack, FIELDS(TravelTime, ThrowDistance, Height, Lifetime));
REFLECT(AIAttackBehavior_Melee, AIBehavior_Attack);

void AIAttackBehavior_FollowCurve::Attack(int, IBrinkoAI& unit, IDamageable* target) {
    if (!target)
        return;
    // Leap clears this again when its loop ends, whether the unit landed, died or vanished.
    unit.BehaviorInfo->IsStopped = true;
    if (Random.Float(LeastFollowSoundDraw, 1) <= ChanceToPlayFollowSFX)
        PlaySoundEffect(OnFollowSFX);
    const Vec3 start = unit.GetTransform().Position();
    // Doubling the flat offset puts the landing as far past the target as the start is before it:
    // from x = 2 over a target at x = 5 the unit lands at x = 8. The target's later moves are
    // ignored.
    const Vec3 end = start + Flat(target->GetDamageTargetPosition() - start) * 2.f;
    GameManager::Instance()->StartRoutine(Leap(&unit, start, end));
}

Routine AIAttackBehavior_FollowCurve::Leap(Ref<IBrinkoAI> unit, Vec3 start, Vec3 end) {
    const float duration = MovementCurve.EndTime();
    // The behaviour info outlives the unit, so a leap that ends with its leaper still frees its movement.
    const std::shared_ptr<UnitBehaviorInfo> info = unit->BehaviorInfo;
    // Lives for one leap, so a victim is struck once in it however many frames the unit spends
    // above.
    std::vector<ObjectId> struck;
    for (float time = 0; unit && unit->Health() >= 1 && duration > 0 && time < duration;) {
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        const float share = std::clamp(time / duration, 0.f, 1.f);
        const Vec3 flat = Lerp(start, end, share);
        // The curve gives the height itself, not an offset from the start, and is read by seconds,
        // while the flat course is read by share: 0.5 seconds into a 2 second curve the unit is a
        // quarter of the way along.
        unit->GetTransform().SetPosition({flat.x, MovementCurve.Evaluate(time), flat.z});
        StrikeBelow(*unit, struck);
        time += Time::Delta();
        co_await EndOfFrame();
    }
    info->IsStopped = false;
}

void AIAttackBehavior_FollowCurve::StrikeBelow(IBrinkoAI& unit, std::vector<ObjectId>& struck) const {
    const Vec3 below = unit.GetDamageTargetPosition() - Axis::Up * StrikeDepth;
    for (Collider* collider :
         Physics::OverlapSphere(below, StrikeReach, GetInvertedTargetLayerMask(unit.Layer()), MostStruckAtOnce)) {
        const Body* body = collider->AttachedBody();
        const Ref<IDamageable> victim = body ? GetDamageable(body->Self()) : nullptr;
        // Also skips a second collider of a body that was struck a moment ago in the same sweep.
        if (!victim || victim->Health() < 1 || Contains(struck, victim->InstanceID()))
            continue;
        struck.push_back(victim->InstanceID());
        victim->Hit(DamageRange().GetRandom());
        PlaySoundEffect(OnHitSFX);
        victim->PlayFollowVFX(OnHitVFX, victim->GetDamageTargetPosition(), {});
    }
}

void AIAttackBehavior_ForcePush::Attack(int, IBrinkoAI& unit, IDamageable*) {
    const auto blast = BrinkoObjectManager::Instance->GetWeapon<DoSplashDamage>(WeaponToFire);
    if (!blast)
        return;
    SceneObject& ring = blast->Self();
    ring.SetParent(&unit.GetTransform());
    ring.SetLocalPosition({0, WaterHeight, 0});
    ring.SetLocalScale(Vec3(1));
    ring.SetActive(true);
    // The damage is rolled once for the blast, not once for each victim.
    blast->Damage(Radius, DamageRange().GetRandom(), GetInvertedTargetLayerMask(unit.Layer()), true);
    PlaySoundEffect(OnLaunchSFX, PushVolume);
}

void AIAttackBehavior_WheelOfDeath::Attack(int index, IBrinkoAI& unit, IDamageable*) {
    const Ref<SceneObject> muzzle = unit.GetWeaponTransformAtIndex(index);
    const auto wheel = muzzle ? BrinkoObjectManager::Instance->GetWeapon<WheelOfDeath>(WeaponToFire) : nullptr;
    if (!wheel)
        return;
    wheel->OnHitSFX = OnHitSFX;
    wheel->OnHitVFX = OnHitVFX;
    wheel->DamageRange = Damage;
    wheel->StatusEffects = StatusEffects;
    SceneObject& body = wheel->Self();
    body.SetPose(muzzle->Position(), {});
    body.SetLocalScale(Vec3(1));
    wheel->ShouldLookAt = false;
    wheel->SetCollisionLayer(GetInvertedTargetLayerMask(unit.Layer()), true);
    body.SetLayerOfTree(unit.Layer());

    // The wheel that the unit carries goes up as the pooled one; the pooled one shows it again when it is home.
    muzzle->SetActive(false);
    body.SetActive(true);
    wheel->StartTransform = muzzle;
    if (const Ref<Ship> player = GameManager::GetPlayer())
        wheel->TargetToFollow = &player->Self();
    // For a muzzle at height 1 on a unit facing +z, the rise ends 4 ahead and at height 2.
    const Vec3 end = muzzle->Position() + unit.GetTransform().Forward() * WheelLeadOut + Axis::Up * WheelLift;
    GameManager::Instance()->StartRoutine(Launch(wheel, end));
}

Routine AIAttackBehavior_WheelOfDeath::Launch(Ref<WheelOfDeath> wheel, Vec3 end) {
    const Vec3 start = wheel->Self().Position();
    for (float time = 0; time < WheelRiseSeconds;) {
        // The wait comes first, so the wheel is checked again after each one: it may have gone in
        // the meantime.
        co_await EndOfFrame();
        if (!wheel)
            co_return;
        if (GameManager::GameIsPaused())
            continue;
        time += Time::Delta();
        // The cap keeps the last frame from overshooting: at 2.1 of 2 seconds the share is 1 and
        // the wheel stands exactly at the end.
        wheel->Self().SetPosition(Lerp(start, end, std::min(time / WheelRiseSeconds, 1.f)));
    }
    // The wheel takes over from here with its speed already set; begun earlier, its own moves
    // could compete with the rise for its position.
    wheel->ChaseSpeed = ChaseSpeed;
    wheel->FireWeapon(FireDelay);
    wheel->MoveUpAndReturnHome(Height, MoveTime, StayTime);
    wheel->FollowPlayer();
}

// The two blades mirror each other, a quarter above and a quarter below the muzzle, and turn
// opposite ways.
void AIAttackBehavior_Saw::Attack(int, IBrinkoAI& unit, IDamageable*) {
    CreateSawBlade(unit, BladeHeight, 1);
    CreateSawBlade(unit, -BladeHeight, -1);
}

Ref<Projectile_Saw> AIAttackBehavior_Saw::CreateSawBlade(IBrinkoAI& unit, float height, int direction) {
    const auto saw = BrinkoObjectManager::Instance->GetWeapon<Projectile_Saw>(WeaponToFire);
    if (!saw)
        return nullptr;
    SceneObject& blade = saw->Self();
    // Cancels the blade's offset set below: 2 back from a centre 2 ahead leaves the spinning part
    // level with the muzzle.
    if (blade.ChildCount() > 0)
        blade.Child(0).SetLocalPosition({0, 0, -BladeReach});
    blade.SetParent(&FirstMuzzle(unit));
    ResetTransform(blade, true);
    blade.SetLocalPosition({0, height, BladeReach});

    // A copy, so that the rolled damage stays with this blade and the behaviour's own HitInfo is
    // not changed.
    DamageHitInfo hit = HitInfo;
    hit.Damage = DamageRange().GetRandom();
    saw->SetDamage(hit);
    saw->StatusEffects = StatusEffects;
    saw->SetSFX(OnLaunchSFX, OnHitSFX, OnSplashSFX);
    saw->SetVFX(InAirVFX, OnHitVFX, OnSplashVFX, OnLaunchVFX);
    blade.SetLayerOfTree(unit.Layer());
    PlaySoundEffect(OnLaunchSFX);
    saw->Direction = direction;
    blade.SetActive(true);
    return saw;
}

void AIAttackBehavior_SteelTrap::Attack(int, IBrinkoAI& unit, IDamageable*) {
    const auto trap = BrinkoObjectManager::Instance->GetWeapon<SteelTrap>(WeaponToFire);
    if (!trap)
        return;
    trap->SetVFX(InAirVFX, OnHitVFX, OnSplashVFX, OnLaunchVFX);
    trap->SetSFX(OnLaunchSFX, OnHitSFX, OnSplashSFX);
    trap->Self().SetLayerOfTree(unit.Layer());
    trap->Damage = DamageRange().GetRandom();
    trap->StatusEffects = StatusEffects;
    const Vec3 middle = unit.GetDamageTargetPosition();
    trap->Self().SetPose(middle, {});
    trap->Self().SetActive(true);

    // For a unit facing +z with the default distance, the trap lands 0.5 behind its middle and up
    // to 2 to either side; the scatter follows the world's right axis, not the unit's.
    const Vec3 landing =
        middle - unit.GetTransform().Forward() * ThrowDistance + Axis::Right * Random.Float(-TrapScatter, TrapScatter);
    PlaySoundEffect(OnLaunchSFX);
    trap->ThrowAndEnable(landing, Height, TravelTime, Lifetime);
}

void AIAttackBehavior_Melee::Attack(int, IBrinkoAI&, IDamageable* target) {
    if (target)
        target->Hit(Damage.GetRandom());
}

} // namespace skerrow
