#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/base/Enum.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/bosses/BossType.h"
#include "game/core/managers/GameManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/volumes/IslandTrigger.h"
#include "game/world/volumes/TeleportVolume.h"

namespace skerrow::playtest {
namespace {

/// Each kill fills a tenth of a bar at most; a bar is never more than this many kills.
constexpr int MostKillsForAStage = 1000;

/// A captain who has come this far: the level is saved, and holds from the next launch of the sea.
void Level(Playthrough& play, Arguments& arguments) {
    const int level = arguments.Integer();
    PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!profile)
        throw Failure("there is no profile");
    profile->PlayerLevel = level;
    PlayerProfile::SaveProfile();
    play.Frame();
}

const Command level("level N", "Gives the loaded profile that level and saves it; it holds from the next launch.",
                    Level);

/// A captain who has beaten a boss: each call defeats the lowest tier of that boss that the saved level has reached,
/// as a kill would, and it holds from the next launch of the sea, whose lair for it is then the rematch.
void BossDefeated(Playthrough& play, Arguments& arguments) {
    const std::string name = arguments.Text();
    const auto boss = ParseEnum<E_BOSS_TYPE>(name);
    PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!boss)
        throw Failure(fmt::format("'{}' is no boss", name));
    if (!profile)
        throw Failure("there is no profile");
    profile->KillBoss(*boss);
    play.Frame();
}

const Command bossDefeated("boss-defeated BOSS",
                           "Defeats the boss's lowest tier that the profile's level has reached, and saves it.",
                           BossDefeated);

/// Clears every stage below the one asked for, as sinking their hunters would, then fills the bar as kills do until
/// that stage's hunters come.
void Hunters(Playthrough& play, Arguments& arguments) {
    const std::string name = arguments.Text();
    const auto stage = ParseEnum<E_WANTED_STAGE>(name);
    BountyManager* bounty = GameManager::BOUNTY_MANAGER.Get();
    if (!stage || *stage == E_WANTED_STAGE::NONE)
        throw Failure(fmt::format("'{}' is no wanted stage", name));
    if (!bounty || bounty->HasBounty)
        throw Failure("the wanted rating cannot rise now");
    while (ToInt(bounty->CurrentStage()) + 1 < ToInt(*stage))
        bounty->RemoveBounty();
    for (int kill = 0; kill < MostKillsForAStage && !bounty->HasBounty; ++kill)
        bounty->AddBounty();
    if (!bounty->HasBounty)
        throw Failure("the hunters did not come");
    play.Frame();
}

const Command hunters("hunters STAGE", "Raises the wanted rating to a stage, such as KRAKEN, and sets its hunters on.",
                      Hunters);

TeleportVolume* PortalOn(E_ISLAND_MODIFIER modifier) {
    for (IslandTrigger* slot : ChunkManager::Current->GetIslandTriggers(modifier))
        if (slot->IslandGO)
            if (TeleportVolume* portal = slot->IslandGO->GetInChildren<TeleportVolume>(Inactive::Include))
                return portal;
    return nullptr;
}

/// Opens the dwarves' and the elves' portals to each other, as the story's chapter does.
void OpenPortals(Playthrough& play, Arguments&) {
    if (!ChunkManager::Current)
        throw Failure("there is no world");
    TeleportVolume::SetUpPortals(PortalOn(E_ISLAND_MODIFIER::DWARF_PORTAL), PortalOn(E_ISLAND_MODIFIER::ELF_PORTAL),
                                 true);
    play.Frame();
}

const Command portals("open-portals", "Links the dwarves' and the elves' portals and opens them, as the story does.",
                      OpenPortals);

void Hit(Playthrough& play, Arguments& arguments) {
    const int damage = arguments.Integer();
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        throw Failure("there is no ship");
    ship->Hit(damage);
    play.Frame();
}

const Command hit("hit N", "Hits the ship for that much damage, as an enemy's shot would.", Hit);

} // namespace
} // namespace skerrow::playtest
