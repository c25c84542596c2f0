/*
 * Pins down the command list itself, with no sea or profile behind it. EveryCaption is the
 * reference for names and order, the per-class counts show which class a missing or extra command
 * belongs to, and the caption table fixes how a method name becomes the text that Find looks for.
 * A new command therefore needs its caption in the list, a higher total and a higher count for its
 * class.
 */
#include "game/debug/cheats/BrinkoCheats.h"

#include <gmock/gmock.h>

namespace skerrow {
namespace {

using BrinkoCheats::CommandSet;
using BrinkoCheats::MakeCaption;

// Keeps the order of the set, so that comparing the result with EveryCaption checks order as well
// as content.
std::vector<std::string> Captions(const CommandSet& set) {
    std::vector<std::string> captions;
    for (const BrinkoCheats::Command& command : set.Commands())
        captions.push_back(command.Caption);
    return captions;
}

// Saved scripts and the panel's order rely on this list: a command is added at the end of its class.
const std::vector<std::string> EveryCaption = {
    // NPCCheats
    "Spawn Small Mercenary", "Spawn Medium Mercenary", "Spawn Large Mercenary", "Spawn Extra Large Mercenary",
    "Spawn Small Harbor Ship", "Spawn Medium Harbor Ship", "Spawn Large Harbor Ship",
    // BossCheats
    "Teleport To Broadside", "Teleport To Bullet", "Teleport To Crab", "Teleport To Mortar", "Teleport To Snake",
    "Teleport To Dragon", "Teleport To Serpent",
    // PlayerProfileCheats
    "Full Heal", "Give Gold Gems", "Give Goods", "Give Dabloons", "Give Uncollected Dabloons", "Give Common Weapons",
    "Give Uncommon Weapons", "Give Rare Weapons", "Give Legendary Weapons", "Randomize Loadout",
    "Give Common Or Higher Random Weapons", "Give Uncommon Or Higher Random Weapons",
    "Give Rare Or Higher Random Weapons", "Give Legendary Or Higher Random Weapons", "Give All Weapons",
    "Give All Ships", "Set Level1", "Set Level2", "Set Level3", "Set Level4", "Set Level5", "Set Level6", "Set Level7",
    "Set Level8", "Set Level9", "Set Level10", "Set Level20", "Set Level30", "Unlock All Locales",
    // GameplayCheats
    "Toggle God Mode", "Get Game State", "Suicide", "Spawn Common Chest", "Spawn Un Common Chest", "Spawn Rare Chest",
    "Spawn Legendary Chest", "Give Bounty", "Remove Bounty", "Kill All Enemies On Screen", "Kill Enemies",
    // BiomeCheats
    "Teleport To Human", "Teleport To Dwarves", "Teleport To Orcs", "Teleport To Vikings", "Teleport To Elves",
    "Teleport To Nearest Shop", "Get Island Enemies Left",
    // StoryMissionCheats
    "Next Story Mission",
    // MissionCheats
    "Give Random Mission", "Spawn At Find Objective", "Spawn At Next Story Mission Hut",
    // BattlePassCheats
    "Add Rank1", "Add Rank10", "Add Rank100", "Add Rank1000", "Show Battle Pass Button", "Shorten End Date",
    "Finish Current Season", "Skip Current Season", "Get Season Info", "Get Tiers Info", "Get Profile Season Info",
    "Get Profile Tier Info",
    // QualitySettingsCheats
    "Quality Low", "Quality Medium", "Quality High", "Quality Ultra", "Quality Toggle Fps Counter"};

TEST(CheatList, HoldsEveryCommandOnceInClassAndDeclarationOrder) {
    const CommandSet set;
    EXPECT_EQ(Captions(set), EveryCaption);
    // The class counts in the next test add up to this: 7 + 7 + 29 + 11 + 7 + 1 + 3 + 12 + 5 = 82.
    ASSERT_EQ(set.Commands().size(), 82u);
    // A set drops repeats, so a smaller size means a caption was listed twice. Commands are found
    // by caption, and two with the same one could not be told apart.
    std::set<std::string> distinct(EveryCaption.begin(), EveryCaption.end());
    EXPECT_EQ(distinct.size(), EveryCaption.size());
}

TEST(CheatList, ClassesHoldTheirShareOfCommands) {
    EXPECT_EQ(NPCCheats::Commands().size(), 7u);
    EXPECT_EQ(BossCheats::Commands().size(), 7u);
    EXPECT_EQ(PlayerProfileCheats::Commands().size(), 29u);
    EXPECT_EQ(GameplayCheats::Commands().size(), 11u);
    EXPECT_EQ(BiomeCheats::Commands().size(), 7u);
    EXPECT_EQ(StoryMissionCheats::Commands().size(), 1u);
    EXPECT_EQ(MissionCheats::Commands().size(), 3u);
    EXPECT_EQ(BattlePassCheats::Commands().size(), 12u);
    EXPECT_EQ(QualitySettingsCheats::Commands().size(), 5u);
}

// Digits count as neither small letters nor capitals, so "SetLevel10" gets one blank and
// "Level20Boss" none. In a run of capitals only the first can follow a small letter, which is why
// "GetHUDState" becomes "Get HUDState".
TEST(CheatList, CaptionsPutABlankOnlyBetweenASmallLetterAndTheCapitalAfterIt) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"GiveUncommonOrHigherRandomWeapons", "Give Uncommon Or Higher Random Weapons"},
        {"SpawnUnCommonChest", "Spawn Un Common Chest"},
        {"SetLevel10", "Set Level10"},
        {"AddRank1000", "Add Rank1000"},
        {"Suicide", "Suicide"},
        {"NPCCheats", "NPCCheats"},
        {"GetHUDState", "Get HUDState"},
        {"Level20Boss", "Level20Boss"},
        {"", ""},
    };
    for (const auto& [name, caption] : cases)
        EXPECT_EQ(MakeCaption(name), caption) << name;
}

TEST(CheatList, EachListHasInstancesOfItsOwn) {
    CommandSet console;
    CommandSet panel;
    EXPECT_NE(&console.Instance<MissionCheats>(), &panel.Instance<MissionCheats>());
    // The two sets must not share what a cheat class remembers: moving the index to 2 in one
    // leaves it at 0 in the other.
    console.Instance<MissionCheats>().hutIndex = 2;
    EXPECT_EQ(panel.Instance<MissionCheats>().hutIndex, 0);
    EXPECT_NE(console.Find("Spawn At Next Story Mission Hut"), nullptr);
    // Find wants the whole caption; the beginning of one gives null.
    EXPECT_EQ(console.Find("Spawn At Next Story Mission"), nullptr);
}

} // namespace
} // namespace skerrow
