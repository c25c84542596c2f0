#pragma once

#include "engine/base/Files.h"
#include "engine/base/Math.h"

#include <string_view>

// A run in open water for the benchmarks that measure a fight.
namespace skerrow::bench {

/// Frames for a fight to find its shape before it is measured.
inline constexpr int SettlingFrames = 600;

void RunFrames(int count);
void Spawn(std::string_view yaml);
/// Starts a run in open water, in a ship that can neither sink nor shoot, on a fresh data folder: the starting ship,
/// or the one of that id.
Files::Path SetSail(std::string_view shipId = {});
/// Builds the hidden camps of the hunters, as the world builder does, for a fight that sinks enough enemies to call
/// them out.
void BuildHuntersCamps();
/// Spreads that many enemies of the common kinds about the place, awake.
void SpreadEnemies(int count, Vec3 around);
/// Spreads them about the start and lets them settle.
void SurroundWithEnemies(int count);
void EndRun(const Files::Path& saves);

} // namespace skerrow::bench
