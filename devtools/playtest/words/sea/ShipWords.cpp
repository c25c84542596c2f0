#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/base/Enum.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

namespace skerrow::playtest {
namespace {

/// Fills or empties a slot of the ship at sea, through the profile as the inventory screen does.
void Equip(Playthrough& play, Arguments& arguments) {
    const std::string slotName = arguments.Text();
    const int index = arguments.Integer();
    const std::string id = arguments.Text();
    const auto slot = ParseEnum<E_SLOT_TYPE>(slotName);
    if (!slot)
        throw Failure(fmt::format("'{}' is no slot type", slotName));
    PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!profile || !GameManager::GetPlayer())
        throw Failure("there is no ship");
    if (id == "empty") {
        profile->RemoveItem(profile->NextShipID, *slot, index);
    } else {
        if (!ShipItem::DoesExist(id))
            throw Failure(fmt::format("there is no item '{}'", id));
        profile->PlayerInventory.GiveItem(id, 1);
        if (!profile->GiveItem(profile->NextShipID, *slot, id, index))
            throw Failure(fmt::format("'{}' does not go into {} slot {}", id, slotName, index));
    }
    PlayerProfile::RefreshShipInventory();
    play.Frame();
}

const Command equip("equip SLOT INDEX ITEM|empty", "Fills or empties a slot of the ship, as the inventory would.",
                    Equip);

/// A captain who has bought a ship: it is given without its price and sailed from the next launch of the sea, with the
/// loadout moved over as the ship page moves it.
void SailShip(Playthrough& play, Arguments& arguments) {
    const std::string id = arguments.Text();
    PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!profile)
        throw Failure("there is no profile");
    const Ref<Ship> ship = Ship::GetPlayerShip(id);
    if (!ship)
        throw Failure(fmt::format("there is no ship '{}'", id));
    if (!profile->OwnsShip(id))
        profile->GiveShip(ship.Get());
    profile->ChangeShip(ship.Get());
    PlayerProfile::SaveProfile();
    play.Frame();
}

const Command sailShip("sail-ship ID", "Gives the loaded profile that ship and sails it from the next launch.",
                       SailShip);

const Probe health("health THING", "The health of the ship or unit.", [](Arguments& arguments) {
    const Ref<IDamageable> damageable = GetDamageable(FindThing(arguments.Next()));
    if (!damageable)
        throw Failure("it takes no hits");
    return damageable->Health();
});

} // namespace
} // namespace skerrow::playtest
