/*
 * Shows a button and a ring while the player's hull is in the trigger, and passes presses and
 * crossings on to the owner's callbacks. Those callbacks run last, when the button, the ring and
 * HoldsPlayer already show the new state.
 */
#include "game/world/Interaction.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/buttons/UIFollowButton.h"

namespace skerrow {
REFLECT(Interaction, Component, FIELDS(FollowTransform, TargetCircle), OPERATIONS(Interact));

void Interaction::OnFirstFrame() {
    if (TargetCircle)
        TargetCircle->SetActive(false);
}

void Interaction::OnTriggerEnter(Collider& other) {
    if (!IsPlayersHull(other))
        return;
    PlayerInside = true;
    // Entering again without an exit would otherwise lose hold of the earlier button.
    ReturnButton();
    FollowButton = UIFollowButton::GetFollowButton(&GetFollowTransform(), {this, &Interaction::Interact});
    if (TargetCircle)
        TargetCircle->SetActive(true);
    if (OnPlayerEnteredTrigger)
        OnPlayerEnteredTrigger();
}

void Interaction::OnTriggerExit(Collider& other) {
    if (!IsPlayersHull(other))
        return;
    PlayerInside = false;
    ReturnButton();
    if (TargetCircle)
        TargetCircle->SetActive(false);
    if (OnPlayerExitedTrigger)
        OnPlayerExitedTrigger();
}

void Interaction::Interact() {
    if (OnInteract)
        OnInteract();
}

void Interaction::OnDestroy() {
    ReturnButton();
}

void Interaction::ReturnButton() {
    // The field is emptied before the button is given up, so a second call cannot return the same
    // button twice.
    StashOrDestroy(std::exchange(FollowButton, nullptr));
}

} // namespace skerrow
