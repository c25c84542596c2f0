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

const Probe health("health THING", "The health of the ship or unit.", [](Arguments& arguments) {
    const Ref<IDamageable> damageable = GetDamageable(FindThing(arguments.Next()));
    if (!damageable)
        throw Failure("it takes no hits");
    return damageable->Health();
});

} // namespace
} // namespace skerrow::playtest
