/*
 * Builds a bar of item slots for one slot type and keeps its cards in step with the ship's
 * loadout. OnCreate ties the bar to game-wide events; SpawnItemSlots then makes one card for each
 * slot of the player's ship, and RefreshItemSlots refills those same cards when an item is
 * removed. Both read Loadout, match items to cards by index and raise OnItemSlotsLaidOut last,
 * when the cards are ready to be looked up. The cooldown and range indicator methods walk the same
 * list of cards.
 */
#include "game/hud/slots/UIItemSlots.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/data/Variable.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/inventory/UIInventory.h"
#include "game/ship/Ship.h"
#include "game/world/map/UIMapManager.h"

namespace skerrow {

namespace {

/// How many slots the introduction shows, whatever the ship has.
int TutorialSlotCount(E_SLOT_TYPE type) {
    // A ship that owns two passive slots therefore gets three placeholders from
    // SpawnTutorialSlots, 5 - 2.
    return type == E_SLOT_TYPE::PASSIVE ? 5 : 1;
}

} // namespace

REFLECT_RECORD(UIItemSlots::GridSize, FIELDS(DefaultGridSize, ShopOpenedGridSize, InitGridSize, ItemDragGridSize));
REFLECT(UIItemSlots, Component, FIELDS(DragSlot, TutorialDragSlot, SlotType, GridSizeInfo, GlowBG, GhostBG));
REFLECT(UIItemSlots_Active, UIItemSlots);
REFLECT(UIItemSlots_Passive, UIItemSlots);
REFLECT(UIItemBar, Component);

void UIItemSlots::OnCreate() {
    ListenToDrags();
    Inventory::OnItemRemoved.Add(this, &UIItemSlots::RefreshItemSlots);
    InGameHUD::OnShopInRange.Add(this, &UIItemSlots::ShopInRange);
    UIInventory::OnInventoryOpened.Add(this, [this] {
        ShopToggled(true, true);
        AddKeyNavigation();
    });
    UIInventory::OnInventoryClosed.Add(this, [this] {
        ShopToggled(false, false);
        RemoveKeyNavigation();
    });
    GameManager::OnShipPurchased.Add(this, &UIItemSlots::SpawnItemSlots);
    GameManager::OnPlayerSpawned.Add(this, &UIItemSlots::TickItemCooldown);
    GameManager::OnPlayerSpawned.Add(this, &UIItemSlots::SpawnItemSlots);
    UIMapManager::OnFullscreenMapOpened.Add(this, &UIItemSlots::DisableAllItemRangeIndicators);

    // Taken before the inventory can move the bar, since ShopToggled puts the bar back here on
    // closing.
    StartPosition = Self().LocalPosition();
    GlowBG->Self().SetActive(false);
}

// Reads the items of the ship at sea by its ID, or the profile's saved loadout while there is no
// ship. A profile must be loaded, as the pointer is followed unchecked.
std::vector<Ref<ShipItem>> UIItemSlots::Loadout() const {
    const PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    const Ref<Ship> sailing = GameManager::GetPlayer();
    return sailing ? profile.GetItems(sailing->ID, SlotType.Type) : profile.GetCurrentShipSavedLoadout(SlotType.Type);
}

void UIItemSlots::SpawnItemSlots() {
    Player = GameManager::GetPlayer(true);
    const int count = Player->GetNumSlotsByType(SlotType.Type);
    // The old cards and the list go together, so that the list doesn't keep cards that are being
    // destroyed. Tutorial placeholders are children too and go with them.
    DestroyChildren(Self());
    ItemSlots.clear();
    BrinkoDebug::Log(fmt::format("{} has #{} of slots {}", Self().Name, count, SlotType.ToString()));

    const std::vector<Ref<ShipItem>> items = Loadout();
    for (int index = 0; index < count; ++index) {
        // Index, type and the drag lock are set before InitializeSlot. A slot beyond the end of
        // the loadout is given null: with four slots and two items, cards 2 and 3 get none.
        const auto slot = TryAddChild<UIBrinkoDragDropItem>(Self(), &DragSlot->Self());
        slot->ItemIndex = index;
        slot->Slot = SlotType;
        slot->ToggleDraggable(false);
        slot->InitializeSlot(IsValidIndex(items, index) ? items[index] : nullptr);
        ItemSlots.push_back(slot);
    }
    LayOut(*GridSizeInfo.DefaultGridSize);
    OnItemSlotsLaidOut.Raise();
}

void UIItemSlots::RefreshItemSlots() {
    // An item can be removed before the first spawn; there is nothing to refill then, and no event
    // is raised.
    if (ItemSlots.empty())
        return;
    const std::vector<Ref<ShipItem>> items = Loadout();
    // The number of cards stays as it was, so a ship with another number of slots needs
    // SpawnItemSlots instead.
    for (int index = 0; const Ref<UIBrinkoDragDropItem>& slot : ItemSlots) {
        slot->InitializeSlot(IsValidIndex(items, index) ? items[index] : nullptr);
        slot->ToggleDraggable(false);
        ++index;
    }
    OnItemSlotsLaidOut.Raise();
}

void UIItemSlots::LayOut(const FloatVariable& cellWidth) {
    Grid& grid = Self().Require<Grid>();
    grid.CellWidth = cellWidth.Value;
    grid.Reposition();
}

void UIItemSlots::TickItemCooldown() {
    // Each spawn of the player comes through here; the check keeps a second tick from being
    // started beside the first.
    if (!ItemCooldownEvent)
        ItemCooldownEvent = InvokePauseable(this, &UIItemSlots::ShowItemCooldowns, 0, true);
}

void UIItemSlots::ShowItemCooldowns() {
    for (const Ref<UIBrinkoDragDropItem>& slot : ItemSlots)
        if (slot && slot->Item && slot->Item->CanShowCooldown)
            slot->ShowCooldownProgress();
}

void UIItemSlots::DisableAllItemRangeIndicators() {
    for (const Ref<UIBrinkoDragDropItem>& slot : ItemSlots)
        if (slot->Item)
            slot->Item->HideRangeIndicator();
}

// Counts up from what the ship owns, so a ship with enough slots gets no placeholder. Placeholders
// stay out of ItemSlots, and the methods that walk the cards don't meet them.
void UIItemSlots::SpawnTutorialSlots() {
    const int owned = GameManager::GetPlayer(true)->GetNumSlotsByType(SlotType.Type);
    for (int count = owned; count < TutorialSlotCount(SlotType.Type); ++count)
        AddChild(Self(), *TutorialDragSlot);
    Self().Require<Grid>().Reposition();
}

void UIItemSlots::DestroyTutorialSlots() {
    // A placeholder is known by having no UIBrinkoDragDropItem on its own object, so the
    // TutorialDragSlot prefab must not carry one.
    for (const Ref<SceneObject>& child : Self().ChildList())
        if (!child->Get<UIBrinkoDragDropItem>())
            Destroy(child);
    Self().Require<Grid>().Reposition();
}

} // namespace skerrow
