/*
 * Ship kinds that put their own conditions in front of Ship's firing, and tidy up what belongs to
 * them when they go. Nine share one guard that lets a firing through only while the ability is not
 * marked as fired, while Ship_Brigand asks about its health and Ship_Juggernaut about its living
 * helpers. A refused firing just returns and tells the caller nothing.
 */
#include "game/ship/kinds/ShipKinds.h"

#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/pools/PoolObject.h"
#include "game/ship/abilities/ActiveShipAbility.h"
#include "game/weapons/Projectile_Particle.h"

namespace skerrow {
namespace {

/// The ship's own flag is set at its creation and never cleared, so the guards ask the ability, which clears its
/// flag when the cooldown ends.
bool IsAbilityLoaded(const Ship& ship) {
    // A ship without an ability counts as not loaded, so its firing is dropped.
    return ship.ActiveAbilityComp && !ship.ActiveAbilityComp->HasFiredActiveAbility;
}

} // namespace

REFLECT(Ship_Brimstone, Ship);
REFLECT(Ship_Dreadnought, Ship);
REFLECT(Ship_Exterminator, Ship);
REFLECT(Ship_Judgement, Ship);
REFLECT(Ship_Raider, Ship);
REFLECT(Ship_Savage, Ship);
REFLECT(Ship_Smasher, Ship);
REFLECT(Ship_Vengeance, Ship);
REFLECT(Ship_Zugboat, Ship);
REFLECT(Ship_Brigand, Ship, FIELDS(CanHeal));
REFLECT(Ship_Juggernaut, Ship, FIELDS(HelpersToSpawn));
REFLECT(Ship_RumRunner, Ship);
REFLECT(StarterShip, Ship);
REFLECT(Ship_Annihilator, Ship);
REFLECT(Ship_Dagger, Ship);
REFLECT(Ship_Plunderbus, Ship);

// Each kind named below gets this same body, so its class has to declare FireActiveAbility.
#define SKERROW_LOADED_ABILITY_GUARD(Kind)                                                                             \
    void Kind::FireActiveAbility() {                                                                                   \
        if (IsAbilityLoaded(*this))                                                                                    \
            Ship::FireActiveAbility();                                                                                 \
    }

SKERROW_LOADED_ABILITY_GUARD(Ship_Brimstone)
SKERROW_LOADED_ABILITY_GUARD(Ship_Dreadnought)
SKERROW_LOADED_ABILITY_GUARD(Ship_Exterminator)
SKERROW_LOADED_ABILITY_GUARD(Ship_Judgement)
SKERROW_LOADED_ABILITY_GUARD(Ship_Raider)
SKERROW_LOADED_ABILITY_GUARD(Ship_Savage)
SKERROW_LOADED_ABILITY_GUARD(Ship_Smasher)
SKERROW_LOADED_ABILITY_GUARD(Ship_Vengeance)
SKERROW_LOADED_ABILITY_GUARD(Ship_Zugboat)

#undef SKERROW_LOADED_ABILITY_GUARD

void Ship_Brigand::FireActiveAbility() {
    // At full health nothing fires; one point below it is enough, provided CanHeal is set.
    if (Health() < InitialHealth && CanHeal)
        Ship::FireActiveAbility();
}

void Ship_Juggernaut::MakeHelperPlaces() {
    // Sized only while empty, so helpers already in their places are kept on later firings.
    if (Helpers.empty())
        Helpers.resize(HelpersToSpawn.size());
}

void Ship_Juggernaut::FireActiveAbility() {
    MakeHelperPlaces();
    // One living helper blocks the firing; empty places and sunk helpers do not count.
    if (std::ranges::any_of(Helpers, [](const Ref<BrinkoFriend>& helper) { return helper && helper->Health() > 0; }))
        return;
    Ship::FireActiveAbility();
}

void Ship_Juggernaut::OnDestroy() {
    // Only a ship removed while still alive takes its helpers with it here; one whose health has
    // run out leaves them be.
    if (Health() > 0)
        for (const Ref<BrinkoFriend>& helper : Helpers)
            if (helper)
                helper->Kill();
    Ship::OnDestroy();
}

void Ship_RumRunner::Kill() {
    // The guns are stashed after the base class's kill has run, and empty places are passed over.
    Ship::Kill();
    for (const Ref<Projectile_Particle>& gun : MachineGuns)
        if (gun)
            Stash(gun);
}

} // namespace skerrow
