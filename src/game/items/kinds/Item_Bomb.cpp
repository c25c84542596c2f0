/*
 * Drops kegs behind the ship and deals their splash damage. Fire takes a keg from the pool, counts
 * it, hooks up its events and starts the toss, which runs on over later frames and arms the keg at
 * its end. When the keg reports a hit, the units around it are hurt and given the item's status
 * effects. When it reports that it is gone, the count drops and makes room for another.
 */
#include "game/items/kinds/Item_Bomb.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/items/ItemStats.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/Bomb.h"
#include "game/weapons/SplashDamage.h"

namespace skerrow {

namespace {

/// The top of the toss's arc.
constexpr float TossHeight = 1.5f;
/// The toss speeds up as it goes: each frame adds the frame's time times this plus how far it has come.
constexpr float TossPace = 2;

Vec3 Bezier(Vec3 start, Vec3 control, Vec3 end, float t) {
    const float u = 1 - t;
    // The curve bends towards the control point without reaching it: heights of 1, 1.5 and 1 give
    // 0.25 + 0.75 + 0.25 = 1.25 at t = 0.5.
    return u * u * start + 2 * u * t * control + t * t * end;
}

} // namespace

REFLECT(Item_Bomb, ShipItem, FIELDS(CollisionRadius, ExplosionDelay, MaxNumBombs));

void Item_Bomb::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    SetupAOE();
}

void Item_Bomb::SetupAOE() {
    // Cleared first, so that a radius from an earlier setup does not outlive its SPLASH effect.
    AreaOfEffectRange = 0;
    AOEDamagePercentage = {0, 0};
    if (const auto splash = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::SPLASH)) {
        AreaOfEffectRange = splash->Radius;
        AOEDamagePercentage = splash->DamageFalloff;
    }
}

std::string Item_Bomb::GetItemStatsForCard() const {
    return ItemStats::Row("Max Bombs", std::to_string(MaxNumBombs)) +
           ItemStats::LastRow("Cooldown", ItemStats::Tenths(BaseCooldownTime));
}

bool Item_Bomb::GetTargets() {
    if (CurrentNumBombs >= MaxNumBombs || !PlayerShip)
        return false;
    // One target in reach is enough and none is remembered, because the keg goes astern wherever
    // the enemy is.
    return std::ranges::any_of(PlayerShip->Targets(),
                               [this](const auto& target) { return target && CanAimAt(*target); });
}

void Item_Bomb::Fire() {
    ShipItem::Fire();
    const Ref<Ship> ship = GameManager::GetPlayer();
    const auto bomb =
        ship && BrinkoObjectManager::Instance ? BrinkoObjectManager::Instance->GetWeapon<Bomb>(WeaponToFire) : nullptr;
    if (!bomb) {
        IsFiring = false;
        return;
    }
    // Counted only once there is a keg, so a failed fetch uses up no place. OnBombDisabled gives
    // the place back.
    ++CurrentNumBombs;
    bomb->Self().SetPosition(ship->GetFirePosition());
    bomb->Self().SetLayerOfTree(ship->Self().Layer());
    bomb->OnBombHit.Add(this, &Item_Bomb::OnBombHitCallback);
    bomb->OnBombDisabled.Add(this, &Item_Bomb::OnBombGone);
    PlayLaunchSFX();
    bomb->OnExplosionVFX = OnHitVFX;
    bomb->OnExplosionSFX = OnHitSFX;
    // The listeners and effects are in place before the keg becomes active, so no event of this
    // use is missed.
    bomb->Self().SetActive(true);
    bomb->StartRoutine(ThrowAndArm(ship, bomb));
    IsFiring = false;
}

Routine Item_Bomb::ThrowAndArm(Ref<IDamageable> owner, Ref<Bomb> bomb) {
    if (!owner || !bomb)
        co_return;
    // All that is needed from the owner is read before the first wait, so the toss can finish even
    // if the ship is gone by then.
    const Vec3 start = owner->GetDamageTargetPosition();
    const float hull = owner->GetDamageCollider() ? owner->GetDamageCollider()->Height : 1;
    // One hull's length straight astern, fixed as the toss begins.
    const Vec3 target = start - owner->GetTransform().Forward() * hull;
    const Vec3 control{(start.x + target.x) / 2, TossHeight, (start.z + target.z) / 2};
    for (float t = 0; t < 1 && bomb;) {
        // With frames of 0.1 seconds t goes 0, 0.2, 0.42, 0.662, and a whole toss takes about 0.4
        // seconds.
        t += Time::Delta() * (TossPace + t);
        // The last step usually overshoots 1, and the cap makes it end exactly on the target.
        const Vec3 point = Bezier(start, control, target, std::min(t, 1.f));
        if (point.y <= 0) {
            bomb->Self().SetPosition(WithY(point, 0));
            break;
        }
        bomb->Self().SetPosition(point);
        co_await NextFrame();
    }
    // The keg can vanish during a wait, so it is tested again before it is armed.
    if (!bomb)
        co_return;
    bomb->ExplosionDelay = ExplosionDelay;
    bomb->ArmBomb(CollisionRadius);
}

void Item_Bomb::OnBombHitCallback(Bomb& bomb, Vec3 origin, IDamageable*) {
    // One toss gives one blast, and a pooled keg must not carry this listener into its next use.
    bomb.OnBombHit.Remove(this, &Item_Bomb::OnBombHitCallback);
    for (const Collider* collider :
         Physics::OverlapSphere(bomb.Self().Position(), AreaOfEffectRange, DAMAGEABLE_LAYER_MASK, MaxColliders)) {
        if (collider->IsTrigger)
            continue;
        const Ref<IDamageable> target = GetDamageable(*collider);
        if (!target)
            continue;
        // Damage is rolled anew for each collider that gets this far, then reduced by its distance
        // from the origin of the hit.
        const int damage =
            DoSplashDamage::Falloff(DamageRange.GetRandom(), Distance(origin, target->GetTransform().Position()),
                                    AreaOfEffectRange, AOEDamagePercentage);
        target->Hit(damage);
        StatusEffect::TryApplyStatusEffects(target, StatusEffects);
    }
}

void Item_Bomb::OnBombGone() {
    // The clamp keeps the count from going below zero, and within the maximum if that has been
    // lowered meanwhile.
    CurrentNumBombs = std::clamp(CurrentNumBombs - 1, 0, MaxNumBombs);
}

} // namespace skerrow
