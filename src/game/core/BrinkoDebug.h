#pragma once

#include "engine/base/Statics.h"
#include "engine/scene/Component.h"

namespace skerrow {

/// The part of the log that can be switched off.
namespace BrinkoDebug {

inline bool CanShowLogs = Resettable(CanShowLogs, true);
/// Shows the test buttons. The game's `--develop` sets it.
inline bool IsDevelopmentRun = Resettable(IsDevelopmentRun, false);
/// Prints the ship's place, heading and health once a second, so that a script driving the real program can find its
/// way. The game's `--print-ship` sets it.
inline bool PrintsShip = Resettable(PrintsShip, false);

void Log(std::string_view message, const Object* context = nullptr);
void LogError(std::string_view message, const Object* context = nullptr);

/// Marks a point for a while, for whoever inspects the scene. Nothing is drawn.
void DrawDebugSphere(Vec3 spawnPosition, float radius, float time);
inline void DrawDebugSphere(Vec3 spawnPosition, float time) {
    DrawDebugSphere(spawnPosition, 0.25f, time);
}

} // namespace BrinkoDebug

/// The mark that DrawDebugSphere leaves.
class BrinkoDebugSphere : public Component {
    REFLECTED(BrinkoDebugSphere);

public:
    Vec3 Position;
    float Lifetime = 3;
    Color SphereColor = Color::Red;
    float Size = 0.08f;

protected:
    void OnUpdate() override;
};

/// Marks where a mission giver is planned. It does nothing in play.
class BrinkoEditorSpawnMissionGiver : public Component {
    REFLECTED(BrinkoEditorSpawnMissionGiver);
};

} // namespace skerrow
