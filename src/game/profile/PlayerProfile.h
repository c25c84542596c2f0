#pragma once

#include "engine/assets/Asset.h"
#include "game/profile/Inventory.h"
#include "game/profile/PlayerShip.h"
#include "game/profile/records/PlayerRunStats.h"
#include "game/profile/records/SavedBattlePassData.h"
#include "game/profile/records/SavedBossData.h"
#include "game/profile/records/SavedMissionData.h"
#include "game/profile/records/SavedSpinToWinData.h"
#include "game/profile/records/SavedStructureData.h"
#include "game/profile/records/SavedTutorials.h"
#include "game/profile/records/SmallRecords.h"

namespace skerrow {

class BrinkoFriend;
class BrinkoLevelSystem;
class DailyQuest;
class IDiscoverable;
class MicroEvent;
class Mission;
class Ship;
class Structure;
enum class E_GAME_MUSIC : int;

/// Everything that lasts about one player. The game changes `PlayerProfile::LoadedProfile` and then calls SaveProfile;
/// only the operations that say so save by themselves. docs/saves.md describes the files.
///
/// Profiles are never content. They are assets so that a Held can keep one, and reaching through an empty Held is a
/// logged error instead of a crash.
class PlayerProfile : public Asset {
    REFLECTED(PlayerProfile);

public:
    static constexpr bool USE_ENCRYPTION = true;
    static constexpr int INITIAL_MAX_XP = 100;
    static constexpr int MAX_NUM_QUESTS = 4;
    /// The keys of one rarity that make a chest.
    static constexpr int MAX_NUM_KEYS = 5;
    /// The levels that bring a new title, and the gift that comes with each.
    static constexpr std::array TitleLevels{10, 20};
    static constexpr Currency TitleGift{.Gold = 7000, .Emerald = 2000, .Sapphire = 1000, .Ruby = 200, .Diamond = 30};
    static constexpr std::string_view FileExtension = ".brnk";
    static constexpr std::string_view FirstProfileName = "KelvoStudios";
    /// What a new profile owns, and carries on the starting ship.
    static constexpr std::array<std::string_view, 2> StartingItemIds{"Cannon", "Shotgun_Tutorial"};

    /// The results of CreateProfile.
    enum CreateResult : int { Created = 0, NameTaken = 1, CreateFailed = 2 };

    /// The profile in play; empty until one is loaded.
    static Held<PlayerProfile> LoadedProfile;
    /// The loaded profile's inventory; null until one is loaded.
    static Inventory* LoadedInventory() { return LoadedProfile ? &LoadedProfile->PlayerInventory : nullptr; }
    /// The loaded profile's level; 1 until one is loaded.
    static int LoadedLevel() { return LoadedProfile ? LoadedProfile->PlayerLevel : 1; }
    /// How many locales the loaded profile has open, none without one.
    static int LoadedLocalesUnlocked() { return LoadedProfile ? LoadedProfile->NumLocalesUnlocked() : 0; }
    /// The profiles as of the last refresh, oldest first.
    static std::vector<Held<PlayerProfile>> ProfilesOnSystem;

    /// A file in the saves folder that cannot be read as a profile. It is shown, so that the player can copy it
    /// away, but nothing loads, saves, counts, moves or deletes it, and its name cannot be given to a new profile.
    struct DamagedProfile {
        std::string Name;
        /// A few plain words, such as "it is cut short".
        std::string Reason;
        std::string Path;
    };
    /// The damaged files as of the last refresh, by name.
    static std::vector<DamagedProfile> DamagedProfiles;
    static const DamagedProfile* FindDamaged(std::string_view name);

    // The profiles on this device. A profile's name is also the name of its file.

    /// The folder of the save files, ending in a separator.
    static std::string InternalProfilePath();
    /// The file that keeps the profile of that name.
    static std::string ProfileFilePath(std::string_view name);
    /// Whether the name can be both a file's name and a text in a save.
    static bool IsValidName(std::string_view name);
    /// Reads every file into a new object. LoadedProfile stays the old one, until it is loaded again by name.
    static void RefreshSystemProfiles();
    /// Refreshes.
    static int GetNumProfiles();
    /// Over all profiles. Refreshes.
    static int GetTotalNumChests();
    static Ref<PlayerProfile> GetProfile(std::string_view name);
    /// Also uploads it to the cloud.
    static void LoadProfile(int index);
    static void LoadProfile(std::string name);
    /// Makes sure that a profile is loaded: the oldest, or else a new one.
    static Routine InitializeProfileSystem();
    /// Writes the file of a new profile over two frames and gives a CreateResult. It neither refreshes nor loads.
    static RoutineOf<int> CreateProfile(std::string name);
    /// Deletes the cloud copy too. The list is not refreshed.
    static void DeleteProfile(std::string name);
    static void RenameProfile(std::string name, std::string newName);

    // Saving and reading.

    /// Writes the loaded profile now. Gives 0, or -1 after logging why not; the file is then as it was, and the
    /// player is told (see SaveTrouble.h).
    static int SaveProfile();
    /// For pickups: everything asked for within a second becomes one write.
    static void SaveProfileSoon();
    /// While one lives, the writes asked for wait and become a single write as the last one ends, so that changes that
    /// belong together, such as a mission's end and every line of its pay, reach the file together or not at all.
    /// SaveProfile then gives 0 at once.
    class OneWrite {
    public:
        OneWrite();
        ~OneWrite();
        OneWrite(const OneWrite&) = delete;
        OneWrite& operator=(const OneWrite&) = delete;
    };
    /// Empty, after logging why, when the file is damaged. A missing file gives a blank profile.
    static Held<PlayerProfile> XmlToProfile(const std::string& path);
    /// The same, giving the damage in a few plain words instead of logging it.
    static Held<PlayerProfile> XmlToProfile(const std::string& path, std::string& damage);
    /// The document in this profile's file, which lacks whatever changed since the last save. Empty when unreadable.
    std::string ToString() const;

    // The cloud copy.

    /// None when there is nothing fit to upload.
    static std::optional<std::string> ConvertToBytes(std::string_view name);
    static std::optional<std::string> ConvertToBytes(const PlayerProfile& profile);
    /// Stores a downloaded copy, unless it or the local file is damaged, or the local file was saved later. The list is
    /// not refreshed.
    static void ConvertFromBytes(std::string_view fileName, std::string_view bytes);
    static int GetTimePlayed(std::string_view name);
    static std::string GetDescription(std::string_view name);
    /// The earliest date when the document does not tell.
    static DateTime GetLastSaveDateTime(std::string_view document);

    PlayerProfile();

    std::string PlayerName = "Debug Profile";
    int WorldSeed = 0;
    // Texts of DateTime::ToString. Saving does not change SaveTime: it is that of the file when it was read.
    std::string CreationTime;
    std::string SaveTime;
    /// When the daily quests are next replaced.
    std::string ResetTime;
    /// True until the first run's statistics have been closed.
    bool IsFirstPlay = true;

    int PlayerLevel = 1;
    /// Towards the next level, which takes PlayerMaxXP.
    int PlayerXP = 0;
    int PlayerMaxXP = INITIAL_MAX_XP;

    Inventory PlayerInventory;
    std::vector<PlayerShip> PlayerShips;
    /// The ship that the player sails.
    std::string NextShipID;
    /// The profile's own copies. Entries of both lists may be empty.
    std::vector<Held<PlayerPerk>> CurrentPerks;
    std::vector<Held<DailyQuest>> CurrentDailyQuests;
    int CommonNumKeys = 0;
    int UncommonNumKeys = 0;
    int RareNumKeys = 0;
    int LegendaryNumKeys = 0;
    /// Earned, but not yet moved into the inventory.
    int UncollectedDabloons = 0;
    /// The fill of the game-over gold pot, 0 to 100.
    int GoldPotAmount = 0;

    std::vector<UnlockedLocale> UnlockedLocales;
    SavedSpinToWinData SpinToWinData{1};
    SavedBattlePassData SavedBattlePass;
    SavedStoryData SavedStory;
    std::vector<SavedMissionData> SavedMissions;
    SavedCollectablesData SavedCollectables;
    std::map<E_BOSS_TYPE, SavedBossData> SavedBosses;
    std::vector<SavedFriendlyAIData> SavedFriendlyAI;
    std::vector<SavedStructureData> SavedStructures;
    std::vector<Vec3> SavedDiscoverables;
    /// The chests that the sea holds only once, by name, whose cards have been dealt.
    std::vector<std::string> ClaimedSetPieceChests;
    /// The tracks chosen for each locale. The music manager has the live selection while the profile is loaded.
    std::map<E_WORLD_LOCALE, std::vector<E_GAME_MUSIC>> SavedMusic;
    /// The document as it was read, whose elements and attributes that this build does not know every save keeps in
    /// place: a newer build's data outlives a game played on an older one. Empty for a new profile.
    std::string ReadDocument;

    bool ShouldShowTutorial = true;
    bool ShouldShowToolTip = true;
    bool ShouldShowGraphicWindows = true;
    SavedTutorialWindowData SavedTutorialWindows;
    SavedToolTipData SavedToolTips;
    SavedNotificationData SavedNotifications;
    OrderedMap<std::string, bool> SavedNotificationText;

    PlayerRunStats BestRunStats;
    PlayerRunStats PreviousRunStats;
    /// In seconds, as of the last read: a save adds the time of the run in progress.
    int TotalTimePlayed = 0;
    float TotalDistanceTraveled = 0;
    int TotalEnemiesKilled = 0;
    int TotalShipsKilled = 0;
    int TotalTowersKilled = 0;
    int TotalKrakensKilled = 0;
    int TotalBountiesKilled = 0;
    int TotalBountiesCompleted = 0;
    int TotalObstaclesDestroyed = 0;
    int TotalDocksDestroyed = 0;
    int TotalBoatsDestroyed = 0;
    int TotalBuoysDestroyed = 0;
    int TotalChestsCollected = 0;

    // These are not saved, and start again whenever the profile is read.
    PlayerRunStats CurrentRunStats;
    int TotalDeaths = 0;
    int PlayerPoints = 0;
    float XpMultiplier = 1;
    /// The titles that the level-up in progress has earned, for the screens that celebrate them; their gifts are given.
    std::vector<int> UncelebratedTitleLevels;
    /// A ship has been given.
    bool PlayerShipsUpdated = false;
    /// The seconds until another tutorial window may open, and the timed action that counts them down.
    float ShowTutorialDelayDelta = 0;
    std::shared_ptr<MicroEvent> ShowTutorialDeltaEvent;
    /// The topics that wait to be asked for again, each with its timed action: a topic that the sea brings up at every
    /// coin waits once, not once for each coin. An action that ended with its run waits no more.
    std::map<E_GRAPHIC_WINDOW_TYPE, std::shared_ptr<MicroEvent>> TutorialRetries;
    Event<> OnDabloonsCollected;

    // Ships.

    /// The result shares its slots with the profile. It has no id when the ship is not owned.
    PlayerShip GetPlayerShip(std::string_view shipId) const;
    bool OwnsShip(std::string_view shipId) const;
    /// Also sets `ship` to the catalogue's, when it is owned.
    bool OwnsShip(std::string_view shipId, Ref<Ship>& ship) const;
    bool CanPurchaseShipAtLevel(int shipLevel) const { return PlayerLevel >= shipLevel; }
    void GiveShip(const Ship* ship);
    /// Pays without checking level or price, and sails the ship. The caller saves.
    void PurchaseShip(const Ship* ship);
    void GiveShipForMission(const Ship* ship);
    /// Moves the loadout over, as far as it fits, and empties every other ship.
    void ChangeShip(const Ship* ship);
    void RemoveShip(const Ship* ship);

    // Loadouts. They only name items: the stock is the inventory's.

    bool GiveItem(std::string_view shipId, E_SLOT_TYPE slotType, std::string_view itemId, int index);
    void GiveItems(std::string_view shipId, E_SLOT_TYPE slotType, const std::vector<std::string>& itemIds);
    /// -1 when the item is in no slot.
    int GetSlotIndex(std::string_view shipId, E_SLOT_TYPE slotType, std::string_view itemId) const;
    bool RemoveItem(std::string_view shipId, E_SLOT_TYPE slotType, std::string_view itemId);
    bool RemoveItem(std::string_view shipId, E_SLOT_TYPE slotType, int index);
    void RemoveItemFromAllShips(E_SLOT_TYPE slotType, std::string_view itemId);
    void RemoveItemsFromShips(std::string_view shipId);
    /// One entry for each slot, empty ones included.
    std::vector<Ref<ShipItem>> GetCurrentShipSavedLoadout(E_SLOT_TYPE slotType) const;
    bool IsItemSavedInLoadout(std::string_view itemId) const;
    /// During a run these give the live items of the ship in play, whatever the id; there an entry may be empty.
    std::vector<Ref<ShipItem>> GetItems(std::string_view shipId, E_SLOT_TYPE slotType) const;
    std::vector<Ref<ShipItem>> GetAllItems(std::string_view shipId) const;
    bool IsItemEquipped(E_SLOT_TYPE slotType, std::string_view itemId) const;
    template <class Kind>
    Ref<Kind> GetEquippedItemOfType() const {
        for (const auto& item : GetAllItems(NextShipID))
            if (Kind* match = As<Kind>(item))
                return match;
        return nullptr;
    }
    /// Equips the ship in play, if there is one, from the loaded profile's loadout.
    static void RefreshShipInventory();

    // Friendly units and boosts.

    void GiveFriendlyAI(const BrinkoFriend& unit);
    void RemoveFriendlyAI(const BrinkoFriend& unit);
    std::vector<SavedFriendlyAIData>& GetSavedMercenaries() { return SavedFriendlyAI; }
    void ResetSavedMercenaries() { SavedFriendlyAI.clear(); }
    /// Adds an idle boost when the profile has none of the type. Null only when the catalogue has none either.
    Ref<PlayerPerk> TryGetPerk(E_PERK_TYPE type);
    Ref<PlayerPerk> XPPerk() { return TryGetPerk(E_PERK_TYPE::XP); }
    bool HasActivePerk(E_PERK_TYPE type) const;
    /// Also hands out the boost, running or not.
    bool HasActivePerk(E_PERK_TYPE type, Ref<PlayerPerk>& perk) const;
    /// Adds the boost's duration to whatever time is left of its type, and gives the profile's new copy.
    Ref<PlayerPerk> TryGivePerk(const PlayerPerk& perk);
    /// Ends the boost instead when `give` is false.
    Ref<PlayerPerk> TryGivePerk(std::string_view perkId, bool give);

    // Experience, points and dabloons.

    static Ref<BrinkoLevelSystem> LevelSystem();
    bool IsLevelInRange(int lowest, int highest) const { return lowest <= PlayerLevel && PlayerLevel <= highest; }
    bool CanLevelUp() const;
    /// Boosted, and from the world also multiplied by XpMultiplier. The position is not used.
    void GiveXp(int amount, Vec3 position, E_REWARD_SOURCE_TYPE source);
    /// The experience that GiveXp adds for that amount from that source.
    int BoostedXp(int amount, E_REWARD_SOURCE_TYPE source);
    /// Climbs as far as the experience reaches, but takes only the first level's price, with the gifts of the titles
    /// reached. Saves.
    void LevelUp();
    /// LevelUp's climb alone: the levels and the titles reached, each title's gift given with its level, with no
    /// event raised and nothing saved. False at the top of the table.
    bool ClimbLevels();
    void GivePoints(int amount);
    void GiveXpMultiplier(float value);
    void TakeXpMultiplier(float value);
    /// Rounded down.
    float GetXpMultiplier(E_REWARD_SOURCE_TYPE source) const;
    // All four save.
    void GiveDabloons(int amount);
    void TakeDabloons(int amount);
    void GiveUncollectedDabloons(int amount);
    /// Moves them into the inventory.
    void TakeUncollectedDabloons();

    // Locales.

    void SetLocaleUnlockState(E_WORLD_LOCALE locale, bool unlocked);
    bool IsLocaleUnlocked(E_WORLD_LOCALE locale) const;
    int NumLocalesUnlocked() const { return CountOf(GetUnlockedLocales()); }
    bool AllLocalesUnlocked() const { return GetLockedLocales().empty(); }
    std::vector<E_WORLD_LOCALE> GetLockedLocales() const { return LocalesThatAre(false); }
    std::vector<E_WORLD_LOCALE> GetUnlockedLocales() const { return LocalesThatAre(true); }

    // Tutorials and notices.

    /// Saves, unless tool tips are off.
    Ref<UIToolTipBasic> TryShowToolTip(ToolTipType type);
    /// During a run, opens an unseen topic's window as soon as the previous one is some seconds past.
    void TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE type, Callback<> onClosed = {});
    /// Saves.
    void SetHasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE type);
    /// Always true while tool tips are off.
    bool HasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE type) const;
    BrinkoGraphicWindow* GetGraphicWindow(E_GRAPHIC_WINDOW_TYPE type) const {
        return SavedTutorialWindows.GetWindow(type);
    }
    /// Switches tool tips off once every one of them, and every tutorial window, has been seen.
    void RetireFinishedToolTips();
    bool GetNotification(E_NOTIFICATION_TYPE type) const { return SavedNotifications.GetNotificationState(type); }
    void SetNotification(E_NOTIFICATION_TYPE type, bool viewed) { SavedNotifications.SetNotification(type, viewed); }
    bool HasShownNotificationText(std::string_view id) const;
    void SetNotificationTextShown(std::string_view id) { SavedNotificationText[std::string(id)] = true; }

    // The prize wheel.

    int GetNumFreeSpins() const { return SpinToWinData.NumFreeSpins; }
    void DecrementNumSpins() { SpinToWinData.DecreaseSpinCount(); }
    /// Sets it to a day from now, whatever it was.
    void IncreaseWheelRarityExpirationDate() { SetSpinToWinUpgradeExpireDate(Clock::Now() + TimeSpan::Days(1)); }
    DateTime GetSpinToWinUpgradeExpireDate() const { return SpinToWinData.UpgradeExpirationDate; }
    void SetSpinToWinUpgradeExpireDate(DateTime date) { SpinToWinData.UpgradeExpirationDate = date; }
    std::vector<Held<BrinkoPrize>> GetSavedWheelPrizes() const { return SpinToWinData.GetPrizes(); }
    void SetWheelPrizes(const std::vector<Held<BrinkoPrize>>& prizes) { SpinToWinData.SetPrizes(prizes); }
    E_ITEM_RARITY GetSavedWheelRarity() const { return SpinToWinData.Rarity; }
    void SetWheelRarity(E_ITEM_RARITY rarity) { SpinToWinData.Rarity = rarity; }

    // The battle pass.

    int GetBattlePassTierIndex() const { return SavedBattlePass.TierIndex; }
    float GetBattlePassRankDelta() const { return SavedBattlePass.GetRankDelta(); }
    std::string GetBattlePassRankDeltaString() const { return SavedBattlePass.GetRankDeltaString(); }
    void GiveBattlePassRank(int rank) { SavedBattlePass.GiveRank(rank); }
    void SetNextBattlePassSeason();

    // Story and missions. The operations named Save only copy into the profile.

    const SavedStoryData& GetStoryData() const { return SavedStory; }
    void SaveStory(std::string_view missionId, bool didComplete);
    /// A restored copy of each saved mission.
    std::vector<Held<Mission>> GiveMissionFromSave() const;
    void SaveActiveMissions(const std::vector<Held<Mission>>& missions);
    void GiveMission(SavedMissionData mission) { SavedMissions.push_back(std::move(mission)); }
    void GiveCollectable(E_STORY_COLLECTABLE collectable) { SavedCollectables.GiveCollectable(collectable); }
    bool OwnsCollectable(E_STORY_COLLECTABLE collectable) const {
        return SavedCollectables.OwnsCollectable(collectable);
    }
    bool OwnsCollectables(const std::vector<E_STORY_COLLECTABLE>& collectables) const;
    // These take back what a mission lent, when it expired while the game was closed. They change this profile alone.
    void RemoveItemMissions(const SavedMissionData& expired);
    void RemoveFetchMissions(const SavedMissionData& expired);
    void RemoveShipMissions(const SavedMissionData& expired);

    // Keys and chests.

    /// A common key, without telling the captain's log.
    void GiveKey();
    void GiveKey(E_ITEM_RARITY rarity, int amount = 1);
    /// Takes a chest's worth.
    void ResetKeyCount(E_ITEM_RARITY rarity = E_ITEM_RARITY::COMMON);
    int GetKey(E_ITEM_RARITY rarity) const;
    int GetNumChests() const;

    // Bosses.

    bool HasDefeatedBossAtLevel(E_BOSS_TYPE type, int playerLevel);
    /// 1, 10 or 20; -1 when all three are defeated.
    int GetLowestUndefeatedBossLevel(E_BOSS_TYPE type);
    /// Saves.
    void KillBoss(E_BOSS_TYPE type);
    void ResetBosses();

    // The world.

    /// Marks as discovered the places that lie at a saved position.
    void RetrieveDiscoverables(const std::vector<Ref<IDiscoverable>>& places) const;
    void SaveDiscoverables(const std::vector<Ref<IDiscoverable>>& places);
    std::vector<SavedStructureData>& GetSavedStructures() { return SavedStructures; }
    void SaveStructures(const std::vector<Ref<Structure>>& structures);
    void AddBuildTimeToAllSavedStructures(int seconds);

    // Statistics.

    /// Folds the run in progress into the best run.
    void CompareStats() { BestRunStats.CompareStats(CurrentRunStats); }
    /// The share of all items and ships that the player owns, 0 to 1.
    float GetPercentComplete() const;
    /// Whether owning the item counts towards GetPercentComplete: what is spent, fetched or the story's own does not.
    static bool CountsTowardsCompletion(const ShipItem& item);

private:
    std::vector<E_WORLD_LOCALE> LocalesThatAre(bool unlocked) const;
    void CopyLoadout(const PlayerShip& from, std::string_view toShipId);
    void TakeBackLentItem(const std::string& lentId, const std::string& previousId);
    /// Puts a copy of the boost in its type's place, with the dates of the one it replaces.
    PlayerPerk& AdoptPerk(const PlayerPerk& perk);
    void OpenTutorialWindow(E_GRAPHIC_WINDOW_TYPE type, Callback<> onClosed);
    void AskForTutorialAgain(E_GRAPHIC_WINDOW_TYPE type, Callback<> onClosed, float seconds);
    /// False when the record was missing and has just been made.
    bool EnsureBossRecord(E_BOSS_TYPE type);
};

} // namespace skerrow
