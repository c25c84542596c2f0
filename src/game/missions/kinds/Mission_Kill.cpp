/*
 * Holds two kill missions driven by the same static event, MissionManager::OnEnemyKilled.
 * Mission_Kill draws a type and size, filters each kill through Counts and adds to its progress
 * until that is full. Mission_KillSpecial waits for the death of one particular guard, found
 * through its spawned zone. Both hook the event in Initialize and in SetData, and must unhook it
 * through StopListening when they complete or are cancelled.
 */
#include "game/missions/kinds/Mission_Kill.h"

#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "game/ai/kinds/Guards.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Constants.h"
#include "game/core/statics/Enums.h"
#include "game/missions/MissionManager.h"
#include "game/missions/kinds/MissionProgress.h"
#include "game/missions/zones/MissionKillZone.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/IDamageable.h"
#include "game/world/map/Waypoint.h"

namespace skerrow {
namespace {

template <class E>
E DrawUpTo(E highest, E lowest) {
    // The + 1 lets highest itself be drawn. The draw runs over the enumerators' numbers, so the
    // order of the enums matters: a cap shuts out just the values that come after it.
    return static_cast<E>(Random.Int(ToInt(lowest), ToInt(highest) + 1));
}

/// Aircraft come only small.
E_ENTITY_SIZE SizeFor(E_TARGETABLE_TYPE type, E_ENTITY_SIZE drawn) {
    // This also replaces DEFAULT, so a mission against aircraft asks for small ones rather than
    // any size.
    return type == E_TARGETABLE_TYPE::AIRCRAFT ? E_ENTITY_SIZE::SMALL : drawn;
}

} // namespace

REFLECT(Mission_Kill, Mission, FIELDS(TargetType, TargetSize));
REFLECT(Mission_KillSpecial, Mission, FIELDS(MissionCampZone));

// Killing any number of a kind.

void Mission_Kill::SetMissionRewards(bool isHighReward, bool highNumberRewards) {
    Mission::SetMissionRewards(isHighReward, highNumberRewards);
    const Ref<GameManager> game = GameManager::Instance();
    // Aircraft are within the draw only in the dwarves' waters; without a game manager the cap
    // falls back to TOWER.
    const bool amongDwarves = game && game->CurrentLocale == E_WORLD_LOCALE::DWARF;
    const E_TARGETABLE_TYPE highestType = amongDwarves ? E_TARGETABLE_TYPE::AIRCRAFT : E_TARGETABLE_TYPE::TOWER;
    const E_ENTITY_SIZE largestSize =
        PlayerProfile::LoadedLevel() < BrinkoStatics::MAX_LEVEL_NOOB ? E_ENTITY_SIZE::MEDIUM : E_ENTITY_SIZE::LARGE;
    // The type is drawn first because SizeFor needs it to settle the size. Below MAX_LEVEL_NOOB
    // the size goes no higher than MEDIUM.
    TargetType = DrawUpTo(highestType, E_TARGETABLE_TYPE::EVERYTHING);
    TargetSize = SizeFor(TargetType, DrawUpTo(largestSize, E_ENTITY_SIZE::DEFAULT));
}

void Mission_Kill::DrawAnyTarget() {
    // Used for saves that name no target. Unlike SetMissionRewards, it draws from the full range
    // whatever the waters or the player's level.
    TargetType = DrawUpTo(E_TARGETABLE_TYPE::AIRCRAFT, E_TARGETABLE_TYPE::EVERYTHING);
    TargetSize = SizeFor(TargetType, DrawUpTo(E_ENTITY_SIZE::LARGE, E_ENTITY_SIZE::DEFAULT));
}

void Mission_Kill::Initialize() {
    MissionManager::OnEnemyKilled.Add(this, &Mission_Kill::OnEnemyKilled);
}

void Mission_Kill::StopListening() {
    MissionManager::OnEnemyKilled.Remove(this, &Mission_Kill::OnEnemyKilled);
}

void Mission_Kill::OnMissionCancelled() {
    StopListening();
}

bool Mission_Kill::Counts(const IDamageable& unit) const {
    // Each half is a filter with its own wildcard. With TOWER and DEFAULT, a small and a large
    // tower both count, but a small aircraft does not.
    return (TargetType == E_TARGETABLE_TYPE::EVERYTHING || unit.GetTargetType() == TargetType) &&
           (TargetSize == E_ENTITY_SIZE::DEFAULT || unit.GetEntitySize() == TargetSize);
}

void Mission_Kill::OnEnemyKilled(IDamageable& unit) {
    if (!Counts(unit))
        return;
    // Only a true answer from AddProgress ends the mission; until then the listener stays for the
    // next kill.
    if (!AddProgress(*this, 1))
        return;
    // Unhooked before completing, so a further kill cannot complete the mission a second time.
    StopListening();
    CompleteMission();
}

std::string Mission_Kill::GetDescription() const {
    // The wildcards get wordings of their own, so their enum names never reach the player: with
    // both set and 5 required, the text is "Kill 5 enemies of any size".
    const bool anyType = TargetType == E_TARGETABLE_TYPE::EVERYTHING;
    const bool anySize = TargetSize == E_ENTITY_SIZE::DEFAULT;
    if (anyType && anySize)
        return fmt::format("Kill {} enemies of any size", RequiredAmount);
    if (anyType)
        return fmt::format("Kill {} {} enemies", RequiredAmount, FirstLetterUppercase(TargetSize));
    if (anySize)
        return fmt::format("Kill {} {}s of any size", RequiredAmount, FirstLetterUppercase(TargetType));
    return fmt::format("Kill {} {} {}s", RequiredAmount, FirstLetterUppercase(TargetSize),
                       FirstLetterUppercase(TargetType));
}

SavedMissionData Mission_Kill::GenerateSaveData() const {
    SavedMissionData data = Mission::GenerateSaveData();
    // Names are stored rather than numbers, as in "TOWER#SMALL", so reordering the enums leaves
    // old saves readable, while renaming a value does not.
    data.MissionInfo = fmt::format("{}#{}", EnumName(TargetType), EnumName(TargetSize));
    return data;
}

void Mission_Kill::SetData(const SavedMissionData& data) {
    Mission::SetData(data);
    const std::vector<std::string_view> fields = Split(data.MissionInfo, '#');
    // Both fields are needed to restore the target; with fewer, a new one is drawn so that the
    // mission can still be played.
    if (fields.size() >= 2) {
        TargetType = BrinkoStatics::ParseEnum<E_TARGETABLE_TYPE>(fields[0]);
        TargetSize = BrinkoStatics::ParseEnum<E_ENTITY_SIZE>(fields[1]);
    } else {
        DrawAnyTarget();
    }
    MissionManager::OnEnemyKilled.Add(this, &Mission_Kill::OnEnemyKilled);
}

// Killing one guard.

bool Mission_KillSpecial::DetermineIsAvailable(bool isHighReward) const {
    Mission::DetermineIsAvailable(isHighReward);
    return false;
}

void Mission_KillSpecial::Initialize() {
    MissionManager::OnEnemyKilled.Add(this, &Mission_KillSpecial::OnEnemyKilled);
}

void Mission_KillSpecial::StopListening() {
    MissionManager::OnEnemyKilled.Remove(this, &Mission_KillSpecial::OnEnemyKilled);
}

void Mission_KillSpecial::RemovePointer() {
    if (const Ref<Waypoint> pointer = std::exchange(Pointer, nullptr))
        pointer->OnDestinationReached();
}

void Mission_KillSpecial::OnEnemyKilled(IDamageable& unit) {
    // The guard is looked up through the zone at every kill. Without a zone, or once its guard
    // reference is empty, no kill matches.
    const Ref<BrinkoEnemy_Guard> guard = SpawnedKillZone ? SpawnedKillZone->Entity : nullptr;
    // Compared by instance, so another guard of the same kind does not end the mission.
    if (!guard || unit.InstanceID() != guard->InstanceID())
        return;
    StopListening();
    CompleteMission();
    RemovePointer();
    MissionManager::Instance->ThrowMissionProgressNotification();
}

// The zone stays in the world with its guard: the sea has one more fight in it.
void Mission_KillSpecial::OnMissionCancelled() {
    StopListening();
    RemovePointer();
}

std::string Mission_KillSpecial::GetDescription() const {
    return "Kill " + (MissionCampZone ? MissionCampZone->EnemyName() : std::string("Enemy"));
}

SavedMissionData Mission_KillSpecial::GenerateSaveData() const {
    SavedMissionData data = Mission::GenerateSaveData();
    // The zone's position is saved, not the guard's, so a restored fight starts from the zone
    // however far the guard had strayed.
    if (SpawnedKillZone)
        data.TargetPositions = {SpawnedKillZone->Self().Position()};
    return data;
}

void Mission_KillSpecial::SetData(const SavedMissionData& data) {
    Mission::SetData(data);
    // Without a position there is nowhere to put the zone. The mission is cancelled before it
    // listens or points anywhere.
    if (data.TargetPositions.empty()) {
        MissionManager::Instance->CancelMission(this);
        return;
    }
    MissionManager::OnEnemyKilled.Add(this, &Mission_KillSpecial::OnEnemyKilled);
    if (MissionCampZone)
        SpawnedKillZone = SpawnCopy(*MissionCampZone, data.TargetPositions.front(), Quat(1, 0, 0, 0));
    // The waypoint marks the saved spot itself rather than the zone, so it appears even when no
    // zone was spawned.
    Pointer = Waypoint::GetWaypoint(data.TargetPositions.front(), true, SpriteColor);
}

} // namespace skerrow
