/*
 * Plays a simulated minute on displays of various speeds, with no real waiting, and checks that
 * the frame lengths add up to the time that passed. Each turn asks TimeUntilFrame how long to
 * wait, moves the clock on, then takes the frame's length from BeginFrame.
 */
#include "platform/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace skerrow {
namespace {

TEST(FramePacer, TheGameKeepsToTheClockOnAnyDisplay) {
    struct Case {
        double RefreshRate;
        int Limit;
        double FramesPerSecond;
    };
    for (const Case& display : {Case{30, 60, 30},
                                {59.94, 60, 59.94},
                                {60, 60, 60},
                                {60.05, 60, 60},
                                {144, 60, 60},
                                {1e6, 60, 60},
                                {60, 30, 30},
                                {144, 30, 30},
                                {45, 60, 45}}) {
        SCOPED_TRACE(testing::Message() << display.RefreshRate << " Hz, limit " << display.Limit);
        constexpr double Minute = 60;
        constexpr double Work = 0.003;
        FramePacer pacer;
        double now = 0;
        double played = 0;
        int frames = 0;
        int changesOfLength = 0;
        for (float last = 0; now < Minute; ++frames) {
            now += pacer.TimeUntilFrame(now, display.Limit);
            const float length = pacer.BeginFrame(now, display.Limit);
            changesOfLength += length != last;
            last = length;
            played += length;
            // The frame is shown at the first refresh after its work is done: at 60 Hz, from 0,
            // ceil(0.003 * 60) is 1, so the clock moves to 1/60.
            now = std::ceil((now + Work) * display.RefreshRate) / display.RefreshRate;
        }
        EXPECT_NEAR(played, Minute, 0.05);
        EXPECT_NEAR(frames / Minute, display.FramesPerSecond, 0.1);
        if (display.RefreshRate > 59)
            EXPECT_LT(changesOfLength, 12) << "frames of uneven length judder";
    }
}

TEST(FramePacer, ALongStallIsNotMadeUpFor) {
    FramePacer pacer;
    EXPECT_FLOAT_EQ(pacer.BeginFrame(5, 60), 0.1f);
    EXPECT_GT(pacer.TimeUntilFrame(5, 60), 0);
    // The five seconds were cut to 0.1, and the next frame has its normal length: the rest is
    // dropped.
    EXPECT_FLOAT_EQ(pacer.BeginFrame(5.017, 60), 1.f / 60);
}

} // namespace
} // namespace skerrow
