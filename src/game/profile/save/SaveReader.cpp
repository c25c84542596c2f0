/*
 * Builds a new profile from the text of a save. Read parses the text, then walks the Readers table
 * in order and hands each function the element of its tag, or an empty node when there is none, so
 * a reader decides for itself what absence means. The values go into the profile under
 * construction, so a SaveError thrown halfway leaves the one in play as it was. Some readers build
 * on what earlier ones stored: the missions need the items, the ships and the next ship in place.
 */
#include "game/profile/save/SaveDocument.h"

#include "engine/base/Saturating.h"
#include "game/core/BrinkoStatics.h"
#include "game/hud/tutorial/NotificationText.h"
#include "game/items/ShipItem.h"
#include "game/missions/kinds/Mission_TestShip.h"
#include "game/profile/BrinkoLevelSystem.h"
#include "game/profile/save/RecordElements.h"
#include "game/profile/save/SavedMusic.h"
#include "game/progression/battlepass/BattlePassSeason.h"
#include "game/progression/quests/DailyQuestUtility.h"
#include "game/progression/wheel/BrinkoPrize.h"
#include "game/ship/Ship.h"

namespace skerrow::SaveDocument {

namespace {

// Each reader is given its node, which is empty when the document lacks it. An empty node has no children and no text.

constexpr int XpPerLevelWithoutTable = 1000;

// The record type is whatever readRecord returns; decltype does not call it. A record that could
// not be matched keeps its place, for instance as a null perk, and an empty node gives an empty
// vector.
auto ReadEach(Node list, auto readRecord) {
    std::vector<decltype(readRecord(list))> records;
    for (Node child : ChildrenOf(list))
        records.push_back(readRecord(child));
    return records;
}

void LoadGameSaveData(PlayerProfile& profile, Node root) {
    if (!root) {
        Log::Warning("LoadGameSaveData: game save node is NULL!");
        return;
    }
    profile.PlayerName = ReadAttribute<std::string>(root, 0);
    Log::Info("Converting XMLProfile '{}' to game profile.", profile.PlayerName);
    profile.PlayerLevel = ReadAttribute<int>(root, 1);
    profile.PlayerXP = ReadAttribute<int>(root, 2);
    const BrinkoLevelSystem* table = PlayerProfile::LevelSystem();
    // The XP needed for the next level is not read from the document but worked out from the
    // level. Without a table, level 7 needs 7000. The product is formed in 64 bits because level
    // 3,000,000 would give 3,000,000,000, past the largest int, and Saturate then brings it into
    // range.
    profile.PlayerMaxXP = table ? table->GetXpToLevelUp(profile.PlayerLevel)
                                : Saturate(int64_t{profile.PlayerLevel} * XpPerLevelWithoutTable);
}

void LoadWorldSeedData(PlayerProfile& profile, Node node) {
    // A document without a seed gets a newly drawn one each time it is read.
    profile.WorldSeed = node ? ReadText<int>(node) : DrawWorldSeed();
    Log::Info("Load seed: {}", profile.WorldSeed);
}

// Only a missing element takes the current time; one that is present but empty gives empty text.
std::string TextOrNow(Node node) {
    return node ? TextOf(node) : Clock::Now().ToString();
}

void LoadCreationTimeData(PlayerProfile& profile, Node node) {
    profile.CreationTime = TextOrNow(node);
}

void LoadSaveTimeData(PlayerProfile& profile, Node node) {
    profile.SaveTime = TextOrNow(node);
}

void LoadResetTimeData(PlayerProfile& profile, Node node) {
    profile.ResetTime = TextOrNow(node);
}

void LoadSavedBossesData(PlayerProfile& profile, Node node) {
    const std::vector<E_BOSS_TYPE> types = EnumValues<E_BOSS_TYPE>();
    std::vector<Node> children = ChildrenOf(node);
    // Bosses are matched by position and not by name, so the order of E_BOSS_TYPE is part of the
    // format. With three types and two children, the third type gets an empty node and so empty
    // text; children past the last type are cut off.
    children.resize(types.size());
    for (size_t i = 0; i < types.size(); ++i)
        profile.SavedBosses[types[i]] = SavedBossData(types[i], TextOf(children[i]));
}

void LoadUnlockedLocaleData(PlayerProfile& profile, Node node) {
    const auto read = [](Node entry) {
        return UnlockedLocale{Strict<E_WORLD_LOCALE>(entry.name()), Strict<bool>(TextOf(entry))};
    };
    // An element that is present but has no children leaves the list empty; only a missing one
    // brings in the starting set.
    profile.UnlockedLocales = node ? ReadEach(node, read) : StartingLocales();
}

void LoadTutorialData(PlayerProfile& profile, Node node) {
    ReadChild(node, "ShowTutorial", profile.ShouldShowTutorial);
    ReadChild(node, "ShowToolTips", profile.ShouldShowToolTip);
    ReadChild(node, "ShowTutorialWindows", profile.ShouldShowGraphicWindows);
}

void LoadTutorialWindowData(PlayerProfile& profile, Node node) {
    // Runs even when no window is saved, so the table is set up either way, and the saved flags
    // are then laid over it.
    profile.SavedTutorialWindows.Initialize();
    for (Node window : ChildrenOf(node))
        profile.SavedTutorialWindows.SetHasShown(ReadAttribute<E_GRAPHIC_WINDOW_TYPE>(window, 0),
                                                 ReadAttribute<bool>(window, 1));
}

void LoadToolTipData(PlayerProfile& profile, Node node) {
    profile.SavedToolTips.Initialize();
    for (Node tip : ChildrenOf(node))
        profile.SavedToolTips.SetTimesShown(GetTextFromAttributeCollection(tip, 0), ReadAttribute<int>(tip, 1));
}

void LoadNotificationsData(PlayerProfile& profile, Node node) {
    for (Node badge : ChildrenOf(node))
        profile.SetNotification(ReadAttribute<E_NOTIFICATION_TYPE>(badge, 0), ReadAttribute<bool>(badge, 1));
}

void LoadNotificationTextData(PlayerProfile& profile, Node node) {
    for (Node text : ChildrenOf(node)) {
        const auto id = ReadAttribute<std::string>(text, 0);
        // Looks among the ids already stored, so it must run before this one is added. Ids that
        // IsValidId refuses are not stored, so repeating one does not reject the document.
        if (profile.SavedNotificationText.Find(id))
            throw SaveError("a notification text is listed twice");
        if (NotificationText::IsValidId(id))
            profile.SavedNotificationText[id] = ReadAttribute<bool>(text, 1);
    }
}

void LoadSpinToWinData(PlayerProfile& profile, Node node) {
    const auto expiration = Lenient<DateTime>(TextOf(node.child("UpgradeExpirationDate")));
    // An expired wheel gives way to the fresh one that the profile was made with: that is the daily free spin.
    if (Clock::Now() >= expiration)
        return;
    SavedSpinToWinData& wheel = profile.SpinToWinData;
    wheel.UpgradeExpirationDate = expiration;
    ReadChild(node, "NumSpins", wheel.NumFreeSpins);
    ReadChild(node, "Rarity", wheel.Rarity);
    // Otherwise the saved prizes would follow those already on the wheel and count towards its
    // limit.
    wheel.Prizes.clear();
    for (Node prize : ChildrenOf(node)) {
        // The three values before the prizes have no id, and are passed over like an unknown prize.
        if (!prize.first_attribute())
            continue;
        const auto id = ReadAttribute<std::string>(prize, 0);
        // An unknown prize is dropped without using up a place, and known ones past
        // NUM_WHEEL_PRIZES are dropped too.
        if (BrinkoPrize::GetPrizeByID(id) && CountOf(wheel.Prizes) < BrinkoStatics::NUM_WHEEL_PRIZES)
            wheel.Prizes.push_back({id, ReadAttribute<std::string>(prize, 1)});
    }
}

void LoadFirstPlayData(PlayerProfile& profile, Node node) {
    profile.IsFirstPlay = !node || ReadText<bool>(node);
}

void LoadCurrencyData(PlayerProfile& profile, Node node) {
    // Goes by the enum and not by the children, so a currency without an element is set as well,
    // from empty text.
    for (E_CURRENCY_TYPE type : EnumValues<E_CURRENCY_TYPE>()) {
        const std::string amount = GetInnerTextFromElement(node, Capitalised(EnumName(type)).c_str());
        profile.PlayerInventory.PlayerCurrency.SetCurrencyAmount(type, Lenient<int>(amount));
    }
}

int StrictCount(Node node) {
    // Zero stands for a missing element only; text that is present goes through Strict.
    return node ? Strict<int>(TextOf(node)) : 0;
}

void LoadGoodsData(PlayerProfile& profile, Node node) {
    profile.PlayerInventory.InitGoods(StrictCount(node));
}

void LoadDabloonsData(PlayerProfile& profile, Node node) {
    ReadChild(node, "UncollectedDabloons", profile.UncollectedDabloons);
    ReadChild(node, "CollectedDabloons", profile.PlayerInventory.CollectedDabloons);
}

void LoadRewardAdSkipsData(PlayerProfile& profile, Node node) {
    profile.PlayerInventory.InitRewardAdSkips(StrictCount(node));
}

void LoadNumLivesData(PlayerProfile& profile, Node node) {
    profile.PlayerInventory.SetNumLives(ReadText<int>(node));
}

// The field is a template argument, so each kind of key gets a function of its own that fits the
// plain function pointer in Readers.
template <int PlayerProfile::* Keys>
void LoadKeyData(PlayerProfile& profile, Node node) {
    profile.*Keys = ReadText<int>(node);
}

void LoadGoldPotData(PlayerProfile& profile, Node node) {
    profile.GoldPotAmount = ReadText<int>(node);
}

void LoadBattlePassData(PlayerProfile& profile, Node node) {
    using BattlePass::BattlePassSeason;
    SavedBattlePassData& pass = profile.SavedBattlePass;
    // Set before the node is looked at, so a document without a pass still ends up with an end
    // date, the latest there is.
    pass.EndDate = DateTime::Latest();
    if (node) {
        pass.SeasonIndex = ReadAttribute<int>(node, 0);
        pass.TierIndex = ReadAttribute<int>(node, 1);
        pass.Rank = ReadAttribute<int>(node, 2);
        pass.EndDate = ReadAttribute<DateTime>(node, 3);
        Log::Info("LoadBattlePassData SeasonIndex {} TierIndex {} Rank {}", pass.SeasonIndex, pass.TierIndex,
                  pass.Rank);
    }

    // Looked up even without a node, by the index the profile was made with. When the index names
    // no season, the saved tier states are not read, and the number of tiers comes from the first
    // season or, failing that, from TiersPerSeason.
    const BattlePassSeason* season = BattlePassSeason::GetSeasonAt(pass.SeasonIndex);
    if (!season) {
        const BattlePassSeason* first = BattlePassSeason::GetSeasonAt(0);
        pass.TierRewardStates.resize(first ? CountOf(first->Tiers) : SavedBattlePassData::TiersPerSeason);
        return;
    }
    pass.TierRewardStates = ReadEach(node, XmlToTierState);
    // Fits the states to the season as it is now: 10 saved states for 12 tiers gain two default
    // ones, and 12 for 10 lose the last two. The loop below relies on this when it indexes by
    // tier.
    pass.TierRewardStates.resize(season->Tiers.size());
    for (int tier = 0; tier < CountOf(season->Tiers); ++tier)
        Log::Info("Load Season {} at tier {}: {}", pass.SeasonIndex, tier, pass.TierRewardStates[tier].ToString());
}

// Both forms are read and added up: a bare "3" lists no chests, so COMMON starts from nothing and
// ends at 3.
void LoadChestData(PlayerProfile& profile, Node node) {
    Inventory::ChestCounts chests = XmlToChests(node);
    // Older documents held only a number of common chests, and listed none. Reading tells no one: the profile being
    // read is not yet the one in play.
    if (const int common = ReadText<int>(node); common > 0)
        Increase(chests[E_ITEM_RARITY::COMMON], common);
    profile.PlayerInventory.SavedChests = std::move(chests);
}

void LoadGameChestData(PlayerProfile& profile, Node node) {
    profile.PlayerInventory.SavedGameChests = XmlToChests(node);
}

void LoadFriendlyAIData(PlayerProfile& profile, Node node) {
    profile.SavedFriendlyAI = ReadEach(node, XmlToFriend);
}

void LoadStructureData(PlayerProfile& profile, Node node) {
    profile.SavedStructures = ReadEach(node, XMLToStructure);
}

void LoadPlayerItemsData(PlayerProfile& profile, Node node) {
    const std::vector<Node> children = ChildrenOf(node);
    std::vector<PlayerItem> items;
    // The Cannon is given whether the element is missing or merely empty. A list whose ids are all
    // unknown does not bring it in, since the test is on the children and not on the items kept.
    if (children.empty())
        items.push_back({.ID = "Cannon", .Count = 1, .IsNew = true, .NewCount = 1});
    for (Node item : children) {
        const auto attribute = [&](int position) { return GetTextFromAttributeCollection(item, position); };
        // An item that the catalogue does not know is dropped. The attributes are the id, the
        // count, the new flag and the new count, in that order.
        if (ShipItem::GetItemById(attribute(0)))
            items.push_back({std::string(attribute(0)), Strict<int>(attribute(1)), Strict<bool>(attribute(2)),
                             Strict<int>(attribute(3))});
    }
    profile.PlayerInventory.InitializeInventory(std::move(items));
}

void LoadNextShipData(PlayerProfile& profile, Node node) {
    // LoadMissionData may replace this id, so this reader has to come earlier in the table.
    if (node)
        profile.NextShipID = TextOf(node);
}

void LoadPlayerShipsData(PlayerProfile& profile, Node node) {
    // A ship unknown to the catalogue stays in the list without an id. The default ship is added
    // only when the element is missing, not when it is empty.
    profile.PlayerShips = ReadEach(node, XmlToShip);
    if (!node)
        profile.PlayerShips.emplace_back().SetDefaultShip();
}

void LoadPlayerPerksData(PlayerProfile& profile, Node node) {
    if (node)
        profile.CurrentPerks = ReadEach(node, XmlToPerk);
}

void LoadStoryData(PlayerProfile& profile, Node node) {
    if (node)
        profile.SavedStory = {ReadAttribute<std::string>(node, 0), ReadAttribute<bool>(node, 1),
                              ReadAttribute<bool>(node, 2)};
}

/// The ship that a running mission puts the player in, if it names one.
std::string ShipUnderTest(Mission* mission, const SavedMissionData& record) {
    // Only an older record of this kind is a ship's id and nothing more.
    if (As<Mission_TestOwnedShip>(mission))
        return record.MissionInfo;
    // GetShipIDToTestFromSave is asked only about a record whose MissionInfo holds a '#';
    // otherwise the answer is empty text.
    const bool isLent = As<Mission_TestUnownedShip>(mission) && ContainsText(record.MissionInfo, "#");
    return isLent ? Mission_TestShip::GetShipIDToTestFromSave(record) : "";
}

void LoadMissionData(PlayerProfile& profile, Node node) {
    for (SavedMissionData& record : ReadEach(node, XMLToMission)) {
        // A mission that the game does not know is dropped, expired or not, and nothing is taken
        // back for it.
        Mission* mission = Mission::GetMissionById(record.ID);
        if (!mission)
            continue;
        if (Clock::Now() >= record.Expiration) {
            profile.RemoveItemMissions(record);
            profile.RemoveShipMissions(record);
            profile.RemoveFetchMissions(record);
            continue;
        }
        // Must come before GiveMission, to which the record is moved. A ship found here replaces
        // the id from LoadNextShipData, and of two such missions the later one wins.
        if (const auto ship = Ship::GetPlayerShip(ShipUnderTest(mission, record)))
            profile.NextShipID = ship->ID;
        profile.GiveMission(std::move(record));
    }
}

void LoadStoryCollectables(PlayerProfile& profile, Node node) {
    // A collectable listed with a false flag is passed over.
    for (Node collectable : ChildrenOf(node))
        if (ReadAttribute<bool>(collectable, 1))
            profile.GiveCollectable(ReadAttribute<E_STORY_COLLECTABLE>(collectable, 0));
}

void LoadQuestsData(PlayerProfile& profile, Node node) {
    std::vector<Held<DailyQuest>>& quests = profile.CurrentDailyQuests;
    if (!node) {
        Log::Error("LoadQuestsData is NULL!");
        DailyQuestUtility::PopulateDailyQuestsArray(quests, 0);
        return;
    }
    const std::vector<Node> saved = ChildrenOf(node);
    // The number of slots comes from the new profile and not from the document. With three slots
    // and two saved quests, slots 0 and 1 are read and slot 2 is drawn. A saved quest that the
    // catalogue lacks leaves its slot null instead of drawing another.
    for (size_t slot = 0; slot < quests.size(); ++slot)
        quests[slot] =
            slot < saved.size() ? XmlToQuest(saved[slot]) : DailyQuestUtility::GetUniqueRandomDailyQuest(profile);
}

void LoadDiscoverableData(PlayerProfile& profile, Node node) {
    profile.SavedDiscoverables = ReadEach(node, [](Node place) { return ReadAttribute<Vec3>(place, 0); });
}

void LoadClaimedChestData(PlayerProfile& profile, Node node) {
    profile.ClaimedSetPieceChests = ReadEach(node, [](Node chest) { return ReadAttribute<std::string>(chest, 0); });
}

void LoadPreviousStatsData(PlayerProfile& profile, Node node) {
    profile.PreviousRunStats = PopulateRunStats(node);
}

void LoadBestStatsData(PlayerProfile& profile, Node node) {
    profile.BestRunStats = PopulateRunStats(node);
}

void LoadTotalStatsData(PlayerProfile& profile, Node node) {
    ReadChild(node, "TotalTimePlayed", profile.TotalTimePlayed);
    ReadChild(node, "TotalDistanceTraveled", profile.TotalDistanceTraveled);
    for (const auto& [name, counter] : TotalCounters)
        ReadChild(node, name, profile.*counter);
}

void LoadMusicData(PlayerProfile& profile, Node node) {
    profile.SavedMusic = ReadMusic(node);
}

/// Missions come after the items and ships, since an expired one takes back what it lent.
constexpr std::pair<const char*, void (*)(PlayerProfile&, Node)> Readers[] = {
    {"GameSave", LoadGameSaveData},
    {"WorldSeed", LoadWorldSeedData},
    {"CreationTime", LoadCreationTimeData},
    {"SaveTime", LoadSaveTimeData},
    {"ResetTime", LoadResetTimeData},
    {"SavedBosses", LoadSavedBossesData},
    {"UnlockedLocales", LoadUnlockedLocaleData},
    {"Tutorial", LoadTutorialData},
    {"TutorialWindows", LoadTutorialWindowData},
    {"ToolTips", LoadToolTipData},
    {"Notifications", LoadNotificationsData},
    {"NotificationText", LoadNotificationTextData},
    {"SpinToWin", LoadSpinToWinData},
    {"IsFirstPlay", LoadFirstPlayData},
    {"Currencies", LoadCurrencyData},
    {"Goods", LoadGoodsData},
    {"Dabloons", LoadDabloonsData},
    {"NumRewardAdSkips", LoadRewardAdSkipsData},
    {"NumLives", LoadNumLivesData},
    {"CommonKeys", LoadKeyData<&PlayerProfile::CommonNumKeys>},
    {"UncommonKeys", LoadKeyData<&PlayerProfile::UncommonNumKeys>},
    {"RareKeys", LoadKeyData<&PlayerProfile::RareNumKeys>},
    {"LegendaryKeys", LoadKeyData<&PlayerProfile::LegendaryNumKeys>},
    {"GoldPot", LoadGoldPotData},
    {"BattlePass", LoadBattlePassData},
    {"Chests", LoadChestData},
    {"GameChests", LoadGameChestData},
    {"FriendlyAI", LoadFriendlyAIData},
    {"Structures", LoadStructureData},
    {"Items", LoadPlayerItemsData},
    {"NextShip", LoadNextShipData},
    {"Ships", LoadPlayerShipsData},
    {"Perks", LoadPlayerPerksData},
    {"Story", LoadStoryData},
    {"Missions", LoadMissionData},
    {"Collectables", LoadStoryCollectables},
    {"Quests", LoadQuestsData},
    {"Discoverables", LoadDiscoverableData},
    {"ClaimedChests", LoadClaimedChestData},
    {"PreviousRunStats", LoadPreviousStatsData},
    {"BestRunStats", LoadBestStatsData},
    {"TotalStats", LoadTotalStatsData},
    {"Music", LoadMusicData},
};

} // namespace

Held<PlayerProfile> Read(std::string_view text) {
    const pugi::xml_document document = Parse(text);
    Held<PlayerProfile> profile = MakeAsset<PlayerProfile>();
    for (const auto& [tag, read] : Readers) {
        const Node node = GetNodeByTag(document, tag);
        if (!node)
            Log::Info("The save document has no {}.", tag);
        // Called for a missing element too, because defaults such as the Cannon, the starting
        // locales and the drawn seed are set by the readers.
        read(*profile, node);
    }
    // Follows the loop, so that the saved tool tip counts are in place by then.
    profile->RetireFinishedToolTips();
    profile->ReadDocument = text;
    return profile;
}

} // namespace skerrow::SaveDocument
