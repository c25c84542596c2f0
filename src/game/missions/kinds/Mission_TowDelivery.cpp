/*
 * Runs a towing job in two stages: a trigger marks where the vessel waits, then the vessel follows
 * the ship back to the giver. Initialize picks the place, while SetData resumes a saved job at its
 * stage. Entering the trigger leads through a dialogue to HookVessel; the separate collection
 * event moves TowState to DELIVER, and reaching the giver counts only in that state. Completion
 * and cancellation both end in MissionCleanup, which drops the listeners and the spawned objects.
 */
#include "game/missions/kinds/Mission_TowDelivery.h"

#include "engine/base/Text.h"
#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Enums.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/missions/kinds/MissionEnds.h"
#include "game/progression/barges/Barge.h"
#include "game/progression/barges/BargeTrigger.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/map/Waypoint.h"

namespace skerrow {

REFLECT(Mission_TowDelivery, Mission, FIELDS(TriggerToSpawn, BargeToSpawn, MeshToSpawn));

// Without a player ship, a world or a physics body there is no position to look up, so HUMAN
// stands in.
E_WORLD_LOCALE Mission_TowDelivery::NearestPlayerLocale() {
    const Ship* ship = GameManager::GetPlayer();
    if (!ship || !ChunkManager::Current || !ship->RigidbodyComponent())
        return E_WORLD_LOCALE::HUMAN;
    return ChunkManager::Current->GetLocaleByPosition(ship->RigidbodyComponent()->Self().Position());
}

// Asks about the waters the ship is in at the time of the call, so the answer can change between
// the offer and the start.
bool Mission_TowDelivery::GetNumAvailable() {
    return ChunkManager::Current && ChunkManager::Current->GetNumEmptyHutPositions(NearestPlayerLocale()) > 0;
}

bool Mission_TowDelivery::DetermineIsAvailable(bool isHighReward) const {
    return Mission::DetermineIsAvailable(isHighReward) && GetNumAvailable();
}

// Uses the same range search as Initialize, so a giver with no other hut in range does not offer a
// job that would be cancelled at the start.
bool Mission_TowDelivery::CanBeOfferedBy(const MissionGiver& giver) const {
    return !MissionGiver::FindNearestInRange(giver.Self().Position(), PickupHutRange).empty();
}

void Mission_TowDelivery::Initialize() {
    Listen();
    GameManager::OnPlayerKilled.Add(this, [this] { Expire(); });
    TowState = E_TOW_STATE::PICKUP;
    // A mission without a giver gets an empty list and takes the cancelling path below.
    const auto huts = Giver ? MissionGiver::FindNearestInRange(Giver->Self().Position(), PickupHutRange)
                            : std::vector<Ref<MissionGiver>>{};
    // Set before the place is taken, because the search below and the saved text both use it.
    Locale = NearestPlayerLocale();
    // The hut that made the offer may since have lost its neighbour to another job, or its waters their last free
    // place: the vessel has nowhere to wait.
    if (huts.empty() || !GetNumAvailable())
        return CancelOnceGiven(*this);
    const Vec3 pickup = ChunkManager::Current->GetEmptyHutPositionNear(Locale, GetRandom(huts)->Self().Position());
    SetupBargeTrigger(pickup);
}

void Mission_TowDelivery::Listen() {
    MissionManager::OnCollectedWorld.Add(this, &Mission_TowDelivery::OnCollected);
    MissionManager::OnGiverReached.Add(this, &Mission_TowDelivery::OnGiverReached);
}

// Shared by a new job and a loaded one. Without a trigger prefab neither trigger nor waypoint
// appears.
void Mission_TowDelivery::SetupBargeTrigger(Vec3 position) {
    if (!TriggerToSpawn)
        return;
    SpawnedTrigger = &SpawnCopy(*TriggerToSpawn, position, Quat());
    SpawnedTrigger->Self().SetActive(true);
    SpawnedTrigger->Setup();
    if (MeshToSpawn)
        SpawnedTrigger->AddBargeMesh(*MeshToSpawn);
    SpawnedTrigger->OnPlayerEnteredTriggerEvent.Add(this, &Mission_TowDelivery::SpawnBargeOnPlayer);
    SpawnedWaypoint = Waypoint::GetWaypoint(position, true, SpriteColor);
}

void Mission_TowDelivery::OnCollected(ObjectId instanceId) {
    // The event reports other collected objects too, so the instance id must match this mission's
    // trigger. A repeat during DELIVER is ignored.
    if (TowState == E_TOW_STATE::DELIVER || !SpawnedTrigger || instanceId != SpawnedTrigger->Self().InstanceId())
        return;
    TowState = E_TOW_STATE::DELIVER;
    // The existing waypoint is turned towards the giver instead of a second one being made.
    if (SpawnedWaypoint && Giver)
        SpawnedWaypoint->SetTarget(Giver->WorldPosition());
    MissionManager::Instance->ThrowMissionProgressNotification();
    // Saved at the change of stage, so that a restart resumes the tow and not the pick-up.
    MissionManager::SaveActiveMissions();
}

void Mission_TowDelivery::SpawnBargeOnPlayer() {
    if (SpawnedBarge)
        return;
    const std::string portrait = Giver ? Giver->PortraitSpriteName() : std::string(MissionGiverBase::UnsetPortrait);
    // The vessel is normally hooked from the window's callback. If the window does not open, that
    // callback cannot be relied on, so the vessel is hooked at once.
    if (!UIModalWindow_Dialogue::OpenWindow(
            true, Callback<>(this, &Mission_TowDelivery::HookVessel),
            {DialogueWindowSettings(portrait, "You have collected the vessel. Return it to collect your reward.")}))
        HookVessel();
}

void Mission_TowDelivery::HookVessel() {
    // The mission may end while the dialogue is open, and a vessel hooked after that would be left
    // without a job. The first test keeps a second barge from being added.
    if (SpawnedBarge || HasEnded() || !BargeToSpawn)
        return;
    SpawnedBarge = Barge::AddBarge(*BargeToSpawn, true);
    if (SpawnedBarge && MeshToSpawn)
        SpawnedBarge->SpawnMesh(*MeshToSpawn);
}

void Mission_TowDelivery::OnGiverReached(MissionGiverBase& giver) {
    // Reaching a hut counts only with the vessel collected, and only at the hut that gave the job.
    if (!Giver || TowState != E_TOW_STATE::DELIVER || !(*Giver == giver))
        return;
    Barge::RemoveBarge(SpawnedBarge.Get());
    CompleteMission();
}

void Mission_TowDelivery::CompleteMission() {
    Mission::CompleteMission();
    MissionCleanup();
}

// The hut place that the vessel waited at is not handed back: the world keeps a few spare ones for this.
void Mission_TowDelivery::MissionCleanup() {
    MissionManager::OnCollectedWorld.RemoveAll(this);
    MissionManager::OnGiverReached.RemoveAll(this);
    GameManager::OnPlayerKilled.RemoveAll(this);
    if (SpawnedTrigger)
        Destroy(SpawnedTrigger->Self());
    // The member is emptied before the call, so a repeated cleanup finds no waypoint to finish
    // again.
    if (SpawnedWaypoint)
        std::exchange(SpawnedWaypoint, {})->OnDestinationReached();
    Barge::RemoveBarge(SpawnedBarge.Get());
}

SavedMissionData Mission_TowDelivery::GenerateSaveData() const {
    SavedMissionData data = Mission::GenerateSaveData();
    data.MissionInfo = fmt::format("{}#{}", EnumName(Locale), EnumName(TowState));
    // Holds at most one position: the giver's in DELIVER, or the waiting vessel's in PICKUP. With
    // neither it stays empty, and SetData then cancels the mission if it is still at PICKUP.
    data.TargetPositions.clear();
    if (TowState == E_TOW_STATE::DELIVER)
        data.TargetPositions.push_back(Giver ? Giver->WorldPosition() : Vec3(0));
    else if (SpawnedTrigger)
        data.TargetPositions.push_back(SpawnedTrigger->Self().Position());
    return data;
}

void Mission_TowDelivery::SetData(const SavedMissionData& data) {
    Mission::SetData(data);
    Listen();
    const std::vector<std::string_view> fields = Split(data.MissionInfo, '#');
    // Defaults for text with fewer than two fields. A full text reads like "HUMAN#DELIVER", waters
    // first and stage second.
    TowState = E_TOW_STATE::PICKUP;
    Locale = NearestPlayerLocale();
    if (fields.size() >= 2) {
        BrinkoStatics::TryParseEnum(fields[0], Locale);
        BrinkoStatics::TryParseEnum(fields[1], TowState);
    }
    // A tow under way gets its barge back directly, without trigger or dialogue. A pick-up reuses
    // its saved position, so no new hut place is taken.
    if (TowState == E_TOW_STATE::DELIVER) {
        HookVessel();
        if (Giver)
            SpawnedWaypoint = Waypoint::GetWaypoint(Giver->WorldPosition(), true, SpriteColor);
    } else if (!data.TargetPositions.empty())
        SetupBargeTrigger(data.TargetPositions.front());
    else
        CancelOnceGiven(*this);
    GameManager::OnPlayerKilled.Add(this, [this] { Expire(); });
}

} // namespace skerrow
