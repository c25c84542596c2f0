#pragma once

#include "engine/scene/Reflect.h"
#include "engine/scene/Routine.h"
#include "game/ai/EntityEnums.h"
#include "game/core/pools/PoolIds.h"
#include "game/items/ItemEnums.h"
#include "game/world/WorldLocale.h"
#include "game/world/chunks/IslandModifier.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The developers' levers on a running game. Each command class lists its commands in the order they are declared,
// and the front ends offer them in that order, class after class: saved scripts name them by caption.
namespace skerrow {

namespace BrinkoCheats {

/// One command of a class: its operation's name and the operation.
template <class Commands>
struct Listed {
    std::string_view Name;
    void (Commands::*Invoke)();
};

} // namespace BrinkoCheats

/// Lists a command class's commands, by the names of their operations, in declaration order.
#define CHEAT_COMMANDS(Class, ...)                                                                                     \
    static std::span<const ::skerrow::BrinkoCheats::Listed<Class>> Commands() {                                        \
        using Described [[maybe_unused]] = Class;                                                                      \
        static const ::skerrow::BrinkoCheats::Listed<Class> listed[] = {SKERROW_EACH(SKERROW_CHEAT, __VA_ARGS__)};     \
        return listed;                                                                                                 \
    }                                                                                                                  \
    static_assert(true)
#define SKERROW_CHEAT(name)                                                                                            \
    ::skerrow::BrinkoCheats::Listed<Described> {                                                                       \
        #name, &Described::name                                                                                        \
    }

/// Spawns friendly ships beside the player.
class NPCCheats {
public:
    void SpawnSmallMercenary();
    void SpawnMediumMercenary();
    void SpawnLargeMercenary();
    void SpawnExtraLargeMercenary();
    void SpawnSmallHarborShip();
    void SpawnMediumHarborShip();
    void SpawnLargeHarborShip();

    CHEAT_COMMANDS(NPCCheats, SpawnSmallMercenary, SpawnMediumMercenary, SpawnLargeMercenary, SpawnExtraLargeMercenary,
                   SpawnSmallHarborShip, SpawnMediumHarborShip, SpawnLargeHarborShip);

private:
    static void SpawnFriendly(E_POOL_ENTITY entity);
};

/// Moves the player's ship off a boss island.
class BossCheats {
public:
    void TeleportToBroadside();
    void TeleportToBullet();
    void TeleportToCrab();
    void TeleportToMortar();
    void TeleportToSnake();
    void TeleportToDragon();
    void TeleportToSerpent();

    CHEAT_COMMANDS(BossCheats, TeleportToBroadside, TeleportToBullet, TeleportToCrab, TeleportToMortar, TeleportToSnake,
                   TeleportToDragon, TeleportToSerpent);

private:
    static void TeleportToBoss(E_ISLAND_MODIFIER modifier);
};

/// Health, purse, hold, ships, level and waters of the captain.
class PlayerProfileCheats {
public:
    void FullHeal();
    void GiveGoldGems();
    void GiveGoods();
    void GiveDabloons();
    void GiveUncollectedDabloons();
    void GiveCommonWeapons();
    void GiveUncommonWeapons();
    void GiveRareWeapons();
    void GiveLegendaryWeapons();
    void RandomizeLoadout();
    void GiveCommonOrHigherRandomWeapons();
    void GiveUncommonOrHigherRandomWeapons();
    void GiveRareOrHigherRandomWeapons();
    void GiveLegendaryOrHigherRandomWeapons();
    void GiveAllWeapons();
    void GiveAllShips();
    void SetLevel1();
    void SetLevel2();
    void SetLevel3();
    void SetLevel4();
    void SetLevel5();
    void SetLevel6();
    void SetLevel7();
    void SetLevel8();
    void SetLevel9();
    void SetLevel10();
    void SetLevel20();
    void SetLevel30();
    void UnlockAllLocales();

    CHEAT_COMMANDS(PlayerProfileCheats, FullHeal, GiveGoldGems, GiveGoods, GiveDabloons, GiveUncollectedDabloons,
                   GiveCommonWeapons, GiveUncommonWeapons, GiveRareWeapons, GiveLegendaryWeapons, RandomizeLoadout,
                   GiveCommonOrHigherRandomWeapons, GiveUncommonOrHigherRandomWeapons, GiveRareOrHigherRandomWeapons,
                   GiveLegendaryOrHigherRandomWeapons, GiveAllWeapons, GiveAllShips, SetLevel1, SetLevel2, SetLevel3,
                   SetLevel4, SetLevel5, SetLevel6, SetLevel7, SetLevel8, SetLevel9, SetLevel10, SetLevel20, SetLevel30,
                   UnlockAllLocales);

    /// Fills the HUD's slots with random weapons: of exactly that rarity, or of it and above.
    static void GiveRandomWeaponsOfRarity(E_ITEM_RARITY rarity);
    static void GiveRandomWeaponsOfRarityOrHigher(E_ITEM_RARITY rarity);

private:
    static bool IsValid();
    static void ChangeLevel(int level);
};

/// God mode, the game's state, chests, bounty and kills.
class GameplayCheats {
public:
    void ToggleGodMode();
    void GetGameState();
    void Suicide();
    void SpawnCommonChest();
    void SpawnUnCommonChest();
    void SpawnRareChest();
    void SpawnLegendaryChest();
    void GiveBounty();
    void RemoveBounty();
    void KillAllEnemiesOnScreen();
    void KillEnemies();

    CHEAT_COMMANDS(GameplayCheats, ToggleGodMode, GetGameState, Suicide, SpawnCommonChest, SpawnUnCommonChest,
                   SpawnRareChest, SpawnLegendaryChest, GiveBounty, RemoveBounty, KillAllEnemiesOnScreen, KillEnemies);

private:
    static void SpawnChest(E_COLLECTABLE_ITEM chest);
    static void KillAggroedEnemies(bool evenInGodMode);
};

/// Moves to the locales' start islands and the nearest shop, and counts an island's enemies.
class BiomeCheats {
public:
    void TeleportToHuman();
    void TeleportToDwarves();
    void TeleportToOrcs();
    void TeleportToVikings();
    void TeleportToElves();
    void TeleportToNearestShop();
    void GetIslandEnemiesLeft();

    CHEAT_COMMANDS(BiomeCheats, TeleportToHuman, TeleportToDwarves, TeleportToOrcs, TeleportToVikings, TeleportToElves,
                   TeleportToNearestShop, GetIslandEnemiesLeft);

private:
    static void TeleportToBiome(E_WORLD_LOCALE locale);
};

/// Completes the story's current chapter, paying it as play would.
class StoryMissionCheats {
public:
    void NextStoryMission();

    CHEAT_COMMANDS(StoryMissionCheats, NextStoryMission);
};

/// Side missions, and moves to the story's objectives and huts.
class MissionCheats {
public:
    void GiveRandomMission();
    void SpawnAtFindObjective();
    void SpawnAtNextStoryMissionHut();

    CHEAT_COMMANDS(MissionCheats, GiveRandomMission, SpawnAtFindObjective, SpawnAtNextStoryMissionHut);

    /// The story giver that the next SpawnAtNextStoryMissionHut visits.
    int hutIndex = 0;
};

/// The battle pass's rank and season, and what it holds.
class BattlePassCheats {
public:
    void AddRank1();
    void AddRank10();
    void AddRank100();
    void AddRank1000();
    void ShowBattlePassButton();
    void ShortenEndDate();
    void FinishCurrentSeason();
    void SkipCurrentSeason();
    void GetSeasonInfo();
    void GetTiersInfo();
    void GetProfileSeasonInfo();
    void GetProfileTierInfo();

    CHEAT_COMMANDS(BattlePassCheats, AddRank1, AddRank10, AddRank100, AddRank1000, ShowBattlePassButton, ShortenEndDate,
                   FinishCurrentSeason, SkipCurrentSeason, GetSeasonInfo, GetTiersInfo, GetProfileSeasonInfo,
                   GetProfileTierInfo);

private:
    static void AddRank(int rank);
};

/// The quality level with its frame rate, and the frame-rate counter.
class QualitySettingsCheats {
public:
    void QualityLow();
    void QualityMedium();
    void QualityHigh();
    void QualityUltra();
    void QualityToggleFpsCounter();

    CHEAT_COMMANDS(QualitySettingsCheats, QualityLow, QualityMedium, QualityHigh, QualityUltra,
                   QualityToggleFpsCounter);

private:
    static void ChangeQuality(int level);
};

class BountyManager;

namespace BrinkoCheats {

/// Adds bounty once a frame until the hunters are out. It gives up when a call changes nothing, as it does while the
/// bounty is switched off or every stage is cleared, and ends with the bounty manager.
Routine RaiseBountyUntilHunted(Ref<BountyManager> bounty);

/// A command as the front ends offer it.
struct Command {
    std::string Caption;
    std::function<void()> Invoke;
};

/// "GiveGoldGems" becomes "Give Gold Gems": a blank between each small letter and the capital after it, nowhere else.
std::string MakeCaption(std::string_view operationName);

/// One instance of every command class, and their commands in order. Each front end keeps its own.
class CommandSet {
public:
    CommandSet();
    CommandSet(const CommandSet&) = delete;
    CommandSet& operator=(const CommandSet&) = delete;

    const std::vector<Command>& Commands() const { return List; }
    /// The command of that caption, or null.
    const Command* Find(std::string_view caption) const;

    template <class T>
    T& Instance() {
        return std::get<T>(*Instances);
    }

private:
    using AllClasses = std::tuple<NPCCheats, BossCheats, PlayerProfileCheats, GameplayCheats, BiomeCheats,
                                  StoryMissionCheats, MissionCheats, BattlePassCheats, QualitySettingsCheats>;

    template <class T>
    void Add(T& instance);

    // On the heap, so that the commands' bindings stay put.
    std::unique_ptr<AllClasses> Instances;
    std::vector<Command> List;
};

} // namespace BrinkoCheats
} // namespace skerrow
