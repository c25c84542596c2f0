#pragma once

#include <string_view>

/// How long the way from launch to the first picture took, stage by stage, for measuring the start-up.
namespace skerrow::LaunchTimes {

/// Seconds since the process began. The kernel knows its start to a hundredth of a second.
double SinceLaunch();

/// Notes that a stage of the start-up has ended now.
void Mark(std::string_view stage);

/// Has the stages printed as one line once the first frame is on the screen.
void SetPrinted(bool printed);

/// Call after each frame is shown: the first one ends the start-up.
void FrameShown();

} // namespace skerrow::LaunchTimes
