/*
 * Ties places at sea to the interaction system and gives the wizard's tower its behaviour. The
 * base adds an Interaction on the first frame, whose callback reaches the kind's own OnInteract.
 * The guardian has a path of its own: SpawnEntity puts it in place of the tower's mesh,
 * DestroyEntity brings the mesh back and waits for the tower to leave the screen, and DestroyTower
 * then removes the guardian.
 */
#include "game/world/interactables/Interactables.h"

#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/camera/InGameCamera.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/world/Interaction.h"
#include "game/world/triggers/ScreenNotifiers.h"

namespace skerrow {
namespace {

/// The guardian leaves once the tower lies this many screen widths beyond an edge.
constexpr float GoneWidths = 0.25f;

} // namespace

REFLECT(GenericInteractable, Component, FIELDS(MeshHolder, TargetCircle));
REFLECT(Interactable_WizardTower, GenericInteractable, FIELDS(EntityTemplate, Quotes),
        OPERATIONS(SpawnEntity, DestroyEntity, DestroyTower));

void GenericInteractable::SetupInteractionComponent() {
    Interaction& interaction = Self().Add<Interaction>();
    interaction.TargetCircle = TargetCircle;
    interaction.OnInteract = {this, &GenericInteractable::OnInteract};
    InteractionComp = &interaction;
}

void Interactable_WizardTower::OnInteract() {
    // Waiting listeners take the whole use, so no saying is shown with them.
    if (!OnInteractEvent.IsEmpty()) {
        OnInteractEvent.Raise();
        OnInteractEvent.Clear();
        return;
    }
    if (!Quotes.empty())
        UINotificationWindow::OpenWindow(Quotes[Random.Int(0, static_cast<int>(Quotes.size()))], nullptr);
}

void Interactable_WizardTower::SpawnEntity() {
    // A second call while the guardian lives adds no other, but still hides the mesh.
    if (!SpawnedEntity && EntityTemplate) {
        BrinkoAIEntity& guardian = SpawnCopy(*EntityTemplate, Self().Position(), Quat());
        guardian.Self().SetActive(true);
        guardian.Activate();
        guardian.GodMode = true;
        SpawnedEntity = &guardian;
    }
    if (MeshHolder)
        MeshHolder->SetActive(false);
}

// The mesh returns at once, while the guardian stays until the notifier fires.
void Interactable_WizardTower::DestroyEntity() {
    if (MeshHolder)
        MeshHolder->SetActive(true);
    if (!SpawnedEntity)
        return;
    BrinkoNotifyIsOffScreen& notifier = Self().Add<BrinkoNotifyIsOffScreen>();
    notifier.OnInvisible = {this, &Interactable_WizardTower::DestroyTower};
    notifier.Position = Self().Position();
    // On a screen 1280 wide this is -0.25 * 1280 = -320.
    notifier.Offset = -GoneWidths * static_cast<float>(Screen::Width());
    if (InGameCamera::Instance())
        notifier.ScreenCamera = InGameCamera::Instance()->CameraComp;
}

// Removes the guardian only; the tower itself stays. With no guardian left it does nothing.
void Interactable_WizardTower::DestroyTower() {
    if (!SpawnedEntity)
        return;
    SpawnedEntity->UnAggro();
    Destroy(SpawnedEntity->Self());
    SpawnedEntity = nullptr;
}

} // namespace skerrow
