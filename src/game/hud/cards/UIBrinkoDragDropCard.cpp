/*
 * Lets a card's icon be dragged onto a ship slot and decides whether the drop equips the item. The
 * same test guards both ways of lifting a card, dragging and clicking. On release, a slot surface
 * goes through DropOnSlot, which runs PassesEquipRules, then the slot type check, and then equips
 * through the slot's own SetItem. The item card variant adds a touch id, a sound, the copy's
 * collider and an inventory event around that path.
 */
#include "game/hud/cards/UIBrinkoDragDropCard.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/statics/Menus.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/CardScreens.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/items/ShipItem.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/inventory/UIInventory.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

REFLECT(UIBrinkoDragDropCard, UIBrinkoDragDrop);
REFLECT(UIBrinkoDragDropItemCard, UIBrinkoDragDropCard);

void UIBrinkoDragDropCard::SetItem(const std::string& itemId) {
    ShowCardItem(itemId);
}

bool UIBrinkoDragDropCard::DetermineCanStartDrag() const {
    return Item && BrinkoStatics::CanTryEquipItem(Item->ID) && CardScreens::IsEquippingMenuOpen();
}

void UIBrinkoDragDropCard::OnDragStart() {
    if (!DetermineCanStartDrag())
        return;
    UiInput::Current().Dragged = &Self();
    UIBrinkoDragDrop::OnDragStart();
}

void UIBrinkoDragDropCard::OnClick() {
    if (DetermineCanStartDrag())
        UIBrinkoDragDrop::OnClick();
}

void UIBrinkoDragDropCard::DragEnd() {
    InGameHUD::OnItemDragStart.Raise(false, Slot.Type);
}

// A refused slot drop calls DragEnd, and the base release still runs in each case, also when
// surface is null.
void UIBrinkoDragDropCard::OnDragDropRelease(SceneObject* surface) {
    if (surface && !surface->Get<UIBrinkoDragDropItem>())
        PlaySoundEffect(E_GAME_SFX::ITEM_EQUIP);
    else if (surface && !DropOnSlot(*surface))
        DragEnd();
    UIBrinkoDragDrop::OnDragDropRelease(surface);
}

// The checks stop at the first refusal, so the player gets a single response. A profile must be
// loaded, since the equipped count is read from it.
bool UIBrinkoDragDropCard::PassesEquipRules(const ShipItem& item, const UIBrinkoDragDropItem& slot) {
    if (!item.CanEquip()) {
        PlaySoundEffect(E_GAME_SFX::NOT_ENOUGH_MONEY);
        return false;
    }
    if (slot.Item && MissionManager::IsMissionItem(slot.Item->ID)) {
        CardScreens::Refuse("This item is required for a mission. It cannot be replaced until the mission is complete");
        return false;
    }
    // Replacing an item of the same class never raises the count, so only that is let past the limit.
    const Inventory& inventory = PlayerProfile::LoadedProfile->PlayerInventory;
    // Compares runtime classes, not ids. With a limit of 2 and two equipped, an empty slot gives 2
    // >= 2 and a refusal, while a slot already holding that class passes. A MaxEquipCount of 0
    // means no limit.
    const bool replacesSameClass =
        slot.Item && BrinkoStatics::DoTypesMatch(&item.RuntimeType(), &slot.Item->RuntimeType());
    if (item.MaxEquipCount > 0 && !replacesSameClass &&
        inventory.GetEquippedItemCountOfType(&item) >= item.MaxEquipCount) {
        CardScreens::Refuse(
            fmt::format("You can only equip a max of {0} of type {1} item", item.MaxEquipCount, item.ItemName));
        return false;
    }
    return true;
}

bool UIBrinkoDragDropCard::DropOnSlot(SceneObject& surface) {
    UIBrinkoDragDropItem& slot = surface.Require<UIBrinkoDragDropItem>();
    if (!Item || !PassesEquipRules(*Item, slot))
        return false;
    if (!slot.Slot.IsMatchingSlot(Item.Get())) {
        CardScreens::Refuse(SlotData::HandleErrorMessage(Item->SlotType()));
        return false;
    }
    // If the carried item belongs to a mission or the mission inventory is shown, a swap reloads
    // the cards with both items. This has to come before SetItem below, which replaces the
    // slot.Item whose ID is read here.
    if (slot.Item && InGameHUD::Instance) {
        const Ref<UIInventory> shown = CardScreens::HudInventory();
        if ((Item && MissionManager::IsMissionItem(Item->ID)) ||
            (shown && shown->InventoryType == E_INVENTORY_TYPE::MISSION))
            CardScreens::ReloadInventoryWith({slot.Item->ID, Item->ID});
    }
    slot.SetItem(Item->ID);
    Item->PlayEquipSFX();
    return true;
}

void UIBrinkoDragDropItemCard::OnDragStart() {
    // Tested here as well as in the base, so that a refused drag sets no touch id and makes no
    // sound.
    if (!DetermineCanStartDrag())
        return;
    mTouch = UiInput::Current().Id;
    PlaySoundEffect(E_GAME_SFX::ITEM_EQUIP);
    UIBrinkoDragDropCard::OnDragStart();
}

void UIBrinkoDragDropItemCard::OnClone(SceneObject& source) {
    UIBrinkoDragDropCard::OnClone(source);
    const Ref<UIBrinkoDragDropItemCard> from = source.Get<UIBrinkoDragDropItemCard>();
    TakeCardItemFrom(*from);
    // An empty Size means the source box follows its icon; the copy then gets its own
    // StartingColliderSize as a fixed size.
    if (from->Col2D)
        SetColliderSize(from->Col2D->Size.value_or(StartingColliderSize), from->Col2D->Offset);
}

void UIBrinkoDragDropItemCard::OnDragDropMove(Vec2 delta) {
    UIBrinkoDragDropCard::OnDragDropMove(delta);
    SetToDraggingSize();
}

void UIBrinkoDragDropItemCard::OnDragDropRelease(SceneObject* surface) {
    // Copied first so that the event names the item whatever the release does to it. The event
    // also follows a refused drop, and carries an empty id when there was no item.
    const std::string itemId = Item ? Item->ID : std::string();
    UIBrinkoDragDropCard::OnDragDropRelease(surface);
    Inventory::OnItemQtyUpdated.Raise(itemId);
}

} // namespace skerrow
