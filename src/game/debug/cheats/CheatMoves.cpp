/*
 * Puts the player's ship on open water near a place in two steps: at once, and again a few frames
 * later, when the islands around her have woken.
 */
#include "game/debug/cheats/CheatMoves.h"

#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"
#include "game/world/OpenWater.h"

namespace skerrow::BrinkoCheats {
namespace {

/// Islands far from the ship sleep without their shores; they wake once it arrives.
constexpr int FramesToWake = 3;

Routine SettleOnWater(Ref<Ship> ship) {
    for (int frame = 0; frame < FramesToWake; ++frame)
        co_await NextFrame();
    // The ship may be gone after the wait. If she already lies on open water, the place comes back
    // unchanged and she is not moved again.
    if (!ship)
        co_return;
    const Vec3 place = Flat(ship->Self().Position());
    if (const Vec3 water = NearestOpenWater(place); water != place)
        ship->TeleportTo(water);
}

} // namespace

bool MovePlayerShip(Vec3 place) {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        return false;
    ship->TeleportTo(NearestOpenWater(place));
    ship->StartRoutine(SettleOnWater(ship));
    return true;
}

} // namespace skerrow::BrinkoCheats
