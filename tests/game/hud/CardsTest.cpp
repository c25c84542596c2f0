/*
 * Tests equipping on the ship's passive slots, with items coming from cards, from other slots and
 * from upgrade offers. Results are compared in up to three places: the slot on the HUD, the saved
 * loadout and the ship at sea. The constructor opens the card stage, since slots take part in
 * equipping while a screen for it is open. Drop and Carry call the drag methods directly, while
 * the click and gamepad tests post device events and run frames so that input takes its normal
 * path. The carried items and the pause are static state, so a test that pauses the game also
 * resumes it. The last tests follow the cards alone: the equipped mark, the deal, the turn and the
 * rise.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/UIMenuTab.h"
#include "game/hud/cards/BrinkoItemCard.h"
#include "game/hud/cards/BrinkoRewardCard.h"
#include "game/hud/cards/UIBrinkoDragDropCard.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/hud/cards/UIBrinkoDragDropKinds.h"
#include "game/hud/cards/UICardStage.h"
#include "game/hud/controller/ProcessControllerInput.h"
#include "game/items/ShipItem.h"
#include "game/screens/inventory/UIInventory.h"
#include "game/screens/story/UIDabloonUpgradeMenu.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

/// The ship's passive slots on the HUD, with a screen open on which items can be equipped.
class CardsTest : public SeaTest {
protected:
    CardsTest() {
        SpawnCopy(Resources::Require<SceneObject>("UI/Cards/CardStage")).SetActive(true);
        RunFrames(2);
    }

    // The list is built anew on each call and keeps the HUD's order with other slot types left
    // out. An index therefore counts passive slots alone, and is the same index that Saved and
    // Sailing take.
    static std::vector<Ref<UIBrinkoDragDropItem>> Slots() {
        std::vector<Ref<UIBrinkoDragDropItem>> passive;
        for (const Ref<UIBrinkoDragDropItem>& slot : InGameHUD::Instance->ItemSlots())
            if (slot->Slot.Type == E_SLOT_TYPE::PASSIVE)
                passive.push_back(slot);
        return passive;
    }
    // The vector is a temporary, but the reference is to the slot itself. An index past the
    // passive slots throws from at().
    static UIBrinkoDragDropItem& SlotAt(int index) { return *Slots().at(index); }

    /// What the saved loadout holds in a passive slot.
    static std::string Saved(int index) {
        // A list that ends before the index reads as an empty string, just like an empty place
        // within it, so callers cannot tell the two apart.
        const auto& items = Profile().GetPlayerShip(Profile().NextShipID).GetItemsBySlot(E_SLOT_TYPE::PASSIVE);
        return index < static_cast<int>(items.size()) ? items[index] : std::string();
    }
    static std::string Sailing(int index) {
        // Asks the ship in the scene rather than the profile, so a change that was saved but not
        // passed on to the ship shows up as a difference from Saved.
        const Ref<ShipItem> item = Player().GetItemByTag(E_SLOT_TYPE::PASSIVE, index);
        return item ? item->ID : std::string();
    }

    /// A card's icon for an item in the hold.
    UIBrinkoDragDropCard& Card(const std::string& itemId, int owned = 1) {
        // The copies are added to those already owned, and they come before SetItem so that the
        // profile has something to equip when the card is dropped.
        Profile().PlayerInventory.GiveItem(itemId, owned);
        auto& card = Spawn("components: {Sprite: {}, UIBrinkoDragDropCard: {}}").Require<UIBrinkoDragDropCard>();
        card.SetItem(itemId);
        return card;
    }

    // Runs a whole carry by the gamepad's entry points. A null slot stands for letting go over
    // nothing, and the frame afterwards lets the result reach the ship and the slots.
    static void Drop(UIBrinkoDragDrop& carried, UIBrinkoDragDropItem* slot) {
        carried.ControllerDragDropStart();
        carried.ControllerReleasedOn(slot ? &slot->Self() : nullptr);
        RunFrames();
    }

    /// Lifts a slot's item, as a drag does, and puts it down.
    static void Carry(int from, UIBrinkoDragDropItem* to) {
        auto* carried = As<UIBrinkoDragDropItem>(SlotAt(from).StartDragging());
        // A failed ASSERT returns from this helper alone. The test that called it goes on, so its
        // later checks may fail as well.
        ASSERT_TRUE(carried);
        carried->StopDragging(to ? &to->Self() : nullptr);
        RunFrames();
    }

    static void ConnectPad() {
        Input::Post(device::GamepadConnected{1, "Pad"});
        RunFrames();
    }
    /// The gamepad's A on a control.
    static void PressA(SceneObject& focus) {
        // The hovered control is the one the key acts on, so it is set before the key moves. The
        // push and the release get a frame each; posted together they could not be seen as two
        // states.
        UiInput::SetHovered(&focus);
        for (float amount : {1.f, 0.f}) {
            Input::Post(device::KeyMoved{Key::PadA, amount});
            RunFrames();
        }
    }
};

TEST_F(CardsTest, ACardDroppedOnASlotEquipsItAndSavesTheLoadout) {
    Drop(Card("crossbow"), &SlotAt(1));
    EXPECT_EQ(Saved(1), "crossbow");
    EXPECT_EQ(Sailing(1), "crossbow");
    EXPECT_EQ(SlotAt(1).Icon->Image, "Item_Crossbow");
    // The neighbour still holds its starting cannon, so the drop changed the one slot it landed
    // on.
    EXPECT_EQ(Saved(0), "Cannon");
}

TEST_F(CardsTest, TheEquipLimitHoldsForEmptySlotsButNotForTheSameClass) {
    // The serpent scale may be worn once: a second one is refused even in an empty slot.
    Drop(Card("Armor_Serpent", 2), &SlotAt(0));
    ASSERT_EQ(Saved(0), "Armor_Serpent");
    // The second slot is emptied in the loadout, on the ship and on the HUD, so that the refusal
    // below cannot come from an item left in any of them.
    Profile().RemoveItem(Profile().NextShipID, E_SLOT_TYPE::PASSIVE, 1);
    PlayerProfile::RefreshShipInventory();
    SlotAt(1).SetItem("");
    // Two scales were given above and one more here, which makes three with one worn. A refusal
    // therefore comes from the equip limit and not from a lack of copies.
    Drop(Card("Armor_Serpent"), &SlotAt(1));
    EXPECT_EQ(Saved(1), "");

    // Putting it in place of the one already worn changes nothing in the count.
    Drop(Card("Armor_Serpent"), &SlotAt(0));
    EXPECT_EQ(Saved(0), "Armor_Serpent");
    EXPECT_EQ(Saved(1), "");
}

TEST_F(CardsTest, ACardForAnotherKindOfSlotIsRefused) {
    // The slot's content is noted first, as a refused drop has to leave the old item in place
    // rather than empty the slot.
    const std::string before = Saved(1);
    Drop(Card("carpenters_chest"), &SlotAt(1));
    EXPECT_EQ(Saved(1), before);
}

TEST_F(CardsTest, SlotItemsSwapAndComeOffTheShipOverNothing) {
    Carry(1, &SlotAt(0));
    EXPECT_EQ(Saved(0), "Shotgun_Tutorial");
    EXPECT_EQ(Saved(1), "Cannon");
    EXPECT_EQ(Sailing(0), "Shotgun_Tutorial");

    // Let go over nothing, the item stays off the ship, which stops using it, and the file says so.
    std::string updated = "none";
    // Added after the swap, so it hears the removal alone. Starting from "none" tells an event
    // that never came from one with an empty id.
    Inventory::OnItemQtyUpdated.Add(Owner(), [&](const std::string& id) { updated = id; });
    Carry(0, nullptr);
    EXPECT_EQ(updated, "Shotgun_Tutorial");
    EXPECT_EQ(Saved(0), "");
    EXPECT_EQ(Sailing(0), "");
    EXPECT_FALSE(SlotAt(0).Item);
    // Loading the profile again makes the next checks read what was written, not what was still in
    // memory.
    PlayerProfile::LoadProfile(Profile().PlayerName);
    EXPECT_EQ(Saved(0), "");
    // The emptied place is kept in the list: the cannon stays at index 1 and does not move up to
    // 0.
    EXPECT_EQ(Saved(1), "Cannon");
}

TEST_F(CardsTest, ASlotItemTakenOffDuringAMissionJoinsTheCardsAlreadyOffered) {
    UIMenuTab& tab = *InGameHUD::Instance->MenuTab;
    tab.LoadInventoryWithItems({"crossbow"});
    RunFrames(2);
    auto* carried = As<UIBrinkoDragDropItem>(SlotAt(1).StartDragging());
    ASSERT_TRUE(carried);
    // The item is let go on the tab's own object, which is no slot, so it leaves the loadout and
    // is offered after the crossbow.
    carried->StopDragging(&tab.Self());
    RunFrames(2);
    std::vector<std::string> offered;
    for (const Ref<ShipItem>& item : tab.InventoryMenu->VisibleItems())
        offered.push_back(item->ID);
    EXPECT_EQ(offered, (std::vector<std::string>{"crossbow", "Shotgun_Tutorial"}));
    EXPECT_EQ(Saved(1), "");
    tab.Self().SetActive(false);
    // The tab is hidden directly through its object, so the pause is ended by a call of its own.
    GameManager::TogglePause(false);
}

TEST_F(CardsTest, AnEmptiedSlotForgetsItsItem) {
    SlotAt(0).SetItem("");
    EXPECT_FALSE(SlotAt(0).Item);
    EXPECT_FALSE(SlotAt(0).interactable);
    // A swap onto it now leaves the source empty, not holding the old item again.
    Carry(1, &SlotAt(0));
    EXPECT_EQ(Saved(0), "Shotgun_Tutorial");
    EXPECT_EQ(Saved(1), "");
}

TEST_F(CardsTest, AnItemOnTheUpgradeSlotEquipsOnlyACopyThatNoSlotHolds) {
    auto& offered =
        Spawn("components: {Sprite: {}, UIBrinkoDragDropDabloonItem: {}}").Require<UIBrinkoDragDropDabloonItem>();
    // The offered item is not given to the profile, so the one cannon owned is the one in the
    // first slot.
    offered.SetItem("Cannon");
    Drop(offered, &SlotAt(1));
    EXPECT_EQ(Saved(1), "Shotgun_Tutorial") << "the only cannon is already in the first slot";

    // Now two cannons are owned and one is worn, which leaves one free. The same offered object is
    // dropped again, so a refusal must leave it usable.
    Profile().PlayerInventory.GiveItem("Cannon", 1);
    Drop(offered, &SlotAt(1));
    EXPECT_EQ(Saved(1), "Cannon");
    EXPECT_EQ(Sailing(1), "Cannon");
}

TEST_F(CardsTest, WithTheInventoryPutAwayASlotItemIsLiftedOnlyForTheUpgradeScreen) {
    // Presses and drags the first slot, tells whether the item came off, and puts it back on the
    // same slot. The loadout is checked at the end of each run, so the four calls start from the
    // same state.
    const auto lifts = [] {
        UIBrinkoDragDropItem& slot = SlotAt(0);
        slot.OnPress(true);
        slot.OnDragStart();
        // Read while the drag is under way, because after StopDragging the slot holds its item
        // again either way.
        const bool lifted = !slot.Item;
        // The loop walks a copy, since putting an item down changes draggedItems. When nothing was
        // lifted the loop has nothing to do.
        for (const Ref<Draggable>& carried : std::vector(Draggable::draggedItems))
            carried->StopDragging(&slot.Self());
        slot.OnPress(false);
        RunFrames();
        EXPECT_EQ(Saved(0), "Cannon");
        return lifted;
    };
    EXPECT_TRUE(lifts()) << "the inventory is open for equipping";

    // The harbour's inventory stays under the HUD, put away, while the upgrade screen is open.
    Scene::Find<UIInventory>()->Self().SetActive(false);
    EXPECT_FALSE(lifts());
    auto& upgrade = Spawn("components: {UIDabloonUpgradeMenu: {}}", &InGameHUD::Instance->Self());
    // The HUD knows the upgrade screen through this field, so spawning the screen is not enough by
    // itself.
    InGameHUD::Instance->Panel_DabloonMenu = upgrade.Get<UIDabloonUpgradeMenu>();
    EXPECT_TRUE(lifts());
    // The field still points at the screen here. What counts is that the screen is active, not
    // that it is set.
    upgrade.SetActive(false);
    EXPECT_FALSE(lifts());
}

TEST_F(CardsTest, AClickLiftsASlotItemOnlyOverAScreenThatEquips) {
    const auto click = [] {
        // The slot's place goes through the UI camera to screen pixels, so the hit test has to
        // find the slot under the pointer. Down and up at one point, with no move between them,
        // make a click and not a drag.
        const Vec3 at = InGameHUD::Instance->UICam->WorldToScreen(SlotAt(0).Self().Position());
        Input::Post(device::PointerDown{.Position = at});
        Input::Post(device::PointerUp{.Position = at});
        RunFrames(3);
    };
    // As behind any open screen, the game stands still.
    GameManager::TogglePause(true);
    UIInventory& inventory = *Scene::Find<UIInventory>();
    inventory.InventoryType = E_INVENTORY_TYPE::PREVIEW;
    click();
    EXPECT_TRUE(Draggable::draggedItems.empty()) << "a look through the stock equips nothing";
    EXPECT_EQ(Saved(0), "Cannon");

    inventory.InventoryType = E_INVENTORY_TYPE::SELL;
    click();
    // The first click lifts the item, which leaves the loadout while it is in hand. The second
    // click, at the same place, puts it back.
    EXPECT_EQ(Draggable::draggedItems.size(), 1u);
    EXPECT_EQ(Saved(0), "");
    click();
    EXPECT_TRUE(Draggable::draggedItems.empty());
    EXPECT_EQ(Saved(0), "Cannon");
    GameManager::TogglePause(false);
}

TEST_F(CardsTest, AGamepadCarriesItemsFromCardsAndSlotsAndLetsGoOnTheCardsOwnButton) {
    ConnectPad();
    SceneObject& button = *Scene::Find<UICardStage>()->ScaleCenteredCardButton();

    // The middle card, the brass cannon, goes to the second slot in place of the scattergun.
    Profile().PlayerInventory.GiveItem("Cannon_Brass", 1);
    // Each PressA is a full push and release, so a carry spans two of them. Between the two,
    // ControllerMovingItem holds the item, not a button kept down.
    PressA(button);
    ASSERT_TRUE(ProcessControllerInput::ControllerMovingItem);
    PressA(SlotAt(1).Self());
    EXPECT_FALSE(ProcessControllerInput::ControllerMovingItem);
    EXPECT_EQ(Saved(1), "Cannon_Brass");

    // Lifted from its slot, it is off the loadout at once; let go on the card's button, it stays off, and the ship
    // and the file are told.
    PressA(SlotAt(1).Self());
    ASSERT_TRUE(ProcessControllerInput::ControllerMovingItem);
    EXPECT_EQ(Saved(1), "");
    PressA(button);
    EXPECT_FALSE(ProcessControllerInput::ControllerMovingItem);
    EXPECT_FALSE(SlotAt(1).Item);
    EXPECT_EQ(Sailing(1), "");
    // The saved profile is loaded again, so an item that came off in memory alone would turn up
    // here.
    PlayerProfile::LoadProfile(Profile().PlayerName);
    EXPECT_EQ(Saved(1), "");
    EXPECT_EQ(Saved(0), "Cannon");
}

// A development run writes over the screen where the gamepad's carried item hangs, and only while it is carried.
TEST_F(CardsTest, ADevelopmentRunShowsWhereTheCarriedItemHangs) {
    // The constructor's stage was spawned before the flag is set, so it is replaced by one that
    // starts with the flag on.
    Destroy(Scene::Find<UICardStage>()->Self());
    BrinkoDebug::IsDevelopmentRun = true;
    SpawnCopy(Resources::Require<SceneObject>("UI/Cards/CardStage")).SetActive(true);
    RunFrames(2);
    ConnectPad();
    const Ref<ProcessControllerInput> carrier = Scene::Find<ProcessControllerInput>();
    ASSERT_TRUE(carrier && carrier->CarryStatus);
    // Nothing is carried yet, so the text exists but stays hidden; the lift below shows it and the
    // drop hides it again.
    EXPECT_FALSE(carrier->CarryStatus->Self().IsActiveInScene());

    Profile().PlayerInventory.GiveItem("Cannon_Brass", 1);
    PressA(*Scene::Find<UICardStage>()->ScaleCenteredCardButton());
    const Ref<UIBrinkoDragDrop> carried = ProcessControllerInput::ControllerMovingItem;
    ASSERT_TRUE(carried);
    EXPECT_TRUE(carrier->CarryStatus->Self().IsActiveInScene());
    EXPECT_EQ(carrier->CarryStatus->Text, fmt::format("Parent: {}\nPosition: {}", carried->Self().Parent()->Name,
                                                      VectorExtensions::ToText(carried->Self().LocalPosition())));
    PressA(SlotAt(1).Self());
    EXPECT_FALSE(carrier->CarryStatus->Self().IsActiveInScene());
}

TEST_F(CardsTest, AnUpgradeCardGoesOnASlotOnlyWithACopyToSpare) {
    Profile().PlayerInventory.GiveItem("crossbow", 1);
    auto& card =
        Spawn("components: {Sprite: {}, UIBrinkoDragDropDabloonMenu: {}}").Require<UIBrinkoDragDropDabloonMenu>();
    card.SetItem("crossbow");
    Drop(card, &SlotAt(1));
    ASSERT_EQ(Saved(1), "crossbow");
    // Every crossbow is on the ship now, though the upgrade screen still offers it.
    Drop(card, &SlotAt(0));
    // One crossbow is owned and the second slot wears it, so none is left and the first slot keeps
    // its cannon.
    EXPECT_EQ(Saved(0), "Cannon");
}

TEST_F(CardsTest, OnlyTheCardOfAnEquippedItemShowsTheEquippedMark) {
    Profile().PlayerInventory.GiveItem("crossbow", 1);
    auto& card = SpawnCopy(Resources::Require<SceneObject>("UI/Cards/ItemCard")).Require<BrinkoItemCard>();
    card.Self().SetActive(true);
    // One card object is set up four times. The second round starts with the mark still showing
    // from "Cannon", so it also proves that SetupCard hides the mark and does not merely leave it
    // off.
    for (const E_INVENTORY_TYPE type : {E_INVENTORY_TYPE::PREVIEW, E_INVENTORY_TYPE::SELL}) {
        card.SetupCard("crossbow", type);
        EXPECT_FALSE(card.EquippedHolder->IsActive()) << EnumName(type);
        card.SetupCard("Cannon", type);
        EXPECT_TRUE(card.EquippedHolder->IsActive()) << EnumName(type);
    }
}

TEST_F(CardsTest, ARewardCardTurnsOnlyOnceDealtAndRisesWhenCollected) {
    auto& card = Spawn("components: {BrinkoRewardCard: {}}").Require<BrinkoRewardCard>();
    card.SetupCard(ShipItem::GetItemById("crossbow"));
    // The collider is off one second after the deal begins and on half a second later, so a click
    // before the card has landed cannot turn it.
    RunSeconds(1);
    EXPECT_FALSE(card.ColliderComp->IsEnabled()) << "still being dealt";
    RunSeconds(0.5f);
    EXPECT_TRUE(card.ColliderComp->IsEnabled());

    card.OnClick();
    // The turn takes time as well: half a second after the click the card does not yet count as
    // revealed, and 1.1 seconds after it does.
    RunSeconds(0.5f);
    EXPECT_FALSE(card.IsRevealed());
    RunSeconds(0.6f);
    ASSERT_TRUE(card.IsRevealed());

    const float before = card.Self().Position().y;
    card.MoveCard();
    RunSeconds(0.6f);
    EXPECT_TRUE(card.DoneTweeningPos());
    EXPECT_NEAR(card.Self().Position().y, before + 5, 0.01f);
    // The first call has raised the card by 5 units and its tween is done. After this second call
    // the collider has to be off.
    card.MoveCard();
    EXPECT_FALSE(card.ColliderComp->IsEnabled());
}

// As the chests opened one after another on the captain's page deal theirs: the same cards, hidden once collected.
TEST_F(CardsTest, ARewardCardDealtAgainAfterItWasCollectedLiesFaceDown) {
    auto& card = Spawn("base: UI/Screens/RewardCard").Require<BrinkoRewardCard>();
    // The remainder brings the turn into -180 to 180, so 180, -180 and 540 all count as face down,
    // while 0 and 360 do not. The one degree of slack allows for rounding.
    const auto faceDown = [&] { return std::abs(std::remainder(card.Self().LocalEuler().y, 360.0f)) > 179; };
    for (const char* item : {"crossbow", "Cannon_Brass"}) {
        SCOPED_TRACE(item);
        // In the second round the card has already been turned and raised. Setting it up while
        // hidden has to undo that, or it would lie face up from the last deal.
        card.Self().SetActive(false);
        card.SetupCard(ShipItem::GetItemById(item));
        card.Self().SetActive(true);
        RunSeconds(1.5f);
        EXPECT_TRUE(faceDown());
        card.OnClick();
        RunSeconds(1.1f);
        ASSERT_TRUE(card.IsRevealed());
        EXPECT_FALSE(faceDown());
        card.MoveCard();
        RunSeconds(0.6f);
    }
}

} // namespace
} // namespace skerrow
