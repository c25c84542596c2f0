#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace skerrow {

class CollectableItem_Chest;

/// Stages the end of the undead island: a black hole opens, the island sinks into it by its clip, and twice during the
/// clip a rare chest of gem-coloured rewards is set on the sea. The island's own event starts it; its clip's events
/// place the chests.
class UndeadIslandAnimController : public Component {
    REFLECTED(UndeadIslandAnimController);

public:
    /// The pink-gem chest's place, then the black-gem chest's.
    std::vector<Ref<SceneObject>> ChestSpawnTransforms;
    AudioClip SinkClip;
    float VolumeMultiplier = 1;
    Ref<SceneObject> BlackHoleParticleGo;

    void GameEvent_StartSinkProcess();
    /// One slot of a drawn chest becomes the cooldown charm.
    void AnimEvent_SpawnChestPinkGem();
    /// The damage charm and the magic armour beside one drawn card, shuffled.
    void AnimEvent_SpawnChestBlackGem();

protected:
    void OnFirstFrame() override;

private:
    Ref<CollectableItem_Chest> PlaceChest(int place) const;
    void RemoveBlackHole() const;
};

} // namespace skerrow
