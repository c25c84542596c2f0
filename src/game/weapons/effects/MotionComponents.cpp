/*
 * Moves objects a little each frame, either straight down or smoothly towards the player's ship. A
 * unit that is killed gets its sinking from a component added at that moment, so until then it
 * pays for no update.
 */
#include "game/weapons/effects/MotionComponents.h"

#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/data/Variable.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

constexpr float WreckSinkSpeed = 0.5f;
constexpr float FollowHeight = 0.01f;
/// For a template that names no smoothing time.
constexpr float DefaultSmoothTime = 0.3f;

} // namespace

REFLECT(SinkOverTime, Component, FIELDS(SinkSpeed));
REFLECT(SinkOnEntityKilled, Component);
REFLECT(SmoothFollowTarget, Component, FIELDS(SmoothTime));

void SinkOverTime::OnUpdate() {
    if (!GameManager::GameIsPaused())
        Self().Move(-Axis::Up * (SinkSpeed * Time::Delta()));
}

void SinkOnEntityKilled::OnCreate() {
    // GetOrAdd reuses a SinkOverTime that is already there, so a repeated kill event only sets the
    // speed again and never doubles the sinking.
    if (auto* unit = Self().Get<BrinkoAIEntity>())
        unit->OnKill().Add(this, [this] { Self().GetOrAdd<SinkOverTime>().SinkSpeed = WreckSinkSpeed; });
}

void SmoothFollowTarget::OnLateUpdate() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        return;
    // The height is replaced by a fixed one, so the follower stays level whatever the height of
    // the ship's target point.
    const Vec3 goal = WithY(ship->GetDamageTargetPosition(), FollowHeight);
    const float smoothTime = SmoothTime ? SmoothTime->Value : DefaultSmoothTime;
    // SmoothDamp keeps its current speed in Velocity from one frame to the next, so nothing else
    // should write to it.
    Self().SetPosition(SmoothDamp(Self().Position(), goal, Velocity, smoothTime, Time::Delta()));
}

} // namespace skerrow
