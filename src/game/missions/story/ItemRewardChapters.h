#pragma once

#include "engine/ui/images/Atlas.h"
#include "game/missions/story/Story_KillAllInMissionZone.h"

// The monster chapters that end with an item for the player, and a picture of it a while later.
namespace skerrow {

class ShipItem;

/// What such a chapter gives and how it shows it.
struct ItemRewardWindow {
    static constexpr float WindowDelay = 10;

    int Width = 200;
    int Height = 200;
    /// The tune of the situation comes back before the window.
    bool ResumesMusic = true;

    /// The item goes into the inventory at once; the window, which pauses the game, follows after the delay.
    void Give(StoryMission& chapter, const ShipItem* item, const SpriteAtlas& atlas) const;

    static void PauseGame();
    static void UnPauseGame();
};

/// The dwarves' iron golem, whose steel ball becomes the player's.
class Story_KillDwarfMech : public Story_KillEnemyInChunk {
    REFLECTED(Story_KillDwarfMech);

public:
    Ref<ShipItem> ItemToGive;
    SpriteAtlas IconAtlas;

    E_ISLAND_MODIFIER Modifier() const override { return E_ISLAND_MODIFIER::DWARF_MECH; }

protected:
    void OnPostEnemyKilled() override;
};

/// The lava monster of the volcano, which leaves its fire behind.
class Story_KillVolcanoMonster : public Story_KillEnemyInChunk {
    REFLECTED(Story_KillVolcanoMonster);

public:
    Ref<ShipItem> ItemToGive;
    SpriteAtlas IconAtlas;

    E_ISLAND_MODIFIER Modifier() const override { return E_ISLAND_MODIFIER::VOLCANO_MONSTER; }

protected:
    void OnPostEnemyKilled() override;
};

/// The crocodile and its band, whose saw tooth the player keeps.
class Story_KillCrocodile : public Story_KillAllInMissionZone {
    REFLECTED(Story_KillCrocodile);

public:
    Ref<ShipItem> ItemToGive;
    SpriteAtlas IconAtlas;

    E_ISLAND_MODIFIER Modifier() const override { return E_ISLAND_MODIFIER::CROCIDILE; }

protected:
    void OnPostEnemyKilled() override;
};

} // namespace skerrow
