/*
 * Follows the player's ship frame by frame, raises events as it enters or leaves the water, and
 * sets it down on the far side once it leaves the world bounds. The check and the wrap share
 * PlayerMapPositionX and PlayerMapPositionZ, the ship's place as a fraction of the box measured
 * last. A second routine keeps a trail of positions in PlayerPath, which a wrap resets.
 */
#include "game/world/chunks/ChunkManager.h"

#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

// The ship is asked for anew on every frame, since the player may change ships in the middle of a run.
namespace skerrow {
namespace {

/// Keeps a ship that has just wrapped from wrapping straight back.
constexpr float WrapInset = 0.5f;
constexpr float SecondsPerWaypoint = 2;

float Wrapped(float coordinate, float placeInBox) {
    // In a box from -100 to 100, a ship at -100.2 has a place of -0.001 and lands at 100.2 - 0.5 =
    // 99.7.
    if (placeInBox < 0)
        return -coordinate - WrapInset;
    return placeInBox > 1 ? -coordinate + WrapInset : coordinate;
}

} // namespace

Routine ChunkManager::CheckForPlayerTeleport() {
    while (!GameManager::HasGameEnded()) {
        if (const Ref<Ship> ship = GameManager::GetPlayer()) {
            CheckForWaterEdge(ship->Self().Position());
            // Has to follow the water check: both overwrite the map position, and WrapAround needs
            // the fractions of the world box.
            if (!MeasureAgainst(WorldBounds, ship->Self().Position()))
                WrapAround(ship->Self());
        }
        co_await NextFrame();
    }
}

bool ChunkManager::MeasureAgainst(const Bounds& box, Vec3 position) {
    const Vec3 extents = box.Extents();
    PlayerMapPositionX = (position.x + extents.x) / (2 * extents.x);
    PlayerMapPositionZ = (position.z + extents.z) / (2 * extents.z);
    return Rect{{0, 0}, {1, 1}}.Contains({PlayerMapPositionX, PlayerMapPositionZ});
}

void ChunkManager::CheckForWaterEdge(Vec3 position) {
    if (MeasureAgainst(WaterBounds, position)) {
        DidExitWater = false;
        // The two flags work as latches, so a ship that stays in the water raises nothing more
        // until it has left.
        if (!std::exchange(DidEnterWater, true))
            GameManager::OnPreLocaleChange.Raise(GetLocaleByPosition(position));
    } else if (!std::exchange(DidExitWater, true)) {
        Log::Info("Exit water");
        DidEnterWater = false;
        GameManager::OnExitWaterEvent.Raise();
    }
}

void ChunkManager::WrapAround(SceneObject& ship) {
    GameManager::OnPrePlayerTeleport.Raise();
    PlayerPath.assign(MAX_WAYPOINTS, Vec3(0));
    const Vec3 from = ship.Position();
    // An axis whose fraction lies within 0 to 1 keeps its coordinate, so leaving over one side
    // moves the ship along that axis alone.
    const Vec3 to{Wrapped(from.x, PlayerMapPositionX), from.y, Wrapped(from.z, PlayerMapPositionZ)};
    ship.SetPosition(to);
    GameManager::OnPlayerTeleported.Raise(Vec2(to.x - from.x, to.z - from.z) / 2.f);
    GameManager::OnPostPlayerTeleported.Raise();
}

Routine ChunkManager::TracePlayer() {
    co_await Until([] { return GameManager::GetPlayer(); });
    PlayerPath.assign(MAX_WAYPOINTS, GameManager::GetPlayerPosition());
    for (float timer = 0; !GameManager::HasGameEnded(); co_await NextFrame()) {
        timer += Time::Delta();
        if (timer > SecondsPerWaypoint && GameManager::GetPlayer()) {
            // The newest point goes in front and the oldest drops off the end, which keeps the
            // length at MAX_WAYPOINTS.
            PlayerPath.insert(PlayerPath.begin(), GameManager::GetPlayerPosition());
            PlayerPath.pop_back();
            timer = 0;
        }
    }
}

} // namespace skerrow
