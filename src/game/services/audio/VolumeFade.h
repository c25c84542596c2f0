#pragma once

#include "engine/audio/AudioSource.h"

namespace skerrow {

/// Moves the sources' volume evenly over scaled seconds. A fade of no length ends without waiting.
Routine FadeVolume(std::vector<Ref<AudioSource>> sources, float from, float to, float seconds);

} // namespace skerrow
