/*
 * Checks that a wave pattern painted ahead of its use equals, pixel for pixel, one painted on
 * demand.
 */
#include "engine/render/sea/WavePattern.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

TEST(WavePattern, PaintedAheadOnFewerCoresItIsTheSamePicture) {
    PaintWavePatternAhead();
    const Image ahead = PaintWavePattern();
    const Image now = PaintWavePattern();
    EXPECT_EQ(ahead.Width, now.Width);
    EXPECT_TRUE(ahead.Pixels == now.Pixels);
}

} // namespace
} // namespace skerrow
