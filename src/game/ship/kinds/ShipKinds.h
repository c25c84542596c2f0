#pragma once

#include "game/ai/EntityEnums.h"
#include "game/ship/Ship.h"

namespace skerrow {

class BrinkoFriend;
class Projectile_Particle;

// The ship kinds that differ from the plain ship only in when they let the ability fire. Each asks its ability
// component, whose flag is cleared when the cooldown ends.

/// Fires only while the ability is loaded.
class Ship_Brimstone : public Ship {
    REFLECTED(Ship_Brimstone);

public:
    void FireActiveAbility() override;
};

class Ship_Dreadnought : public Ship {
    REFLECTED(Ship_Dreadnought);

public:
    void FireActiveAbility() override;
};

class Ship_Exterminator : public Ship {
    REFLECTED(Ship_Exterminator);

public:
    void FireActiveAbility() override;
};

class Ship_Judgement : public Ship {
    REFLECTED(Ship_Judgement);

public:
    void FireActiveAbility() override;
};

class Ship_Raider : public Ship {
    REFLECTED(Ship_Raider);

public:
    void FireActiveAbility() override;
};

class Ship_Savage : public Ship {
    REFLECTED(Ship_Savage);

public:
    void FireActiveAbility() override;
};

class Ship_Smasher : public Ship {
    REFLECTED(Ship_Smasher);

public:
    void FireActiveAbility() override;
};

class Ship_Vengeance : public Ship {
    REFLECTED(Ship_Vengeance);

public:
    void FireActiveAbility() override;
};

class Ship_Zugboat : public Ship {
    REFLECTED(Ship_Zugboat);

public:
    void FireActiveAbility() override;
};

/// A diver: its ability heals, so it does nothing for a ship at full health.
class Ship_Brigand : public Ship {
    REFLECTED(Ship_Brigand);

public:
    bool CanHeal = true;

    void FireActiveAbility() override;
};

/// A ship with escorts of its own, which hold the ability back while any of them lives and sink with it.
class Ship_Juggernaut : public Ship {
    REFLECTED(Ship_Juggernaut);

public:
    std::vector<E_POOL_ENTITY> HelpersToSpawn;
    std::vector<Ref<BrinkoFriend>> Helpers;

    void FireActiveAbility() override;

protected:
    void OnDestroy() override;

private:
    void MakeHelperPlaces();
};

/// Carries machine guns on deck, which go back to their pool when it sinks.
class Ship_RumRunner : public Ship {
    REFLECTED(Ship_RumRunner);

public:
    std::vector<Ref<Projectile_Particle>> MachineGuns;

    void Kill() override;
};

// Kinds that change nothing of the plain ship: their ability component does it all.

class StarterShip : public Ship {
    REFLECTED(StarterShip);
};

class Ship_Annihilator : public Ship {
    REFLECTED(Ship_Annihilator);
};

class Ship_Dagger : public Ship {
    REFLECTED(Ship_Dagger);
};

class Ship_Plunderbus : public Ship {
    REFLECTED(Ship_Plunderbus);
};

} // namespace skerrow
