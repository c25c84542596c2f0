/*
 * Rewards the kill in three monster chapters. Each passes its item and its own window settings to
 * ItemRewardWindow::Give, which hands over the item and starts a timer for the picture. When the
 * timer fires, the window opens and pauses the game, and closing it lets the game run on.
 */
#include "game/missions/story/ItemRewardChapters.h"

#include "engine/scene/Reflect.h"
#include "game/core/data/TimedActions.h"
#include "game/core/managers/GameManager.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/ResumeMusic.h"

namespace skerrow {
namespace {

constexpr ItemRewardWindow MechWindow{.Width = 350, .Height = 350, .ResumesMusic = true};
// The one window here that leaves the music as it is.
constexpr ItemRewardWindow VolcanoWindow{.Width = 200, .Height = 200, .ResumesMusic = false};
constexpr ItemRewardWindow CrocodileWindow{.Width = 200, .Height = 200, .ResumesMusic = true};

} // namespace

REFLECT(Story_KillDwarfMech, Story_KillEnemyInChunk, FIELDS(ItemToGive, IconAtlas));
REFLECT(Story_KillVolcanoMonster, Story_KillEnemyInChunk, FIELDS(ItemToGive, IconAtlas));
REFLECT(Story_KillCrocodile, Story_KillAllInMissionZone, FIELDS(ItemToGive, IconAtlas));

void ItemRewardWindow::Give(StoryMission& chapter, const ShipItem* item, const SpriteAtlas& atlas) const {
    if (!item) {
        Log::Error("{}.OnPostEnemyKilled: ItemToGive is NULL!", chapter.ClassName());
        return;
    }
    // In the inventory before anything can go wrong: quitting during the delay loses only the picture.
    if (Inventory* inventory = PlayerProfile::LoadedInventory())
        inventory->GiveItem(item->ID, 1);
    // Window settings, icon name and atlas are copied into the callback because Give's arguments
    // may be gone when it runs; the chapter is held by reference and must still exist then.
    InvokePauseable(
        &chapter,
        [window = *this, &chapter, icon = item->IconName, atlas] {
            if (window.ResumesMusic)
                ResumeMusicTrack();
            // Refused while another picture shows: the item is given all the same, and the game goes on.
            if (UIModalWindow_WithGraphic::OpenWindow(chapter.MissionComplete, atlas, icon, window.Width, window.Height,
                                                      {&chapter, [] { UnPauseGame(); }}))
                PauseGame();
        },
        WindowDelay);
}

// Called only once the window has opened, since its closing is what calls UnPauseGame; a pause
// without a window would have nothing here to end it.
void ItemRewardWindow::PauseGame() {
    GameManager::TogglePause(true);
}

void ItemRewardWindow::UnPauseGame() {
    GameManager::TogglePause(false);
}

void Story_KillDwarfMech::OnPostEnemyKilled() {
    // A missing item needs no check here: Give logs it and skips the music and the window too.
    MechWindow.Give(*this, ItemToGive.Get(), IconAtlas);
}

void Story_KillVolcanoMonster::OnPostEnemyKilled() {
    VolcanoWindow.Give(*this, ItemToGive.Get(), IconAtlas);
}

void Story_KillCrocodile::OnPostEnemyKilled() {
    CrocodileWindow.Give(*this, ItemToGive.Get(), IconAtlas);
}

} // namespace skerrow
