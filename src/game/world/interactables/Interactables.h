#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class BrinkoAIEntity;
class Interaction;

/// A place at sea that the player uses by sailing up to it and pressing the button shown there. Its kind says what
/// the use does.
class GenericInteractable : public Component {
    REFLECTED(GenericInteractable);

public:
    Ref<SceneObject> MeshHolder;
    /// Shown while the ship is in reach.
    Ref<SceneObject> TargetCircle;
    Ref<Interaction> InteractionComp;

    virtual void OnInteract() = 0;
    void SetupInteractionComponent();

protected:
    void OnFirstFrame() override { SetupInteractionComponent(); }
};

/// The wizard's tower. A use serves the story when a chapter is waiting for one, and otherwise brings one of the
/// wizard's sayings. The tower can also call up its guardian in its place, and send it away once out of sight.
class Interactable_WizardTower : public GenericInteractable {
    REFLECTED(Interactable_WizardTower);

public:
    Ref<BrinkoAIEntity> EntityTemplate;
    std::vector<std::string> Quotes;
    Ref<BrinkoAIEntity> SpawnedEntity;
    /// Each listener is served by one use only.
    Event<> OnInteractEvent;

    void OnInteract() override;
    void SpawnEntity();
    void DestroyEntity();
    void DestroyTower();
};

} // namespace skerrow
