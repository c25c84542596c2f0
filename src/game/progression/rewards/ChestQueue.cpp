/*
 * Stores a won chest in the loaded profile and queues the HUD screen that later opens it, drawing
 * the cards only inside the queued action.
 */
#include "game/progression/rewards/ChestQueue.h"

#include "game/hud/InGameHUD.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BrinkoRewards.h"
#include "game/progression/rewards/ChestRewardsData.h"

namespace skerrow {

void QueueStoredGameChest(E_ITEM_RARITY rarity) {
    InGameHUD* hud = InGameHUD::Instance.Get();
    if (!hud)
        return;
    hud->QueueMethod({hud,
                      [hud, rarity] {
                          // The rarity is passed on for the screen only; the cards depend on the
                          // player's level at this moment, not at queueing.
                          hud->ShowRewards({.ChestRarity = rarity,
                                            .Rewards = BrinkoRewards::PopulateChest(PlayerProfile::LoadedLevel()),
                                            .StandsForStoredChest = true});
                      }},
                     true);
}

void StoreGameChest(E_ITEM_RARITY rarity) {
    if (PlayerProfile* profile = PlayerProfile::LoadedProfile.Get()) {
        profile->PlayerInventory.GiveGameChest(rarity, 1);
        PlayerProfile::SaveProfile();
    }
}

void StoreAndQueueGameChest(E_ITEM_RARITY rarity) {
    // Checked first because StoreGameChest does nothing without a profile, and the queued screen
    // would then stand for a chest that was never stored.
    if (!PlayerProfile::LoadedProfile)
        return;
    StoreGameChest(rarity);
    QueueStoredGameChest(rarity);
}

} // namespace skerrow
