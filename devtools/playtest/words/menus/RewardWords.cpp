#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/hud/InGameHUD.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/battlepass/BattlePassSeason.h"

// To set the stage for the popups that cheer a reward.
namespace skerrow::playtest {
namespace {

void Reward(Playthrough&, Arguments& arguments) {
    if (!InGameHUD::Instance)
        throw Missing("there is no HUD");
    if (arguments.Take("dabloon")) {
        // As an island gives it once its last guard has gone.
        LoadedProfile().GiveDabloons(1);
        InGameHUD::Instance->OpenDabloonRewardMenu();
    } else if (arguments.Take("rank")) {
        const std::string id = arguments.Text();
        const Ref<ShipItem> item = ShipItem::GetItemById(id);
        if (!item)
            throw Failure(fmt::format("no item {}", id));
        // The popup comes with a new rank: the captain first earns enough to reach the next one.
        SavedBattlePassData& pass = LoadedProfile().SavedBattlePass;
        pass.GiveRank(std::max(pass.GetCurrentTier().RequiredRank - pass.Rank, 1));
        InGameHUD::Instance->OpenPirateRankRewardsMenu(item);
    } else {
        throw Failure("reward takes dabloon or rank ITEM");
    }
}

const Command reward("reward dabloon|rank ITEM",
                     "Opens the popup of a dabloon found on an island, or of an item won with a pirate rank, which the "
                     "captain reaches first.",
                     Reward);

const Probe dabloons("dabloons", "The loaded profile's dabloons.",
                     [](Arguments&) { return LoadedProfile().PlayerInventory.CollectedDabloons; });

} // namespace
} // namespace skerrow::playtest
