#pragma once

namespace skerrow::playtest {

class Playthrough;
enum class Temper;

/// Lets the pilot play for so much game time, sinking its own ship on purpose `retries` times, prints what it measured,
/// the final state and the voyage's log, and returns whether all went well.
bool Soak(Playthrough& play, double minutes, Temper temper, int retries = 0);

} // namespace skerrow::playtest
