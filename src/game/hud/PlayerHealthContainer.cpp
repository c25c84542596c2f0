/*
 * Copies the health values of the player's ship into a shared asset and then tells listeners. Each
 * update reads the ship first, since the limits on the final health depend on the fresh values.
 */
#include "game/hud/PlayerHealthContainer.h"

#include "engine/assets/ContentCheck.h"
#include "engine/scene/Reflect.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

namespace skerrow {

namespace {

constexpr std::string_view ContainerPath = "Ships/HealthContainer";

const ContentRule containerExists("Health container", [](ContentCheck& check) {
    check.ExpectResource<PlayerHealthContainer>(ContainerPath);
});

} // namespace

REFLECT(PlayerHealthContainer, Asset);

PlayerHealthContainer& PlayerHealthContainer::Container() {
    return Resources::Require<PlayerHealthContainer>(ContainerPath);
}

Ref<Ship> PlayerHealthContainer::CurrentShip() {
    return GameManager::GetPlayer();
}

void PlayerHealthContainer::ReadShip() {
    const Ref<Ship> ship = CurrentShip();
    // Without a ship the last values stay, and the callers still raise the event.
    if (!ship)
        return;
    CurrentHealth = ship->Health();
    MaxHealth = ship->MaxHealth();
    ShieldHealth = ship->GetShieldHealth();
}

void PlayerHealthContainer::Init() {
    ReadShip();
    FinalHealth = CurrentHealth;
    OnHealthUpdated.Raise();
}

void PlayerHealthContainer::UpdateHealth() {
    ReadShip();
    OnHealthUpdated.Raise();
}

void PlayerHealthContainer::UpdateHealth(int finalHealthToAdd) {
    ReadShip();
    // With a final health of 50, a change of -30 and a current health of 40, the result is 40, not
    // 20.
    FinalHealth = std::max(FinalHealth + finalHealthToAdd, CurrentHealth);
    OnHealthUpdated.Raise();
}

void PlayerHealthContainer::UpdateHealthClamped(int finalHealthToAdd) {
    ReadShip();
    // With 90 due, 20 more and a maximum of 100, the result is 100.
    FinalHealth = Clamp(FinalHealth + finalHealthToAdd, CurrentHealth, MaxHealth);
    OnHealthUpdated.Raise();
}

} // namespace skerrow
