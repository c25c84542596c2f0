/*
 * Sends messages to the log behind one shared switch, and leaves short-lived marker objects in the
 * scene that count down and destroy themselves.
 */
#include "game/core/BrinkoDebug.h"

#include "engine/scene/Reflect.h"

namespace skerrow {
namespace {

void Write(Log::Level level, std::string_view message, const Object* context) {
    // The switch silences errors as well as information. A context object adds its name in
    // brackets after the message.
    if (BrinkoDebug::CanShowLogs)
        Log::Write(level, context ? fmt::format("{} ({})", message, context->DebugName()) : message);
}

} // namespace

REFLECT(BrinkoDebugSphere, Component, FIELDS(Position, Lifetime, SphereColor, Size));
REFLECT(BrinkoEditorSpawnMissionGiver, Component);

void BrinkoDebug::Log(std::string_view message, const Object* context) {
    Write(Log::Level::Info, message, context);
}

void BrinkoDebug::LogError(std::string_view message, const Object* context) {
    Write(Log::Level::Error, message, context);
}

void BrinkoDebug::DrawDebugSphere(Vec3 spawnPosition, float radius, float time) {
    auto& sphere = SceneObject::Create("DebugSphere").Add<BrinkoDebugSphere>();
    sphere.Position = spawnPosition;
    sphere.Size = radius;
    sphere.Lifetime = time;
}

void BrinkoDebugSphere::OnUpdate() {
    // Counts down from the time given at creation; at zero or less the whole marker object goes,
    // not just this component.
    Lifetime -= Time::Delta();
    if (Lifetime <= 0)
        Destroy(Self());
}

} // namespace skerrow
