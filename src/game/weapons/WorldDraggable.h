#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/core/pools/PoolIds.h"

namespace skerrow {

class UIWorldDragButton;

/// An aim marker on the water. It follows a button of the HUD that the player drags about, carries one object along
/// with it, and fires once when the button is tapped or a gamepad's ability button is pressed. Its creator ends it
/// with Cleanup, unless firing does so by itself.
class WorldDraggable : public Component {
    REFLECTED(WorldDraggable);

public:
    /// Firing cleans the marker up at once.
    bool AutoStash = true;
    /// Raised once, by the first Fire.
    Event<> OnFired;
    bool HasFired = false;
    /// Kept at the marker's position while it is active.
    Ref<SceneObject> ChildToMove;
    /// The button of the HUD that belongs to the marker while it is enabled.
    Ref<UIWorldDragButton> DraggedObject;

    // Empty when the pool has none.
    static Ref<WorldDraggable> CreateAtPosition(Vec3 position, bool autoStash);
    /// The marker with a countdown drawn under it.
    static Ref<WorldDraggable> CreateAtPosition_WithTimer(Vec3 position, bool autoStash);

    /// Of the marker's children; its own scale is left alone.
    void SetScale(float scale);
    /// Replaces every listener of OnFired.
    void SetOnFired(Callback<> onFired);
    void Fire();
    /// Gives the button back, hides the marker and returns it to its pool a little later.
    void Cleanup();

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    static Ref<WorldDraggable> Create(E_WORLD_SPRITE id, Vec3 position, bool autoStash);
    void ReturnButton();
    /// Whether that fired and cleaned the marker up.
    bool ProcessControllerInput();
    void FollowButton();

    Ref<SceneObject> TransComp;
};

} // namespace skerrow
