/*
 * Two ship abilities that spawn pooled weapon objects over time from a routine: one lays solid
 * pieces in a straight line ahead, the other drops areas at the ship's launch points in turn. Both
 * await the base class's callback before they spawn, take an object from the pool, copy their own
 * figures onto it, place it and only then switch it on. When the pool has nothing to give, that
 * one object is skipped and the routine goes on to the next.
 */
#include "game/ship/abilities/StatusEffectAbilities.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/ship/Ship.h"

namespace skerrow {

REFLECT(ActiveShipAbility_GiveStatusEffectOnHit, ActiveShipAbility,
        FIELDS(WeaponToSpawn, SpawnStartTransform, NumToSpawn, SpawnDistance, TimeBetweenSpawns, HitData));

void ActiveShipAbility_GiveStatusEffectOnHit::OnCreate() {
    ActiveShipAbility::OnCreate();
    HitData.Damage = DamageRange.Average();
}

std::vector<AbilityStatInfo> ActiveShipAbility_GiveStatusEffectOnHit::GetStats() const {
    std::vector<AbilityStatInfo> stats = ActiveShipAbility::GetStats();
    AddEffectStats(stats, HitData.EffectsToGive);
    return stats;
}

Routine ActiveShipAbility_GiveStatusEffectOnHit::FireAbilityCallback() {
    co_await ActiveShipAbility::FireAbilityCallback();
    ShipComponent->PlayAnimation("Ability");

    // The line stays where it began, however the ship sails on.
    const Vec3 start = Flat(SpawnStartTransform->Position());
    const Quat heading = Self().Rotation();
    for (int index = 0; index < NumToSpawn; ++index) {
        // The first piece lies on the start point itself. With a SpawnDistance of 0.5 the next
        // ones follow at 0.5, 1.0 and so on, and the tenth lies at 4.5.
        LayPiece(start + heading * Axis::Forward * (SpawnDistance * static_cast<float>(index)), heading);
        co_await Seconds(TimeBetweenSpawns);
    }
    ShipComponent->PlayAnimation("Move", 1, Playback::Loop);
}

void ActiveShipAbility_GiveStatusEffectOnHit::LayPiece(Vec3 position, Quat rotation) const {
    const auto piece = BrinkoObjectManager::Instance->GetWeapon<GiveStatusEffectOnHit>(WeaponToSpawn);
    if (!piece)
        return;
    piece->HitData = HitData;
    piece->Self().SetLayerOfTree(LAYER_PLAYER);
    piece->Self().SetPose(position, rotation);
    piece->Self().SetActive(true);
    // The pieces are solid and lie dead ahead.
    for (const Ref<Collider>& solid : piece->Self().GetAllInChildren<Collider>())
        Physics::IgnoreCollision(*solid, *ShipComponent->GetDamageCollider());
}

REFLECT(ActiveShipAbility_GiveStatusEffectOnTouch, ActiveShipAbility,
        FIELDS(Weapon, EffectLifetime, EffectsToGive, SpawnTransforms, LaunchEffects, NumEffectsToSpawn,
               TimeBetweenSpawns));

std::vector<AbilityStatInfo> ActiveShipAbility_GiveStatusEffectOnTouch::GetStats() const {
    // The list starts from the cooldown alone and not from the base class's stats, unlike the
    // ability above.
    std::vector<AbilityStatInfo> stats{CooldownStat()};
    AddEffectStats(stats, EffectsToGive);
    return stats;
}

void ActiveShipAbility_GiveStatusEffectOnTouch::OnSetDamage(IntRange damage) {
    ActiveShipAbility::OnSetDamage(damage);
    // A list without damage over time is left as it is.
    if (auto* dot = FindIf(EffectsToGive, [](const auto& data) { return data.Effect == E_STATUS_EFFECT::DOT; }))
        dot->DamagePerSecond = damage.Average();
}

Routine ActiveShipAbility_GiveStatusEffectOnTouch::FireAbilityCallback() {
    co_await ActiveShipAbility::FireAbilityCallback();
    for (const Ref<ParticleEmitter>& effect : LaunchEffects)
        effect->Play();
    // The index wraps round the launch points: ten areas over three points go to 0, 1, 2, 0 and so
    // on, so the first point gets four. With no points the loop ends before a remainder by zero is
    // taken.
    for (int index = 0; index < NumEffectsToSpawn && !SpawnTransforms.empty(); ++index) {
        DropArea(SpawnTransforms[index % SpawnTransforms.size()]->Position());
        co_await Seconds(TimeBetweenSpawns);
    }
    // The wait after the last area counts too, so with the defaults the effects play for about 10
    // * 0.25 = 2.5 seconds.
    for (const Ref<ParticleEmitter>& effect : LaunchEffects)
        effect->Stop();
}

void ActiveShipAbility_GiveStatusEffectOnTouch::DropArea(Vec3 position) const {
    const auto area = BrinkoObjectManager::Instance->GetWeapon<GiveStatusEffectOnTouch>(Weapon);
    if (!area)
        return;
    area->EffectsToGive = EffectsToGive;
    area->Lifetime = EffectLifetime;
    // The area takes the ship's own layer, where the laid pieces take LAYER_PLAYER.
    area->Self().SetLayerOfTree(ShipComponent->Layer());
    area->Self().SetPosition(WaterLevel(position));
    area->Self().SetActive(true);
}

} // namespace skerrow
