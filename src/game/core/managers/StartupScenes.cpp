/*
 * Leads from launch to the main menu with routines that spread their steps over several frames.
 * BrinkoConsent picks one of two intro scenes by the device's rating, then either loads it at once
 * or loads it behind the consent screen, held back until SetConsent releases it. In the intro,
 * LogoAnimController starts the logo once the film plays, and its menu load is released from
 * OnUpdate. BrinkoMovieManager makes the same device test as BrinkoConsent, so both depend on
 * DoesMeetHighSystemRequirements giving one answer throughout.
 */
#include "game/core/managers/StartupScenes.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/managers/BrinkoLevelLoadManager.h"
#include "game/core/statics/Device.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/BrinkoNetworkManager.h"
#include "game/services/BrinkoServicesManager.h"

namespace skerrow {
namespace {

/// The graphics figures are those of OpenGL ES 3.0, which is all that the game asks of any device.
void LogDevice() {
    Log::Info("SystemInfo:\nDevice Name {}\nDevice Model {}\nGraphics Multithreaded False\nGraphics Shader Level 35\n"
              "OS {}\nGraphics Device Type OpenGLES3\nComputeShaders False\nRender Texture Count 4",
              ThisDevice.Name, ThisDevice.Model, ThisDevice.OperatingSystem);
}

void StartGamesServices(bool isOnline) {
    if (isOnline)
        BrinkoServicesManager::Initialize();
}

} // namespace

REFLECT(BrinkoConsent, Component, FIELDS(HUD), OPERATIONS(SetConsent));
REFLECT(LogoAnimController, Component, FIELDS(VideoComponent, AnimComponent, Flag, LogoIntroSound, CanLoadScene),
        OPERATIONS(TurnOnFlag, PlayLogoIntroSound, LoadMainMenu));
REFLECT(BrinkoMovieManager, Component, FIELDS(SmallPlayer, LargePlayer));
REFLECT(LoadSceneByName, Component, FIELDS(SceneNameToLoad));

Routine BrinkoConsent::Launch() {
    BrinkoAnalyticsManager::ScreenVisit("Consent");
    co_await EndOfFrame();
    LogDevice();
    co_await EndOfFrame();
    BrinkoStatics::LogSystemPerformanceScore();
    BrinkoStatics::ChangeQualitySettings();

    SceneName = BrinkoStatics::DoesMeetHighSystemRequirements() ? "Intro_Medium" : "Intro_Small";
    if (BrinkoPlayerPrefs::HasConsented()) {
        Scene::Load(SceneName);
        co_return;
    }
    HUD->SetActive(true);
    // The load runs while the player reads the consent screen. No wait stands between this request
    // and the hold below, so the routine cannot be suspended with the scene free to appear.
    Operation = Scene::LoadInBackground(SceneName);
    Operation->AllowActivation = false;
}

void BrinkoConsent::SetConsent() {
    BrinkoPlayerPrefs::SetHasConsented(true);
    // Operation is empty until Launch has got as far as the background load, and stays empty when
    // consent was already on record. The consent itself is stored either way.
    if (Operation)
        Operation->AllowActivation = true;
}

Routine LogoAnimController::PlayLogo() {
    BrinkoAnalyticsManager::ScreenVisit("Intro");
    BrinkoVsyncSettings::SetVsync(E_VSYNC_TYPE::FPS_60);
    // The answer comes through the callback, and the logo does not wait for it. Offline, the
    // callback leaves the services uninitialised and the intro goes on.
    BrinkoNetworkManager::CheckForInternetConnection(&StartGamesServices);
    co_await Until([this] { return VideoComponent->IsPlaying(); });
    AnimComponent->Play("Logo");
}

void LogoAnimController::PlayLogoIntroSound() {
    LogoIntroSound->Play();
}

void LogoAnimController::LoadMainMenu() {
    LoadOperation = Scene::LoadInBackground(BrinkoLevelLoadManager::MainMenuSceneName);
}

// Checked on every update because the clip's LoadMainMenu and the setting of CanLoadScene may come
// in either order; the menu is let through once both have happened.
void LogoAnimController::OnUpdate() {
    if (CanLoadScene && LoadOperation)
        LoadOperation->AllowActivation = true;
}

void BrinkoMovieManager::OnCreate() {
    const bool isLarge = BrinkoStatics::DoesMeetHighSystemRequirements();
    SmallPlayer->SetActive(!isLarge);
    LargePlayer->SetActive(isLarge);
}

Routine LoadSceneByName::Load() {
    const Resolution display = BrinkoStatics::GetRealResolution();
    Log::Info("Res W {} H {}", Screen::Width(), Screen::Height());
    Log::Info("Res CW {} CH {}", display.Width, display.Height);
    Log::Info("Render W {} H {}", Screen::Width(), Screen::Height());
    Log::Info("Sys W {} H {}", display.Width, display.Height);
    co_await EndOfFrame();
    co_await EndOfFrame();
    Scene::Load(SceneNameToLoad);
}

} // namespace skerrow
