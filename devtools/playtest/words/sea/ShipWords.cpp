#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/base/Enum.h"
#include "engine/scene/Scene.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/hud/slots/UIItemSlots.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

namespace skerrow::playtest {
namespace {

/// The HUD's card for a slot of the ship, on which the player drops items.
Ref<UIBrinkoDragDropItem> SlotCard(E_SLOT_TYPE type, int index) {
    for (const Ref<UIItemSlots>& bar : Scene::FindAll<UIItemSlots>(Inactive::Include))
        if (bar->SlotType.Type == type) {
            const auto& cards = bar->GetItemSlots();
            return index >= 0 && index < static_cast<int>(cards.size()) ? cards[index] : nullptr;
        }
    return nullptr;
}

/// Fills or empties a slot of the ship at sea through its card on the HUD, as a drop from the inventory does: the ship,
/// the profile and the item bar all follow.
void Equip(Playthrough& play, Arguments& arguments) {
    const std::string slotName = arguments.Text();
    const int index = arguments.Integer();
    const std::string id = arguments.Text();
    const auto slot = ParseEnum<E_SLOT_TYPE>(slotName);
    if (!slot)
        throw Failure(fmt::format("'{}' is no slot type", slotName));
    PlayerProfile* profile = PlayerProfile::LoadedProfile;
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!profile || !ship)
        throw Failure("there is no ship");
    const Ref<UIBrinkoDragDropItem> card = SlotCard(*slot, index);
    if (!card)
        throw Failure(fmt::format("the item bar has no {} slot {}", slotName, index));
    if (id == "empty") {
        // As a card lifted off the bar and let go over nothing.
        profile->RemoveItem(ship->ID, *slot, index);
        card->SetItem({});
        card->SavePlayerEquippedItems();
    } else {
        if (!ShipItem::DoesExist(id))
            throw Failure(fmt::format("there is no item '{}'", id));
        if (!card->Slot.IsMatchingSlot(id))
            throw Failure(fmt::format("'{}' does not go into {} slot {}", id, slotName, index));
        profile->PlayerInventory.GiveItem(id, 1);
        card->SetItem(id);
    }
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

const Probe living("living THING",
                   "How many of them are still in the fight: found, and not sunk or fallen. One that has gone down is "
                   "no longer counted, whether its wreck still lies on the water or is already gone.",
                   [](Arguments& arguments) -> Reading {
                       int living = 0;
                       for (const SceneObject* thing : FindThings(arguments.Next())) {
                           const Ref<IDamageable> damageable = GetDamageable(*thing);
                           if (!damageable)
                               throw Failure(fmt::format("{} takes no hits", thing->Path()));
                           living += !damageable->IsDead();
                       }
                       return living;
                   });

} // namespace
} // namespace skerrow::playtest
