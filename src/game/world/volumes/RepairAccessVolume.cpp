/*
 * Runs a repair ship that borrows its model from the pool while awake and opens a healing offer
 * when the player interacts. AnimationComp is the shared state: Activate fills it, Deactivate
 * empties it and IsActive reads it. The interaction is set up once in OnCreate and does not depend
 * on the model.
 */
#include "game/world/volumes/RepairAccessVolume.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/screens/HealthWindowSettings.h"
#include "game/screens/UIConfirmationWindow_Health.h"
#include "game/world/Interaction.h"

namespace skerrow {

REFLECT(RepairAccessVolume, Component, FIELDS(PooledMesh, HealSettings, TargetCircle));

void RepairAccessVolume::OnCreate() {
    InteractionComp = Self().Add<Interaction>();
    InteractionComp->TargetCircle = TargetCircle;
    InteractionComp->OnInteract = {this, &RepairAccessVolume::OpenMenu};
}

void RepairAccessVolume::OpenMenu() {
    const auto window = UIConfirmationWindow_Health_Game::OpenWindow(*HealSettings);
    if (!window)
        return;
    // Paused after the null check, so a window that fails to open cannot leave the game standing
    // still.
    GameManager::TogglePause(true);
    const auto resume = [] { GameManager::TogglePause(false); };
    // The window can end by hiding or by a cancel, and either must set the game going again.
    window->OnHideWindow.Add(resume);
    window->OnWindowCancelResult.Add(resume);
}

bool RepairAccessVolume::IsActive() const {
    return AnimationComp && AnimationComp->Self().IsActiveInScene();
}

void RepairAccessVolume::Activate() {
    // A model still held is used again, so repeated calls do not draw a second one from the pool.
    if (!AnimationComp)
        AnimationComp = BrinkoObjectManager::Instance->GetMesh<ClipPlayer>(PooledMesh);
    if (!AnimationComp)
        return;
    SceneObject& model = AnimationComp->Self();
    model.SetParent(&Self().Child(0));
    ResetTransform(model, true);
    model.SetActive(true);
    PlayAnimation(*AnimationComp, "idle", false, 1, Playback::Loop);
    Self().Broadcast("OnAggroed");
}

void RepairAccessVolume::Deactivate() {
    // The reference is cleared as the model is given back, so IsActive turns false and the next
    // Activate asks the pool afresh.
    Stash(std::exchange(AnimationComp, nullptr));
    Self().Broadcast("OnUnaggroed");
}

} // namespace skerrow
