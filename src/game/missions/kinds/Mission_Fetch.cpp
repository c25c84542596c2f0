/*
 * Runs a loaned-item errand as a small state machine. Initialize finds a far hut, points a
 * waypoint at it and starts listening; GiveItem moves PICKUP to EQUIPPING; stowing the item leads
 * through ReturnToGiver to DELIVER, and OnReached then completes the mission. GiveItem and
 * ReturnToGiver save as they change the state, because SetData has to rebuild target, pointer and
 * listeners from the save. Completion and cancellation both unhook the listeners, drop the pointer
 * and return the item.
 */
#include "game/missions/kinds/Mission_Fetch.h"

#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Enums.h"
#include "game/items/Item_Fetch.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/missions/kinds/MissionEnds.h"
#include "game/missions/kinds/MissionLoans.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"
#include "game/world/map/Waypoint.h"

namespace skerrow {
namespace {

/// How far the item waits from the hut that asks for it.
constexpr FloatRange FetchRange{35, 150};

Ref<ShipItem> FetchItem(std::string_view id) {
    return ShipItem::GetItemById(id);
}

} // namespace

REFLECT(Mission_Fetch, Mission, FIELDS(FetchItemID));

E_FETCH_STATE Mission_Fetch::GetFetchStateFromSave(const SavedMissionData& data) {
    // A text with a state field is taken at its word: "fetch_goldtooth#EQUIPPING#" gives
    // EQUIPPING. A text without one has the state worked out from the inventory: DELIVER if the
    // player owns the item, otherwise PICKUP.
    if (ContainsText(data.MissionInfo, "#") && Split(data.MissionInfo, '#').size() >= 2)
        return BrinkoStatics::ParseEnum<E_FETCH_STATE>(data.InfoField(1));
    const std::string item = GetItemIDToFetchFromSave(data);
    const bool owned = !item.empty() && PlayerProfile::LoadedProfile->PlayerInventory.OwnsItem(item);
    return owned ? E_FETCH_STATE::DELIVER : E_FETCH_STATE::PICKUP;
}

void Mission_Fetch::SetMissionRewards(bool isHighReward, bool highNumberRewards) {
    Mission::SetMissionRewards(isHighReward, highNumberRewards);
    // Initialize draws nothing, so the item settled here is the one the description names and the
    // hut hands over.
    DrawFetchItem();
}

void Mission_Fetch::DrawFetchItem() {
    std::vector<Ref<ShipItem>> fetchable;
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (As<Item_Fetch>(item))
            fetchable.push_back(item);
    // With nothing to draw from, FetchItemID and IconName keep the values they had.
    if (fetchable.empty())
        return;
    const Ref<ShipItem> drawn = GetRandom(fetchable);
    FetchItemID = drawn->ID;
    IconName = drawn->IconName;
}

void Mission_Fetch::Initialize() {
    const Ref<Ship> player = GameManager::GetPlayer();
    const Vec3 from = player ? player->GetDamageTargetPosition() : GameManager::GetPlayerPosition();
    // The search starts from the ship, not from the giver, and also weighs Difficulty, so it can
    // fail although CanBeOfferedBy said yes. In that case the mission is cancelled before any
    // listener or pointer exists.
    Target = MissionGiver::FindInRangeByDifficulty(from, RequiredAmount, FetchRange, Difficulty);
    // The far huts may since have taken jobs of their own: there is nobody left to fetch from.
    if (!Target)
        return CancelOnceGiven(*this);
    Target->OnMissionGiven();
    PointAt(*Target);
    RegisterEventsForMission();
}

bool Mission_Fetch::CanBeOfferedBy(const MissionGiver& giver) const {
    return !MissionGiver::FindNearestInRange(giver.Self().Position(), FetchRange).empty();
}

void Mission_Fetch::PointAt(MissionGiverBase& target) {
    // One waypoint serves the whole mission: it is made on the first call and only retargeted when
    // the way turns back to the giver.
    if (!Pointer)
        Pointer = Waypoint::GetWaypoint(&target.Self(), true, SpriteColor);
    else
        Pointer->SetTarget(target.Self());
}

void Mission_Fetch::RemovePointer() {
    // The member is emptied before the waypoint is told, so a second call finds null and does
    // nothing.
    if (const Ref<Waypoint> pointer = std::exchange(Pointer, nullptr))
        pointer->OnDestinationReached();
}

void Mission_Fetch::RegisterEventsForMission() {
    // The player's death is not hooked here. It ends the mission only once the item is stowed, so
    // ReturnToGiver and SetData add that listener for DELIVER.
    MissionManager::OnGiverReached.Add(this, &Mission_Fetch::OnReached);
    MissionManager::Instance->OnPreMissionItemEquipped.Add(this, &Mission_Fetch::OnPreItemEquipped);
    MissionManager::Instance->OnFetchItemEquipped.Add(this, &Mission_Fetch::OnFetchItemEquipped);
}

void Mission_Fetch::UnregisterEventsForMission() {
    MissionManager::OnGiverReached.Remove(this, &Mission_Fetch::OnReached);
    // The events on the instance can only be reached while a manager exists; the static ones need
    // no such check. Expire is removed here whether or not DELIVER was ever reached.
    if (MissionManager::Instance) {
        MissionManager::Instance->OnPreMissionItemEquipped.Remove(this, &Mission_Fetch::OnPreItemEquipped);
        MissionManager::Instance->OnFetchItemEquipped.Remove(this, &Mission_Fetch::OnFetchItemEquipped);
    }
    GameManager::OnPlayerKilled.Remove(this, &Mission_Fetch::Expire);
}

void Mission_Fetch::GiveItem() {
    // Only the first call hands anything over; in EQUIPPING or DELIVER it does nothing, so the
    // item is lent once.
    if (FetchState != E_FETCH_STATE::PICKUP)
        return;
    FetchState = E_FETCH_STATE::EQUIPPING;
    // Giving the item writes the profile: the new state goes into the same file, so that a restart cannot hand it
    // over a second time.
    MissionManager::SaveActiveMissions();
    PlayerProfile::LoadedProfile->PlayerInventory.GiveItemForMission(FetchItemID, 1);
    MissionManager::Instance->ThrowMissionProgressNotification();
}

void Mission_Fetch::OnPreItemEquipped(int /*slotIndex*/, const std::string& previousItemId) {
    PreviousItemID = previousItemId;
    // Listens for one equip only. A later one would overwrite PreviousItemID, and the wrong item
    // would go back in the slot at the end.
    MissionManager::Instance->OnPreMissionItemEquipped.Remove(this, &Mission_Fetch::OnPreItemEquipped);
    MissionManager::SaveActiveMissions();
}

void Mission_Fetch::OnFetchItemEquipped(const std::string& itemId) {
    if (itemId == FetchItemID)
        ReturnToGiver();
}

void Mission_Fetch::ReturnToGiver() {
    // The far hut has done its part and is released now, while the giver stays engaged until
    // OnReached.
    if (Target)
        Target->OnMissionFinished();
    if (Giver)
        PointAt(*Giver);
    FetchState = E_FETCH_STATE::DELIVER;
    GameManager::OnPlayerKilled.Add(this, &Mission_Fetch::Expire);
    // The slot has just written the file with the item stowed: the new state goes in beside it, or a restart would
    // wait for a stowing that can never come again, the item being fixed in its slot.
    MissionManager::SaveActiveMissions();
    PlayerProfile::SaveProfile();
}

void Mission_Fetch::OnReached(MissionGiverBase& giver) {
    const Ref<Ship> player = GameManager::GetPlayer();
    // The event reports any hut the player reaches, so all of this must hold: the item was stowed,
    // the hut is the one that asked, and the item is still on the ship.
    if (FetchState != E_FETCH_STATE::DELIVER || &giver != Giver.Get() || !player ||
        !player->IsItemEquipped(FetchItemID))
        return;
    MissionManager::Instance->ThrowMissionProgressNotification();
    giver.OnMissionFinished();
    // Listeners go before CompleteMission, so a death or another arrival during completion cannot
    // reach a mission that is already ending.
    UnregisterEventsForMission();
    RemovePointer();
    CompleteMission();
    RemoveItem();
}

void Mission_Fetch::RemoveItem() {
    ReturnLentItem(FetchItemID, PreviousItemID);
}

void Mission_Fetch::OnMissionCancelled() {
    UnregisterEventsForMission();
    RemoveItem();
    if (Target)
        Target->OnMissionFinished();
    RemovePointer();
}

std::string Mission_Fetch::GetDescription() const {
    const Ref<ShipItem> item = FetchItem(FetchItemID);
    return fmt::format("Yarr! Fetch me {} and return for some plunder!", item ? item->ItemName : FetchItemID);
}

float Mission_Fetch::GetProgress() const {
    // The errand counts as two steps. PICKUP and EQUIPPING both show 0/2, and DELIVER shows 1/2
    // with a progress of 0.5.
    return FetchState == E_FETCH_STATE::DELIVER ? 0.5f : 0;
}

std::string Mission_Fetch::GetProgressString() const {
    return fmt::format("{}/2", FetchState == E_FETCH_STATE::DELIVER ? 1 : 0);
}

SavedMissionData Mission_Fetch::GenerateSaveData() const {
    SavedMissionData data = Mission::GenerateSaveData();
    if (Target)
        data.TargetPositions = {Target->WorldPosition()};
    // The field order must match the readers in the header: item, state, displaced item. Before
    // anything is stowed the last field is empty, as in "fetch_goldtooth#PICKUP#".
    data.MissionInfo = fmt::format("{}#{}#{}", FetchItemID, EnumName(FetchState), PreviousItemID);
    return data;
}

void Mission_Fetch::SetData(const SavedMissionData& data) {
    Mission::SetData(data);
    FetchItemID = GetItemIDToFetchFromSave(data);
    FetchState = GetFetchStateFromSave(data);
    PreviousItemID = GetPreviousItemIDFromSave(data);
    // The item must be known before the check below asks whether it is equipped.
    if (FetchItemID.empty())
        DrawFetchItem();
    // A file written as the item went into its slot, before the state could follow, holds it stowed already.
    const Ref<Ship> player = GameManager::GetPlayer();
    if (FetchState == E_FETCH_STATE::EQUIPPING && player && player->IsItemEquipped(FetchItemID))
        FetchState = E_FETCH_STATE::DELIVER;
    if (FetchState == E_FETCH_STATE::DELIVER) {
        // On the way back the goal is the giver, so the saved source position is used and the
        // saved target position ignored. In the other states the far hut is looked up again by its
        // saved position.
        Target = TryFindGiverAtPosition(data.SourcePosition);
        GameManager::OnPlayerKilled.Add(this, &Mission_Fetch::Expire);
    } else if (!data.TargetPositions.empty()) {
        Target = TryFindGiverAtPosition(data.TargetPositions.front());
    }
    // No hut may be found at the saved position; the mission then goes on without a pointer.
    if (Target) {
        Target->OnMissionGiven();
        PointAt(*Target);
    }
    RegisterEventsForMission();
    if (const Ref<ShipItem> item = FetchItem(FetchItemID))
        IconName = item->IconName;
}

} // namespace skerrow
