/*
 * Turns the death of a unit or the breaking of a prop into pooled pickups. OnCreate subscribes to
 * the kill event; the handler unsubscribes, calls the subclass's SpawnCollectable at most once,
 * and destroys the component but not the object it sits on. Each SpawnCollectable takes a placed
 * pickup, fills in its worth, contents or spawn style, and activates it last, so that the pickup
 * wakes with its values in place. With kind NONE, no pool manager or an empty pool, that drop is
 * skipped and not tried again.
 */
#include "game/world/pickups/SpawnCollectableOnDeath.h"

#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/Places.h"
#include "game/core/statics/PlayerLevel.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BrinkoRewards.h"
#include "game/ship/Ship.h"
#include "game/world/OpenWater.h"
#include "game/world/pickups/CollectableItem_Chest.h"
#include "game/world/pickups/CollectableItem_MoveToPlayer.h"
#include "game/world/props/DestructableObject.h"

#include <algorithm>
#include <cmath>

namespace skerrow {
namespace {

constexpr float GlowBallCircleRadius = 0.5f;
constexpr float WaterLevel = 0.01f;

/// A pickup of that kind, placed but not yet out. Nothing for NONE or an empty pool.
template <class T>
Ref<T> TakePickup(E_COLLECTABLE_ITEM kind, Vec3 position, Quat rotation = {}) {
    if (kind == E_COLLECTABLE_ITEM::NONE || !BrinkoObjectManager::Instance)
        return nullptr;
    const Ref<T> pickup = BrinkoObjectManager::Instance->GetCollectable<T>(kind);
    if (pickup)
        pickup->Self().SetPose(position, rotation);
    return pickup;
}

Ref<CollectableItem_Chest> TakeChest(E_COLLECTABLE_ITEM kind, Vec3 position) {
    return TakePickup<CollectableItem_Chest>(kind, position, FromEuler(0, 180, 0));
}

} // namespace

REFLECT(SpawnCollectableOnDeath, Component);
REFLECT(SpawnCollectableOnDeath_Chest, SpawnCollectableOnDeath, FIELDS(Chest, SpawnType));
REFLECT(SpawnCollectableOnDeath_ChestAdvanced, SpawnCollectableOnDeath, FIELDS(SpawnType));
REFLECT(SpawnCollectableOnDeath_Goods, SpawnCollectableOnDeath,
        FIELDS(CollectableToSpawn, NumGoodsToSpawn, GoodsValue));
REFLECT_RECORD(RandomHealthSpawn, FIELDS(Level, HealthToSpawn, SpawnChanceRange, HealthRangeToGive));
REFLECT(SpawnCollectableOnDeath_Health, SpawnCollectableOnDeath, FIELDS(AlwaysSpawn, HealthSpawns));
REFLECT(SpawnCollectableOnDeath_Key, SpawnCollectableOnDeath);
REFLECT(SpawnCollectableOnDeath_TridentGlowBall, SpawnCollectableOnDeath, FIELDS(SpawnSize));
REFLECT(SpawnCollectableOnDestroy, Component);
REFLECT(SpawnCollectableOnDestroy_Health, SpawnCollectableOnDestroy, FIELDS(HealthToGive));

// Units.

void SpawnCollectableOnDeath::OnCreate() {
    Entity = GetBrinkoEntity(Self());
    if (!Entity) {
        Log::Error("{} Entity is NULL!", ClassName());
        return;
    }
    // A subclass that overrides OnCreate must call this one, as the health drop does, or it never
    // hears of the kill.
    Entity->OnKill().Add(this, &SpawnCollectableOnDeath::OnEntityKilled);
}

void SpawnCollectableOnDeath::OnEntityKilled() {
    if (Entity)
        Entity->OnKill().Remove(this, &SpawnCollectableOnDeath::OnEntityKilled);
    // The flag is set before the spawn runs, so a kill raised again from within it cannot drop a
    // second time.
    if (!std::exchange(DidSpawnCollectable, true))
        SpawnCollectable();
    Destroy(this);
}

Vec3 SpawnCollectableOnDeath::DropPosition() const {
    return Entity ? Entity->GetDamageTargetPosition() : Self().Position();
}

Vec3 SpawnCollectableOnDeath::AfloatDropPosition() const {
    // Over land, or among the posts of a hut on stilts, no ship could come alongside it: it comes down on the open
    // water nearest, at the height it falls from.
    const Vec3 place = DropPosition();
    Vec3 afloat = NearestOpenWater(place);
    afloat.y = place.y;
    return afloat;
}

void SpawnCollectableOnDeath_Chest::SpawnCollectable() {
    const Ref<CollectableItem_Chest> chest = TakeChest(Chest, AfloatDropPosition());
    if (!chest)
        return;
    // This component goes with the drop, so the chest owns the listeners.
    if (Chest == E_COLLECTABLE_ITEM::CHEST_TUTORIAL) {
        chest->OnChestCollectedEvent.Add(
            chest.Get(), [counted = Callback<>(this, &SpawnCollectableOnDeath_Chest::OnChestCollected)] { counted(); });
        chest->RewardsToGive = BrinkoRewards::PopulateChestWithTutorialItems();
    } else {
        // The level is read when the unit dies, not when it woke, so a level gained in between
        // counts towards the contents.
        chest->RewardsToGive = BrinkoRewards::PopulateChest(PlayerProfile::LoadedLevel());
    }
    if (OnCollected)
        chest->OnChestCollectedEvent.Add(chest.Get(), [callback = OnCollected] { callback(); });
    chest->SpawnType = SpawnType;
    chest->Self().SetActive(true);
}

void SpawnCollectableOnDeath_Chest::OnChestCollected() {
    MissionManager::OnCollected.Raise(E_MISSION_COLLECT_TYPE::CHEST, 1);
    // The save follows the mission event, so whatever its listeners have put in the profile by
    // then is saved with it.
    PlayerProfile::SaveProfile();
}

void SpawnCollectableOnDeath_ChestAdvanced::SpawnCollectable() {
    const Ref<CollectableItem_Chest> chest =
        TakeChest(BrinkoStatics::CalculateChestRarityFromPlayerLevel(), AfloatDropPosition());
    if (!chest)
        return;
    chest->RewardsToGive = BrinkoRewards::PopulateChest(PlayerProfile::LoadedLevel());
    chest->SpawnType = SpawnType;
    chest->Self().SetActive(true);
}

void SpawnCollectableOnDeath_Goods::SpawnCollectable() {
    // Each pickup carries the full GoodsValue: 3 pickups of value 5 are worth 15 in all. If the
    // pool runs dry partway, those already out stay and the rest are dropped from the count. Zero
    // or less spawns nothing.
    for (int i = 0; i < NumGoodsToSpawn; ++i) {
        const Ref<CollectableItem_Goods> goods = TakePickup<CollectableItem_Goods>(CollectableToSpawn, DropPosition());
        if (!goods)
            return;
        goods->Amount = GoodsValue;
        goods->Self().SetActive(true);
    }
}

void SpawnCollectableOnDeath_Key::SpawnCollectable() {
    const Ref<CollectableItem_Key> key = TakePickup<CollectableItem_Key>(E_COLLECTABLE_ITEM::KEY, AfloatDropPosition());
    if (!key)
        return;
    key->SpawnType = E_COLLECTABLE_SPAWN_TYPE::ARC_TOWARDS_PLAYER;
    key->Self().SetActive(true);
}

void SpawnCollectableOnDeath_TridentGlowBall::SpawnCollectable() {
    // A size whose number is 2 gives 3 balls. The floor of one keeps a negative size number from
    // giving none.
    const int count = std::max(1, ToInt(SpawnSize) + 1);
    for (int i = 0; i < count; ++i)
        SpawnGlowBallAt(BrinkoStatics::GetPositionOnCircle(Self().Position(), i, count, GlowBallCircleRadius));
}

void SpawnCollectableOnDeath_TridentGlowBall::SpawnGlowBallAt(Vec3 position) {
    // The ring is laid out around the unit's own position, but its height is replaced, so the
    // balls lie at the water whatever height the unit died at.
    position.y = WaterLevel;
    const auto ball = TakePickup<CollectableItem_TridentGlowBall>(E_COLLECTABLE_ITEM::TRIDENT_GLOW_BALL, position);
    if (!ball)
        return;
    ball->Amount = 1;
    ball->Self().SetActive(true);
}

// Health.

float RandomHealthSpawn::GetLerpedSpawnChance(float healthFraction) const {
    // The fraction is turned round, so a weaker ship moves towards the end of the range. With the
    // default 0.25 to 0.75, a ship at a quarter of its health gives 0.75 of the way, a chance of
    // 0.625. The clamp holds a fraction outside 0 to 1 to the ends.
    return FloatRange::Lerp(SpawnChanceRange, Clamp01(1 - healthFraction));
}

int RandomHealthSpawn::GetLerpedHealthChance(float healthFraction) const {
    const float k = Clamp01(1 - healthFraction);
    const float health =
        Lerp(static_cast<float>(HealthRangeToGive.RangeStart), static_cast<float>(HealthRangeToGive.RangeEnd), k);
    // Rounds to the nearest whole number instead of cutting off, so a small error in the float sum
    // cannot cost a point. With the default 100 to 300, a ship at a quarter of its health gets
    // 250.
    return static_cast<int>(std::nearbyint(health));
}

void SpawnCollectableOnDeath_Health::OnCreate() {
    SpawnCollectableOnDeath::OnCreate();
    // Sorted from the highest level down, so the first row below the player's level is also the
    // closest one. The comparison is strict: with rows for 1, 5 and 10, a player at level 5 gets
    // row 1 and one at level 6 gets row 5. The sort is stable, so of two rows with the same level
    // the one listed first wins.
    std::ranges::stable_sort(HealthSpawns, std::greater{}, &RandomHealthSpawn::Level);
    const int level = PlayerProfile::LoadedLevel();
    const auto row =
        std::ranges::find_if(HealthSpawns, [level](const RandomHealthSpawn& spawn) { return spawn.Level < level; });
    // When no row lies below the level, as with an empty table, the default chance and amounts
    // stand in. The row is copied, so later changes to the table do not reach this drop.
    ChosenHealthSpawn = row != HealthSpawns.end() ? *row : RandomHealthSpawn(level);
}

void SpawnCollectableOnDeath_Health::SpawnCollectable() {
    // The chance and the amount follow the ship's health: without a ship there is nothing to mend.
    if (GameManager::GetPlayer() && ShouldSpawnCollectable())
        SpawnHealth(DropPosition());
}

bool SpawnCollectableOnDeath_Health::ShouldSpawnCollectable() const {
    if (AlwaysSpawn || ChosenHealthSpawn.SpawnChanceRange >= 1.0f)
        return true;
    const Ref<Ship> player = GameManager::GetPlayer();
    if (!player)
        return false;
    return Random.Value() < ChosenHealthSpawn.GetLerpedSpawnChance(player->GetHealthDelta());
}

int SpawnCollectableOnDeath_Health::CalculateHealthToGive() const {
    const Ref<Ship> player = GameManager::GetPlayer();
    // Without a ship the health counts as full, which gives the start of the range, the least
    // amount under the default row.
    return ChosenHealthSpawn.GetLerpedHealthChance(player ? player->GetHealthDelta() : 1);
}

void SpawnCollectableOnDeath_Health::SpawnHealth(Vec3 position) {
    position.y = 0;
    const auto health = TakePickup<CollectableItem_Health>(ChosenHealthSpawn.HealthToSpawn, position);
    if (!health)
        return;
    // The amount is fixed now from the ship's health at the drop; damage or repairs before it is
    // taken do not change it.
    health->Amount = CalculateHealthToGive();
    health->Self().SetActive(true);
}

// Props.

void SpawnCollectableOnDestroy::OnCreate() {
    Destructable = Self().Get<DestructableObject>();
    // On an object without a DestructableObject the component stays idle and logs nothing.
    if (Destructable)
        Destructable->OnKill.Add(this, &SpawnCollectableOnDestroy::OnDestructableKilled);
}

void SpawnCollectableOnDestroy::OnDestructableKilled() {
    if (Destructable)
        Destructable->OnKill.Remove(this, &SpawnCollectableOnDestroy::OnDestructableKilled);
    if (!std::exchange(DidSpawnCollectable, true))
        SpawnCollectable();
    Destroy(this);
}

void SpawnCollectableOnDestroy_Health::SpawnCollectable() {
    // DestructableObject::Kill raises OnKill before it schedules the removal, so the prop is still
    // in place and its position can be read here.
    Vec3 position = Self().Position();
    position.y = 0;
    const auto health = TakePickup<CollectableItem_Health>(E_COLLECTABLE_ITEM::HEALTH_SMALL, position);
    if (!health)
        return;
    // Unlike a unit's health drop, this one rolls no chance and ignores the ship's health: it
    // gives HealthToGive as set.
    health->Amount = HealthToGive;
    health->Self().SetActive(true);
}

} // namespace skerrow
