/*
 * Turns the deaths of enemies, props and the kraken into pay, counts and quest progress. Three
 * callbacks, bound to their events by AddListeners, take one kind of victim each and write to the
 * loaded PlayerProfile, which they dereference unchecked, so a profile has to be loaded before
 * those events are raised. Counting, quest matching and goods are done within the call. Coins are
 * different: SpawnCoins is a routine that takes one frame for each coin's gold and so goes on
 * after its callback has returned.
 */
#include "game/core/managers/GameManager.h"

#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "game/ai/IBrinkoAI.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/progression/rewards/ChestQueue.h"
#include "game/progression/rewards/UIKrakenKilledScreen.h"
#include "game/services/Achievements.h"
#include "game/services/BrinkoServicesManager.h"
#include "game/world/map/BrinkoMapManager.h"
#include "game/world/pickups/CollectableItem_MoveToPlayer.h"
#include "game/world/props/IDestructable.h"

namespace skerrow {
namespace {

// Dividing by this drops the remainder: a kill worth 37 gold throws 3 coins, and one worth 9
// throws none.
constexpr int GoldPerCoin = 10;
/// The number of coins at which the scatter curve ends.
constexpr float LargestCoinShower = 60;
constexpr int RankPerBountyKill = 10;
/// Past this many coins afloat, a kill's gold goes onto a coin still lying beside it instead of a new one, so that a
/// fight that sinks whole crowds at a time leaves no more gold lying but no more coins, and the coins' pool stops
/// growing.
constexpr std::size_t MostCoinsAfloat = 60;
constexpr float CoinShareDistance = 3;

/// The coin still lying nearest the place, within reach, that no collector has begun to draw in.
CollectableItem_Coin* CoinLyingNear(const std::vector<Ref<CollectableItem_Coin>>& coins, Vec3 place) {
    CollectableItem_Coin* nearest = nullptr;
    // Starting from the squared reach, 3 * 3 = 9, makes one comparison serve for both reach and
    // nearness. A coin at squared distance 4 is taken, one at exactly 9 is not, and with none in
    // reach the result is null.
    float best = CoinShareDistance * CoinShareDistance;
    // The list was gathered when the shower began, frames ago, so each coin is tested afresh: it
    // may have been collected or switched off since.
    for (const Ref<CollectableItem_Coin>& coin : coins)
        if (coin && coin->Self().IsActiveInScene() && !coin->IsMoving && coin->CanCollect)
            if (const float distance = GetSqrDistXZ(coin->Self().Position(), place); distance < best) {
                best = distance;
                nearest = coin.Get();
            }
    return nearest;
}

// Relies on the order of E_ENTITY_TYPE: whatever stands at BOUNTY or after it is a bounty.
bool IsBounty(E_ENTITY_TYPE type) {
    return type >= E_ENTITY_TYPE::BOUNTY;
}

// The thresholds are tried from the highest down, since a bounty also passes the tests for TOWER
// and SHIP. Tried the other way round, every bounty would be counted as a ship. A type below SHIP
// raises only the overall total.
void CountKill(PlayerProfile& profile, E_ENTITY_TYPE type) {
    ++profile.TotalEnemiesKilled;
    if (IsBounty(type)) {
        ++profile.TotalBountiesKilled;
        ++profile.CurrentRunStats.BountiesKilled;
    } else if (type >= E_ENTITY_TYPE::TOWER) {
        ++profile.TotalTowersKilled;
        ++profile.CurrentRunStats.TowersKilled;
    } else if (type >= E_ENTITY_TYPE::SHIP) {
        ++profile.TotalShipsKilled;
        ++profile.CurrentRunStats.ShipsKilled;
    }
}

void CountProp(PlayerProfile& profile, E_DYNAMIC_ENT_TYPE type) {
    // Keeps the lifetime count, the run's count and the achievement in step for one kind of prop.
    const auto count = [](int& total, int& thisRun, std::string_view achievement) {
        ++total;
        ++thisRun;
        BrinkoServicesManager::IncrementAchievement(achievement, 1);
    };
    PlayerRunStats& run = profile.CurrentRunStats;
    ++profile.TotalObstaclesDestroyed;
    if (type == E_DYNAMIC_ENT_TYPE::DOCK)
        count(profile.TotalDocksDestroyed, run.DocksKilled, Achievements::DocksDestroyed);
    else if (type == E_DYNAMIC_ENT_TYPE::BOAT)
        count(profile.TotalBoatsDestroyed, run.BoatsKilled, Achievements::BoatsDestroyed);
    else if (type == E_DYNAMIC_ENT_TYPE::BUOY)
        count(profile.TotalBuoysDestroyed, run.BuoysKilled, Achievements::BuoysDestroyed);
}

// A quest that takes any size also takes any kind of target.
bool CountsFor(const DailyQuest& quest, const IBrinkoAI& unit) {
    // A quest without a race takes every unit at once, whatever size or target it also names.
    if (quest.EnemyRace == E_ENTITY_RACE::DEFAULT)
        return true;
    return quest.EnemyRace == unit.GetEntityRace() &&
           (quest.EnemyTarget == E_TARGETABLE_TYPE::EVERYTHING || quest.TargetSize == E_ENTITY_SIZE::DEFAULT ||
            (quest.TargetSize == unit.GetEntitySize() && quest.EnemyTarget == unit.GetTargetType()));
}

// Unlike the test for units, kind and size are judged apart: a quest for ALL structures that names
// a size still turns away props of another size.
bool CountsFor(const DailyQuest& quest, const IDestructable& prop) {
    return (quest.StructureToDestroy == E_DYNAMIC_ENT_TYPE::ALL ||
            quest.StructureToDestroy == prop.GetDestructableType()) &&
           (quest.TargetSize == E_ENTITY_SIZE::DEFAULT || quest.TargetSize == prop.GetDestructableSize());
}

// The victim's type picks the CountsFor overload, so a new kind of victim needs one of its own.
// One victim moves every matching open quest on by 1.
template <class Victim>
void AdvanceQuests(E_QUEST_TYPE type, const Victim& victim) {
    for (DailyQuest* quest : DailyQuest::OpenOfType(type))
        if (CountsFor(*quest, victim))
            quest->IncrementProgress(1);
}

// Each piece carries the prop's full goods value, not a share of it: 3 pieces from a prop worth 5
// hold 15 together.
void DropGoods(const IDestructable& prop) {
    if (prop.GetCollectableToSpawn() == E_COLLECTABLE_ITEM::NONE || prop.GetGoodsValue() < 1)
        return;
    for (int i = 0; i < prop.GetNumGoodsToSpawn(); ++i) {
        if (auto goods =
                GameManager::OBJECT_MANAGER->GetCollectable<CollectableItem_Goods>(prop.GetCollectableToSpawn())) {
            goods->Self().SetPosition(prop.GetTransform().Position());
            goods->Amount = prop.GetGoodsValue();
            goods->Self().SetActive(true);
        }
    }
}

} // namespace

// Without giveRewards only the gold, xp, points and base rank are held back. The bounty, the
// mission event, the counts, the achievement and the quests go ahead either way.
void GameManager::OnEnemyKilledCallback(IBrinkoAI& unit, bool giveRewards) {
    BOUNTY_MANAGER->AddBounty();
    MissionManager::OnEnemyKilled.Raise(unit);

    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    if (giveRewards) {
        // A unit worth less than 1 gold gives no xp and no points either, but still its battle
        // pass rank below.
        if (unit.BaseGoldValue() >= 1) {
            // The routine outlives this call, and may outlive the unit, so it gets the place and
            // the count by value.
            StartRoutine(SpawnCoins(unit.GetDamageTargetPosition(), unit.BaseGoldValue() / GoldPerCoin));
            profile.GiveXp(unit.GetXPValue(), unit.GetDamageTargetPosition(), E_REWARD_SOURCE_TYPE::WORLD);
            if (OBJECT_MANAGER)
                OBJECT_MANAGER->SpawnXpSparks(unit.GetDamageTargetPosition(), unit.GetXPValue());
            profile.GivePoints(unit.GetScoreValue());
        }
        profile.GiveBattlePassRank(unit.BaseRankValue());
    }

    CountKill(profile, unit.GetEntityType());
    if (const std::string achievement = Achievements::ForKilling(unit.GetEntityRace()); !achievement.empty())
        BrinkoServicesManager::IncrementAchievement(achievement, 1);
    if (unit.GetTargetType() == E_TARGETABLE_TYPE::TOWER && MAP_MANAGER)
        MAP_MANAGER->SpawnMapTemplate(unit.RigidbodyComponent()->Self().Position());
    // Paid on top of BaseRankValue, and also when giveRewards is false: a bounty with a base rank
    // of 5 gives 15 with rewards and 10 without.
    if (IsBounty(unit.GetEntityType()))
        profile.GiveBattlePassRank(RankPerBountyKill);
    AdvanceQuests(E_QUEST_TYPE::KILL_ENEMY, unit);
}

// The wait stands in the loop's step, which continue also reaches, so gold added to a lying coin
// takes a frame just as a new coin does.
Routine GameManager::SpawnCoins(Vec3 position, int count) {
    // One radius serves the whole shower: 30 coins read the curve at 0.5, and more than 60 read it
    // past 1.
    const float radius = CoinSpawnCurve.Evaluate(static_cast<float>(count) / LargestCoinShower);
    const std::vector<Ref<CollectableItem_Coin>> lying = Scene::FindAll<CollectableItem_Coin>();
    for (int i = 0; i < count; ++i, co_await NextFrame()) {
        // The list is not gathered again, so i stands in for the coins added since. With 50 lying
        // and 20 to throw, turns 0 to 9 lay new coins, and from turn 10 on the gold goes to a
        // neighbour. With no neighbour in reach a new coin is laid after all, so the limit gives
        // way before gold is lost.
        if (lying.size() + static_cast<std::size_t>(i) >= MostCoinsAfloat)
            if (CollectableItem_Coin* beside = CoinLyingNear(lying, position)) {
                beside->Amount += GoldPerCoin;
                continue;
            }
        if (auto coin = OBJECT_MANAGER->GetCollectable<CollectableItem_Coin>(E_COLLECTABLE_ITEM::GOLD_COIN_SMALL)) {
            coin->SetSpawnRadius(radius);
            coin->Self().SetPosition(position);
            coin->Amount = GoldPerCoin;
            coin->Self().SetActive(true);
        }
    }
}

// The goods fall in any case. Without giveRewards a prop, unlike an enemy, adds nothing to bounty,
// counts or quests.
void GameManager::OnDestructableDestroyedCallback(IDestructable& prop, bool giveRewards) {
    DropGoods(prop);
    if (!giveRewards)
        return;
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    BOUNTY_MANAGER->AddBounty();
    profile.GiveXp(prop.GetXPValue(), prop.GetTransform().Position(), E_REWARD_SOURCE_TYPE::WORLD);
    profile.GivePoints(prop.GetPointsValue());
    CountProp(profile, prop.GetDestructableType());
    AdvanceQuests(E_QUEST_TYPE::DESTRUCTABLE, prop);
}

void GameManager::OnKrakenKilledCallback() {
    BrinkoServicesManager::IncrementAchievement(Achievements::KrakensKilled, 1);
    // The kill's chest goes into the hold with the count and the hunt's win, all in one save, before its screen is
    // even queued: the hunt itself ends only once the last of the kraken has sunk.
    const PlayerProfile::OneWrite oneWrite;
    // Raised before it is read, so the first kraken picks its chest by 1 and not by 0.
    const int killed = ++PlayerProfile::LoadedProfile->TotalKrakensKilled;
    if (BOUNTY_MANAGER)
        BOUNTY_MANAGER->CountHuntWon(E_WANTED_STAGE::KRAKEN);
    StoreGameChest(UIKrakenKilledScreen::RarityForKills(killed));
}

} // namespace skerrow
