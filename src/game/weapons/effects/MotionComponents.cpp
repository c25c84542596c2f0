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

} // namespace

REFLECT(SinkOverTime, Component, FIELDS(SinkSpeed));
REFLECT(SinkOnEntityKilled, Component);
REFLECT(SmoothFollowTarget, Component, FIELDS(SmoothTime));

void SinkOverTime::OnUpdate() {
    if (!GameManager::GameIsPaused())
        Self().Move(-Axis::Up * (SinkSpeed * Time::Delta()));
}

void SinkOnEntityKilled::OnCreate() {
    if (auto* unit = Self().Get<BrinkoAIEntity>())
        unit->OnKill().Add(this, [this] { Self().GetOrAdd<SinkOverTime>().SinkSpeed = WreckSinkSpeed; });
}

void SmoothFollowTarget::OnLateUpdate() {
    if (const Ref<Ship> ship = GameManager::GetPlayer()) {
        const Vec3 goal = WithY(ship->GetDamageTargetPosition(), FollowHeight);
        Self().SetPosition(SmoothDamp(Self().Position(), goal, Velocity, SmoothTime->Value, Time::Delta()));
    }
}

} // namespace skerrow
