#pragma once

#include "engine/input/Input.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/ship/abilities/ActiveShipAbility.h"
#include "tests/support/SeaTest.h"
#include "tests/support/TargetDummy.h"

namespace skerrow {

/// A run in open water with an unarmed ship, so that only the test does damage.
class ShipTest : public SeaTest {
protected:
    ShipTest() { Disarm(); }

    static BoatMotor& Motor() { return *Player().MotorComponent(); }

    static void Disarm() {
        for (E_SLOT_TYPE slot : EnumValues<E_SLOT_TYPE>())
            Player().SetItems(slot, {});
    }

    /// Gives the player the item, and makes it the only one of its slot type.
    static ShipItem& Equip(const std::string& id) {
        Profile().PlayerInventory.GiveItem(id, 1);
        Player().SetItems(ShipItem::GetItemById(id)->SlotType(), {id});
        return *Player().GetEquippedItem(id);
    }

    static void ChangeTo(std::string_view shipId) {
        const Ref<Ship> ship = Ship::GetPlayerShip(shipId);
        if (!Profile().OwnsShip(shipId))
            Profile().GiveShip(ship);
        Profile().ChangeShip(ship);
        GameManager::ChangeShips();
        ASSERT_TRUE(RunUntil([&] { return Player().ID == shipId; }));
        RunFrames(2);
        Disarm();
    }

    /// An enemy hull that cannot be moved, placed in the ship's own axes.
    static TargetDummy& SpawnEnemy(Vec3 offset) {
        SceneObject& object = SceneObject::Create("Enemy");
        object.SetLayer(LAYER_ENEMY);
        object.SetPosition(Player().Self().ToWorld(offset));
        object.Add<Body>().IsKinematic = true;
        return object.Add<TargetDummy>();
    }

    static void Hold(Key key, float seconds) {
        Input::Post(device::KeyMoved{key, 1});
        RunSeconds(seconds);
        Input::Post(device::KeyMoved{key, 0});
        RunFrames();
    }

    static void UseAbility() {
        ASSERT_TRUE(RunUntil([] { return !Player().ActiveAbilityComp->WaitForAbilityCheck(); }, 60));
        Hold(Key::Space, 0.04f);
    }
};

} // namespace skerrow
