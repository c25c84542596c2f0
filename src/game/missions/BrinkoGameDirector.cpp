/*
 * Waits a second after the first frame, then listens for the end of the warmup and the start of a
 * story mission; the first of these to come while missions are allowed sets a repeating check
 * going. A check drops the open call, lets it age, or picks a new giver and queues a message for
 * it. The message's callback starts the summons and puts a timed waypoint on the giver. The timer,
 * the message and the accepted-mission event share Giver and Waypoint, so a handler must expect
 * either to be empty.
 */
#include "game/missions/BrinkoGameDirector.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/BrinkoMessage.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/Ship.h"
#include "game/world/map/Waypoint.h"

namespace skerrow {

namespace {

constexpr float SecondsUntilListening = 1;
constexpr float MessageSeconds = 3;
constexpr Color SummonColor{1, 235 / 255.0f, 4 / 255.0f, 1};

} // namespace

REFLECT(BrinkoGameDirector, Component);

void BrinkoGameDirector::OnFirstFrame() {
    StartRoutine(Start());
}

Routine BrinkoGameDirector::Start() {
    co_await Seconds(SecondsUntilListening);
    GameManager::OnWarmupEnd.Add(this, &BrinkoGameDirector::OnStoryStarted);
    if (MissionManager::Instance)
        MissionManager::Instance->OnStoryMissionStarted.Add(this, &BrinkoGameDirector::OnStoryStarted);
}

void BrinkoGameDirector::OnStoryStarted() {
    // Tested at each event, so a profile that is not ready at the end of the warmup gets another
    // chance when a story mission starts.
    if (!PlayerProfile::LoadedProfile || !PlayerProfile::LoadedProfile->GetStoryData().CanStartMissions)
        return;
    if (!FindHut)
        FindHut = std::make_shared<FindMissionHut>();
    FindHut->Initialize();
}

void FindMissionHut::Initialize() {
    // Both events lead here; a second pass would add the accepted-mission listener again.
    if (std::exchange(IsInitialized, true))
        return;
    NumChecks = 0;
    SetupTimer();
    if (MissionManager::Instance)
        MissionManager::Instance->OnMissionAccepted.Add(
            MissionManager::Instance.Get(), [self = shared_from_this()] { self->StashMissionGiverVisuals(); });
}

void FindMissionHut::SetupTimer() {
    CleanupReferences();
    if (!ActiveTimer)
        ActiveTimer = InvokePauseable({shared_from_this(), &FindMissionHut::FindMissionGiver}, TIMER, true);
}

void FindMissionHut::FindMissionGiver() {
    if (MissionManager::Instance && MissionManager::Instance->HasAnySideMissions()) {
        CleanupReferences();
        NumChecks = 0;
        return;
    }
    const Ref<Ship> ship = GameManager::GetPlayer();
    // An open call only ages here, and no new giver is sought in the same check. Begun at 0
    // seconds, it counts 1 at 120 and 5 at 600, where it ends, unless a check before that finds
    // the ship gone or 120 units away; the next search comes at 720.
    if (Giver) {
        ++NumChecks;
        const bool isFar =
            !ship || DistanceTo(Giver->Self().Position(), ship->GetDamageTargetPosition()) >= MAX_DISTANCE;
        if (isFar || NumChecks >= MAX_NUM_CHECKS) {
            CleanupReferences();
            NumChecks = 0;
        }
        return;
    }
    if (!ship)
        return;
    const Ref<MissionGiver> found = MissionGiver::GetNeatestOffscreenFromPosition(ship->Self().Position());
    if (!found)
        return;
    Giver = found;
    BrinkoMessage::QueueMessage("I've got a job for you", found->PortraitName, E_MESSAGE_TYPE::MISSION_AVAILABLE,
                                MessageSeconds, E_MESSAGE_ANIM_TYPE::INSTANT,
                                {shared_from_this(), &FindMissionHut::SummonPlayer});
    NumChecks = 0;
}

void FindMissionHut::SummonPlayer() {
    // The call may have been dropped while its message waited.
    if (!Giver) {
        CleanupReferences();
        return;
    }
    if (BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->PlayDedicatedSFX(E_DEDICATED_GAME_SFX::MISSION_PING, 1, false, false, 0.25f, 1);
    Giver->StartSummonPlayer();
    if (!BrinkoObjectManager::Instance)
        return;
    const Ref<Waypoint_Timed> taken =
        BrinkoObjectManager::Instance->GetWorldSprite<Waypoint_Timed>(E_WORLD_SPRITE::WAYPOINT_TIMED);
    if (!taken)
        return;
    DestroyWaypoint();
    Waypoint = taken;
    Waypoint->MapColor = SummonColor;
    Waypoint->SetTarget(Giver->Self().Position());
}

void FindMissionHut::StashMissionGiverVisuals() {
    // The accepted mission may come from another hut, which must not clear this call's marks.
    if (!Giver || !MissionGiverBase::Current || MissionGiverBase::Current.Get() != Giver.Get())
        return;
    Giver->StashExclamationPoint();
    DestroyWaypoint();
}

void FindMissionHut::CleanupReferences() {
    // Must come before the reference is cleared, or the hut could no longer be told to stop.
    if (Giver)
        Giver->StopSummonPlayer();
    Giver = nullptr;
    DestroyWaypoint();
}

void FindMissionHut::DestroyWaypoint() {
    // Forgotten as soon as it goes home, so that a later return cannot take another's.
    if (const Ref<Waypoint_Timed> point = std::exchange(Waypoint, nullptr))
        point->OnDestinationReached();
}

} // namespace skerrow
