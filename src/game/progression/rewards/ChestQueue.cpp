#include "game/progression/rewards/ChestQueue.h"

#include "game/hud/InGameHUD.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BrinkoRewards.h"
#include "game/progression/rewards/ChestRewardsData.h"

namespace skerrow {

void QueueGameChest(E_ITEM_RARITY rarity, bool standsForStoredChest) {
    InGameHUD* hud = InGameHUD::Instance.Get();
    if (!hud)
        return;
    hud->QueueMethod({hud,
                      [hud, rarity, standsForStoredChest] {
                          const int level = PlayerProfile::LoadedLevel();
                          hud->ShowRewards({.ChestRarity = rarity,
                                            .Rewards = BrinkoRewards::PopulateChest(level),
                                            .StandsForStoredChest = standsForStoredChest});
                      }},
                     true);
}

} // namespace skerrow
