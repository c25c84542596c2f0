#pragma once

#include "game/core/helpers/TransformExtensions.h"

namespace skerrow {

// PENDING: the trigger, its ring and its button.
class Interaction : public Component {
    REFLECTED(Interaction);

public:
    Callback<> OnInteract;

    Callback<> OnPlayerEnteredTrigger;
    Callback<> OnPlayerExitedTrigger;
    Ref<SceneObject> FollowTransform;
    Ref<SceneObject> TargetCircle;
};

inline namespace BrinkoObjectExtensions {

/// On the object, below it or above it.
inline Ref<Interaction> GetInteractable(const SceneObject& object) {
    return TryGetComponentInChildOrParent<Interaction>(&object);
}

} // namespace BrinkoObjectExtensions

} // namespace skerrow
