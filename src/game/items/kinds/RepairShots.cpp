/*
 * Repair items look for the most damaged friendly unit near the ship and lob a projectile at it.
 * GetTargets fills Entities and TargetInfo, Fire repeats that search before it hands over to the
 * base projectile item, and the two derived kinds prepare the projectile and answer its hit. The
 * health goes to the friendly unit the projectile strikes, which need not be the one aimed at.
 */
#include "game/items/kinds/RepairShots.h"

#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/ai/IBrinkoAI.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/items/ItemStats.h"
#include "game/ship/IShip.h"
#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

namespace {

// Without an AI manager the list is empty, which callers treat as no friends in battle.
std::vector<Ref<IBrinkoAI>> FriendsInBattle() {
    std::vector<Ref<IBrinkoAI>> friends;
    if (const Ref<BrinkoAIManager> manager = GameManager::AI_MANAGER)
        for (const Ref<IBrinkoAI>& unit : manager->GetBattleAIs())
            if (unit && unit->Layer() == LAYER_FRIENDLY)
                friends.push_back(unit);
    return friends;
}

/// The most damaged friend in battle, if it is within reach of the ship; no other is tried.
std::shared_ptr<TargetInfoData> ChoosePatient(const IShip& ship, float reach, std::vector<Ref<IBrinkoAI>>& friends) {
    const Vec3 here = ship.GetTransform().Position();
    // Filled before any test, so the caller gets all the friends, unhurt ones too, even when no
    // patient comes back.
    friends = FriendsInBattle();
    std::vector<Ref<IBrinkoAI>> damaged;
    for (const Ref<IBrinkoAI>& unit : friends)
        if (unit->GetHealthDelta() < 1)
            damaged.push_back(unit);
    // Lowest first, and stable: with 0.9, 0.4 and 0.4 the earlier of the two 0.4 units in battle
    // order is the patient.
    std::ranges::stable_sort(damaged, {}, [](const Ref<IBrinkoAI>& unit) { return unit->GetHealthDelta(); });
    if (damaged.empty() || DistanceTo(here, damaged.front()->GetTransform()) > reach)
        return nullptr;
    IBrinkoAI& patient = *damaged.front();
    // The reach test above uses the plain distance, but the target record takes the squared one.
    return std::make_shared<TargetInfoData>(
        TargetInfoData{&patient, SqrDistance(here, patient.GetTransform().Position()), E_TARGETABLE_TYPE::EVERYTHING});
}

bool IsFriend(const IDamageable* unit) {
    return unit && unit->Layer() == LAYER_FRIENDLY;
}

std::string RepairStats(int amount, float cooldown, FloatRange range) {
    return fmt::format("<line-height=1%><align=left>Repair Amount</align>\n<line-height=90%><align=right>{}</align>\n"
                       "<line-height=1%><align=left>Cooldown</align>\n<line-height=90%><align=right>{}</align>\n"
                       "<line-height=1%><align=left>Range</align>\n<align=right>{}</align>",
                       amount, ItemStats::Tenths(cooldown), range.ToString());
}

} // namespace

REFLECT(Item_RepairShot, Item_BasicProjectile, FIELDS(HealAmount));
REFLECT(Item_BasicProjectile_Heal, Item_RepairShot);
REFLECT(Item_SplashHealEntitiesInRange, Item_RepairShot);

bool Item_RepairShot::GetTargets() {
    if (!PlayerShip)
        return false;
    const auto patient = ChoosePatient(*PlayerShip, MaxRange(), Entities);
    // A failed search leaves the former TargetInfo in place, so go by the returned value and not
    // by TargetInfo.
    if (patient)
        TargetInfo = patient;
    return patient != nullptr;
}

// Looked for again as it fires: a friend mended or sunk meanwhile leaves the item waiting, its cooldown over.
void Item_RepairShot::Fire() {
    if (GetTargets())
        Item_BasicProjectile::Fire();
    else
        IsFiring = false;
}

std::string Item_RepairShot::GetItemStatsForCard() const {
    return RepairStats(HealAmount, BaseCooldownTime, AttackRange);
}

void Item_BasicProjectile_Heal::ApplyProjectileProperties(Projectile_Smart& projectile) {
    // Set before the base call, so whatever the base does with the projectile already finds the
    // owner's id there.
    if (auto* sameLayer = As<ProjectileSmart_SameLayer>(&projectile); sameLayer && PlayerShip)
        sameLayer->OwnerInstanceId = PlayerShip->InstanceID();
    Item_BasicProjectile::ApplyProjectileProperties(projectile);
}

void Item_BasicProjectile_Heal::OnProjectileHit(Projectile& projectile, Vec3 position, int damage,
                                                IDamageable* hitEnt) {
    Item_BasicProjectile::OnProjectileHit(projectile, position, damage, hitEnt);
    // An amount of 25 over 10 steps gives 2 a step, 20 in all.
    if (IsFriend(hitEnt))
        StartRoutine(hitEnt->GiveHealthOverTime(HealAmount, NUM_HEAL_STEPS, false));
}

// Does not call the base version: it loads and launches the projectile itself.
void Item_SplashHealEntitiesInRange::ApplyProjectileProperties(Projectile_Smart& projectile) {
    Entities = FriendsInBattle();
    // The friends or the target may be gone by now. The projectile is already taken out, so it has
    // to be stashed before leaving. HasLivingTarget also guards the use of TargetInfo below.
    if (Entities.empty() || !HasLivingTarget() || !PlayerShip) {
        Stash(projectile);
        return;
    }
    IDamageable& patient = *TargetInfo->Damageable;
    const Arc arc = LoadGun(projectile, patient);
    projectile.FollowTargetSinWave(projectile.Self().Position(), &patient, arc.Height, arc.Time, Accuracy);
}

void Item_SplashHealEntitiesInRange::OnProjectileHit(Projectile& projectile, Vec3 position, int damage,
                                                     IDamageable* hitEnt) {
    Item_BasicProjectile::OnProjectileHit(projectile, position, damage, hitEnt);
    if (IsFriend(hitEnt))
        hitEnt->GiveHealth(HealAmount);
}

} // namespace skerrow
