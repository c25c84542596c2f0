/*
 * Rates the computer and sets the quality level, shadows and frame rate to suit.
 * ChangeQualitySettings ties this together: the score picks a level unless the player has set one,
 * and the frame rate follows from the level then in force. The score rests on the memory and
 * processor figures of ThisDevice, while the tablet and aspect checks look at the Screen.
 */
#include "game/core/statics/Device.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "game/core/BrinkoPlayerPrefs.h"

namespace skerrow {
namespace {

constexpr int LowestQualityAtFullRate = 2;
constexpr int LeastTabletPixels = 800;
constexpr float LeastTabletInches = 7;
constexpr int MegabytesPerPoint = 512;
constexpr int MegahertzPerPoint = 400;

} // namespace

void BrinkoVsyncSettings::SetVsync(int qualityLevel) {
    SetVsync(qualityLevel < LowestQualityAtFullRate ? E_VSYNC_TYPE::FPS_30 : E_VSYNC_TYPE::FPS_60);
}

void BrinkoVsyncSettings::SetVsync(E_VSYNC_TYPE vsyncType) {
    Engine::SetFrameRateLimit(vsyncType == E_VSYNC_TYPE::FPS_60 ? 60 : 30);
}

namespace BrinkoStatics {

Resolution GetRealResolution() {
    return ThisDevice.Display;
}

bool IsTablet() {
    // The longer side decides, so a window of 700 by 500 is turned down before its inches are
    // worked out.
    if (std::max(Screen::Width(), Screen::Height()) < LeastTabletPixels) {
        Log::Info("IsTablet? false less than {} pixels", LeastTabletPixels);
        return false;
    }
    // At 1920 by 1080 pixels and 96 dots per inch this is 20 by 11.25 inches, a diagonal of about
    // 23.
    const Vec2 inches = Screen::Size() / ThisDevice.DotsPerInch;
    const float diagonal = Length(inches);
    const bool isTablet = diagonal >= LeastTabletInches;
    Log::Info("ScreenWidth {} ScreenHeight {} Size {}", inches.x, inches.y, diagonal);
    Log::Info("Is Tablet? {}. Min Size {} Size {}", BoolText(isTablet), LeastTabletInches, diagonal);
    return isTablet;
}

float GetAspectRatio() {
    return std::trunc(Screen::Aspect());
}

bool IsAspectRatio(float ratio) {
    // Whole hundredths compare exactly where floats might not: 1.001 and 1 both become 100.
    const auto hundredths = [](float value) { return RoundToInt(value * 100.0); };
    return hundredths(ratio) == hundredths(GetAspectRatio());
}

int GetRamAmount() {
    return ThisDevice.SystemMemory;
}

int GetProcessorFrequency() {
    return ThisDevice.ProcessorFrequency;
}

int GetSystemPerformanceScore() {
    // With 4096 MB of graphics memory, 16384 MB of RAM and 8 cores at 3000 MHz, this is 40 + 60 =
    // 100, just enough for the fantastic settings.
    return (ThisDevice.GraphicsMemory + GetRamAmount()) / MegabytesPerPoint +
           ThisDevice.ProcessorCount * GetProcessorFrequency() / MegahertzPerPoint;
}

std::string LogSystemPerformanceScore() {
    const std::string figures = fmt::format("VRam {} Ram {} Core # {} core freq {}", ThisDevice.GraphicsMemory,
                                            GetRamAmount(), ThisDevice.ProcessorCount, GetProcessorFrequency());
    const int score = GetSystemPerformanceScore();
    const Resolution display = GetRealResolution();
    Log::Info("{}", figures);
    Log::Info("System Score {}, width {}, height {}", score, display.Width, display.Height);
    return fmt::format("{}\n{}\n{}", score, figures, display.ToString());
}

bool DoesMeetMediumRequirements() {
    return GetSystemPerformanceScore() >= SYSTEM_SCORE_MEDIUM_SETTINGS;
}

bool DoesMeetHighSystemRequirements() {
    return GetSystemPerformanceScore() >= SYSTEM_SCORE_HIGH_SETTINGS;
}

bool DoesMeetFantasticSystemRequirements() {
    return GetSystemPerformanceScore() >= SYSTEM_SCORE_FANTASTIC_SETTINGS;
}

// Tested from the highest bar down, because a score that meets one bar meets the lower ones too:
// 70 gives 2, and 44 gives 0.
int GetOptimalQualitySetting() {
    if (DoesMeetFantasticSystemRequirements())
        return 3;
    if (DoesMeetHighSystemRequirements())
        return 2;
    return DoesMeetMediumRequirements() ? 1 : 0;
}

void ChangeQualitySettings() {
    if (!BrinkoPlayerPrefs::UserSetQualitySettings())
        Quality::SetLevel(GetOptimalQualitySetting());
    // The engine starts with shadows; the options' choice, or a weak computer's default, holds from the first frame.
    Quality::SetShadows(BrinkoPlayerPrefs::ShowShadows());
    // Must come after SetLevel, since it reads the level now in force, whether computed or the
    // player's own.
    BrinkoVsyncSettings::SetVsync(Quality::Level());
    Log::Info("Ram: {} ProcessorFreq: {} Quality: {}", GetRamAmount(), GetProcessorFrequency(),
              Quality::LevelNames.at(Quality::Level()));
}

} // namespace BrinkoStatics
} // namespace skerrow
