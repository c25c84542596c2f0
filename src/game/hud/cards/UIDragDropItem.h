#pragma once

#include "engine/base/Statics.h"
#include "engine/ui/interaction/Draggable.h"

namespace skerrow {

/// The interface's drag item as the game uses it: a left click can lift it and a second one put it down, and a lifted
/// copy is drawn by the drag camera.
class UIDragDropItem : public Draggable {
    REFLECTED(UIDragDropItem);

public:
    /// A left click lifts it; it then follows the mouse until the next click.
    bool clickToDrag = false;
    /// Only stamps the time of a press: holding starts no drag by itself.
    float pressAndHoldDelay = 1;

    void OnPress(bool isPressed) override;
    void OnClick() override;
    Draggable* StartDragging() override;

    /// While a click-to-drag is carried: any other button going down cancels it.
    void OnGlobalPress(SceneObject* pressed, bool state);
    /// While a click-to-drag is carried: puts it down on what was clicked.
    void OnGlobalClick(SceneObject* clicked);
    /// Lets drags on it scroll its row again, after a drop has put it down.
    void EnableDragScrollView();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDragDropRelease(SceneObject* surface) override;
    /// Puts the copy where the drag camera shows the point that the drag started from.
    void SetClonePosition(SceneObject& clone) override;
    /// The copy lies where the drag camera shows this world point.
    void PlaceOnDragCamera(SceneObject& clone, Vec3 reference) const;
    void OnDragDropEnd(SceneObject* surface) override;

    float mDragStartTime = 0;

private:
    void AttachGlobal();
    void DetachGlobal();

    bool AttachedGlobal = false;
    /// Set from a drop until the row may be scrolled by this item again.
    bool DragScrollViewPaused = false;
    uint64_t LiftFrame = 0;
    /// The frame of the last click that put a carried item down, which lifts nothing else.
    static inline uint64_t PutDownFrame = Resettable(PutDownFrame, UINT64_MAX);
};

} // namespace skerrow
