/*
 * Turns collider callbacks for the player's hull into alternating enter and exit events, with one
 * flag as the state. The flag changes before an event is raised, so listeners that ask HoldsPlayer
 * get the new answer.
 */
#include "game/world/triggers/PlayerSensor.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"

namespace skerrow {

REFLECT(PlayerSensor, Component, FIELDS(OnPlayerEnter, OnPlayerExit));

void PlayerSensor::OnTriggerEnter(Collider& other) {
    if (Inside || !IsPlayersHull(other))
        return;
    Inside = true;
    OnPlayerEnter.Raise();
}

void PlayerSensor::OnTriggerExit(Collider& other) {
    if (!Inside || !IsPlayersHull(other))
        return;
    Inside = false;
    OnPlayerExit.Raise();
}

void PlayerSensor::OnDisable() {
    if (std::exchange(Inside, false))
        OnPlayerExit.Raise();
}

} // namespace skerrow
