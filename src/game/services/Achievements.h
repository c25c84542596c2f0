#pragma once

#include "game/ai/EntityEnums.h"
#include "game/bosses/BossType.h"

#include <span>

namespace skerrow {

/// The game's names for its achievements; the service settings may give each another id.
namespace Achievements {

inline constexpr std::string_view CoinsCollected = "coins_collected";
inline constexpr std::string_view GoodsCollected = "goods_collected";
inline constexpr std::string_view ChestsCollected = "chests_collected";
inline constexpr std::string_view ItemsPartedWith = "items_parted_with";
inline constexpr std::string_view ShipsBought = "ships_bought";
inline constexpr std::string_view DocksDestroyed = "docks_destroyed";
inline constexpr std::string_view BoatsDestroyed = "boats_destroyed";
inline constexpr std::string_view BuoysDestroyed = "buoys_destroyed";
inline constexpr std::string_view KrakensKilled = "krakens_killed";
inline constexpr std::string_view KrakenArmsSevered = "kraken_arms_severed";
inline constexpr std::string_view DistanceSailed = "distance_sailed";

/// Empty for a race whose kills are not counted.
std::string ForKilling(E_ENTITY_RACE race);
/// One for each camp boss: "broadside_defeated".
std::string ForDefeating(E_BOSS_TYPE boss);

struct Description {
    std::string_view Name;
    std::string_view Title;
    int Target;
};

/// Those that are reached in steps.
std::span<const Description> Stepped();
/// 1 for one that is simply unlocked.
int TargetOf(std::string_view name);

} // namespace Achievements

/// A tally of the stepped achievements that lives in memory only.
class AchievementManager {
public:
    /// In percent; 0 for an unknown id.
    static float GetValue(std::string_view id);
    static void Increment(std::string_view id, int amount);
    static void SetValue(std::string_view id, float percent);
};

/// The game's names for its leaderboards.
namespace BrinkoLeaderboards {

inline constexpr std::string_view MOST_FAMOUSEST_PIRATES = "most_famousest_pirates";
inline constexpr std::string_view BLACKEST_OF_BEARDS = "blackest_of_beards";
inline constexpr std::string_view PROBLEMS_RICHES_AINT_ONE = "problems_riches_aint_one";
inline constexpr std::string_view ITS_ALL_GOODS = "its_all_goods";
inline constexpr std::string_view SCOURGE_SEVEN_SEAS = "scourge_seven_seas";
inline constexpr std::string_view DEMOLITION_MAN = "demolition_man";
inline constexpr std::string_view GIANT_SLAYER = "giant_slayer";
inline constexpr std::string_view DONT_NEED_SCUM = "dont_need_scum";

} // namespace BrinkoLeaderboards
} // namespace skerrow
