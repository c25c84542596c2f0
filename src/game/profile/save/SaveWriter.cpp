/*
 * Turns a profile into the text of a save document. Write does so for a profile in play, which it
 * also updates on the way; WriteInitial does so for a new player, from a starting profile that is
 * built here and dropped once written. Both make a Draft and pass its root to helpers that append
 * their sections through Writer handles, so the order of the calls is the order in the document.
 * The order of the With calls belongs to the format too, because the reader finds attributes by
 * position. A text that XML cannot hold ends the writing with a SaveError.
 */
#include "game/profile/save/SaveDocument.h"

#include "engine/base/Saturating.h"
#include "game/core/managers/GameManager.h"
#include "game/items/ShipItem.h"
#include "game/profile/save/RecordElements.h"
#include "game/profile/save/SavedMusic.h"
#include "game/progression/battlepass/BattlePassSeason.h"
#include "game/progression/quests/DailyQuestUtility.h"
#include "game/services/BrinkoNotificationsManager.h"
#include "game/ship/PlayerPerk.h"

#include <set>

namespace skerrow::SaveDocument {

namespace {

/// The initial document spells its tutorial and item flags the other way round from a saved one.
using FlagSpelling = std::string_view (*)(bool);

// SaveTime comes from the clock and not from the profile, so it tells when this very document was
// made.
void WriteDates(Writer root, const PlayerProfile& profile) {
    root.Add("WorldSeed", profile.WorldSeed);
    root.Add("CreationTime", profile.CreationTime);
    root.Add("SaveTime", Clock::Now());
    root.Add("ResetTime", profile.ResetTime);
}

// Writes an entry for each boss type in the order of the enum, with a fresh record where the
// profile has none. KeepUnknown pairs these entries by position, so leaving out a boss without a
// record would shift all that follow it.
void WriteBosses(Writer root, const PlayerProfile& profile) {
    Writer bosses = root.Add("SavedBosses");
    for (E_BOSS_TYPE type : EnumValues<E_BOSS_TYPE>()) {
        const SavedBossData record =
            profile.SavedBosses.contains(type) ? profile.SavedBosses.at(type) : SavedBossData(type);
        bosses.Add(EnumName(type).c_str(), record.GenerateSaveString());
    }
}

void WriteLocales(Writer root, const PlayerProfile& profile) {
    Writer locales = root.Add("UnlockedLocales");
    for (const UnlockedLocale& entry : profile.UnlockedLocales)
        locales.Add(EnumName(entry.Locale).c_str(), LowerCaseFlag(entry.Unlocked));
}

// The spelling applies to the three switches alone; the windows and tips go through ToText in both
// kinds of document.
void WriteTutorials(Writer root, const PlayerProfile& profile, FlagSpelling spell) {
    Writer switches = root.Add("Tutorial");
    switches.Add("ShowTutorial", spell(profile.ShouldShowTutorial));
    switches.Add("ShowToolTips", spell(profile.ShouldShowToolTip));
    switches.Add("ShowTutorialWindows", spell(profile.ShouldShowGraphicWindows));

    Writer windows = root.Add("TutorialWindows");
    for (const auto& window : profile.SavedTutorialWindows.Menus())
        windows.Add("Window").With("Name", window->WindowType()).With("HasShownWindow", window->HasShownWindow);

    Writer tips = root.Add("ToolTips");
    for (const auto& tip : profile.SavedToolTips.ToolTips())
        tips.Add("ToolTip").With("Name", tip->ToolTip().Name).With("Count", tip->NumTimesShown);
}

// Badges are written for each type, viewed or not, while the texts are just those the profile
// holds. The id goes first because KeepUnknown tells entries apart by their first attribute.
void WriteNotifications(Writer root, const PlayerProfile& profile) {
    Writer badges = root.Add("Notifications");
    for (E_NOTIFICATION_TYPE type : EnumValues<E_NOTIFICATION_TYPE>())
        badges.Add("Notification").With("id", type).With("Viewed", profile.GetNotification(type));

    Writer texts = root.Add("NotificationText");
    for (const auto& [id, viewed] : profile.SavedNotificationText)
        texts.Add("Notification").With("id", id).With("Viewed", viewed);
}

void WriteWheel(Writer root, const SavedSpinToWinData& wheel, bool withExpiration) {
    Writer element = root.Add("SpinToWin");
    // At most one free spin is saved: 3 is written as 1 and -1 as 0.
    element.Add("NumSpins", std::clamp(wheel.NumFreeSpins, 0, 1));
    if (withExpiration)
        element.Add("UpgradeExpirationDate", wheel.UpgradeExpirationDate);
    element.Add("Rarity", wheel.Rarity);
    for (const auto& prize : wheel.Prizes)
        element.Add("Prize").With("id", prize.ID).With("amount", prize.Amount);
}

// Plans a reminder for one hour before the upgrade expires, provided that moment has not passed
// and the wheel is at least UNCOMMON. With an expiry at 18:00 the reminder is due at 17:00, so a
// save at 17:30 plans nothing.
void ScheduleWheelReminder(const PlayerProfile& profile) {
    const DateTime due = profile.SpinToWinData.UpgradeExpirationDate - TimeSpan::Hours(1);
    if (due >= Clock::Now() && profile.SpinToWinData.Rarity >= E_ITEM_RARITY::UNCOMMON)
        BrinkoNotificationsManager::Instance()->SchedulePendingNotification(
            profile.WorldSeed, E_NOTIFICATION_CHANNEL::REMINDER, "Skerrow Upgrade Expiring",
            "Upgrade Expires in 1 Hour!", due);
}

// The currency elements are named after the enum's members, so renaming a member changes the
// format.
void WritePurse(Writer root, const PlayerProfile& profile) {
    const Inventory& inventory = profile.PlayerInventory;
    Writer currencies = root.Add("Currencies");
    for (E_CURRENCY_TYPE type : EnumValues<E_CURRENCY_TYPE>())
        currencies.Add(Capitalised(EnumName(type)).c_str(), inventory.GetCurrencyAmount(type));
    root.Add("Goods", inventory.PlayerGoods);

    Writer dabloons = root.Add("Dabloons");
    dabloons.Add("UncollectedDabloons", profile.UncollectedDabloons);
    dabloons.Add("CollectedDabloons", inventory.CollectedDabloons);
    root.Add("NumRewardAdSkips", inventory.NumRewardAdSkips);
}

// The keys sit directly under the root, one element for each rarity. The joined name is a
// temporary that lives until the whole statement ends, long enough for the pointer handed to Add.
void WriteKeys(Writer root, const PlayerProfile& profile) {
    for (E_ITEM_RARITY rarity : EnumValues<E_ITEM_RARITY>())
        root.Add((Capitalised(EnumName(rarity)) + "Keys").c_str(), profile.GetKey(rarity));
}

// Gives 0 when there is no season at that index, which makes WriteBattlePass write no tiers
// instead of failing.
int TierCountOf(int seasonIndex) {
    const auto season = BattlePass::BattlePassSeason::GetSeasonAt(seasonIndex);
    return season ? CountOf(season->Tiers) : 0;
}

void WriteBattlePass(Writer root, const SavedBattlePassData& pass) {
    Writer element = root.Add("BattlePass");
    element.With("SeasonIndex", pass.SeasonIndex)
        .With("TierIndex", pass.TierIndex)
        .With("Rank", pass.Rank)
        .With("EndDate", pass.EndDate);
    Log::Info("Battle pass ends {}", pass.EndDate);
    // The smaller count rules, so neither a short list of states nor an unknown season leads to a
    // read past the end. A season of 30 tiers with 25 saved states writes 25.
    const int numTiers = std::min(TierCountOf(pass.SeasonIndex), CountOf(pass.TierRewardStates));
    for (int tier = 0; tier < numTiers; ++tier)
        TierStateToXml(element, pass.TierRewardStates[tier]);
}

// The caller adds the list element before this runs, so an empty collection still leaves an empty
// list behind. KeepUnknown needs that: if the element were missing, it would take the whole list
// in the earlier document for unknown and bring its old entries back.
void WriteEach(Writer list, const auto& records, auto writeRecord) {
    for (const auto& record : records)
        writeRecord(list, record);
}

void WriteItems(Writer root, const Inventory& inventory, FlagSpelling spell) {
    Writer items = root.Add("Items").With("id", "ShipItems");
    for (const PlayerItem& stack : inventory.PlayerItems)
        items.Add("Item")
            .With("id", stack.ID)
            .With("count", stack.Count)
            .With("isNew", spell(stack.IsNew))
            .With("newCount", stack.NewCount);
}

void WriteShipsAndPerks(Writer root, const PlayerProfile& profile) {
    WriteEach(root.Add("Ships"), profile.PlayerShips, ShipToXml);
    WriteEach(root.Add("Perks").With("id", "PlayerPerks"), profile.CurrentPerks, PerkToXML);
}

// CurrentStoryID, DidComplete and CanStartMissions must keep this order, and new attributes belong
// after them.
void WriteStory(Writer root, const PlayerProfile& profile) {
    const SavedStoryData& story = profile.SavedStory;
    root.Add("Story")
        .With("CurrentStoryID", story.CurrentStoryID)
        .With("DidComplete", story.DidComplete)
        .With("CanStartMissions", story.CanStartMissions);
    WriteEach(root.Add("Missions").With("id", "Saved Missions"), profile.SavedMissions, MissionToXML);

    Writer collectables = root.Add("Collectables");
    for (E_STORY_COLLECTABLE type : EnumValues<E_STORY_COLLECTABLE>())
        collectables.Add("Collectable").With("id", type).With("Owned", profile.OwnsCollectable(type));
}

void WriteDiscoveries(Writer root, const PlayerProfile& profile) {
    Writer discoveries = root.Add("Discoverables");
    for (Vec3 position : profile.SavedDiscoverables)
        discoveries.Add("Discovered").With("Position", position);
    Writer claimed = root.Add("ClaimedChests");
    for (const std::string& id : profile.ClaimedSetPieceChests)
        claimed.Add("Chest").With("id", id);
}

// The time and the distance are parameters because a new player's document has fixed zeros where a
// later save has computed values. The other totals are read through the member pointers in
// TotalCounters, so a counter added to that table is written without a change here.
void WriteStatistics(Writer root, const PlayerProfile& profile, int secondsPlayed, std::string_view distance) {
    StatsToXml(root.Add("PreviousRunStats"), profile.PreviousRunStats);
    StatsToXml(root.Add("BestRunStats"), profile.BestRunStats);

    Writer totals = root.Add("TotalStats");
    totals.Add("TotalTimePlayed", secondsPlayed);
    totals.Add("TotalDistanceTraveled", distance);
    for (const auto& [name, counter] : TotalCounters)
        totals.Add(name, profile.*counter);
}

// Adds the running session to the stored total without changing the profile, so saving twice in
// one session does not count it twice. A stored 3600 and a session of 90.7 seconds give 3690. The
// sum stops at the limit of int instead of overflowing, and without a GameManager the session
// counts as 0.
int SecondsPlayed(const PlayerProfile& profile) {
    return SaturatingAdd(profile.TotalTimePlayed,
                         GameManager::Instance() ? TruncateToInt(GameManager::Instance()->TotalSessionTime) : 0);
}

// Puts each starting item in two places: the inventory, as one new item, and the first ship, under
// the item's slot type. The ids are gathered by slot type first, so that GiveItems gets all those
// of one slot in a single call.
void GiveStartingShip(PlayerProfile& profile) {
    PlayerShip::Loadout bySlotType;
    for (const std::string_view id : PlayerProfile::StartingItemIds) {
        profile.PlayerInventory.PlayerItems.push_back(
            {.ID = std::string(id), .Count = 1, .IsNew = true, .NewCount = 1});
        // An id that the catalogue does not know still goes to the ship, as a PASSIVE item.
        const auto item = ShipItem::GetItemById(id);
        bySlotType[item ? item->SlotType() : E_SLOT_TYPE::PASSIVE].emplace_back(id);
    }
    PlayerShip& ship = profile.PlayerShips.emplace_back(profile.NextShipID);
    for (const auto& [slotType, ids] : bySlotType)
        ship.GiveItems(slotType, ids);
}

// Builds the profile of a new player in memory. The tutorial windows and tool tips have to be
// initialised here, since WriteTutorials walks through both.
Held<PlayerProfile> StartingProfile() {
    Held<PlayerProfile> profile = MakeAsset<PlayerProfile>();
    profile->WorldSeed = DrawWorldSeed();
    profile->CreationTime = Clock::Now().ToString();
    profile->ResetTime = Clock::Now().StartOfDay().ToString();
    profile->UnlockedLocales = StartingLocales();
    profile->SavedTutorialWindows.Initialize();
    profile->SavedToolTips.Initialize();
    profile->SavedBattlePass.EndDate = DateTime::Latest();
    // WriteBattlePass writes no more tiers than there are states, so the states are sized to the
    // first season here.
    profile->SavedBattlePass.TierRewardStates.resize(TierCountOf(0));
    GiveStartingShip(*profile);
    // The first boost of each type, in the order in which the catalogue first lists the types.
    profile->CurrentPerks.clear();
    // The insertion succeeds just once for a type, so with perks of types A, B and A the third is
    // passed over. Empty catalogue entries are skipped before their type is looked at.
    std::set<E_PERK_TYPE> types;
    for (const auto& perk : PlayerPerkUtility::AllPerks())
        if (perk && types.insert(perk->PerkType).second)
            profile->CurrentPerks.push_back(CopyAsset(*perk));
    DailyQuestUtility::PopulateDailyQuestsArray(profile->CurrentDailyQuests, 0);
    return profile;
}

} // namespace

// Changes the profile as well as reading it. The tool tips, run statistics and music are brought
// up to date before the draft is begun, because the sections below write what those steps leave.
// If a text is then refused, the SaveError leaves the profile with these changes.
std::string Write(PlayerProfile& profile) {
    profile.RetireFinishedToolTips();
    profile.CompareStats();
    CaptureMusic(profile.SavedMusic);
    ScheduleWheelReminder(profile);

    const Inventory& inventory = profile.PlayerInventory;
    Draft draft(profile.PlayerName, profile.PlayerLevel, profile.PlayerXP, profile.PlayerMaxXP);
    Writer root = draft.Root();
    WriteDates(root, profile);
    WriteBosses(root, profile);
    WriteLocales(root, profile);
    profile.SetLocaleUnlockState(E_WORLD_LOCALE::HUMAN, true);
    WriteTutorials(root, profile, BoolText);
    WriteNotifications(root, profile);
    WriteWheel(root, profile.SpinToWinData, true);
    root.Add("IsFirstPlay", profile.IsFirstPlay);
    WritePurse(root, profile);
    root.Add("NumLives", inventory.NumLives);
    ChestsToXml(root.Add("Chests").With("id", "Saved Chests"), inventory.SavedChests);
    ChestsToXml(root.Add("GameChests").With("id", "Saved Game Chests"), inventory.SavedGameChests);
    WriteKeys(root, profile);
    root.Add("GoldPot", profile.GoldPotAmount);
    WriteBattlePass(root, profile.SavedBattlePass);
    WriteMusic(root, profile.SavedMusic);
    WriteEach(root.Add("FriendlyAI").With("id", "Friend"), profile.SavedFriendlyAI, FriendToXml);
    WriteEach(root.Add("Structures").With("id", "Saved Structures"), profile.SavedStructures, StructureToXML);
    WriteItems(root, inventory, LowerCaseFlag);
    root.Add("NextShip", profile.NextShipID);
    WriteShipsAndPerks(root, profile);
    WriteStory(root, profile);
    WriteEach(root.Add("Quests"), profile.CurrentDailyQuests, QuestToXml);
    WriteDiscoveries(root, profile);
    // The distance is formatted here to get two decimals: 1234.5 becomes 1234.50, where ToText
    // would write a float as 1234.5.
    WriteStatistics(root, profile, SecondsPlayed(profile), fmt::format("{:.2f}", profile.TotalDistanceTraveled));
    // This has to follow the last section. Whatever the draft lacks at this point counts as
    // unknown and is copied from the earlier document, so a section added afterwards could appear
    // twice.
    draft.KeepUnknown(profile.ReadDocument);
    return draft.Text();
}

// Writes fewer sections than Write, leaving out bosses, notifications, lives, chests and story
// among others. The name comes from the caller and not from the starting profile, and there is no
// earlier document to keep anything from.
std::string WriteInitial(std::string_view name) {
    const Held<PlayerProfile> starting = StartingProfile();
    const PlayerProfile& profile = *starting;

    const Draft draft(name, profile.PlayerLevel, profile.PlayerXP, profile.PlayerMaxXP);
    Writer root = draft.Root();
    WriteDates(root, profile);
    WriteLocales(root, profile);
    WriteTutorials(root, profile, LowerCaseFlag);
    // The starting wheel has no upgrade that could expire, so its date is left out.
    WriteWheel(root, profile.SpinToWinData, false);
    root.Add("IsFirstPlay", LowerCaseFlag(profile.IsFirstPlay));
    WritePurse(root, profile);
    Inventory::OnCurrencyUpdated.Raise();
    WriteKeys(root, profile);
    WriteBattlePass(root, profile.SavedBattlePass);
    WriteMusic(root, profile.SavedMusic);
    WriteItems(root, profile.PlayerInventory, BoolText);
    WriteShipsAndPerks(root, profile);
    WriteEach(root.Add("Quests"), profile.CurrentDailyQuests, QuestToXml);
    WriteStatistics(root, profile, 0, "0");
    return draft.Text();
}

} // namespace skerrow::SaveDocument
