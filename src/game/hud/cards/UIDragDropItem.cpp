/*
 * Lets an item be lifted by a press and drag or by a left click, after which it follows the mouse
 * until another click puts it down. On the click path OnClick starts the drag and the carried
 * object subscribes to the global mouse events; the press or click that ends the drag unsubscribes
 * it. Frame stamps keep a single click from both lifting and dropping. A drop also pauses the
 * item's scroll handle for a moment.
 */
#include "game/hud/cards/UIDragDropItem.h"

#include "engine/input/DeviceEvent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/ScrollView.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/statics/Menus.h"

namespace skerrow {
namespace {

constexpr float DragScrollViewPause = 0.001f;

bool IsLeftMouse(int pointer) {
    return pointer == LeftMouse;
}

} // namespace

REFLECT(UIDragDropItem, Draggable, FIELDS(clickToDrag, pressAndHoldDelay));

void UIDragDropItem::OnPress(bool isPressed) {
    const int pointer = UiInput::Current().Id;
    // Only presses are refused here; a release goes on, so that a press already begun can end.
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
    // The object that StartDragging returns may be another than this one, so the stamp and the
    // subscriptions go to what is really carried.
    if (auto* carried = As<UIDragDropItem>(StartDragging())) {
        carried->LiftFrame = Time::Frame();
        carried->AttachGlobal();
    }
}

Draggable* UIDragDropItem::StartDragging() {
    return Draggable::StartDragging();
}

void UIDragDropItem::AttachGlobal() {
    // A second subscription would apply each mouse movement twice.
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
    // One drop can lead here several times, from the global handlers, the end of the drag and
    // OnDisable; only the first call has anything to remove.
    if (!std::exchange(AttachedGlobal, false))
        return;
    UiInput::OnMouseMove.RemoveAll(this);
    UiInput::OnAnyPress.RemoveAll(this);
    UiInput::OnAnyClick.RemoveAll(this);
}

// Pressing any button but the left ends the carry at once with no surface. A left press is left to
// OnGlobalClick, which knows what was clicked.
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
    // Stamped before the drop, so that OnClick can refuse the same click if it arrives later in
    // this frame.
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
    // Only a handle that was enabled is paused and flagged, so one that was already off is not
    // switched on afterwards.
    if (auto* handle = Self().Get<ScrollHandle>(); handle && handle->IsEnabled()) {
        handle->SetEnabled(false);
        DragScrollViewPaused = true;
        CallAfter(DragScrollViewPause, {this, &UIDragDropItem::EnableDragScrollView});
    }
}

void UIDragDropItem::EnableDragScrollView() {
    auto* handle = Self().Get<ScrollHandle>();
    // The flag is taken last: a call during a drag leaves it set for a later call, and of the
    // timer and OnEnable the first to get through uses it up.
    if (!handle || mDragging || !std::exchange(DragScrollViewPaused, false))
        return;
    handle->SetEnabled(true);
}

void UIDragDropItem::OnDragDropEnd(SceneObject* surface) {
    Draggable::OnDragDropEnd(surface);
    DetachGlobal();
}

// A gamepad has no pointer to follow, so the copy starts at the item's own place.
void UIDragDropItem::SetClonePosition(SceneObject& clone) {
    PlaceOnDragCamera(clone,
                      BrinkoStatics::IsControllerConnected() ? Self().Position() : UiInput::Current().WorldPosition);
}

// Without a camera for the drag layer the clone keeps its layer and position.
void UIDragDropItem::PlaceOnDragCamera(SceneObject& clone, Vec3 reference) const {
    const WidgetRoot* root = WidgetRoot::Of(Self());
    const Camera* ownCamera = root ? root->CameraFor(LAYER_UI_DRAG_CAM) : nullptr;
    if (!ownCamera)
        return;
    clone.SetLayerOfTree(LAYER_UI_DRAG_CAM);
    const Camera* worldCamera = root->CameraFor(LAYER_UI_3D);
    Vec3 place = reference;
    if (worldCamera && worldCamera != ownCamera) {
        // A point that one camera shows at pixel (400, 300) must appear at that pixel through the
        // drag camera too, so it goes by way of the screen. The depth comes from the clone, whose
        // z is kept.
        const Vec3 screen = worldCamera->WorldToScreen(reference);
        place = ownCamera->ScreenToWorld({Vec2(screen), ownCamera->WorldToScreen(clone.Position()).z});
    }
    clone.SetPosition({Vec2(place), clone.Position().z});
}

} // namespace skerrow
