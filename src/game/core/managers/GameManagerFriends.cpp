#include "game/core/managers/GameManager.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"
#include "game/world/OpenWater.h"
#include "game/world/triggers/Notifiers.h"

namespace skerrow {
namespace {

/// Friends appear on a circle around the ship, well out of sight.
constexpr float ArrivalRadius = 20;
constexpr int ArrivalPoints = 12;
constexpr float Alongside = 1;
/// A friend set down on an island, or inside its hollow land, would stay there: it arrives where it has this much
/// open water about it.
constexpr float ArrivalClearance = 2;
/// Where along z a friend waits for its predecessor to sink.
constexpr float ParkingLine = 100;

Vec3 RandomArrivalPoint() {
    return Flat(GetRandom(GameManager::FindAvailableSpawnPositions()));
}

bool CanSpawnFriends() {
    if (!GameManager::IsPlayerAlive())
        Log::Error("SpawnSavedFriendly player is NULL!");
    return GameManager::IsPlayerAlive();
}

void SetEffectsPlaying(const BrinkoFriend& unit, bool playing) {
    for (ParticleEmitter* emitter : TryGetComponentsInChildren<ParticleEmitter>(unit.Self()))
        playing ? emitter->Play() : emitter->Stop();
}

void SetCollidersEnabled(const BrinkoFriend& unit, bool enabled) {
    for (Collider* collider : TryGetComponentsInChildren<Collider>(unit.Self()))
        collider->SetEnabled(enabled);
}

void SetInPlay(BrinkoFriend& unit, bool inPlay) {
    unit.SetTargetable(inPlay);
    unit.RigidbodyComponent()->IsKinematic = !inPlay;
    SetEffectsPlaying(unit, inPlay);
}

Ref<BrinkoFriend> MakeFriend(E_POOL_ENTITY kind, const std::string& id, int numLives) {
    const Ref<BrinkoFriend> unit = BrinkoEntitySpawner::SpawnEntity<BrinkoFriend>(kind);
    unit->ID = id;
    unit->NumLives = numLives;
    // Stopped for the move, so that no trail is drawn across the sea.
    SetEffectsPlaying(*unit, false);
    unit->Self().SetPosition(RandomArrivalPoint());
    unit->GodMode = true;
    unit->ToggleShadows();
    unit->Owner = GameManager::GetPlayer();
    unit->Self().SetActive(true);
    unit->Activate();
    SetEffectsPlaying(*unit, true);
    return unit;
}

/// The final arena is walled in, so a friend sails through everything until it has reached the ship.
void PassThroughUntilAlongside(BrinkoFriend& unit) {
    SetCollidersEnabled(unit, false);
    auto& notifier = unit.Self().Add<BrinkoNotifyDistanceToTarget>();
    notifier.OnInRangeEvent.Add(&unit, [&unit] { SetCollidersEnabled(unit, true); });
    notifier.TrackDistanceTo(&GameManager::GetPlayer()->Self(), Alongside);
}

void ParkFor(BrinkoFriend& unit, float seconds) {
    SetInPlay(unit, false);
    unit.Self().SetPosition(With(unit.Self().Position(), {}, {}, ParkingLine));
    const auto rejoin = [&unit] {
        if (unit.IsDestroyed() || !GameManager::GetPlayer())
            return;
        unit.Self().SetPosition(RandomArrivalPoint());
        SetInPlay(unit, true);
    };
    InvokePauseable(&unit, rejoin, seconds);
}

} // namespace

std::vector<Vec3> GameManager::FindAvailableSpawnPositions() {
    return OpenPlacesOnRing(Flat(GetPlayer()->GetDamageTargetPosition()), ArrivalPoints, ArrivalRadius,
                            ArrivalClearance);
}

void GameManager::SpawnSavedFriendly(const SavedFriendlyAIData& saved) {
    if (CanSpawnFriends())
        OnFriendSpawned.Raise(*MakeFriend(saved.Entity, saved.ID, saved.NumLives));
}

void GameManager::SpawnSavedFriendly(const BrinkoFriend& kind, int numLives, const std::string& id,
                                     float activationDelay) {
    if (!CanSpawnFriends())
        return;
    BrinkoFriend& unit = *MakeFriend(BrinkoEntitySpawner::GetEntity(kind.EntityName), id, numLives);
    if (Current->IsFightingFinalBoss && MissionManager::IsLoadedStoryMission(StoryMission::FinalMissionId))
        PassThroughUntilAlongside(unit);
    if (activationDelay > 0)
        ParkFor(unit, activationDelay);
    PlayerProfile::LoadedProfile->GiveFriendlyAI(unit);
    OnFriendSpawned.Raise(unit);
}

void GameManager::HandOverUnits(const Ship& retired, Ship& successor) {
    if (!AI_MANAGER)
        return;
    for (IBrinkoAI* unit : AI_MANAGER->GetBattleAIs())
        if (unit && unit->Owner.Get() == &retired)
            unit->Owner = &successor;
}

void GameManager::OnFriendKilledCallback(BrinkoFriend& unit) {
    PlayerProfile::LoadedProfile->RemoveFriendlyAI(unit);
    if (--unit.NumLives <= 0)
        return;
    // With the player sunk nothing can spawn, but the lives that are paid for carry over to the next run.
    if (IsPlayerAlive())
        SpawnSavedFriendly(unit, unit.NumLives, unit.ID, GetAnimationTime(unit.Self(), "death"));
    else
        PlayerProfile::LoadedProfile->GiveFriendlyAI(unit);
}

} // namespace skerrow
