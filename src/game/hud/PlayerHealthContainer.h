#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Event.h"

namespace skerrow {

class Ship;

/// Mirrors the health of the player's ship, so that displays can follow it without holding the ship. Every operation
/// reads the ship anew and raises OnHealthUpdated.
class PlayerHealthContainer : public Asset {
    REFLECTED(PlayerHealthContainer);

public:
    static PlayerHealthContainer& Container();
    static Ref<Ship> CurrentShip();

    /// For a new ship, which has no heals under way.
    void Init();
    void UpdateHealth();
    /// Also moves the final health, to no less than the current one.
    void UpdateHealth(int finalHealthToAdd);
    /// The same, and to no more than the maximum.
    void UpdateHealthClamped(int finalHealthToAdd);

    int CurrentHealth = 0;
    /// What the health will be once the heals under way have been given.
    int FinalHealth = 0;
    int MaxHealth = 0;
    int ShieldHealth = 0;
    Event<> OnHealthUpdated;

private:
    void ReadShip();
};

} // namespace skerrow
