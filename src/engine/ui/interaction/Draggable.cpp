/*
 * Carries an object, or a copy of it, from lift to release. OnPress notes the pointer that owns
 * the gesture, OnDragStart checks its direction and calls StartDragging, and OnDrag moves what is
 * carried until StopDragging releases it. Meanwhile it hangs under the drag root with its hit box
 * off, and its old parent, sibling index, position and anchors are kept for the way home. Being
 * disabled or losing focus ends the drag as if it were released over nothing.
 */
#include "engine/ui/interaction/Draggable.h"

#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/ScrollView.h"

namespace skerrow {

REFLECT(Draggable, Control, FIELDS(restriction, cloneOnDrag, interactable));
REFLECT(DragRoot, Component);
REFLECT(DropContainer, Component, FIELDS(Holder));

namespace {

std::vector<DragRoot*> liveDragRoots;

bool Allows(Draggable::Restriction restriction, Vec2 movement) {
    switch (restriction) {
    case Draggable::Restriction::None: return true;
    // An exact diagonal such as (3, 3) passes both this test and the vertical one.
    case Draggable::Restriction::Horizontal: return std::abs(movement.x) >= std::abs(movement.y);
    case Draggable::Restriction::Vertical: return std::abs(movement.x) <= std::abs(movement.y);
    case Draggable::Restriction::PressAndHold: return false;
    }
    return false;
}

void MoveInto(SceneObject& object, SceneObject& parent) {
    object.SetParent(&parent);
    // Keeps x and y but flattens the depth, so (12, 5, 3) becomes (12, 5, 0) in the new parent's
    // space.
    object.SetLocalPosition({Vec2(object.LocalPosition()), 0});
}

} // namespace

SceneObject* DragRoot::Current() {
    return liveDragRoots.empty() ? nullptr : &liveDragRoots.back()->Self();
}

void DragRoot::OnEnable() {
    liveDragRoots.push_back(this);
}

void DragRoot::OnDisable() {
    RemoveFirst(liveDragRoots, this);
}

bool Draggable::IsDragged(const SceneObject& object) {
    return FindIf(draggedItems, [&](const Ref<Draggable>& item) { return item && &item->Self() == &object; });
}

bool Draggable::IsOwnPointer() const {
    return interactable && IsEnabled() && mTouch == UiInput::Current().Id;
}

void Draggable::OnPress(bool isPressed) {
    // A second pointer is ignored while the first still presses, so it cannot take over the
    // gesture.
    if (isPressed && interactable && !mPressed) {
        mPressed = true;
        mTouch = UiInput::Current().Id;
    } else if (!isPressed && mTouch == UiInput::Current().Id) {
        mPressed = false;
        // During a drag the id must outlast the release, since OnDragEnd compares against it and
        // would otherwise leave the object in the air.
        if (!mDragging)
            mTouch.reset();
    }
}

void Draggable::OnDragStart() {
    if (IsOwnPointer() && Allows(restriction, UiInput::Current().TotalDelta))
        StartDragging();
}

// Works on the current pointer, so code that lifts a PressAndHold item must call this while the
// pointer that pressed it is current.
Draggable* Draggable::StartDragging() {
    if (!interactable || mDragging)
        return nullptr;
    Draggable* carried = this;
    if (cloneOnDrag) {
        carried = &SpawnCopy(*this, Self().Parent());
        SetClonePosition(carried->Self());
        // The copy never received the press itself; without this id IsOwnPointer would refuse each
        // move and the end of the drag.
        carried->mTouch = mTouch;
        carried->mPressed = true;
        carried->mDragging = true;
        carried->OnClone(Self());
    }
    carried->mDragging = true;
    carried->OnDragDropStart();

    Pointer& pointer = UiInput::Current();
    pointer.CanClick = false;
    if (carried != this)
        pointer.HandOver(carried->Self());
    return carried;
}

void Draggable::OnDrag(Vec2 delta) {
    if (mDragging && IsOwnPointer())
        OnDragDropMove(delta);
}

void Draggable::OnDragEnd() {
    if (mTouch == UiInput::Current().Id)
        StopDragging(interactable ? UiInput::Current().Over.Get() : nullptr);
}

void Draggable::StopDragging(SceneObject* surface) {
    // The flag is cleared before the release runs, so a nested call, say from OnDisable when a
    // copy is destroyed, does not release it twice.
    if (std::exchange(mDragging, false))
        OnDragDropRelease(surface);
}

void Draggable::OnDisable() {
    StopDragging(nullptr);
    mPressed = false;
}

void Draggable::OnDestroy() {
    RemoveFirst(draggedItems, Ref(this));
}

void Draggable::OnFocus(bool focused) {
    if (!focused)
        StopDragging(nullptr);
}

void Draggable::SetCatchesPointers(bool catches) {
    if (auto* box = Self().Get<HitBox>())
        box->SetEnabled(catches);
    if (auto* handle = Self().Get<ScrollHandle>())
        handle->SetEnabled(catches);
}

void Draggable::OnDragDropStart() {
    if (!Contains(draggedItems, Ref(this)))
        draggedItems.emplace_back(this);
    // With its own box off, the pointer finds the surface underneath instead of the carried
    // object.
    SetCatchesPointers(false);
    // Home must be noted before MoveInto below changes the parent and position.
    mParent = Self().Parent();
    HomeIndex = Self().SiblingIndex();
    HomePosition = Self().LocalPosition();
    if (auto* widget = Self().Get<Widget>())
        HomeAnchors = std::exchange(widget->Anchor, {});

    if (SceneObject* dragRoot = DragRoot::Current())
        MoveInto(Self(), *dragRoot);
    else if (const WidgetRoot* root = WidgetRoot::Of(Self()))
        MoveInto(Self(), root->Self());
}

void Draggable::OnDragDropMove(Vec2 delta) {
    // The delta is transformed as a vector, without the root's translation: at a root scale of
    // 0.5, (10, 0) moves the object by 5 in world space.
    if (const WidgetRoot* root = WidgetRoot::Of(Self()); root && mParent)
        Self().Move(TransformVector(root->Self().WorldMatrix(), {delta, 0}));
}

void Draggable::OnDragDropRelease(SceneObject* surface) {
    if (!cloneOnDrag)
        PutDown(surface);
    // Runs before a copy is destroyed, so that overrides still have a live object to work with.
    OnDragDropEnd(surface);
    if (cloneOnDrag)
        DestroySelf();
}

void Draggable::PutDown(SceneObject* surface) {
    SetCatchesPointers(true);
    if (auto* widget = Self().Get<Widget>())
        widget->Anchor = HomeAnchors;
    if (const auto* container = surface ? surface->GetInParents<DropContainer>() : nullptr) {
        MoveInto(Self(), container->Holder ? *container->Holder : container->Self());
    } else if (mParent && !Self().IsDoomed()) {
        // The parent comes first, because the index and local position only mean something among
        // the old siblings.
        Self().SetParent(mParent);
        Self().SetSiblingIndex(HomeIndex);
        Self().SetLocalPosition(HomePosition);
    }
}

void Draggable::OnDragDropEnd(SceneObject*) {
    RemoveFirst(draggedItems, Ref(this));
    mParent = nullptr;
}

void Draggable::DestroySelf() {
    Destroy(Self());
}

} // namespace skerrow
