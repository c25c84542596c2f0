#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <array>

namespace skerrow {

class CollectableItem_Chest;

/// Stages the end of the undead island: a black hole opens, the island sinks into it by its clip, and twice during the
/// clip a rare chest of gem-coloured rewards is set on the sea. The island's own event starts it; its clip's events
/// place the chests.
///
/// The sinking outlives the run: once the island's chapter is done the island is found sunk, and each chest whose
/// cards have not been dealt yet floats again at its place. A chest counts as dealt in the very save that gives its
/// cards, so a game stopped at any moment neither pays one twice nor loses one.
class UndeadIslandAnimController : public Component {
    REFLECTED(UndeadIslandAnimController);

public:
    /// The names under which the profile remembers that a chest's cards were dealt.
    static constexpr std::string_view PinkGemChestId = "undead_isle_pink_gem";
    static constexpr std::string_view BlackGemChestId = "undead_isle_black_gem";
    /// The trigger of the island's clip machine that starts the sinking clip.
    static constexpr std::string_view SinkTrigger = "Sink";

    /// The pink-gem chest's place, then the black-gem chest's.
    std::vector<Ref<SceneObject>> ChestSpawnTransforms;
    AudioClip SinkClip;
    float VolumeMultiplier = 1;
    Ref<SceneObject> BlackHoleParticleGo;

    /// The island's event: its clip and the black hole together, once.
    void Sink();
    bool HasSunk() const { return SinkStarted; }
    void GameEvent_StartSinkProcess();
    /// One slot of a drawn chest becomes the cooldown charm.
    void AnimEvent_SpawnChestPinkGem();
    /// The damage charm and the magic armour beside one drawn card, shuffled.
    void AnimEvent_SpawnChestBlackGem();

protected:
    void OnFirstFrame() override;
    void OnEnable() override;

private:
    /// Null when the chest is already on the sea in this run, or its cards were dealt.
    Ref<CollectableItem_Chest> PlaceChest(int place);
    void RemoveBlackHole() const;
    /// Straight to the end of the sinking: the island under the sea, its crews gone, its owed chests afloat.
    void ShowSunk();
    void PlaceOwedChests();

    bool SinkStarted = false;
    std::array<bool, 2> ChestPlaced{};
};

} // namespace skerrow
