#pragma once

#include "engine/physics/Body.h"
#include "game/items/ShipItem.h"
#include "tests/support/SeaTest.h"
#include "tests/support/TargetDummy.h"

namespace skerrow {

/// The ship at anchor with empty slots, to be given items and things to shoot at.
class ItemTest : public SeaTest {
protected:
    ItemTest() { DropAnchor(); }

    /// Through the profile, as the inventory screen does it.
    template <class Kind = ShipItem>
    static Kind& Equip(const std::string& id, int index = 0) {
        const E_SLOT_TYPE slot = ShipItem::GetItemSlotType(id).value();
        Profile().PlayerInventory.GiveItem(id, 1);
        Profile().GiveItem(Profile().NextShipID, slot, id, index);
        PlayerProfile::RefreshShipInventory();
        return dynamic_cast<Kind&>(*Player().GetItemByTag(slot, index));
    }

    static void Unequip(E_SLOT_TYPE slot = E_SLOT_TYPE::PASSIVE, int index = 0) {
        Profile().RemoveItem(Profile().NextShipID, slot, index);
        PlayerProfile::RefreshShipInventory();
    }

    /// An item written as in a content file, begun on the ship without taking a slot.
    template <class Kind>
    static Kind& Begin(std::string_view yaml) {
        Kind& item = BuildAsset<Kind>(yaml);
        item.OnItemBegin(0);
        return item;
    }

    /// The enemy's body, moved by what strikes it instead of held where it is put.
    static Body& LooseBody(TargetDummy& enemy) {
        Body& body = enemy.Self().GetOrAdd<Body>();
        body.IsKinematic = false;
        return body;
    }

    /// An enemy at this offset from the ship, which the ship has noticed.
    static TargetDummy& Enemy(float x, float z) {
        SceneObject& object =
            Spawn("{layer: Enemy, components: {TargetDummy: {HealthLeft: 100000}, Body: {IsKinematic: true}}}");
        object.SetPosition(WithY(Player().Self().Position() + Vec3(x, 0, z), 0.1f));
        Player().GatherTargets();
        return object.Require<TargetDummy>();
    }
};

} // namespace skerrow
