/*
 * Acts on the game in play: god mode and sinking for the player's ship, chests, bounty, and the
 * killing of aggroed enemies. The chest commands share SpawnChest and the two kill commands share
 * KillAggroedEnemies. Raising the bounty takes many frames, so it runs as a routine on the bounty
 * manager, while the other commands finish within the call.
 */
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "game/hud/InGameHUD.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BrinkoRewards.h"
#include "game/ship/Ship.h"
#include "game/world/pickups/CollectableItem_Chest.h"

namespace skerrow {

Routine BrinkoCheats::RaiseBountyUntilHunted(Ref<BountyManager> bounty) {
    while (bounty && !bounty->HasBounty) {
        const float before = bounty->WantedRating;
        bounty->AddBounty();
        if (!bounty->HasBounty && bounty->WantedRating == before)
            co_return;
        co_await NextFrame();
    }
}

void GameplayCheats::ToggleGodMode() {
    if (const Ref<Ship> ship = GameManager::GetPlayer())
        ship->GodMode = !ship->GodMode;
}

void GameplayCheats::GetGameState() {
    const GameManager* game = GameManager::Instance().Get();
    if (!game)
        return Log::Info("Game manager is null");
    Log::Info("Game State: {}", EnumName(game->CurrentGameState));
}

void GameplayCheats::Suicide() {
    if (const Ref<Ship> ship = GameManager::GetPlayer())
        ship->Kill();
}

void GameplayCheats::SpawnChest(E_COLLECTABLE_ITEM chest) {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!GameManager::Instance() || !profile || !InGameHUD::Instance || !MissionManager::Instance ||
        !BrinkoObjectManager::Instance || !GameManager::GetPlayer())
        return;
    const Ref<CollectableItem_Chest> pickup =
        BrinkoObjectManager::Instance->GetCollectable<CollectableItem_Chest>(chest);
    if (!pickup)
        return;
    // A pickup from the pool is set up in full before it is switched on, so that it starts with
    // its pose, rewards and way of spawning in place.
    pickup->Self().SetPose(GameManager::GetPlayerPosition(), FromEuler(0, 180, 0));
    // The rewards are drawn from the captain's level alone. The chest's kind only decides which
    // pickup is asked of the pool.
    pickup->RewardsToGive = BrinkoRewards::PopulateChest(profile->PlayerLevel);
    pickup->SpawnType = E_COLLECTABLE_SPAWN_TYPE::ARC_TOWARDS_PLAYER;
    pickup->Self().SetActive(true);
}

void GameplayCheats::SpawnCommonChest() {
    SpawnChest(E_COLLECTABLE_ITEM::CHEST_COMMON);
}

void GameplayCheats::SpawnUnCommonChest() {
    SpawnChest(E_COLLECTABLE_ITEM::CHEST_UNCOMMON);
}

void GameplayCheats::SpawnRareChest() {
    SpawnChest(E_COLLECTABLE_ITEM::CHEST_RARE);
}

void GameplayCheats::SpawnLegendaryChest() {
    SpawnChest(E_COLLECTABLE_ITEM::CHEST_LEGENDARY);
}

void GameplayCheats::GiveBounty() {
    const Ref<BountyManager> bounty = GameManager::Instance() ? GameManager::BOUNTY_MANAGER : nullptr;
    // Nothing starts while the hunters are already out. Before that, each call starts a routine of
    // its own, and every one of them ends as soon as HasBounty is set.
    if (bounty && !bounty->HasBounty)
        bounty->StartRoutine(BrinkoCheats::RaiseBountyUntilHunted(bounty));
}

void GameplayCheats::RemoveBounty() {
    // One call makes one ReduceBounty, whatever the rating is.
    if (GameManager::Instance() && GameManager::BOUNTY_MANAGER)
        GameManager::BOUNTY_MANAGER->ReduceBounty();
}

// Chooses by aggro alone: neither the distance nor the camera's view is tested, and enemies that
// have not noticed anyone are left as they are.
void GameplayCheats::KillAggroedEnemies(bool evenInGodMode) {
    for (const Ref<BrinkoEnemy>& enemy : Scene::FindAll<BrinkoEnemy>()) {
        // The enemies are gathered before the first kill, so each handle is tested again when its
        // turn comes.
        if (!enemy || !enemy->IsAggro())
            continue;
        // God mode is taken away before the kill and not given back. Without the flag, Kill meets
        // the enemy's god mode as it stands.
        if (evenInGodMode)
            enemy->GodMode = false;
        enemy->Kill();
    }
}

void GameplayCheats::KillAllEnemiesOnScreen() {
    KillAggroedEnemies(false);
}

void GameplayCheats::KillEnemies() {
    KillAggroedEnemies(true);
}

} // namespace skerrow
