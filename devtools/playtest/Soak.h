#pragma once

namespace skerrow::playtest {

class Playthrough;
enum class Temper;

/// Lets the pilot play for so much game time, prints the statistics and the voyage's log, and returns whether all went
/// well.
bool Soak(Playthrough& play, double minutes, Temper temper);

} // namespace skerrow::playtest
