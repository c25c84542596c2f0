/*
 * Keeps the list of units in the fight and drives them: OnUpdate steps movement and attacks, and
 * SortTargets lets units choose whom to hunt. Units enter through RegisterAI and leave through
 * UnregisterAI or Dismiss, which also set up and tear down their behaviours. CanTick holds all
 * steps back, for a moment after a teleport or ship purchase and for good once HasBattleEnded is
 * set. Perk events add and kill the player's perk boats.
 */
#include "game/ai/BrinkoAIManager.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/TargetSearch.h"
#include "game/ai/kinds/Friends.h"
#include "game/ai/movement/AIBehavior_Movement.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/PlayerPerk.h"
#include "game/ship/Ship.h"
#include "game/world/OpenWater.h"

namespace skerrow {
namespace {

// Delays only the periodic search; registering or unregistering a unit sorts targets at once, even
// within these seconds.
constexpr float SecondsBeforeSearches = 3;
/// How long units stand still after the player has jumped or changed ships.
constexpr float HoldSeconds = 0.1f;
/// How far to the north and east of the player a perk boat may appear.
constexpr float PerkBoatScatter = 2;

Ref<BrinkoFriend_PerkBoat> AsBoatOf(IBrinkoAI* unit, const PlayerPerk& perk) {
    auto* boat = As<BrinkoFriend_PerkBoat>(unit);
    return boat && boat->PerkType == perk.PerkType ? boat : nullptr;
}

} // namespace

REFLECT(BrinkoAIManager, Component);

void BrinkoAIManager::OnCreate() {
    PlayerPerk::OnPerkRegistered.Add(this, &BrinkoAIManager::OnPerkRegistered);
    PlayerPerk::OnPerkUnregistered.Add(this, &BrinkoAIManager::OnPerkUnregistered);
}

void BrinkoAIManager::OnFirstFrame() {
    GameManager::OnPlayerKilled.Add(this, &BrinkoAIManager::EndBattle);
    GameManager::OnEndPlay.Add(this, &BrinkoAIManager::EndBattle);
    GameManager::OnPostPlayerTeleported.Add(this, &BrinkoAIManager::StopTickThenResumeTick);
    GameManager::OnShipPurchased.Add(this, &BrinkoAIManager::StopTickThenResumeTick);
    StartRoutine(StartSearching());
}

Routine BrinkoAIManager::StartSearching() {
    co_await Seconds(SecondsBeforeSearches);
    InvokePauseable(this, &BrinkoAIManager::SortTargets, SORT_TARGETS_INTERVAL, true);
}

void BrinkoAIManager::OnUpdate() {
    if (GameManager::GameIsPaused() || !CanTick || BattleAIs.empty())
        return;
    // The clock is capped so that the last frame of a cycle gives exactly 1, whatever the frame
    // time: 0.99 plus 0.02 becomes 1, not 1.01.
    CurrentTime = std::min(CurrentTime + Time::Delta(), BEHAVIOUR_TIME_SCALE);
    // Rounds to whole hundredths, so 0.987 becomes 98.7, then 99, then 0.99.
    TimeScale = Round(CurrentTime * 100) / 100;
    // By index, since a step may kill a unit or wake one.
    for (std::size_t i = 0; i < BattleAIs.size(); ++i)
        if (IBrinkoAI* unit = BattleAIs[i]; unit && unit->Health() >= 0)
            Guarded(&unit->GetTransform(), [&] { Step(*unit); });
    // Reset only after the loop, so that every unit stepped in this frame has been given the full
    // value of the cycle.
    if (CurrentTime >= BEHAVIOUR_TIME_SCALE)
        CurrentTime = 0;
}

void BrinkoAIManager::Step(IBrinkoAI& unit) const {
    if (AIBehavior_Movement* movement = unit.GetMovementBehavior())
        movement->ProcessMove(TimeScale, unit);
    // An attack is told its slot in the list, and empty slots still count: with slot 1 empty, the
    // attack in slot 2 still gets 2.
    const AttackList& attacks = unit.GetAttackBehaviors();
    for (int i = 0; i < CountOf(attacks); ++i)
        if (AIBehavior_Attack* attack = attacks[i])
            attack->ProcessAttack(i, unit);
}

void BrinkoAIManager::RegisterAI(IBrinkoAI* ai) {
    // A second registration would initialize the behaviours again and have the unit stepped twice
    // a frame.
    if (!ai || Contains(BattleAIs, Ref(ai)))
        return;
    ai->BehaviorInfo->CanAttack = true;
    for (AIBehavior_Attack* attack : ai->GetAttackBehaviors())
        if (attack)
            attack->Initialize(*ai);
    if (AIBehavior_Movement* movement = ai->GetMovementBehavior())
        movement->Initialize(*ai);
    // The unit joins the list after its behaviours are initialized, so OnUpdate cannot step them
    // too early, and before the sort, so that it takes part in the search.
    BattleAIs.emplace_back(ai);
    SortTargets();
}

void BrinkoAIManager::UnregisterAI(IBrinkoAI* ai) {
    if (!ai)
        return;
    Dismiss(*ai);
    SortTargets();
}

// The behaviours are uninitialized whether or not the unit is in the list, so this also suits one
// that was not registered.
void BrinkoAIManager::Dismiss(IBrinkoAI& ai) {
    for (AIBehavior_Attack* attack : ai.GetAttackBehaviors())
        if (attack)
            attack->Uninitialize(ai);
    if (AIBehavior_Movement* movement = ai.GetMovementBehavior())
        movement->Uninitialize(ai);
    RemoveFirst(BattleAIs, Ref(&ai));
}

void BrinkoAIManager::SortTargets() {
    // While the sea is being left the ship is already gone, and the units that are taken down one by one meanwhile
    // have nobody to hunt: they keep the targets they had.
    if (!GameManager::GetPlayer())
        return;
    const TargetSearch::Pass pass(BattleAIs);
    for (std::size_t i = 0; i < BattleAIs.size(); ++i) {
        IBrinkoAI* unit = BattleAIs[i];
        // The countdown is the last test, so it stands still for units that are dead or not
        // aggroed. Starting from 3 it goes to 2, 1 and 0, and the unit searches on the third pass.
        // Passes caused by registrations count as well as the timed ones.
        if (!unit || !unit->IsAggro() || unit->Health() < 1 || --unit->CurrentSearchInterval >= 1)
            continue;
        Guarded(&unit->GetTransform(), [&] { unit->GetTargets(BattleAIs); });
        unit->CurrentSearchInterval = unit->MaxSearchInterval();
    }
}

void BrinkoAIManager::StopTickThenResumeTick() {
    CanTick = false;
    const auto resume = [this] {
        // Targets are chosen anew before the units move again, since the player is now elsewhere
        // or in another ship.
        SortTargets();
        // The battle may have ended during the hold, and then the units must stay still.
        CanTick = !HasBattleEnded;
    };
    InvokePauseable(this, resume, HoldSeconds);
}

void BrinkoAIManager::EndBattle() {
    CanTick = false;
    HasBattleEnded = true;
    ResetMoveBehaviors();
    // Stopping the steps alone would leave the bodies to physics; as kinematic bodies they no
    // longer answer to forces.
    for (IBrinkoAI* unit : BattleAIs)
        if (unit && unit->RigidbodyComponent())
            unit->RigidbodyComponent()->IsKinematic = true;
}

void BrinkoAIManager::ResetMoveBehaviors() {
    for (IBrinkoAI* unit : BattleAIs)
        if (unit && unit->GetMovementBehavior())
            unit->GetMovementBehavior()->ResetMovementProperties();
}

UnitList BrinkoAIManager::FriendlyAIs() const {
    return LivingOnLayer(LAYER_FRIENDLY);
}

UnitList BrinkoAIManager::EnemyAIs() const {
    return LivingOnLayer(LAYER_ENEMY);
}

bool BrinkoAIManager::IsLivingOn(const IBrinkoAI* unit, int layer) {
    return unit && unit->Health() > 0 && unit->Layer() == layer;
}

UnitList BrinkoAIManager::LivingOnLayer(int layer) const {
    // Works on a copy, so callers may kill or register units while they go through the result.
    UnitList living = BattleAIs;
    std::erase_if(living, [&](const IBrinkoAI* unit) { return !IsLivingOn(unit, layer); });
    return living;
}

bool BrinkoAIManager::CanSpawnMercenary(const std::vector<std::string>& shipNames) const {
    // The limit is exclusive: with three mercenaries a fourth may come, with four no more.
    return CountMercenaries(shipNames) < MaxFriendlyCount;
}

bool BrinkoAIManager::CanSpawnMercenaryWithName(const std::string& aiShipName) const {
    if (!aiShipName.empty())
        return CountMercenaries({aiShipName}) < MaxFriendlyCountPerType;
    Log::Error("{}.CanSpawnFriendly aiShipName is NULL!", ClassName());
    return false;
}

int BrinkoAIManager::CountMercenaries(const std::vector<std::string>& shipNames) const {
    const Ref<Ship> player = GameManager::GetPlayer();
    return static_cast<int>(std::ranges::count_if(BattleAIs, [&](IBrinkoAI* unit) {
        // The owner must be set as well as equal, because without a player an ownerless unit would
        // match the empty reference.
        return unit && unit->Owner && unit->Owner == player && Contains(shipNames, unit->ShipName());
    }));
}

void BrinkoAIManager::OnPerkRegistered(PlayerPerk& perk) {
    const Ship* player = GameManager::GetPlayer();
    // A perk type has one boat at a time, so registering the same type again while its boat is in
    // the fight adds none.
    if (!player || FindIf(BattleAIs, [&](IBrinkoAI* unit) { return AsBoatOf(unit, perk); }))
        return;
    const Ref<BrinkoAIEntity> boat = BrinkoEntitySpawner::SpawnEntity<BrinkoAIEntity>(perk.FriendlyToSpawn);
    if (!boat)
        return;
    // One offset serves both axes, so the boat lies on the diagonal: a random value of 0.5 puts it
    // 1 to the north and 1 to the east.
    const float offset = Random.Value() * PerkBoatScatter;
    const Vec3 beside = player->Self().Position() + Vec3(offset, 0, offset);
    // Close by a shore the scatter can reach over its wall into the land behind, which would hold the boat for good.
    boat->Self().SetPosition(IsInLand(beside) ? player->Self().Position() : beside);
    // The spawner hands out inactive copies, so the boat is in its place before anything on it
    // starts.
    boat->Self().SetActive(true);
    boat->Activate();
}

void BrinkoAIManager::OnPerkUnregistered(PlayerPerk& perk) {
    // Goes through a copy, because a death can take the unit out of BattleAIs during the loop.
    for (IBrinkoAI* unit : UnitList(BattleAIs))
        if (AsBoatOf(unit, perk))
            unit->Kill();
}

} // namespace skerrow
