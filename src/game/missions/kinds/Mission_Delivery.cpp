/*
 * Tows one barge for each target hut and completes when the last open delivery is made.
 * AddDelivery ties hut, barge and map pointer together in one DeliveryData entry, for a new
 * mission and a restored one alike. OnReached closes the entry of the hut that was reached, and
 * OnMissionCancelled closes those still open. The death of the player expires the mission.
 */
#include "game/missions/kinds/Mission_Delivery.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/progression/barges/Barge.h"
#include "game/ship/Ship.h"
#include "game/world/map/Waypoint.h"

namespace skerrow {

namespace {

/// Items that tow a craft of their own.
constexpr std::array<std::string_view, 2> TowingItems{"wrecking_ball", "wrecking_flail"};

// These cargo names take no plural: three loads read as "Hay", where three barrels read as
// "Barrels".
bool IsCountedSingly(E_CARGO_TYPE type) {
    return type == E_CARGO_TYPE::HAY || type == E_CARGO_TYPE::WOOD;
}

// Gives the origin when there is no ship, so the callers can search without a check of their own.
Vec3 ShipPosition() {
    const Ship* ship = GameManager::GetPlayer();
    return ship ? ship->GetDamageTargetPosition() : Vec3(0);
}

} // namespace

REFLECT_RECORD(CargoMeshData, FIELDS(CargoType, MeshGo));
REFLECT(Mission_Delivery, Mission, FIELDS(BargePrefab, CargoData, DistanceRange));

bool Mission_Delivery::DetermineIsAvailable(bool isHighReward) const {
    return Mission::DetermineIsAvailable(isHighReward) && GetNumAvailableHuts();
}

// Answers yes or no, despite the name. It asks for the largest load, because the amount may not be
// drawn yet: with a range of 2 to 4, four huts must be in reach even if only two are needed later.
bool Mission_Delivery::GetNumAvailableHuts() const {
    if (!GameManager::GetPlayer())
        return false;
    return CountOf(MissionGiver::FindAmountInRange(ShipPosition(), Amount.RangeEnd, DistanceRange)) >= Amount.RangeEnd;
}

// Without a ship nothing can be equipped, so the mission is accepted. Otherwise the first towing
// item found is named in the window and ends the check.
bool Mission_Delivery::CanAcceptMission() const {
    const Ship* ship = GameManager::GetPlayer();
    if (!ship)
        return true;
    for (const std::string_view id : TowingItems) {
        if (!ship->IsItemEquipped(id))
            continue;
        const Ref<ShipItem> item = ShipItem::GetItemById(id);
        UIModalWindow::OpenWindow(
            item ? fmt::format("You cannot accept a delivery mission if you have {} equipped.", item->ItemName)
                 : "You cannot accept a delivery mission at this time.",
            false, true);
        return false;
    }
    return true;
}

std::string Mission_Delivery::GetDescription() const {
    std::string cargo = FirstLetterUppercase(CargoData.CargoType);
    if (RequiredAmount >= 2 && !IsCountedSingly(CargoData.CargoType))
        cargo += "s";
    return fmt::format("Deliver {} {}", RequiredAmount, cargo);
}

void Mission_Delivery::Initialize() {
    const auto huts = MissionGiver::FindAmountInRange(ShipPosition(), RequiredAmount, DistanceRange);
    // Fewer huts than asked for give fewer deliveries: with 4 required and 3 found, three barges
    // are hooked on and the third delivery completes the mission.
    for (int i = 0; i < std::min(CountOf(huts), RequiredAmount); ++i)
        AddDelivery(*huts[i]);
    Listen();
}

void Mission_Delivery::AddDelivery(MissionGiver& hut) {
    CargoDeliveryData delivery{.Target = &hut};
    // A missing prefab or mesh leaves out only the barge or its load; the hut is still marked and
    // can be delivered to.
    if (BargePrefab) {
        delivery.CargoToDeliver = Barge::AddBarge(*BargePrefab, true);
        if (delivery.CargoToDeliver && CargoData.MeshGo)
            delivery.CargoToDeliver->SpawnMesh(*CargoData.MeshGo);
    }
    // Marks the hut as taken; OnMissionFinished undoes this when the delivery is made or
    // cancelled.
    hut.OnMissionGiven();
    delivery.Pointer = Waypoint::GetWaypoint(&hut.Self(), true, SpriteColor);
    DeliveryData.push_back(delivery);
}

void Mission_Delivery::Listen() {
    MissionManager::OnGiverReached.Add(this, &Mission_Delivery::OnReached);
    GameManager::OnPlayerKilled.Add(this, [this] { Expire(); });
}

void Mission_Delivery::StopListening() {
    // RemoveAll is used because the killed handler is a lambda, which cannot be named again to
    // remove it alone.
    MissionManager::OnGiverReached.RemoveAll(this);
    GameManager::OnPlayerKilled.RemoveAll(this);
}

// A restore that found none of its huts again has nothing left to deliver: the next hut reached ends it.
void Mission_Delivery::OnReached(MissionGiverBase& giver) {
    const auto delivery = std::ranges::find_if(
        DeliveryData, [&](const CargoDeliveryData& open) { return open.Target && *open.Target == giver; });
    if (delivery != DeliveryData.end()) {
        // A copy, since the erase below destroys the entry while its pointer is still to be told.
        const CargoDeliveryData done = *delivery;
        Barge::RemoveBarge(done.CargoToDeliver.Get());
        done.Target->OnMissionFinished();
        DeliveryData.erase(delivery);
        UpdateCurrentAmount(1);
        // Progress is announced only while deliveries remain; the last one goes on to completion
        // instead.
        if (!DeliveryData.empty())
            MissionManager::Instance->ThrowMissionProgressNotification();
        if (done.Pointer)
            done.Pointer->OnDestinationReached();
    }
    // Reaching a hut that awaits nothing ends here as long as other deliveries are open.
    if (!DeliveryData.empty())
        return;
    StopListening();
    giver.OnMissionFinished();
    CompleteMission();
}

void Mission_Delivery::OnMissionCancelled() {
    StopListening();
    // The list is emptied before the loop, so that anything called from it finds no delivery still
    // open.
    for (const CargoDeliveryData& open : std::exchange(DeliveryData, {})) {
        Barge::RemoveBarge(open.CargoToDeliver.Get());
        if (open.Pointer)
            open.Pointer->OnDestinationReached();
        if (open.Target)
            open.Target->OnMissionFinished();
    }
}

// Only the open huts are written, by position, so deliveries already made are not restored; their
// number lives on in the base record.
SavedMissionData Mission_Delivery::GenerateSaveData() const {
    SavedMissionData data = Mission::GenerateSaveData();
    data.TargetPositions.clear();
    for (const CargoDeliveryData& open : DeliveryData)
        if (open.Target)
            data.TargetPositions.push_back(open.Target->WorldPosition());
    return data;
}

// One barge for each hut that the record names. It may name fewer than the count still open, when fewer huts were
// found at the start: the mission then ends with the last of them, as it would have before the restart.
void Mission_Delivery::SetData(const SavedMissionData& data) {
    Mission::SetData(data);
    // A position where no MissionGiver is found is passed over, and the other huts are still
    // restored.
    for (const Vec3 position : data.TargetPositions)
        if (const Ref<MissionGiver> hut = As<MissionGiver>(TryFindGiverAtPosition(position)))
            AddDelivery(*hut);
    Listen();
}

} // namespace skerrow
