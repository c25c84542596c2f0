#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "game/core/BrinkoLevelLoadManager.h"

namespace skerrow {

/// Covers the screen while a scene loads and the world is built.
// PENDING: everything; until then it shows nothing and has faded in at once.
class Screen_Loading : public Component {
    REFLECTED(Screen_Loading);

public:
    float ProgressValue = 0;
    /// Carries true after a fade-in and false after a fade-out.
    Event<bool> OnFadeComplete;

    void SetupScreen(E_LOADING_TYPE) {}
    void FadeIn() { OnFadeComplete.Raise(true); }
    Routine LoadProgressTick(std::shared_ptr<SceneLoad>) { return {}; }

    bool IsWaitingForSelection = false;
    bool SpawnLocaleConfirmed = true;
    void ToggleLoadingProgressBar(bool) {}
    void ToggleFuseBurnSound(bool) {}
    float PlayExplosionParticle() { return 0; }
};

} // namespace skerrow
