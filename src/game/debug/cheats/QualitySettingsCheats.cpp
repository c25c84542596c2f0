/*
 * Sets the quality level for the debug cheats and shows or removes the frame rate counter. The
 * level cheats all go through ChangeQuality, which sets the level first, then the frame rate that
 * goes with it, and then logs and reports the change. The counter is looked up in the scene at
 * each toggle, so no state is kept here.
 */
#include "engine/base/Log.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scene.h"
#include "game/core/statics/Device.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "game/debug/diagnostics/FPSCounterOurs.h"
#include "game/menus/modals/UIModalWindow.h"

#include <fmt/format.h>

namespace skerrow {
namespace {

constexpr int UltraLevel = 3;

} // namespace

void QualitySettingsCheats::ChangeQuality(int level) {
    Quality::SetLevel(level);
    // Level 3 gets FPS_60; levels 0 to 2 get FPS_30.
    BrinkoVsyncSettings::SetVsync(level == UltraLevel ? E_VSYNC_TYPE::FPS_60 : E_VSYNC_TYPE::FPS_30);
    Log::Info("Quality Settings {}", Quality::Level());
    // One message window is open at a time; the change stands without a second one.
    if (!ModalWindows::IsOpen(UIModalWindow::Window.Get()))
        UIModalWindow::OpenWindow(fmt::format("Quality settings changed to {}", level), true, true);
}

void QualitySettingsCheats::QualityLow() {
    ChangeQuality(0);
}

void QualitySettingsCheats::QualityMedium() {
    ChangeQuality(1);
}

void QualitySettingsCheats::QualityHigh() {
    ChangeQuality(2);
}

void QualitySettingsCheats::QualityUltra() {
    ChangeQuality(UltraLevel);
}

void QualitySettingsCheats::QualityToggleFpsCounter() {
    if (FPSCounterOurs* counter = Scene::Find<FPSCounterOurs>())
        return Destroy(&counter->Self());
    SceneObject::Create("FPSCounter").Add<FPSCounterOurs>();
}

} // namespace skerrow
