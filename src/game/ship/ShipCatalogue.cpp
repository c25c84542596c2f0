/*
 * Answers questions about ship assets, either by ship ID or on a ship already in hand. ID lookups
 * search one catalogue of the assets under Ships/Player, and the slot queries then read the ship
 * that was found. The movement getters hand out references into the ship's motor, so writing
 * through one changes the motor itself.
 */
#include "game/ship/Ship.h"

#include "engine/assets/Catalogue.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/abilities/ActiveShipAbility.h"

namespace skerrow {
namespace {

const std::string NoAbility = "No Ship Ability";

Catalogue<Ship> allShips("Ships/Player");

} // namespace

const std::vector<Ref<Ship>>& Ship::AllShips() {
    return allShips.All();
}

Ref<Ship> Ship::GetPlayerShip(std::string_view shipId) {
    // Refused before the search, so an asset whose ID was left blank can never be picked by an
    // empty request.
    if (shipId.empty())
        return nullptr;
    return allShips.Find([&](const Ship& ship) { return ship.ID == shipId; });
}

Ref<SceneObject> Ship::GetShipMesh(const Ship* ship) {
    if (!ship)
        return nullptr;
    const std::string& name = ship->Self().Name;
    const size_t separator = name.find('_');
    // Cuts at the first underscore only: Ship_Red_Fox loads SHIP_MESH_Red_Fox. A name without an
    // underscore is used whole.
    const std::string hull = separator == name.npos ? name : name.substr(separator + 1);
    return Resources::Load<SceneObject>("Ships/ShipMenuMeshes/SHIP_MESH_" + hull);
}

int Ship::GetNumOfSlotsByTag(std::string_view shipID, E_SLOT_TYPE slotType) {
    return CountOf(GetSlotsByTag(shipID, slotType));
}

std::vector<SlotData> Ship::GetSlotsByTag(std::string_view shipID, E_SLOT_TYPE slotType) {
    const Ship* ship = GetPlayerShip(shipID);
    // An unknown ID gives an empty list, and so a count of 0 in GetNumOfSlotsByTag.
    return ship ? ship->GetSlotsByTag(slotType) : std::vector<SlotData>();
}

int Ship::GetNumSlotsByType(E_SLOT_TYPE slotType) const {
    return static_cast<int>(std::ranges::count(Slots, slotType, &SlotData::Type));
}

std::vector<SlotData> Ship::GetSlotsByTag(E_SLOT_TYPE slotType) const {
    // The entries are built afresh from the type alone; nothing else that the ship's own Slots
    // hold is carried over.
    return std::vector<SlotData>(GetNumSlotsByType(slotType), {slotType});
}

float& Ship::Speed() const {
    return MotorComponent()->MaxSpeed;
}

float& Ship::Acceleration() const {
    return MotorComponent()->Acceleration;
}

float& Ship::TurnSpeed() const {
    return MotorComponent()->TurnSpeed;
}

float& Ship::TiltAngle() const {
    return MotorComponent()->MaxTiltAngle;
}

float& Ship::TiltSpeed() const {
    return MotorComponent()->TiltSpeed;
}

std::vector<AbilityStatInfo> Ship::GetAbilityStats() const {
    const auto* ability = Self().Get<ActiveShipAbility>();
    // A ship without an ability yields one default entry, not an empty list.
    return ability ? ability->GetStats() : std::vector<AbilityStatInfo>(1);
}

std::string Ship::GetAbilityName() const {
    const auto* ability = Self().Get<ActiveShipAbility>();
    return ability ? ability->AbilityName : NoAbility;
}

std::string Ship::GetAbilityDescription() const {
    const auto* ability = Self().Get<ActiveShipAbility>();
    return ability ? ability->AbilityDescription : NoAbility;
}

} // namespace skerrow
