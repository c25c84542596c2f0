/*
 * Samples a running game look by look and keeps first times, idle spells, kills, deaths and the
 * state of the hull. KeepLog handles one look: it passes over looks without live play, then hands
 * the time to the Note methods, which write to Log. CountScore works apart from it, comparing the
 * profile's running totals with those it saw last. The two meet at a sinking: WatchHull stores the
 * hull's trail, place and enemies while the ship is afloat, and ReportSinking, called from
 * CountScore, prints what was stored last.
 */
#include "devtools/playtest/pilot/Pilot.h"

#include "devtools/playtest/Playthrough.h"
#include "engine/base/Enum.h"
#include "engine/scene/Scene.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/managers/GameManager.h"
#include "game/missions/MissionGiverBase.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/chunks/Island.h"
#include "game/world/pickups/CollectableItem.h"
#include "game/world/volumes/ShopAccessVolume.h"

#include <array>
#include <fmt/format.h>
#include <map>

// What the pilot notes as it plays: the score, the voyage's log of a newcomer's first hour, and how each sinking came.
namespace skerrow::playtest {
namespace {

/// Places that are land on every island: its middle, and four points about it well inside the smallest shore.
constexpr std::array LandAroundMiddle{Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(-4, 0, 0), Vec3(0, 0, 4), Vec3(0, 0, -4)};
/// How many looks back a sinking's report follows the hull.
constexpr size_t HullTrailLooks = 20;

// Judges a thing by its position alone, so a ship whose bow shows while her middle is off screen
// does not count.
template <class Kind, class Test>
bool AnyOnScreen(const InGameCamera& eye, Test test) {
    return std::ranges::any_of(Scene::FindAll<Kind>(), [&](const Ref<Kind>& thing) {
        return test(*thing) && eye.IsOnScreen(thing->Self().Position(), 0);
    });
}

/// Whether any of an island's land shows, though its middle may be off screen: a ship beside a big island sees only
/// its shore.
bool AnyIslandOnScreen(const InGameCamera& eye) {
    return std::ranges::any_of(Scene::FindAll<Island>(), [&](const Ref<Island>& island) {
        const Vec3 middle = island->Self().Position();
        return std::ranges::any_of(LandAroundMiddle, [&](Vec3 offset) { return eye.IsOnScreen(middle + offset, 0); });
    });
}

} // namespace

void Pilot::KeepLog() {
    // The exchange hands back the time of the previous look, so `now` is the earlier look and
    // LastLook the present one. LastLook moves on even when the method returns early, which keeps
    // paused time out of the next idle step: with looks at 10, 11 and 12 s and a pause seen at 11,
    // the look at 12 adds 1 s, not 2.
    const double now = std::exchange(LastLook, Seconds());
    if (!GameManager::GameHasStarted() || GameManager::HasGameEnded() || !GameManager::IsPlayerAlive()) {
        Idle = 0;
        return;
    }
    if (GameManager::GameIsPaused())
        return;
    // Comes before the camera check, so the hull is followed on looks without a camera too.
    if (const Ref<Ship> ship = GameManager::GetPlayer())
        WatchHull(*ship);
    NoteProgress(now);
    const Ref<InGameCamera> eye = InGameCamera::Instance();
    if (!eye)
        return;
    const bool enemyInView = NoteEnemies(*eye, now);
    if (Log.WarmupEnded)
        NoteIdle(*eye, enemyInView, now);
}

// Each mark is written only while it is still unset, so Log keeps the first time and later looks
// leave it alone.
void Pilot::NoteProgress(double now) {
    if (!Log.WarmupEnded && !GameManager::IsWarmupMode())
        Log.WarmupEnded = now;
    if (PlayerProfile::LoadedProfile) {
        const PlayerProfile& profile = *PlayerProfile::LoadedProfile;
        if (!Log.LevelTwo && profile.PlayerLevel >= 2)
            Log.LevelTwo = now;
        const std::optional<int> price = CheapestStockPrice();
        if (!Log.Affordable && price && profile.PlayerInventory.PlayerCurrency.Gold >= *price) {
            Log.Affordable = now;
            Log.CheapestPrice = *price;
        }
    }
}

bool Pilot::NoteEnemies(const InGameCamera& eye, double now) {
    const auto alive = [](const BrinkoEnemy& enemy) { return !enemy.IsDead(); };
    const bool enemyInView = AnyOnScreen<BrinkoEnemy>(eye, alive);
    if (enemyInView && !Log.EnemySeen)
        Log.EnemySeen = now;
    // Unlike the sighting above, this looks through the whole scene, so an enemy can engage from
    // off screen.
    if (!Log.EnemyEngaged && std::ranges::any_of(Scene::FindAll<BrinkoEnemy>(),
                                                 [](const Ref<BrinkoEnemy>& enemy) { return IsRoused(*enemy); }))
        Log.EnemyEngaged = now;
    return enemyInView;
}

void Pilot::NoteIdle(const InGameCamera& eye, bool enemyInView, double now) {
    const auto any = [](const auto&) { return true; };
    if (enemyInView || AnyOnScreen<CollectableItem>(eye, any) || AnyOnScreen<MissionGiverBase>(eye, any) ||
        AnyOnScreen<ShopAccessVolume>(eye, any) || AnyIslandOnScreen(eye)) {
        Idle = 0;
        return;
    }
    // Adds the span between the last two looks. The record below grows while the spell still runs,
    // so a spell that nothing breaks before the run ends is counted too.
    Idle += LastLook - now;
    if (Idle > Log.LongestIdle) {
        Log.LongestIdle = Idle;
        Log.LongestIdleEnded = LastLook;
    }
}

bool Pilot::CountScore() {
    if (!PlayerProfile::LoadedProfile)
        return false;
    const PlayerProfile* profile = &*PlayerProfile::LoadedProfile;
    // The first call with a profile only takes its totals as a baseline, so earlier feats are not
    // credited to the pilot: first seen at 40 kills and next at 43, it adds 3.
    if (profile != ScoredProfile) {
        ScoredProfile = profile;
        KillsSeen = profile->TotalEnemiesKilled;
        DeathsSeen = profile->TotalDeaths;
        return false;
    }
    const int kills = profile->TotalEnemiesKilled - KillsSeen;
    const int deaths = profile->TotalDeaths - DeathsSeen;
    KillsSeen = profile->TotalEnemiesKilled;
    DeathsSeen = profile->TotalDeaths;
    // A total that has dropped adds nothing here, though it has already become the new baseline.
    Kills += std::max(kills, 0);
    Deaths += std::max(deaths, 0);
    // A new voyage fills the sea again: the captain starts over in the waters open to it.
    if (deaths > 0) {
        Ventured = 0;
        // Kills already includes those of this call, so they belong to the round that has just
        // ended.
        KillsAtRound = Kills;
    }
    for (int death = 0; death < deaths; ++death) {
        Log.Deaths.push_back(Seconds());
        ReportSinking();
    }
    return kills > 0 || deaths > 0;
}

void Pilot::WatchHull(const Ship& ship) {
    HullTrail.push_back(ship.Health());
    // The 21st entry pushes out the oldest, so the trail reads from oldest to newest.
    if (HullTrail.size() > HullTrailLooks)
        HullTrail.pop_front();
    LastAfloat = ship.Self().Position();
    // The map sorts by name, so the text does not depend on the order in which the scene lists its
    // enemies; three of them may read "A x2, B x1".
    std::map<std::string, int> roused;
    for (const Ref<BrinkoEnemy>& enemy : Scene::FindAll<BrinkoEnemy>())
        if (IsRoused(*enemy))
            ++roused[enemy->ShipName()];
    LastRoused.clear();
    for (const auto& [name, count] : roused)
        LastRoused += fmt::format("{}{} x{}", LastRoused.empty() ? "" : ", ", name, count);
}

// A sinking during the warm-up has no end to count from, so its time is counted from zero.
void Pilot::ReportSinking() const {
    const std::string waters = ChunkManager::Current ? EnumName(ChunkManager::Current->GetLocaleByPosition(LastAfloat))
                                                     : std::string("unknown");
    const int level = PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->PlayerLevel : 0;
    fmt::print("pilot: sank {:.0f} s after the warm-up in the {} waters at {:.0f},{:.0f}, level {}, {} gold, {}, "
               "{} hails; set on by [{}]; hull over the last {} s: [{}]\n",
               Seconds() - Log.WarmupEnded.value_or(0), waters, LastAfloat.x, LastAfloat.z, level, Gold(),
               Mending ? "mending" : "fighting", Hails, LastRoused,
               static_cast<double>(HullTrail.size() * LookEvery) / FramesPerSecond, fmt::join(HullTrail, " "));
}

} // namespace skerrow::playtest
