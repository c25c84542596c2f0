/*
 * Turns a projectile's impact into a splash over the units around it, with kinds that change who
 * is hurt, afflicted or shoved. SetupAOE copies radius, falloff and force from the SPLASH status
 * effect into the item, at equipping and again on launches. An impact passes through
 * OnProjectileHit to SplashImpact, which finds the units and gives each one once to the virtual
 * CalculateSplashDamage. HitEnts is shared by all impacts of an item and cleared at the start of
 * each. The sticky bomb splashes after two waits, and checks by use count that its pooled
 * projectile is still the same charge.
 */
#include "game/items/kinds/SplashItems.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/items/ItemStats.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/ProjectileSmart.h"
#include "game/weapons/SplashDamage.h"
#include "game/world/props/DestructableObject.h"

namespace skerrow {

namespace {

// A limit on colliders per query, not on units or props.
constexpr int MaxSplashed = 30;
// Printed as the range on the fire pot's card, in place of AttackRange. The splash itself reaches
// as far as AreaOfEffectRange.
constexpr float MolotovRange = 5;

/// Tells one use of a pooled projectile from the next.
int UseOf(const Projectile& projectile) {
    const auto* pooled = projectile.Self().Get<PoolObject>();
    return pooled ? pooled->UsesEnded() : 0;
}

} // namespace

REFLECT(Item_AOEProjectile, Item_BasicProjectile,
        FIELDS(ApplyStatusEffectsOnDeath, AreaOfEffectRange, AOEDamagePercentage, ForceStrength));

// The values are zeroed first, so that nothing lingers when the SPLASH entry has gone. They live
// on the item and not on the projectile, so a shot already in flight splashes with whatever they
// are when it strikes.
void Item_AOEProjectile::SetupAOE() {
    AreaOfEffectRange = 0;
    AOEDamagePercentage = {0, 0};
    ForceStrength = 0;
    if (const auto splash = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::SPLASH)) {
        AreaOfEffectRange = splash->Radius;
        AOEDamagePercentage = splash->DamageFalloff;
        ForceStrength = splash->Knockback;
    }
}

void Item_AOEProjectile::OnItemBegin(int idx) {
    Item_BasicProjectile::OnItemBegin(idx);
    SetupAOE();
}

void Item_AOEProjectile::FireToPosition(const SceneObject& startTransform, Vec3 targetPos,
                                        bool applyStatusEffectsOnDeath) {
    // Repeated at launch because a chain reaction can fire this item directly, so the values can't
    // rest on equipping alone.
    SetupAOE();
    Item_BasicProjectile::FireToPosition(startTransform, targetPos, applyStatusEffectsOnDeath);
}

void Item_AOEProjectile::FireToPosition(Vec3 startPos, Vec3 targetPos, bool applyStatusEffectsOnDeath) {
    SetupAOE();
    Item_BasicProjectile::FireToPosition(startPos, targetPos, applyStatusEffectsOnDeath);
}

void Item_AOEProjectile::FireToTarget(Vec3 startPos, IDamageable* target, bool applyStatusEffectsOnDeath) {
    SetupAOE();
    Item_BasicProjectile::FireToTarget(startPos, target, applyStatusEffectsOnDeath);
}

void Item_AOEProjectile::ApplyProjectileProperties(Projectile_Smart& projectile) {
    SetupAOE();
    projectile.ApplyStatusEffectsOnDeath = ApplyStatusEffectsOnDeath;
    Item_BasicProjectile::ApplyProjectileProperties(projectile);
}

bool Item_AOEProjectile::CanDoSplashDamage(IDamageable* hitEnt) const {
    // With the flag off, a shot that strikes no unit brings no splash.
    return ApplyStatusEffectsOnDeath || hitEnt;
}

void Item_AOEProjectile::OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) {
    // The direct hit is handled first; the splash is added to it.
    Item_BasicProjectile::OnProjectileHit(projectile, position, damage, hitEnt);
    if (CanDoSplashDamage(hitEnt))
        SplashImpact(projectile, damage, hitEnt);
}

void Item_AOEProjectile::SplashImpact(Projectile& projectile, int damage, IDamageable* hitEnt) {
    // Also the result of a missing SPLASH entry. The direct hit stands, but no unit is splashed,
    // shoved or afflicted from here.
    if (AreaOfEffectRange <= 0) {
        Log::Error("{} OnProjectileHit: AreaOfEffectRange <= 0", ItemName);
        return;
    }
    HitEnts.clear();
    // Rolled once for the whole impact, so all units share the roll and differ only by their
    // falloff.
    if (!hitEnt)
        damage = DamageRange.GetRandom();
    const Ref<Projectile> kept = &projectile;
    for (const Collider* collider :
         Physics::OverlapSphere(projectile.Self().Position(), AreaOfEffectRange, ENEMY_LAYER_MASK, MaxSplashed)) {
        const Ref<IDamageable> unit = collider && !collider->IsTrigger ? GetDamageable(*collider) : nullptr;
        // A hull made of two colliders turns up twice in the query but is splashed once.
        if (!unit || Contains(HitEnts, unit->InstanceID()))
            continue;
        HitEnts.push_back(unit->InstanceID());
        CalculateSplashDamage(*kept, damage, hitEnt, *unit);
    }
}

// With damage 40 and shares of 0.25 at the edge and 1 at the centre, a unit at the edge takes 10
// and one at the centre 40.
float Item_AOEProjectile::FalloffDamage(Vec3 centre, float damage, const IDamageable& unit) const {
    return DoSplashDamage::FalloffDamage(damage, Distance(centre, unit.GetDamageTargetPosition()), AreaOfEffectRange,
                                         AOEDamagePercentage);
}

void Item_AOEProjectile::Shove(Vec3 centre, IDamageable& unit, bool flat) const {
    const Vec3 target = unit.GetDamageTargetPosition();
    // The flat direction leaves out the difference in height, so the push stays level. The other
    // one can also lift or press down.
    const Vec3 away = flat ? DirectionToFlat(centre, target) : DirectionTo(centre, target);
    unit.AddForce(away * ForceStrength, centre);
}

// The unit struck keeps the damage the projectile gave it, and is only shoved.
void Item_AOEProjectile::CalculateSplashDamage(Projectile& projectile, int damage, IDamageable* hitEnt,
                                               IDamageable& dam) {
    const Vec3 centre = projectile.Self().Position();
    float d = static_cast<float>(damage);
    // For the unit struck, d stays at the full damage and serves only the shove test below. Any
    // other unit gets the falloff, the hit and the status effects.
    if (!hitEnt || hitEnt->InstanceID() != dam.InstanceID()) {
        d = FalloffDamage(centre, d, dam);
        dam.Hit(static_cast<int>(d), true, true, true);
        StatusEffect::TryApplyStatusEffects(&dam, StatusEffects);
    }
    // Tests the uncut value: a unit whose falloff leaves 0.4 is hit for 0 but still shoved.
    if (d > 0 && ForceStrength > 0)
        Shove(centre, dam, true);
}

std::string Item_AOEProjectile::GetItemDescriptionForCard() const {
    // Read from the status effect and not from AreaOfEffectRange, so the card is right before the
    // item has been equipped. Without a SPLASH entry it shows 0.0.
    const auto splash = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::SPLASH);
    return fmt::format("{}\n<line-height=1%><align=left><pos=6%>Splash Radius</align>\n<pos=75%>{:.1f}",
                       ItemDescription, splash ? splash->Radius : 0.f);
}

std::string Item_AOEProjectile::GetItemStatsForCard() const {
    // A gun whose damage starts below 1 lives by its status effects, so the card shows their
    // total. A range of 5 to 8 is shown as it is.
    const std::string damage = DamageRange.RangeStart < 1
                                   ? std::to_string(StatusEffect::GetTotalDamageOverTime(StatusEffects))
                                   : DamageRange.ToString();
    return ItemStats::Block("Damage", damage, BaseCooldownTime, AttackRange.ToString());
}

REFLECT(Item_AOEProjectile_ChainReaction, Item_AOEProjectile,
        FIELDS(NumReactions, OffsetRange, ReactionDelayRange, ChainReactionWeapon));

// Every impact sets the reactions off, whether the splash hurt anyone or not.
void Item_AOEProjectile_ChainReaction::OnProjectileHit(Projectile& projectile, Vec3 position, int damage,
                                                       IDamageable* hitEnt) {
    // Copied before the hit is handled, because the reactions come later, when the projectile may
    // have moved or gone back to its pool.
    const Vec3 impact = projectile.Self().Position();
    Item_AOEProjectile::OnProjectileHit(projectile, position, damage, hitEnt);
    // Each reaction rolls its own delay. The maximum holds it at RangeStart or above even if the
    // range is set backwards: with a start of 0.5 and an end of 0, a roll of 0.2 becomes 0.5.
    for (int reaction = 0; reaction < NumReactions; ++reaction)
        InvokePauseable(
            this, [this, impact] { React(impact); },
            std::max(ReactionDelayRange.GetRandom(), ReactionDelayRange.RangeStart));
}

void Item_AOEProjectile_ChainReaction::React(Vec3 impact) {
    if (!ChainReactionWeapon)
        return;
    // This is the greatest offset and not the exact one: the random point lies anywhere within it,
    // and Flat then drops its height.
    const float reach = std::max(OffsetRange.GetRandom(), OffsetRange.RangeStart);
    const Vec3 landing = Flat(impact + Random.InsideSphere() * reach);
    ChainReactionWeapon->FireToPosition(impact, landing, true);
}

REFLECT(Item_Mine, Item_AOEProjectile);

// Replaces the inherited launch instead of extending it, so whatever a mine needs from its item
// has to be set here.
void Item_Mine::FireToPosition(const SceneObject& startTransform, Vec3 targetPos, bool applyStatusEffectsOnDeath) {
    SetupAOE();
    const Ref<Projectile_Smart> mine = BrinkoObjectManager::Instance->GetWeapon<Projectile_Smart>(WeaponToFire);
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!mine || !ship)
        return;
    const Vec3 start = startTransform.Position();
    ship->PlayFollowVFX(OnLaunchVFX, start, startTransform.Rotation());
    mine->Self().SetPosition(start);
    mine->ApplyStatusEffectsOnDeath = applyStatusEffectsOnDeath;
    // Handler, effects and damage are all set before the mine is made active.
    HearHits(*mine, &Item_Mine::OnProjectileHit);
    mine->RotateToPath = RotateToPath;
    mine->RotateToTarget = RotateToTarget;
    mine->ParticleFollow = ShouldFollowTarget;
    SetEffects(*mine);
    mine->StatusEffects = StatusEffects;
    mine->SetDamage(RollHit());
    mine->Self().SetLayerOfTree(ship->Layer());
    mine->Self().SetActive(true);
    // Set here as well as in ApplyProjectileProperties, because this launch does not go through
    // that method.
    mine->KeepAlive = true;
    mine->Self().SetRotation(startTransform.Rotation());
    mine->FireAtTargetSinWave(false, start, Raised(targetPos), start.y, TravelTimeRange.GetRandom(), Accuracy);
}

void Item_Mine::ApplyProjectileProperties(Projectile_Smart& projectile) {
    Item_AOEProjectile::ApplyProjectileProperties(projectile);
    // Set after the inherited properties, so that they can't overwrite it.
    projectile.KeepAlive = true;
}

// A mine has no splash: only the ship that touched it is afflicted and shoved.
void Item_Mine::CalculateSplashDamage(Projectile& projectile, int, IDamageable* hitEnt, IDamageable& dam) {
    // SplashImpact still offers each unit in the radius, and this keeps the one that was struck.
    // The SPLASH radius must therefore be above 0, or the mine's touch neither afflicts nor
    // shoves.
    if (!hitEnt || hitEnt->InstanceID() != dam.InstanceID())
        return;
    StatusEffect::TryApplyStatusEffects(&dam, StatusEffects);
    if (ForceStrength > 0)
        Shove(projectile.Self().Position(), dam, false);
}

REFLECT(Item_Molotov, Item_AOEProjectile);

void Item_Molotov::SetEffects(Projectile& projectile) const {
    Item_AOEProjectile::SetEffects(projectile);
    // Cleared after the inherited setup has filled it in. OnProjectileHit plays the item's own
    // OnHitVFX, and the projectile would otherwise show it a second time.
    projectile.OnHitVFX = E_POOL_VFX::NONE;
}

void Item_Molotov::OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) {
    Item_AOEProjectile::OnProjectileHit(projectile, position, damage, hitEnt);
    if (!projectile.SuccessfulHit)
        return;
    // When the effect should follow a unit but none was struck, no effect is played at all.
    if (ParticleFollowOnHit && hitEnt)
        hitEnt->PlayFollowVFX(OnHitVFX, position, {});
    else if (!ParticleFollowOnHit)
        BrinkoObjectManager::Instance->PlayVFX(OnHitVFX, position, Facing(projectile.Self().Forward()));
}

int Item_Molotov::CalculateDamageOverTime() const {
    return StatusEffect::GetTotalDamageOverTime(StatusEffects);
}

std::string Item_Molotov::GetItemDescriptionForCard() const {
    return fmt::format("Does {} over time", CalculateDamageOverTime());
}

std::string Item_Molotov::GetItemStatsForCard() const {
    return fmt::format("<line-height=1%><align=left>Damage</align>\n<line-height=90%><align=right>{}</align>\n"
                       "<line-height=1%><align=left>Cooldown</align>\n<line-height=90%><align=right>{}</align>\n"
                       "<line-height=1%><align=left>Range</align>\n<align=right>{}</align>",
                       CalculateDamageOverTime(), ItemStats::Tenths(BaseCooldownTime), ItemStats::Tenths(MolotovRange));
}

REFLECT(Item_StickyBomb, Item_AOEProjectile, FIELDS(ExplosionSFX, MaxDestructableSizeToDestroy, TimeBeforeExplode));

void Item_StickyBomb::OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) {
    // Calls the basic gun's handler and passes over the splash gun's, which would set the splash
    // off on contact.
    Item_BasicProjectile::OnProjectileHit(projectile, position, damage, hitEnt);
    // The value that PlaySFX returns sets both the life of the countdown effect and the wait
    // before Detonate.
    const float fuse = BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX, 1, false, false);
    const Ref<ParticleEmitter> countdown = BrinkoObjectManager::Instance->GetVFX(E_POOL_VFX::BOMB_COUNTDOWN);
    if (countdown) {
        countdown->Lifetime = fuse;
        SceneObject& effect = countdown->Self();
        // Shares the projectile's parent, so it moves along with whatever the charge clings to.
        // The offset of 0.65 is measured from that parent and not from the charge.
        effect.SetParent(projectile.Self().Parent());
        effect.SetLocalPosition({0, 0.65f, 0});
        effect.SetLocalScale(Vec3(1));
        effect.SetActive(true);
        countdown->Play();
    }
    // Whether a unit was struck is kept as a separate flag, because the reference to that unit may
    // be empty by the time the fuse ends.
    InvokePauseable(
        this,
        [this, kept = Ref<Projectile>(&projectile), use = UseOf(projectile), position, damage,
         unit = Ref<IDamageable>(hitEnt), struckUnit = hitEnt != nullptr,
         mark = countdown ? Ref<SceneObject>(&countdown->Self()) : nullptr] {
            // A projectile that has moved on to another use is passed as null. Detonate still runs
            // then, so the sound plays and the countdown effect is put away.
            Detonate(kept && UseOf(*kept) == use ? kept : nullptr, position, damage, unit, struckUnit, mark);
        },
        fuse);
}

void Item_StickyBomb::Detonate(Ref<Projectile> projectile, Vec3 position, int damage, Ref<IDamageable> hitEnt,
                               bool struckUnit, Ref<SceneObject> countdown) {
    // The use count is taken again for the second wait. With a fuse of 2 seconds and the default
    // TimeBeforeExplode of 3, the damage comes 5 seconds after the impact.
    const int use = projectile ? UseOf(*projectile) : 0;
    BrinkoAudioManager::SFXManager->PlaySFX(ExplosionSFX);
    InvokePauseable(
        this,
        [=, this] {
            // Done before the check on the projectile, so that the effect goes away even when the
            // charge has gone.
            if (countdown)
                Stash(countdown);
            if (projectile && UseOf(*projectile) != use)
                return;
            // Decided by the flag and not by hitEnt, so a charge whose unit has vanished still
            // takes the unit's path. A null projectile is turned away inside both callbacks.
            if (struckUnit)
                HitDamageableCallback(projectile, damage, hitEnt);
            else
                HitDestructbaleCallback(projectile, position);
        },
        TimeBeforeExplode);
}

// A charge that has gone meanwhile, with the ship it clung to or back to its pool, ends without damage.
void Item_StickyBomb::HitDamageableCallback(Ref<Projectile> projectile, int damage, Ref<IDamageable> hitEnt) {
    if (!projectile || !projectile->HasFired())
        return;
    // If the struck unit has gone, hitEnt is null here and SplashImpact rolls the damage afresh.
    SplashImpact(*projectile, damage, hitEnt.Get());
    if (ParticleFollowOnHit && hitEnt)
        hitEnt->PlayFollowVFX(OnHitVFX, projectile->Self().Position(), {});
    else
        BrinkoObjectManager::Instance->PlayVFX(OnHitVFX, projectile->Self().Position());
    // Comes last, because the splash and the effect still need the projectile's position.
    projectile->DoDestroy();
}

void Item_StickyBomb::HitDestructbaleCallback(Ref<Projectile> projectile, Vec3 position) {
    if (!projectile || !projectile->HasFired())
        return;
    // The 0 is never dealt: with no unit struck, SplashImpact replaces it with a roll from
    // DamageRange.
    SplashImpact(*projectile, 0, nullptr);
    BrinkoObjectManager::Instance->PlayVFX(OnHitVFX, position);
    ShatterSmallProps(projectile->Self().Position());
    projectile->DoDestroy();
}

void Item_StickyBomb::ShatterSmallProps(Vec3 centre) {
    for (const Collider* collider :
         Physics::OverlapSphere(centre, AreaOfEffectRange, DESTRUCTABLE_LAYER_MASK, MaxSplashed)) {
        if (collider->IsTrigger)
            continue;
        // Compares sizes by their number, so E_ENTITY_SIZE has to list them in ascending order.
        // Larger props are left standing.
        if (const Ref<IDestructable> prop = GetDestructable(collider->Self());
            prop && ToInt(prop->GetDestructableSize()) <= ToInt(MaxDestructableSizeToDestroy))
            prop->Kill();
    }
}

// Everything within reach takes the falloff, the hull it clung to as well.
void Item_StickyBomb::CalculateSplashDamage(Projectile& projectile, int damage, IDamageable*, IDamageable& dam) {
    const Vec3 centre = projectile.Self().Position();
    const float d = FalloffDamage(centre, static_cast<float>(damage), dam);
    // The hit and the status effects are given even where the falloff is cut to 0; only the shove
    // asks for damage above 0.
    dam.Hit(static_cast<int>(d), true, true, true);
    StatusEffect::TryApplyStatusEffects(&dam, StatusEffects);
    if (d > 0 && ForceStrength > 0)
        Shove(centre, dam, true);
}

} // namespace skerrow
