/*
 * Changes scenes in two steps, so that loading begins only once the loading screen has faded in. A
 * request gets the screen ready, stores the scene's name and starts the fade. When the fade ends,
 * its handler takes the name, starts the background load and hands it to the screen to follow.
 */
#include "game/core/managers/BrinkoLevelLoadManager.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "game/menus/loading/Screen_Loading.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {
namespace {

/// Out of sight of the scene's own cameras.
constexpr Vec3 LoadingScreenPosition{-100, -100, -30};

} // namespace

bool BrinkoLevelLoadManager::LoadMainMenu() {
    return BeginSceneChange(E_LOADING_TYPE::FLAG, MainMenuSceneName);
}

bool BrinkoLevelLoadManager::LoadGameScene() {
    // Asked first, or a refusal would leave a loading screen behind that outlasts every scene.
    if (!PlayerProfile::LoadedProfile) {
        Log::Error("Failed to load random world, no profile loaded!");
        return false;
    }
    return BeginSceneChange(E_LOADING_TYPE::PROGRESS, MediumWorldSceneName);
}

bool BrinkoLevelLoadManager::BeginSceneChange(E_LOADING_TYPE loadingType, const std::string& sceneName) {
    if (!PrepareSceneChange(loadingType))
        return false;
    // Stored before the fade starts, since the fade's handler does nothing while the name is
    // empty.
    LevelToLoad = sceneName;
    LoadingScreen->FadeIn();
    return true;
}

bool BrinkoLevelLoadManager::PrepareSceneChange(E_LOADING_TYPE loadingType) {
    // A screen that is still there is used again as it is, and the new type is ignored.
    if (LoadingScreen)
        return true;
    auto* original = Resources::Load<Screen_Loading>("UI/Screens/Screen_Loading");
    if (!original) {
        Log::Error("Failed to load level, no 'Screen_Loading' found under Resources/UI/Screens");
        return false;
    }
    // Set on the original, so that the values are in place when the copy is made.
    original->SetupScreen(loadingType);
    original->ProgressValue = 1;
    LoadingScreen = SpawnCopy(*original, LoadingScreenPosition, original->Self().Rotation());
    if (loadingType == E_LOADING_TYPE::PROGRESS)
        LoadingScreen->Self().KeepAcrossScenes();
    LoadingScreen->OnFadeComplete.Add(&OnLoadingScrenFade);
    return true;
}

void BrinkoLevelLoadManager::OnLoadingScrenFade(bool hasFadedIn) {
    if (!hasFadedIn || LevelToLoad.empty())
        return;
    // Taking the name also empties it, so another fade-in cannot start the same load twice.
    const std::shared_ptr<SceneLoad> load = Scene::LoadInBackground(std::exchange(LevelToLoad, {}));
    LoadingScreen->StartRoutine(LoadingScreen->LoadProgressTick(load));
}

} // namespace skerrow
