#pragma once

#include "devtools/playtest/script/Script.h"

#include <optional>

namespace skerrow::playtest {

/// The first line of the script that does what a player cannot: set a stage, cheat, or run a development tool. A
/// player's script has keys, clicks, drags, the wheel, the helm, the options, waits, checks, prints, pictures and
/// launches of the game into its first scene.
std::optional<ScriptLine> FirstStageLine(const std::vector<ScriptLine>& script);

} // namespace skerrow::playtest
