/*
 * Runs one ship slot on the HUD: it shows the slot's item, cooldown and glow, and turns drops into
 * changes of the player's loadout. SetItem is the centre: it validates an id, writes the profile,
 * saves, and then redraws. Lifting an item makes a carried copy whose OnClone takes the item off
 * the ship and blanks the source slot, remembered as OriginalSlot. The copy's release then equips,
 * swaps, returns or removes the item, depending on the surface and on whether a dabloon area is
 * set.
 */
#include "game/hud/cards/UIBrinkoDragDropItem.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Menus.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/CardScreens.h"
#include "game/hud/cards/UIBrinkoDragDropKinds.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/inventory/UIInventory.h"
#include "game/screens/story/UIDabloonDragDropArea.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/Ship.h"

namespace skerrow {

namespace {

constexpr int GlowDepth = 29;

} // namespace

REFLECT(UIBrinkoDragDropItem, UIBrinkoDragDrop,
        FIELDS(GlowSprite, CooldownSprite, TweenRotComp, GlowBlinking, EmptySlotSpriteName, CanUpdateItemState),
        OPERATIONS(SavePlayerEquippedItems, PlayRotation, StopRotation));

Ref<Ship> UIBrinkoDragDropItem::Player() {
    return GameManager::GetPlayer(true);
}

void UIBrinkoDragDropItem::OnCreate() {
    UIBrinkoDragDrop::OnCreate();
    if (GlowSprite)
        GlowSprite->SetEnabled(false);
    ShowCooldown(false, 1);
    CanUseGlow = GlowBlinking != nullptr;
    if (GlowBlinking)
        GlowBlinking->Self().SetActive(true);
}

void UIBrinkoDragDropItem::OnFirstFrame() {
    if (GlowSprite)
        GlowSprite->Depth = GlowDepth;
    if (CooldownSprite && Icon)
        CooldownSprite->Depth = Icon->Depth + 1;
}

void UIBrinkoDragDropItem::ShowCooldown(bool shown, float fill) {
    if (!CooldownSprite)
        return;
    CooldownSprite->Self().SetActive(shown);
    CooldownSprite->Fill = fill;
}

// Changes the look and interactable but not Item, so the caller has to clear Item itself.
void UIBrinkoDragDropItem::ShowEmpty() {
    interactable = false;
    SetSprite(EmptySlotSpriteName);
    if (Icon)
        Icon->Tint = Color::White;
    ShowCooldown(false, 1);
}

void UIBrinkoDragDropItem::InitializeSlot(ShipItem* item) {
    Item = item;
    // Must be set before ShowEmpty, which draws this sprite.
    EmptySlotSpriteName = Slot.GetEmptyIcon();
    if (!item)
        return ShowEmpty();
    interactable = true;
    SetSprite(item->IconName);
    Icon->Tint = Color::White;
}

// The order matters: the profile is updated before it is saved, and saving may swap Item for the
// ship's own instance, so the equip call, icon and cooldown below work on that instance. An empty
// id returns early and touches neither the profile nor the file.
void UIBrinkoDragDropItem::SetItem(const std::string& itemId) {
    if (itemId.empty()) {
        // The look and the item go together, so that a later swap cannot equip the old item again.
        Item = nullptr;
        ShowEmpty();
        ToggleGlowBlink(false);
        return;
    }
    if (MissionManager::Instance && MissionManager::Instance->IsItemRequiredForMission(itemId)) {
        Log::Info("{} is a mission item!", itemId);
        // Raised before Item changes, so listeners get the id of the item about to be replaced, or
        // an empty string for an empty slot.
        MissionManager::Instance->OnPreMissionItemEquipped.Raise(ItemIndex, Item ? Item->ID : std::string());
    }
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    const Ref<ShipItem> item = ShipItem::GetItemById(itemId);
    // The id must be known, fit the slot type and be owned. If a test fails, Item becomes null and
    // UpdatePlayerInventory removes what the profile holds at this index, which the empty id above
    // does not do.
    Item = item && Slot.IsMatchingSlot(item.Get()) && profile && profile->PlayerInventory.OwnsItem(itemId) ? item
                                                                                                           : nullptr;
    UpdatePlayerInventory();
    SavePlayerEquippedItems();
    if (Item) {
        Item->OnItemEquipped();
        interactable = true;
        SetSprite(Item->IconName);
        Icon->Tint = Color::White;
        ToggleGlowBlink(Item->CooldownTimer <= 0);
        // An item without a cooldown time gets 0 instead of a division by zero.
        if (CooldownSprite)
            CooldownSprite->Fill = Item->CooldownTime() > 0 ? Item->CooldownTimer / Item->CooldownTime() : 0;
    } else {
        ShowEmpty();
    }
    if (MissionManager::Instance)
        MissionManager::Instance->OnPostItemEquipped.Raise(itemId);
}

// Makes the profile match Item at this slot type and index: it gives the item when there is one
// and removes what is there when Item is null. Failures are logged and the caller carries on.
void UIBrinkoDragDropItem::UpdatePlayerInventory() {
    const Ref<Ship> player = Player();
    PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    if (!player || !profile) {
        Log::Error("{}.UpdatePlayerInventory: The player is NULL!", ClassName());
        return;
    }
    if (Item) {
        if (!profile->GiveItem(player->ID, Slot.Type, Item->ID, ItemIndex))
            Log::Error("{}.UpdatePlayerInventory: Couldn't give item: {}", ClassName(), Item->ID);
        if (CanUpdateItemState)
            profile->PlayerInventory.SetItemState(Item->ID, false);
    } else if (!profile->RemoveItem(player->ID, Slot.Type, ItemIndex)) {
        Log::Error("{}.UpdatePlayerInventory: Couldn't remove item at index: {}", ClassName(), ItemIndex);
    }
    // Hidden for a passive item, otherwise shown full. With a null Item this does not last, since
    // SetItem goes on to ShowEmpty, which hides it.
    ShowCooldown(!(Item && Slot.Type == E_SLOT_TYPE::PASSIVE), 1);
}

void UIBrinkoDragDropItem::SavePlayerEquippedItems() {
    if (!PlayerProfile::LoadedProfile) {
        Log::Error("{}.SavePlayerEquippedItmes: Player profile is null!", ClassName());
        return;
    }
    PlayerProfile::RefreshShipInventory();
    PlayerProfile::SaveProfile();
    // Asks for the ship without the true that Player() passes. The ship's own instance replaces
    // the one looked up by id, so cooldown and firing state are read from the item the ship holds;
    // if it has none at this index, Item stays.
    if (const Ref<Ship> sailing = GameManager::GetPlayer(); sailing && Item)
        if (const Ref<ShipItem> own = sailing->GetItemByTag(Slot.Type, ItemIndex))
            Item = own;
}

bool UIBrinkoDragDropItem::DetermineCanStartDrag() const {
    if (!Item || !interactable || ShipItem::IsFetchItem(Item->ID))
        return false;
    if (MissionManager::Instance && MissionManager::Instance->IsItemRequiredForMission(Item->ID))
        return false;
    return CardScreens::CanLiftFromSlots();
}

void UIBrinkoDragDropItem::OnDragStart() {
    if (!DetermineCanStartDrag())
        return;
    if (BrinkoStatics::IsControllerConnected())
        mTouch = UiInput::Current().Id;
    UIBrinkoDragDrop::OnDragStart();
}

// The copy reads everything it needs before from->SetItem clears the source. That call leaves the
// profile alone, so RemoveItem is needed to take the item off the ship, at the index copied from
// the source. Saving is left to the release.
void UIBrinkoDragDropItem::OnClone(SceneObject& source) {
    UIBrinkoDragDrop::OnClone(source);
    const Ref<UIBrinkoDragDropItem> from = source.Get<UIBrinkoDragDropItem>();
    OriginalSlot = from;
    ItemIndex = from->ItemIndex;
    Item = from->Item;
    Slot = from->Slot;
    DabloonDropArea = from->DabloonDropArea;
    Icon->Tint = Color::White;
    ToggleGlowSprite(false);
    ToggleGlowBlink(false);
    ShowCooldown(false, 0);
    // Carried, it is on no slot: only where it is put down decides where it goes.
    const Ref<Ship> player = Player();
    if (!player)
        Log::Error("{}.OnClone: The player is NULL!", ClassName());
    else if (Item)
        PlayerProfile::LoadedProfile->RemoveItem(player->ID, Item->SlotType(), ItemIndex);
    from->SetItem("");
    PlaySoundEffect(E_GAME_SFX::PICK_UP_ITEM);
}

void UIBrinkoDragDropItem::OnDragDropStart() {
    UIBrinkoDragDrop::OnDragDropStart();
    ShowCooldown(false, 0);
}

void UIBrinkoDragDropItem::OnDragDropMove(Vec2 delta) {
    UIBrinkoDragDrop::OnDragDropMove(delta);
    SetToDraggingSize();
}

// Over a slot the item is equipped or refused, over another surface it is unequipped, and over
// nothing it stays off, since OnClone already removed it. The id is copied first because SetItem
// with an empty id clears Item before the event is raised.
void UIBrinkoDragDropItem::OnDragDropRelease(SceneObject* surface) {
    if (DabloonDropArea)
        return DragAndDropDabloonMenu(surface);
    PlaySoundEffect(E_GAME_SFX::ITEM_EQUIP);
    const std::string itemId = Item ? Item->ID : std::string();
    if (surface) {
        if (const Ref<UIBrinkoDragDropItem> slot = surface->Get<UIBrinkoDragDropItem>()) {
            DropOnSlot(*slot);
        } else {
            if (const Ref<UIInventory> inventory = CardScreens::HudInventory();
                inventory && inventory->InventoryType == E_INVENTORY_TYPE::MISSION && Item) {
                // The reload shows only what it is given: the cards already there stay, and this one joins them.
                std::vector<std::string> shown;
                for (const Ref<ShipItem>& item : inventory->VisibleItems())
                    if (item)
                        shown.push_back(item->ID);
                shown.push_back(Item->ID);
                CardScreens::ReloadInventoryWith(shown);
            }
            SetItem("");
            if (OriginalSlot)
                OriginalSlot->SetItem("");
        }
    }
    // Also over nothing: the item is off the ship, and the ship and the file must say so.
    OriginalSlot = nullptr;
    Inventory::OnItemQtyUpdated.Raise(itemId);
    SavePlayerEquippedItems();
    UIBrinkoDragDrop::OnDragDropRelease(surface);
}

// The id and the source slot are kept in locals, since OriginalSlot is cleared and the base
// release runs before the drop is judged.
void UIBrinkoDragDropItem::DragAndDropDabloonMenu(SceneObject* surface) {
    const std::string itemId = Item ? Item->ID : std::string();
    const Ref<UIBrinkoDragDropItem> source = OriginalSlot;
    OriginalSlot = nullptr;
    UIBrinkoDragDrop::OnDragDropRelease(surface);
    if (surface && Item) {
        Log::Info("{} dropped onto {}", ClassName(), surface->Name);
        if (surface == &DabloonDropArea->Self() || surface->Get<UIBrinkoDragDropDabloonItem>()) {
            // Offered for the upgrade, it stays on the ship.
            PlaySoundEffect(E_GAME_SFX::ITEM_EQUIP);
            DabloonDropArea->TryAddItem(itemId);
            // OnClone took the item out of the profile, so the source slot has to equip it again.
            // SetItem also saves, which is why this path returns without a save of its own.
            if (source)
                source->SetItem(itemId);
            return;
        }
    }
    // Anywhere else it comes off the ship, which must hear of it as after any other drop.
    PlaySoundEffect(E_GAME_SFX::NOT_ENOUGH_MONEY);
    Inventory::OnItemQtyUpdated.Raise("");
    SavePlayerEquippedItems();
}

void UIBrinkoDragDropItem::DropOnSlot(UIBrinkoDragDropItem& slot) {
    const std::string itemId = Item ? Item->ID : std::string();
    // The carried item goes back to the slot it was lifted from, because the lift had already
    // taken it off the ship.
    if (slot.Item && MissionManager::Instance && MissionManager::Instance->IsItemRequiredForMission(slot.Item->ID)) {
        UIModalWindow::OpenWindow("This item cannot be replaced until the mission is complete.", false, true);
        PlaySoundEffect(E_GAME_SFX::NOT_ENOUGH_MONEY);
        if (OriginalSlot)
            OriginalSlot->SetItem(itemId);
        DragEnd();
        return;
    }
    if (!Item || !slot.Slot.IsMatchingSlot(Item.Get())) {
        UIModalWindow::OpenWindow(SlotData::HandleErrorMessage(Item ? Item->SlotType() : Slot.Type), false, true);
        PlaySoundEffect(E_GAME_SFX::NOT_ENOUGH_MONEY);
        DragEnd();
        return;
    }
    // Back on its own slot, the item is equipped with no swap. The swap below would read an empty
    // replaced id, because the lift blanked this slot, and would then clear the slot it had just
    // filled.
    if (&slot == OriginalSlot.Get()) {
        slot.SetItem(itemId);
        return;
    }
    // Read before SetItem overwrites slot.Item. Carrying X from slot A onto B holding Y puts X in
    // B and Y in A; if B was empty, A gets an empty id and stays empty.
    const std::string replaced = slot.Item ? slot.Item->ID : std::string();
    slot.SetItem(itemId);
    if (OriginalSlot)
        OriginalSlot->SetItem(replaced);
}

// Reacts when the carried object is marked as dragging and its Slot equals this one. OnDragOut
// repeats the test, so the two must change together or the larger size could stay behind.
void UIBrinkoDragDropItem::OnDragOver(SceneObject& dragged) {
    const auto* carried = dragged.Get<UIBrinkoDragDrop>();
    if (!carried || !carried->interactable || !carried->IsDragging() || !(carried->Slot == Slot))
        return;
    InGameHUD::OnItemDraggedOver.Raise(true, Slot.Type);
    ToggleGlowSprite(false);
    SetToDraggedOverSize();
}

void UIBrinkoDragDropItem::OnDragOut(SceneObject& dragged) {
    const auto* carried = dragged.Get<UIBrinkoDragDrop>();
    if (!carried || !carried->interactable || !carried->IsDragging() || !(carried->Slot == Slot))
        return;
    InGameHUD::OnItemDraggedOver.Raise(false, Slot.Type);
    ToggleGlowSprite(false);
    SetToInitSize();
}

void UIBrinkoDragDropItem::OnHover(bool isOver) {
    if (!BrinkoStatics::IsControllerConnected() || !CardScreens::CanLiftFromSlots())
        return;
    if (CardScreens::IsControllerCarrying()) {
        if (isOver) {
            // DragStart applies the dragged-over size, so the dragging size has to be set after
            // it.
            DragStart();
            SetToDraggingSize();
        } else {
            DragEnd();
        }
    } else if (isOver) {
        SetToInitSize();
    } else {
        SetToShopOpenedSize();
    }
}

void UIBrinkoDragDropItem::OnPress(bool isPressed) {
    UIBrinkoDragDrop::OnPress(isPressed);
    if (Item)
        Item->OnOwningSlotPressed(isPressed);
}

// Does nothing while a living ship is in play and the game is not paused. Otherwise a click may
// lift the item and, without a controller, centres the inventory on it.
void UIBrinkoDragDropItem::OnClick() {
    const Ref<Ship> sailing = GameManager::GetPlayer();
    if (sailing && !sailing->IsDead() && !GameManager::GameIsPaused())
        return;
    // A click lifts it only where a drag could: never a mission's item, and only over a screen that takes it.
    if (DetermineCanStartDrag())
        UIBrinkoDragDrop::OnClick();
    if (!BrinkoStatics::IsControllerConnected() && Item)
        CardScreens::CenterInventoryOn(Item->ID);
}

void UIBrinkoDragDropItem::DragStart() {
    UIBrinkoDragDrop::DragStart();
    ToggleGlowSprite(false);
}

void UIBrinkoDragDropItem::DragEnd() {
    UIBrinkoDragDrop::DragEnd();
    ToggleGlowSprite(false);
}

void UIBrinkoDragDropItem::SetCooldownPercent(float percent) {
    if (!Item)
        return ShowCooldown(false, 0);
    ShowCooldown(true, percent);
}

void UIBrinkoDragDropItem::ShowCooldownProgress() {
    // A timer of 3 against a cooldown time of 12 fills 0.25. While the item is firing, the
    // cooldown is hidden and the glow is on even if the timer is above zero.
    if (Item && Item->CooldownTimer > 0 && !Item->IsFiring) {
        ShowCooldown(true, Item->CooldownTime() > 0 ? Item->CooldownTimer / Item->CooldownTime() : 0);
        ToggleGlowBlink(false);
    } else {
        ShowCooldown(false, 0);
        ToggleGlowBlink(Item != nullptr);
    }
}

void UIBrinkoDragDropItem::ToggleGlowSprite(bool state) {
    if (GlowSprite)
        GlowSprite->SetEnabled(state);
}

void UIBrinkoDragDropItem::ToggleGlowBlink(bool state) {
    if (GlowBlinking && CanUseGlow)
        GlowBlinking->Self().SetActive(state);
}

void UIBrinkoDragDropItem::PlayRotation() {
    if (TweenRotComp) {
        TweenRotComp->SetActive(true);
        // Each start begins from the same angle, whatever angle the last turn stopped at.
        TweenRotComp->SetLocalRotation(Quat(1, 0, 0, 0));
    }
}

void UIBrinkoDragDropItem::StopRotation() {
    if (TweenRotComp)
        TweenRotComp->SetActive(false);
}

} // namespace skerrow
