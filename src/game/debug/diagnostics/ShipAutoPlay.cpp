/*
 * Steers and fires the player's ship without input. While switched on, each frame fires the active
 * ability, steers, and then counts down the current leg; when the leg runs out, ResetTimer draws
 * the next one. An obstacle ahead takes precedence over the leg's direction.
 */
#include "game/debug/diagnostics/ShipAutoPlay.h"

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

constexpr float Shortest = 0.00001f;

} // namespace

REFLECT(ShipAutoPlay, Component, FIELDS(AutoPlay, AutoPlayTimer, CurrentAutoPlayTimer, AutoPlayDirection),
        OPERATIONS(ResetTimer));

Ref<Ship> ShipAutoPlay::Player() const {
    return GameManager::GetPlayer();
}

void ShipAutoPlay::OnFirstFrame() {
    if (!BrinkoDebug::IsDevelopmentRun)
        return Destroy(this);
    ResetTimer();
}

void ShipAutoPlay::OnUpdate() {
    if (!Player())
        return;
    // The assignment inside the condition is meant: the key flips AutoPlay, and a fresh leg is
    // drawn only when it has just been switched on.
    if (Input::Pressed(Key::V) && (AutoPlay = !AutoPlay))
        ResetTimer();
    if (!AutoPlay)
        return;
    Player()->FireActiveAbility();
    Turn();
    CountdownTimer();
}

void ShipAutoPlay::ResetTimer() {
    AutoPlayDirection = Random.Value() > 0.5f ? 1 : -1;
    float seconds = TurnSeconds;
    // The second draw overrides the first half the time, so straight on has a chance of one half
    // and each side one quarter.
    if (Random.Value() > 0.5f) {
        AutoPlayDirection = 0;
        seconds = StraightSeconds;
    }
    AutoPlayTimer = CurrentAutoPlayTimer = seconds;
}

void ShipAutoPlay::CountdownTimer() {
    CurrentAutoPlayTimer -= Time::Delta();
    if (CurrentAutoPlayTimer <= 0)
        ResetTimer();
}

std::optional<CastHit> ShipAutoPlay::ViewObstructed() const {
    return Physics::CastRay(Player()->GetDamageTargetPosition(), Self().Forward(), LookAhead,
                            STATIC_OBSTACLE_LAYER_MASK);
}

void ShipAutoPlay::Turn() {
    Ship& ship = *Player();
    if (const std::optional<CastHit> hit = ViewObstructed()) {
        const Vec3 towards = hit->Point - ship.GetDamageTargetPosition();
        // Mirrors the line to the obstacle at its surface: towards (3, 0, 4) with normal (0, 0,
        // -1) gives (3, 0, -4).
        Vec3 away = towards - 2 * Dot(towards, hit->Normal) * hit->Normal;
        // A hit practically at the ship has no usable direction; zero avoids dividing by a tiny
        // length, and the test below then picks 1.
        away = Length(away) < Shortest ? Vec3(0) : Normalized(away);
        ship.Turn(Dot(away, ship.Self().Forward()) >= 0 ? 1 : -1);
        // The leg's own direction must not add a second turn in the same frame, though its timer
        // still runs down.
        return;
    }
    const BoatMotor& motor = *ship.MotorComponent();
    if (AutoPlayDirection != 0 && motor.ShouldProcessMove && motor.CanMove)
        ship.Turn(AutoPlayDirection);
}

} // namespace skerrow
