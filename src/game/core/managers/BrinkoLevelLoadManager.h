#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Statics.h"
#include "engine/scene/Ref.h"

namespace skerrow {

class Screen_Loading;

/// FLAG is shown on the way to the main menu. PROGRESS is shown on the way to sea, and stays until the world is built.
ENUM(E_LOADING_TYPE, NONE = -1, FLAG, PROGRESS);

/// Moves between the main menu and the sea, behind the loading screen.
class BrinkoLevelLoadManager {
public:
    static inline const std::string MainMenuSceneName = "MainMenu";
    static inline const std::string MediumWorldSceneName = "World_Medium_Release";

    // Both answer whether the change has begun. If it has not, an error is logged and the scene stays.
    static bool LoadMainMenu();
    static bool LoadGameScene();

private:
    static bool BeginSceneChange(E_LOADING_TYPE loadingType, const std::string& sceneName);
    static bool PrepareSceneChange(E_LOADING_TYPE loadingType);
    static void OnLoadingScrenFade(bool hasFadedIn);

    static inline Ref<Screen_Loading> LoadingScreen;
    /// Empty except from a request until its load begins.
    static inline std::string LevelToLoad = Resettable(LevelToLoad);
};

} // namespace skerrow
