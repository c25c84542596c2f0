#pragma once

#include "game/core/helpers/TransformExtensions.h"

namespace skerrow {

class UIFollowButton;

/// How the player uses a thing in the world. While the ship is in the object's trigger, a button follows the object
/// on screen and a ring shows around it; the button runs OnInteract. Owners add it and fill in the ring and the calls.
class Interaction : public Component {
    REFLECTED(Interaction);

public:
    /// What the button follows; the object itself when empty.
    Ref<SceneObject> FollowTransform;
    Ref<SceneObject> TargetCircle;
    Callback<> OnPlayerEnteredTrigger;
    Callback<> OnPlayerExitedTrigger;
    Callback<> OnInteract;
    /// The button while the ship is inside.
    Ref<UIFollowButton> FollowButton;

    SceneObject& GetFollowTransform() const { return FollowTransform ? *FollowTransform : Self(); }
    /// Whether the ship is inside the trigger, with the ring and the button showing.
    bool HoldsPlayer() const { return PlayerInside; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void Interact();
    void ReturnButton();

    bool PlayerInside = false;
};

inline namespace BrinkoObjectExtensions {

/// On the object, below it or above it.
inline Ref<Interaction> GetInteractable(const SceneObject& object) {
    return TryGetComponentInChildOrParent<Interaction>(&object);
}

} // namespace BrinkoObjectExtensions

} // namespace skerrow
