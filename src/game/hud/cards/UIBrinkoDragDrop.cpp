#include "game/hud/cards/UIBrinkoDragDrop.h"

#include "engine/base/Log.h"
#include "engine/input/DeviceEvent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/Navigable.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/ScrollView.h"
#include "game/core/data/Variable.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Menus.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/controller/ProcessControllerInput.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {

namespace {

constexpr float ControllerMoveSpeed = 50;
constexpr float ShopOpenedColliderWidth = 125;
constexpr float DragScrollViewPause = 0.001f;

bool IsLeftMouse(int pointer) {
    return pointer == LeftMouse;
}

} // namespace

REFLECT(UIDragDropItem, Draggable, FIELDS(clickToDrag, pressAndHoldDelay));
REFLECT(UIBrinkoDragDrop, UIDragDropItem,
        FIELDS(Icon, ShopOpenedSize, InitSize, DraggingSize, DraggedOverSize, ShopOpenedColliderSize, Slot));

void UIDragDropItem::OnPress(bool isPressed) {
    const int pointer = UiInput::Current().Id;
    if (isPressed && (!interactable || pointer == RightMouse || pointer == MiddleMouse))
        return;
    if (isPressed)
        mDragStartTime = static_cast<float>(Time::RealNow()) + pressAndHoldDelay;
    // A click-to-drag keeps its pointer after the button comes up.
    if (!isPressed && mDragging && AttachedGlobal)
        return;
    Draggable::OnPress(isPressed);
}

void UIDragDropItem::OnClick() {
    Pointer& pointer = UiInput::Current();
    // The slot or card under the click that put an item down hears that click after the item has gone.
    if (!interactable || !clickToDrag || mDragging || !IsLeftMouse(pointer.Id) || !draggedItems.empty() ||
        Time::Frame() == PutDownFrame)
        return;
    mTouch = pointer.Id;
    if (auto* carried = As<UIDragDropItem>(StartDragging())) {
        carried->LiftFrame = Time::Frame();
        carried->AttachGlobal();
    }
}

Draggable* UIDragDropItem::StartDragging() {
    return Draggable::StartDragging();
}

void UIDragDropItem::AttachGlobal() {
    if (std::exchange(AttachedGlobal, true))
        return;
    UiInput::OnMouseMove.Add(this, [this](Vec2 delta) {
        if (mDragging)
            OnDragDropMove(delta);
    });
    UiInput::OnAnyPress.Add(this, &UIDragDropItem::OnGlobalPress);
    UiInput::OnAnyClick.Add(this, &UIDragDropItem::OnGlobalClick);
}

void UIDragDropItem::DetachGlobal() {
    if (!std::exchange(AttachedGlobal, false))
        return;
    UiInput::OnMouseMove.RemoveAll(this);
    UiInput::OnAnyPress.RemoveAll(this);
    UiInput::OnAnyClick.RemoveAll(this);
}

void UIDragDropItem::OnGlobalPress(SceneObject*, bool state) {
    const int pointer = UiInput::Current().Id;
    if (!state || IsLeftMouse(pointer))
        return;
    StopDragging(nullptr);
    DetachGlobal();
}

void UIDragDropItem::OnGlobalClick(SceneObject* clicked) {
    // The click that lifted it is still being delivered.
    if (!mDragging || Time::Frame() == LiftFrame)
        return;
    const int pointer = UiInput::Current().Id;
    PutDownFrame = Time::Frame();
    StopDragging(IsLeftMouse(pointer) ? clicked : nullptr);
    DetachGlobal();
}

void UIDragDropItem::OnEnable() {
    Draggable::OnEnable();
    // A card put away in the moment after a drop still scrolls its row when it is shown again.
    EnableDragScrollView();
}

void UIDragDropItem::OnDisable() {
    Draggable::OnDisable();
    DetachGlobal();
}

void UIDragDropItem::OnDragDropRelease(SceneObject* surface) {
    if (cloneOnDrag)
        return Draggable::OnDragDropRelease(surface);
    // Put down in another row, it scrolls that row from now on; the drop itself must not nudge it.
    for (ScrollHandle* handle : Self().GetAllInChildren<ScrollHandle>(Inactive::Include))
        handle->View = nullptr;
    Draggable::OnDragDropRelease(surface);
    if (auto* handle = Self().Get<ScrollHandle>(); handle && handle->IsEnabled()) {
        handle->SetEnabled(false);
        DragScrollViewPaused = true;
        CallAfter(DragScrollViewPause, {this, &UIDragDropItem::EnableDragScrollView});
    }
}

void UIDragDropItem::EnableDragScrollView() {
    auto* handle = Self().Get<ScrollHandle>();
    if (!handle || mDragging || !std::exchange(DragScrollViewPaused, false))
        return;
    handle->SetEnabled(true);
}

void UIDragDropItem::OnDragDropEnd(SceneObject* surface) {
    Draggable::OnDragDropEnd(surface);
    DetachGlobal();
}

void UIDragDropItem::SetClonePosition(SceneObject& clone) {
    PlaceOnDragCamera(clone,
                      BrinkoStatics::IsControllerConnected() ? Self().Position() : UiInput::Current().WorldPosition);
}

void UIDragDropItem::PlaceOnDragCamera(SceneObject& clone, Vec3 reference) const {
    const WidgetRoot* root = WidgetRoot::Of(Self());
    const Camera* ownCamera = root ? root->CameraFor(LAYER_UI_DRAG_CAM) : nullptr;
    if (!ownCamera)
        return;
    clone.SetLayerOfTree(LAYER_UI_DRAG_CAM);
    const Camera* worldCamera = root->CameraFor(LAYER_UI_3D);
    Vec3 place = reference;
    if (worldCamera && worldCamera != ownCamera) {
        const Vec3 screen = worldCamera->WorldToScreen(reference);
        place = ownCamera->ScreenToWorld({Vec2(screen), ownCamera->WorldToScreen(clone.Position()).z});
    }
    clone.SetPosition({Vec2(place), clone.Position().z});
}

void UIBrinkoDragDrop::OnCreate() {
    UIDragDropItem::OnCreate();
    Col2D = Self().Get<HitBox>();
    DragDropComponent = this;
    if (!Icon)
        Icon = Self().Get<Sprite>();
    if (!Col2D)
        Col2D = Self().Add<HitBox>();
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
    if (!cloneOnDrag) {
        Self().SetLocalPosition(Vec3(0));
        if (auto* navigable = Self().Get<Navigable>())
            navigable->SetEnabled(true);
    }
    Self().SetLocalRotation(Quat(1, 0, 0, 0));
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
    Col2D->Size.reset();
}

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
    if (mParent)
        Self().Move(TransformVector(Self().WorldMatrix(), {delta * ControllerMoveSpeed, 0}));
}

} // namespace skerrow
