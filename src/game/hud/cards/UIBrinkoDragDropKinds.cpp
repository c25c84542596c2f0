/*
 * Defines the item icons of the shop, the crafting anvil and the dabloon upgrade screen. Crafting
 * and dabloon cards are sources: a carried copy takes the card's item and offers it to the surface
 * it is released on. A shop card opens the buy inventory when clicked. Placed items show what
 * already lies on an area and share one release path, which asks the subclass whether the surface
 * is its own area and, if so, puts the item back. Dropping a placed dabloon item on a ship slot
 * equips it under the same rules as a card.
 */
#include "game/hud/cards/UIBrinkoDragDropKinds.h"

#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/statics/Menus.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/CardScreens.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/items/ShipItem.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/shop/UICraftingDropArea.h"
#include "game/screens/story/UIDabloonDragDropArea.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

namespace {

// A price of 0 hides the label's parent and what is under it, not just the text.
void ShowPrice(const Ref<Label>& text, int amount) {
    if (!text)
        return;
    text->Text = std::to_string(amount);
    if (SceneObject* holder = text->Self().Parent())
        holder->SetActive(amount > 0);
}

} // namespace

REFLECT(UIBrinkoDragDropShopCard, UIBrinkoDragDropCard,
        FIELDS(NameText, Grid, GoldText, EmeraldText, SapphireText, RubyText, DiamondText));
REFLECT(UIBrinkoDragDropDabloonMenu, UIBrinkoDragDropCard);
REFLECT(UIBrinkoDragDropCraftingCard, UIBrinkoDragDrop);
REFLECT(UIBrinkoDragDropPlacedItem, UIBrinkoDragDrop);
REFLECT(UIBrinkoDragDropCraftingItem, UIBrinkoDragDropPlacedItem, FIELDS(DropArea));
REFLECT(UIBrinkoDragDropDabloonItem, UIBrinkoDragDropPlacedItem, FIELDS(DropArea));

void UIBrinkoDragDropShopCard::SetItem(const std::string& itemName, int index, E_INVENTORY_TYPE) {
    if (itemName.empty()) {
        Log::Error("ShopCard Set Item: The name is NULL.");
        return;
    }
    UIBrinkoDragDropCard::SetItem(itemName);
    // Kept for OnClick, which opens the buy inventory with this index.
    Index = index;
    if (!Item)
        return;
    if (Icon)
        Icon->Depth = 1;
    Self().SetActive(true);
    interactable = false;
    SetAlpha(1);
    if (NameText)
        NameText->Text = Item->ItemName;
    ShowPrice(GoldText, Item->Cost.Gold);
    ShowPrice(EmeraldText, Item->Cost.Emerald);
    ShowPrice(SapphireText, Item->Cost.Sapphire);
    ShowPrice(RubyText, Item->Cost.Ruby);
    ShowPrice(DiamondText, Item->Cost.Diamond);
    // Repositioned last, once ShowPrice has shown or hidden the price holders.
    if (Grid)
        if (auto* row = Grid->Get<Arrangement>())
            row->Reposition();
}

// Undoes a scale or fade left over from before the card was hidden.
void UIBrinkoDragDropShopCard::OnEnable() {
    UIBrinkoDragDropCard::OnEnable();
    Self().SetLocalScale(Vec3(1));
    SetAlpha(1);
}

// The base click is not called, so clicking a shop card does not lift it.
void UIBrinkoDragDropShopCard::OnClick() {
    if (!InGameHUD::Instance || !Item)
        return;
    InGameHUD::Instance->OpenInventoryMenu(Index, E_INVENTORY_TYPE::BUY, true);
    BrinkoAnalyticsManager::StoreItemClick(Item->ID, Item->ItemName, "Shop");
}

void UIBrinkoDragDropDabloonMenu::OnClone(SceneObject& source) {
    UIBrinkoDragDropCard::OnClone(source);
    // A copy takes only the reflected fields: the carried card must know its item to be laid on the slot.
    const Ref<UIBrinkoDragDropDabloonMenu> from = source.Get<UIBrinkoDragDropDabloonMenu>();
    TakeCardItemFrom(*from);
}

void UIBrinkoDragDropDabloonMenu::OnDragDropRelease(SceneObject* surface) {
    // The upgrade screen offers every item owned, also one of which every copy is on the ship already.
    if (surface && Item && surface->Get<UIBrinkoDragDropItem>() && !BrinkoStatics::CanTryEquipItem(Item->ID)) {
        PlaySoundEffect(E_GAME_SFX::NOT_ENOUGH_MONEY);
        DragEnd();
        // Goes past the card's own release, which would run DropOnSlot and try to equip the item.
        UIBrinkoDragDrop::OnDragDropRelease(surface);
        return;
    }
    if (surface && Item) {
        PlaySoundEffect(E_GAME_SFX::ITEM_EQUIP);
        // An icon lying on the upgrade area stands for the area, so a drop on it is passed to the
        // area behind it.
        if (const Ref<UIDabloonDragDropArea> area = surface->Get<UIDabloonDragDropArea>())
            area->TryAddItem(Item->ID);
        else if (const auto* placed = surface->Get<UIBrinkoDragDropDabloonItem>();
                 placed && placed != As<UIBrinkoDragDrop>(this))
            if (placed->DropArea)
                placed->DropArea->TryAddItem(Item->ID);
    }
    UIBrinkoDragDropCard::OnDragDropRelease(surface);
}

void UIBrinkoDragDropCraftingCard::SetItem(const std::string& itemId) {
    ShowCardItem(itemId);
}

void UIBrinkoDragDropCraftingCard::OnDragStart() {
    const auto* anvil = Scene::Find<UICraftingDropArea>();
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    // Compares what is owned with what already lies on the anvil: owning 3 with 2 placed leaves 1
    // and the drag starts, while 3 placed leaves 0 and it does not.
    if (!Item || !anvil || !profile ||
        profile->PlayerInventory.GetTotalItemCount(Item->ID) - anvil->GetNumberItemsOnArea(Item->ID) <= 0)
        return;
    mTouch = UiInput::Current().Id;
    UiInput::Current().Dragged = &Self();
    UIBrinkoDragDrop::OnDragStart();
}

// The carried copy takes the card's item, which a copy of the component does not carry.
void UIBrinkoDragDropCraftingCard::OnClone(SceneObject& source) {
    UIBrinkoDragDrop::OnClone(source);
    TakeCardItemFrom(*source.Get<UIBrinkoDragDropCraftingCard>());
}

void UIBrinkoDragDropCraftingCard::OnDragDropRelease(SceneObject* surface) {
    PlaySoundEffect(E_GAME_SFX::ITEM_EQUIP);
    // An icon already on the anvil accepts the drop just as the anvil itself does.
    if (const Ref<UICraftingDropArea> anvil = Scene::Find<UICraftingDropArea>();
        anvil && surface && Item && (surface == &anvil->Self() || surface->Get<UIBrinkoDragDropCraftingItem>())) {
        anvil->TryAddItem(Item->ID);
        SetColliderState(true);
    }
    UIBrinkoDragDrop::OnDragDropRelease(surface);
}

// An empty or unknown id gives the empty look. The profile is neither read nor written here, so
// ownership is not checked.
void UIBrinkoDragDropPlacedItem::SetItem(const std::string& itemId) {
    Item = itemId.empty() ? nullptr : ShipItem::GetItemById(itemId);
    if (Item) {
        interactable = true;
        SetSprite(Item->IconName);
        Icon->Tint = Color::White;
        return;
    }
    interactable = false;
    SetSprite(Slot.GetEmptyIcon());
}

void UIBrinkoDragDropPlacedItem::OnDragStart() {
    if (!Item || !interactable)
        return;
    if (BrinkoStatics::IsControllerConnected())
        mTouch = UiInput::Current().Id;
    UIBrinkoDragDrop::OnDragStart();
}

void UIBrinkoDragDropPlacedItem::OnDragDropStart() {
    UIBrinkoDragDrop::OnDragDropStart();
    PlaySoundEffect(E_GAME_SFX::PICK_UP_ITEM);
}

// Released over nothing, or without an item, it ends after the base release and nothing is put
// back. IsOwnArea and PutBack come from the subclass, which knows its area.
void UIBrinkoDragDropPlacedItem::OnDragDropRelease(SceneObject* surface) {
    PlaySoundEffect(E_GAME_SFX::ITEM_EQUIP);
    UIBrinkoDragDrop::OnDragDropRelease(surface);
    if (!surface || !Item)
        return;
    Log::Info("{} dropped onto {}", ClassName(), surface->Name);
    if (const Ref<UIBrinkoDragDropItem> slot = surface->Get<UIBrinkoDragDropItem>())
        DropOnSlot(*slot);
    if (IsOwnArea(*surface))
        PutBack(Item->ID);
}

void UIBrinkoDragDropCraftingItem::SetItem(UICraftingDropArea* area, const std::string& itemId) {
    DropArea = area;
    SetItem(itemId);
}

// The id is read before the source is emptied. The source then stays visible at half alpha while
// its item is carried.
void UIBrinkoDragDropCraftingItem::OnClone(SceneObject& source) {
    UIBrinkoDragDropPlacedItem::OnClone(source);
    const Ref<UIBrinkoDragDropCraftingItem> from = source.Get<UIBrinkoDragDropCraftingItem>();
    DropArea = from->DropArea;
    SetItem(from->Item ? from->Item->ID : std::string());
    from->SetItem("");
    from->SetAlpha(0.5f);
}

void UIBrinkoDragDropCraftingItem::OnDragDropStart() {
    UIBrinkoDragDropPlacedItem::OnDragDropStart();
    // Taken off the anvil as the carry starts. PutBack offers it again if the release is over the
    // anvil or another of its icons; elsewhere it stays off.
    if (DropArea && Item)
        DropArea->TryRemoveItem(Item->ID);
}

// Comparing with this keeps the carried icon from counting as its own target.
bool UIBrinkoDragDropCraftingItem::IsOwnArea(SceneObject& surface) const {
    const auto* other = surface.Get<UIBrinkoDragDropCraftingItem>();
    return (DropArea && &surface == &DropArea->Self()) || (other && other != this);
}

void UIBrinkoDragDropCraftingItem::PutBack(const std::string& itemId) {
    if (DropArea)
        DropArea->TryAddItem(itemId);
}

void UIBrinkoDragDropDabloonItem::SetItem(UIDabloonDragDropArea* area, const std::string& itemId) {
    DropArea = area;
    SetItem(itemId);
}

// The area gives up its item here, at the copy, and not at the drag start as in crafting. The id
// is taken first, so the carried icon does not depend on what RemoveItem does to the source.
void UIBrinkoDragDropDabloonItem::OnClone(SceneObject& source) {
    UIBrinkoDragDropPlacedItem::OnClone(source);
    const Ref<UIBrinkoDragDropDabloonItem> from = source.Get<UIBrinkoDragDropDabloonItem>();
    DropArea = from->DropArea;
    SetItem(from->Item ? from->Item->ID : std::string());
    if (DropArea)
        DropArea->RemoveItem();
}

bool UIBrinkoDragDropDabloonItem::IsOwnArea(SceneObject& surface) const {
    const auto* other = surface.Get<UIBrinkoDragDropDabloonItem>();
    return (DropArea && &surface == &DropArea->Self()) || (other && other != this);
}

void UIBrinkoDragDropDabloonItem::PutBack(const std::string& itemId) {
    if (DropArea)
        DropArea->TryAddItem(itemId);
}

// Item is known to be set, because OnDragDropRelease returns earlier without one. Each refusal
// calls DragEnd and returns before SetItem, so the slot keeps what it holds.
void UIBrinkoDragDropDabloonItem::DropOnSlot(UIBrinkoDragDropItem& slot) {
    if (slot.Item && MissionManager::Instance && MissionManager::Instance->IsItemRequiredForMission(slot.Item->ID)) {
        CardScreens::Refuse("This item cannot be replaced until the mission is complete.");
        DragEnd();
        return;
    }
    // The upgrade slot only shows an item: equipping it needs a copy that no slot holds yet.
    if (!BrinkoStatics::CanTryEquipItem(Item->ID)) {
        PlaySoundEffect(E_GAME_SFX::NOT_ENOUGH_MONEY);
        DragEnd();
        return;
    }
    // The card's rules sound their own refusal.
    if (!UIBrinkoDragDropCard::PassesEquipRules(*Item, slot)) {
        DragEnd();
        return;
    }
    if (!slot.Slot.IsMatchingSlot(Item.Get())) {
        CardScreens::Refuse(SlotData::HandleErrorMessage(Item->SlotType()));
        DragEnd();
        return;
    }
    slot.SetItem(Item->ID);
    // Raised after SetItem has written the profile, so listeners that count equipped items see the
    // new loadout.
    Inventory::OnItemQtyUpdated.Raise(Item->ID);
    slot.SavePlayerEquippedItems();
}

} // namespace skerrow
