#pragma once

#include "engine/ui/Anchors.h"
#include "engine/ui/interaction/Control.h"

namespace skerrow {

/// Lets the pointer carry its object, or a copy of it, and put it down on another.
class Draggable : public Control {
    REFLECTED(Draggable);

public:
    /// The way a gesture must set out to lift it. No gesture lifts a PressAndHold one; only StartDragging does.
    NESTED_ENUM(Restriction, None, Horizontal, Vertical, PressAndHold);

    Restriction restriction = Restriction::None;
    bool cloneOnDrag = false;
    bool interactable = true;

    static inline std::vector<Ref<Draggable>> draggedItems;
    static bool IsDragged(const SceneObject& object);

    /// Lifts this or its copy, and returns whichever is now carried; null when nothing is.
    virtual Draggable* StartDragging();
    /// Puts it down on the surface, which may be null.
    void StopDragging(SceneObject* surface);

    void OnPress(bool isPressed) override;
    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;
    bool KeepsDrag() const override { return mDragging; }

protected:
    void OnDisable() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;

    /// Called on the source while the copy still lies on top of it.
    virtual void SetClonePosition(SceneObject& /*clone*/) {}
    /// Called on the copy, before it is lifted.
    virtual void OnClone(SceneObject& /*source*/) {}
    virtual void OnDragDropStart();
    virtual void OnDragDropMove(Vec2 delta);
    /// Moves the object into the container above the surface or else back home; a copy is destroyed instead.
    virtual void OnDragDropRelease(SceneObject* surface);
    virtual void OnDragDropEnd(SceneObject* surface);
    virtual void DestroySelf();

    bool mPressed = false;
    bool mDragging = false;
    /// The id of the pointer that owns the drag.
    std::optional<int> mTouch;
    /// Where it was lifted from; set only while it is carried.
    Ref<SceneObject> mParent;

private:
    bool IsOwnPointer() const;
    void PutDown(SceneObject* surface);
    void SetCatchesPointers(bool catches);

    int HomeIndex = 0;
    Vec3 HomePosition;
    Anchors HomeAnchors;
};

/// What is carried lies under the newest of these, or else directly under its root.
class DragRoot : public Component {
    REFLECTED(DragRoot);

public:
    static SceneObject* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Adopts what is put down on its object or on one below it.
class DropContainer : public Component {
    REFLECTED(DropContainer);

public:
    /// The new parent, if not this object.
    Ref<SceneObject> Holder;
};

} // namespace skerrow
