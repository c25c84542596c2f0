/*
 * Holds what cards and slot icons share while an item is dragged: finding the icon and hit box,
 * scaling between sizes, and telling the HUD which slot type is being carried. OnCreate records
 * the starting scale and collider size that later resets go back to. A drag passes through
 * OnDragDropStart, OnDragDropRelease and OnDragDropEnd, while DragStart and DragEnd mark an item
 * as carried without moving it. The controller enters the same path through
 * ControllerDragDropStart and ControllerReleasedOn.
 */
#include "game/hud/cards/UIBrinkoDragDrop.h"

#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/Navigable.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/data/Variable.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/controller/ProcessControllerInput.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {

namespace {

constexpr float ControllerMoveSpeed = 50;
constexpr float ShopOpenedColliderWidth = 125;

} // namespace

// Item is not among these fields, so a copied object lacks it until an OnClone hands it over.
REFLECT(UIBrinkoDragDrop, UIDragDropItem,
        FIELDS(Icon, ShopOpenedSize, InitSize, DraggingSize, DraggedOverSize, ShopOpenedColliderSize, Slot));

void UIBrinkoDragDrop::OnCreate() {
    UIDragDropItem::OnCreate();
    Col2D = Self().Get<HitBox>();
    DragDropComponent = this;
    if (!Icon)
        Icon = Self().Get<Sprite>();
    if (!Col2D)
        Col2D = Self().Add<HitBox>();
    // Without an icon the collider keeps the 96 by 96 default of StartingColliderSize.
    if (Icon)
        StartingColliderSize = Icon->Size;
    Col2D->Size = StartingColliderSize;
    StartingSize = Self().LocalScale();
}

void UIBrinkoDragDrop::SetClonePosition(SceneObject& clone) {
    PlaceOnDragCamera(clone, UiInput::Current().WorldPosition);
}

void UIBrinkoDragDrop::DragStart() {
    mDragging = true;
    InGameHUD::OnItemDragStart.Raise(true, Slot.Type);
    SetToDraggedOverSize();
}

void UIBrinkoDragDrop::DragEnd() {
    // The mark that DragStart set would otherwise keep the mouse from ever lifting this item again.
    mDragging = false;
    InGameHUD::OnItemDragStart.Raise(false, Slot.Type);
    SetToInitSize();
}

void UIBrinkoDragDrop::OnDragDropStart() {
    UIDragDropItem::OnDragDropStart();
    InGameHUD::OnItemDragStart.Raise(true, Slot.Type);
    Self().SetRotation(Quat(1, 0, 0, 0));
    // What is carried is no stop for the focus, which it follows.
    if (auto* navigable = Self().Get<Navigable>())
        navigable->SetEnabled(false);
    OnDragStarted.Raise();
}

void UIBrinkoDragDrop::OnDragDropRelease(SceneObject* surface) {
    InGameHUD::OnItemDragStart.Raise(false, Slot.Type);
    UIDragDropItem::OnDragDropRelease(surface);
}

void UIBrinkoDragDrop::OnDragDropEnd(SceneObject* surface) {
    UIDragDropItem::OnDragDropEnd(surface);
    // Without cloning, the object itself was carried, so it returns to its parent's origin and can
    // take the focus again, which OnDragDropStart had switched off.
    if (!cloneOnDrag) {
        Self().SetLocalPosition(Vec3(0));
        if (auto* navigable = Self().Get<Navigable>())
            navigable->SetEnabled(true);
    }
    Self().SetLocalRotation(Quat(1, 0, 0, 0));
    // Cleared only if it names this item, so that ending one drag does not forget another item the
    // controller is moving.
    if (ProcessControllerInput::ControllerMovingItem.Get() == this)
        ProcessControllerInput::ControllerMovingItem = nullptr;
    OnDragEnded.Raise();
}

void UIBrinkoDragDrop::ToggleDraggable(bool isDragable) {
    if (!Item) {
        interactable = false;
        return;
    }
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    // An equipped item stays draggable whatever is asked: with one on the ship, isDragable false
    // still gives true. Without a loaded profile the argument alone decides.
    interactable = (profile && profile->PlayerInventory.GetEquippedItemCount(Item.Get()) > 0) || isDragable;
}

void UIBrinkoDragDrop::SetColliderState(bool state) {
    if (!Col2D)
        Col2D = Self().Require<HitBox>();
    Col2D->SetEnabled(state);
}

void UIBrinkoDragDrop::ShowCardItem(const std::string& itemId) {
    if (itemId.empty()) {
        Log::Error("The item name passed in is NULL.");
        return;
    }
    // An unknown id leaves Item null, while the slot type and icon keep their earlier values.
    Item = ShipItem::GetItemById(itemId);
    if (!Item)
        return;
    Slot.Type = Item->SlotType();
    SetSprite(Item->IconName);
}

void UIBrinkoDragDrop::TakeCardItemFrom(const UIBrinkoDragDrop& card) {
    Item = card.Item;
    Slot = card.Slot;
    SetSprite(card.Icon->Image);
    SetAlpha(1);
}

void UIBrinkoDragDrop::SetSprite(const std::string& spriteName) {
    if (!Icon)
        Icon = Self().Require<Sprite>();
    Icon->Image = spriteName;
}

void UIBrinkoDragDrop::SetAlpha(float alpha) {
    if (!Icon)
        Icon = Self().Require<Sprite>();
    Icon->Alpha = alpha;
}

void UIBrinkoDragDrop::SetColliderSize(Vec2 size, Vec2 offset) {
    if (!Col2D)
        Col2D = Self().Require<HitBox>();
    Col2D->Size = size;
    Col2D->Offset = offset;
}

// An unassigned size leaves the current scale as it is; a Value of 1.2 sets all three axes to 1.2.
void UIBrinkoDragDrop::SetScale(const Ref<FloatVariable>& size) {
    if (size)
        Self().SetLocalScale(Vec3(size->Value));
}

void UIBrinkoDragDrop::SetToStartingSize() {
    Self().SetLocalScale(StartingSize);
}
void UIBrinkoDragDrop::SetToShopOpenedSize() {
    SetScale(ShopOpenedSize);
}
void UIBrinkoDragDrop::SetToInitSize() {
    SetScale(InitSize);
}
void UIBrinkoDragDrop::SetToDraggingSize() {
    SetScale(DraggingSize);
}
void UIBrinkoDragDrop::SetToDraggedOverSize() {
    SetScale(DraggedOverSize);
}

void UIBrinkoDragDrop::SetColliderToStartingSize() {
    // An empty size lets the box follow the icon again.
    SetColliderSize(StartingColliderSize, Vec2(0));
    // SetColliderSize runs first because it makes sure Col2D is set and clears the offset, which a
    // bare reset would leave.
    Col2D->Size.reset();
}

// With no height variable and a starting size of 96 by 96, the box becomes 125 by 96.
void UIBrinkoDragDrop::SetColliderToShopOpenedSize() {
    SetColliderSize(
        {ShopOpenedColliderWidth, ShopOpenedColliderSize ? ShopOpenedColliderSize->Value : StartingColliderSize.y},
        Vec2(0));
}

void UIBrinkoDragDrop::SetCloneProperties(SceneObject& source) {
    if (cloneOnDrag)
        OnClone(source);
}

void UIBrinkoDragDrop::ControllerDragDropStart() {
    OnDragDropStart();
}

void UIBrinkoDragDrop::ControllerReleasedOn(SceneObject* surface) {
    OnDragDropRelease(surface);
}

void UIBrinkoDragDrop::OnControllerMove(Vec2 delta) {
    if (!mParent)
        mParent = DragRoot::Current();
    // Nothing moves until a drag root exists. A delta of (0.5, 0) becomes 25 units along x before
    // the object's world matrix is applied.
    if (mParent)
        Self().Move(TransformVector(Self().WorldMatrix(), {delta * ControllerMoveSpeed, 0}));
}

} // namespace skerrow
