/*
 * Reads the saved battle pass, raises its rank, and stages the screens for a new title or a sunk
 * kraken. The probes read the loaded profile at the moment they run, so they show what an earlier
 * command in the script left there. The celebrate command changes the profile or raises the game's
 * own event first, and then hands the HUD's queue a function that spawns the screen.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/scene/Scene.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/InGameMenuSpawner.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/UIKrakenKilledScreen.h"
#include "game/progression/rewards/UILevelUpScreen.h"

// To read the battle pass, and to set a stage of rank for it.
namespace skerrow::playtest {
namespace {

// Tiers count from 0, so a season with 30 states takes 0 to 29. The result refers into the loaded
// profile and is no copy, so it must not be kept past a change to the list of states.
const SavedBattlePassData::SavedTierState& TierState(Arguments& arguments) {
    const int tier = arguments.Integer();
    const auto& states = LoadedProfile().SavedBattlePass.TierRewardStates;
    if (tier < 0 || tier >= CountOf(states))
        throw Failure(fmt::format("the season has no tier {}", tier));
    return states[tier];
}

const Command giveRank("give-rank N", "Gives battle-pass rank, as a kill or a quest does, and saves.",
                       [](Playthrough&, Arguments& arguments) {
                           LoadedProfile().GiveBattlePassRank(arguments.Integer());
                           PlayerProfile::SaveProfile();
                       });

const Command celebrate("celebrate title LEVEL|kraken KILLS",
                        "Gives a new title's gift and queues its screen, as reaching its level does, or sinks the "
                        "kraken that many times over: the last sinking is counted, its chest stored, and its screen "
                        "queued as at sea.",
                        [](Playthrough&, Arguments& arguments) {
                            const bool title = arguments.Take("title");
                            if (!title && !arguments.Take("kraken"))
                                throw Failure("celebrate takes title or kraken");
                            const int count = arguments.Integer();
                            // Both are looked for before anything is given or counted, so a script
                            // run without a HUD leaves the profile as it was.
                            const Ref<InGameMenuSpawner> spawner = Scene::Find<InGameMenuSpawner>();
                            if (!spawner || !InGameHUD::Instance)
                                throw Missing("there is no HUD");
                            if (title) {
                                // The gift is the same TitleGift whatever LEVEL is. The level goes
                                // only to the screen's TitleLevel, and the profile's own level is
                                // not set here.
                                LoadedProfile().PlayerInventory.GiveWholeCurrency(PlayerProfile::TitleGift);
                                PlayerProfile::SaveProfile();
                                // The function holds its own copies of spawner and count, because
                                // the queue may call it after this command has returned.
                                InGameHUD::Instance->QueueMethod(
                                    {spawner.Get(),
                                     [spawner, count] { SpawnCopy(*spawner->LevelUpScreenPrefab).TitleLevel = count; }},
                                    true);
                                return;
                            }
                            // The kill is counted as the kraken's death counts it, which stores and saves its
                            // chest.
                            LoadedProfile().TotalKrakensKilled = std::max(count, 1) - 1;
                            // The total was set to one less than KILLS, so that the kill counted
                            // through this event brings it to the number asked for: celebrate
                            // kraken 3 stores 2, and the event makes it 3. A count of 0 or less is
                            // taken as 1. The total has to be set before the event is raised.
                            GameManager::OnKrakenKilled.Raise();
                            InGameHUD::Instance->QueueMethod(
                                {spawner.Get(), [spawner] { SpawnCopy(*spawner->KrakenKilledScreenPrefab); }}, true);
                        });

const Probe rank("pass-rank", "The battle-pass rank of the season in play.",
                 [](Arguments&) { return LoadedProfile().SavedBattlePass.Rank; });
const Probe tier("pass-tier", "The battle pass's tier index.",
                 [](Arguments&) { return LoadedProfile().SavedBattlePass.TierIndex; });
const Probe season("pass-season", "The battle pass's season order.",
                   [](Arguments&) { return LoadedProfile().SavedBattlePass.SeasonIndex; });
// Only the Claimed state counts. A tier whose free reward is claimed and whose paid one is in any
// other state reads 1.
const Probe claimed("pass-claimed TIER", "How many of the tier's two rewards are claimed.", [](Arguments& arguments) {
    const auto& state = TierState(arguments);
    return (state.FreeState == BattlePass::RewardState::Claimed ? 1 : 0) +
           (state.PaidState == BattlePass::RewardState::Claimed ? 1 : 0);
});
const Probe emeralds("emeralds", "The loaded profile's emeralds.",
                     [](Arguments&) { return LoadedProfile().PlayerInventory.GetCurrency().Emerald; });

} // namespace
} // namespace skerrow::playtest
