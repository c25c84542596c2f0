/*
 * Fires pooled particle weapons from the player's ship. Fire takes a weapon and hands it to
 * ApplyParticleProperties, where the base version places, arms, shows and perhaps plays it; the
 * derived kinds call that version first and then adjust the result, so their changes to parent,
 * pose or collision win. Arm holds the settings for damage, effects and bursts and also serves the
 * flamethrower's child jets. StElmoFire differs in that it keeps its weapon as a lasting aura
 * until the item ends.
 */
#include "game/items/kinds/Item_Particle.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/items/ItemRangeIndicator.h"
#include "game/items/ItemStats.h"
#include "game/ship/IShip.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/Companions.h"

namespace skerrow {

namespace {

constexpr float CycleInterval = 0.1f;
constexpr float ParticleSizeSpread = 0.2f;
constexpr float UnpooledAuraLinger = 0.5f;
// How far the aura's ring lies outside the damage capsule.
constexpr float AuraWidthFactor = 2.25f;
constexpr float AuraLengthFactor = 1.25f;

} // namespace

REFLECT(Item_Particle, ShipItem,
        FIELDS(ShouldParent, PlayImactSoundOnce, AutoStash, AutoPlay, ParticleCount, NumCycles, Offset, Rotation));
REFLECT(Item_Flamethrower, Item_Particle);
REFLECT(Item_IceShard, Item_Particle);
REFLECT(Item_ParticleToColliderSize, Item_Particle, FIELDS(ShapeScaleMultiplier, ParticleSizeCurve));
REFLECT(Item_TeslaCoil, Item_ParticleToColliderSize);
REFLECT(Item_StElmoFire, Item_Particle, FIELDS(BaseSizeCurve, FireSizeCurve, SkullSizeCurve));

void Item_Particle::Fire() {
    ShipItem::Fire();
    if (const auto weapon = BrinkoObjectManager::Instance->GetWeapon<Projectile_Particle>(PooledWeapon()))
        ApplyParticleProperties(*weapon);
    // Firing ends at once, with or without a weapon from the pool, because the weapon carries its
    // own damage and effects from here on.
    IsFiring = false;
}

void Item_Particle::ApplyParticleProperties(Projectile_Particle& weapon) {
    SceneObject& body = weapon.Self();
    if (ShouldParent)
        body.SetParent(&PlayerShip->GetTransform());
    // Parented, the offset counts from the ship; otherwise it is added to the ship's fire
    // position. The parent therefore has to be settled first.
    body.SetLocalPosition(ShouldParent ? Offset : PlayerShip->GetFirePosition() + Offset);
    body.SetLocalEuler(Rotation);
    body.SetLocalScale(Vec3(1));
    // Armed before it is made active and played, so that the first burst already has its damage,
    // layer and count.
    Arm(weapon);
    body.SetLayerOfTree(PlayerShip->Layer());
    body.SetActive(true);

    PlayLaunchSFX();
    ShowLaunch();
    if (AutoPlay)
        weapon.PlayParticle(AutoStash);
}

void Item_Particle::Arm(Projectile_Particle& weapon) const {
    weapon.DamageRange = DamageRange;
    weapon.StatusEffects = StatusEffects;
    weapon.ShouldLookAt = false;
    SetEffects(weapon);
    weapon.SetCollisionLayer(ENEMY_LAYER_MASK, true);
    // The count is rolled on each call, so jets armed one after another can differ in number.
    weapon.SetBurstInfo(ParticleCount.GetRandom(), NumCycles, CycleInterval);
}

void Item_Particle::ShowLaunch() const {
    PlayerShip->PlayFollowVFX(OnLaunchVFX, PlayerShip->GetTransform().Position(), {});
}

void Item_Particle::CentreOnShip(SceneObject& weapon) const {
    weapon.SetParent(&PlayerShip->GetTransform());
    ResetTransform(weapon, true);
}

float Item_Particle::HullLength() const {
    // The damage capsule's height serves as the ship's length.
    return PlayerShip->GetDamageCollider()->Height;
}

std::string Item_Particle::StatsWithDamage(std::string_view damage) const {
    return ItemStats::Block("Damage", damage, BaseCooldownTime, ItemStats::Tenths(AttackRange.RangeStart));
}

std::string Item_Particle::DamageOverTimeStats() const {
    return StatsWithDamage(std::to_string(StatusEffect::GetTotalDamageOverTime(StatusEffects)));
}

void Item_Flamethrower::ApplyParticleProperties(Projectile_Particle& weapon) {
    Item_Particle::ApplyParticleProperties(weapon);
    weapon.PlayImpactSoundOnce = PlayImactSoundOnce;
    for (SceneObject* child : weapon.Self().ChildList()) {
        auto* jet = child->Get<Projectile_Particle>();
        if (!jet)
            continue;
        // Children without a projectile component are skipped. The jets get the same arming as the
        // parent, and a launch effect of their own.
        SetBasicWeaponProperties(*jet);
        ResetTransform(*child, true);
        // Set after the reset, which would otherwise wipe out the half turn.
        child->SetLocalEuler({0, 180, 0});
    }
}

void Item_Flamethrower::SetBasicWeaponProperties(Projectile_Particle& weapon) const {
    Arm(weapon);
    weapon.PlayImpactSoundOnce = PlayImactSoundOnce;
    weapon.Self().SetActive(true);
    ShowLaunch();
}

void Item_IceShard::ApplyParticleProperties(Projectile_Particle& weapon) {
    Item_Particle::ApplyParticleProperties(weapon);
    // Replaces whatever parent the base chose, so the weapon moves with the camera and not with
    // the ship.
    weapon.Self().SetParent(&InGameCamera::Instance()->Self());
}

void Item_ParticleToColliderSize::ApplyParticleProperties(Projectile_Particle& weapon) {
    Item_Particle::ApplyParticleProperties(weapon);
    // Looks at the weapon's own object, not its children: without an emitter there, the weapon
    // stays as the base placed it, neither sized nor centred.
    if (!weapon.Self().Get<ParticleEmitter>())
        return;
    const Vec3 shipSize = CalculateSize(PlayerShip->GetTransform());
    const float size = ParticleSizeCurve.Evaluate(HullLength());
    for (ParticleEmitter* emitter : weapon.Self().GetAllInChildren<ParticleEmitter>(Inactive::Include)) {
        ScaleParticleShapeToSphereBounds(*emitter, shipSize, ShapeScaleMultiplier);
        // A curve value of 0.5 gives particles between 0.5 and 0.7. All emitters share the one
        // size.
        emitter->Size = {size, size + ParticleSizeSpread};
    }
    CentreOnShip(weapon.Self());
}

bool Item_StElmoFire::GetTargets() {
    // No search takes place: the answer is yes only while no aura is held, so a second is not laid
    // over the first.
    return !AuraParticle;
}

void Item_StElmoFire::ApplyParticleProperties(Projectile_Particle& weapon) {
    Item_Particle::ApplyParticleProperties(weapon);
    if (auto* fire = weapon.Self().GetInChildren<StElmosFire>(Inactive::Include)) {
        const float length = HullLength();
        fire->SetSizeFromCurve(BaseSizeCurve.Evaluate(length), FireSizeCurve.Evaluate(length),
                               SkullSizeCurve.Evaluate(length));
        fire->SetRadiusFromCurve();
    }
    // Overrides the true that Arm passed for the same layer, and so must follow the base call.
    weapon.SetCollisionLayer(ENEMY_LAYER_MASK, false);
    CentreOnShip(weapon.Self());
    // Centring resets the position, so the height is set after it.
    weapon.Self().SetLocalPosition(Axis::Up * WaterHeight);
    AuraParticle = weapon;
}

void Item_StElmoFire::OnItemEnd() {
    ShipItem::OnItemEnd();
    // Emptying the reference lets GetTargets say yes again if the item begins anew. An aura that
    // cannot be stashed is destroyed half a second later.
    const Projectile_Particle* aura = std::exchange(AuraParticle, {});
    if (aura && !Stash(aura))
        DestroyAfter(aura->Self(), UnpooledAuraLinger);
}

void Item_StElmoFire::InitializeRangeIndicator() {
    RangeIndicator =
        BrinkoObjectManager::Instance->GetWorldSprite<ItemRangeIndicator>(E_WORLD_SPRITE::RANGE_INDICATOR_CAPSULE);
    if (!RangeIndicator)
        return;
    CentreOnShip(RangeIndicator->Self());
    RangeIndicator->Self().SetLocalPosition(Axis::Up * WaterHeight);
}

void Item_StElmoFire::CalculateRangeIndicateSize() {
    const float radius = PlayerShip->GetDamageCollider()->Radius;
    // The length is halved because the range counts from the centre. A capsule of radius 2 and
    // height 8 gives 4.5 across and 5 along.
    RangeIndicator->SetRange(Vec3(0), {AuraWidthFactor * radius, 1, AuraLengthFactor * HullLength() / 2});
}

} // namespace skerrow
