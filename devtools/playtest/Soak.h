#pragma once

namespace skerrow::playtest {

class Playthrough;

/// Lets the pilot play for so much game time, prints the statistics line, and returns whether all went well.
bool Soak(Playthrough& play, double minutes);

} // namespace skerrow::playtest
