#include "platform/LaunchTimes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace skerrow {
namespace {

using Clock = std::chrono::steady_clock;

/// Taken as the program loads, which is after it was launched.
const Clock::time_point Loaded = Clock::now();

TEST(LaunchTimes, CountFromTheProcessStartNotFromTheFirstQuestion) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const double sinceLoaded = std::chrono::duration<double>(Clock::now() - Loaded).count();
    const double sinceLaunch = LaunchTimes::SinceLaunch();
    EXPECT_GE(sinceLaunch, sinceLoaded);
    // The kernel keeps the start to a hundredth of a second; loading takes far less than this.
    EXPECT_LT(sinceLaunch, sinceLoaded + 2);
}

} // namespace
} // namespace skerrow
