#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Statics.h"
#include "platform/DeviceFigures.h"

namespace skerrow {

ENUM(E_VSYNC_TYPE, FPS_60, FPS_30);

/// Sets the frame rate.
namespace BrinkoVsyncSettings {

/// 30 below quality level 2, else 60.
void SetVsync(int qualityLevel);
void SetVsync(E_VSYNC_TYPE vsyncType);

} // namespace BrinkoVsyncSettings

namespace BrinkoStatics {

inline constexpr int SYSTEM_SCORE_MEDIUM_SETTINGS = 45;
inline constexpr int SYSTEM_SCORE_HIGH_SETTINGS = 60;
inline constexpr int SYSTEM_SCORE_FANTASTIC_SETTINGS = 100;

/// The quality level to go back to once the world is built.
inline int CachedQualityLevel = Resettable(CachedQualityLevel);

/// Of the whole display, not of the window.
Resolution GetRealResolution();
/// Whether the screen is at least 800 pixels long and 7 inches across, as nearly any desktop window is.
bool IsTablet();
/// The whole part of width over height: 1 for 16:9, 2 for 21:9.
float GetAspectRatio();
/// Whether a ratio that content names is the screen's, compared to the hundredth.
bool IsAspectRatio(float ratio);

/// In MB.
int GetRamAmount();
/// In MHz.
int GetProcessorFrequency();
int GetSystemPerformanceScore();
/// Also returns the figures, in three lines.
std::string LogSystemPerformanceScore();

bool DoesMeetMediumRequirements();
bool DoesMeetHighSystemRequirements();
bool DoesMeetFantasticSystemRequirements();
int GetOptimalQualitySetting();
/// Applies the optimal level unless the player chose one, the frame rate that goes with the level, and the shadows
/// as the options keep them.
void ChangeQualitySettings();

} // namespace BrinkoStatics
} // namespace skerrow
