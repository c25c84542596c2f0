#pragma once

#include "engine/render/Image.h"

namespace skerrow {

/// The tiling picture from which water and foam are shaded: long swells in red, a net of light in green, short
/// ripples in blue and wavelets in alpha. Everything costly is painted into it once, which leaves the shaders little to
/// do.
Image PaintWavePattern();

/// Begins painting the pattern on other threads, so that the next PaintWavePattern only waits for what is left.
void PaintWavePatternAhead();

} // namespace skerrow
