#include "devtools/playtest/pilot/Pilot.h"

#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/base/Enum.h"
#include "engine/input/DeviceEvent.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/cards/BrinkoRewardCard.h"
#include "game/missions/MissionGiverBase.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/UIConfirmationWindow_Health.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/chunks/Island.h"
#include "game/world/pickups/CollectableItem.h"
#include "game/world/volumes/RepairAccessVolume.h"
#include "game/world/volumes/ShopAccessVolume.h"

#include <array>
#include <fmt/format.h>
#include <map>
#include <span>

namespace skerrow::playtest {
namespace {

constexpr long LookEvery = FramesPerSecond / 2;
/// The ability key goes down once in this many turns, and the slots' keys in turn between.
constexpr long AbilityEvery = 4 * FramesPerSecond;
constexpr long SlotEvery = 3 * FramesPerSecond;
/// The buttons that move the game on, in the order the pilot prefers them.
constexpr std::array KnownButtons{"Accept",       "Set sail", "Start Here", "Aye",     "Next",   "Take it",
                                  "Let her sink", "Retry",    "Continue",   "Collect", "Onward", "Open",
                                  "Claim",        "OK",       "No Thanks",  "Play"};
constexpr std::string_view CaptainsName = "Pilot";
constexpr float EnemySightSquared = 30 * 30;
/// A careless captain hunts farther afield, and counts the enemies within this of each other as one crowd.
constexpr float CarelessSightSquared = 45 * 45;
constexpr float CrowdSquared = 12 * 12;
constexpr long LongestChase = 30 * FramesPerSecond;
/// Below the first share of its health a careful captain breaks off for repairs; above the second it fights again.
constexpr float MendBelow = 0.4f;
constexpr float FightAbove = 0.9f;
constexpr long Outnumbered = 3;
constexpr float MendOutnumberedBelow = 0.6f;
/// Near enough to a repair ship to hail it.
constexpr float HailSquared = 4 * 4;
constexpr int MostHails = 3;
/// Within this of an island's middle, the ship has called there.
constexpr float CallSquared = 10 * 10;
/// Places that are land on every island: its middle, and four points about it well inside the smallest shore.
constexpr std::array LandAroundMiddle{Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(-4, 0, 0), Vec3(0, 0, 4), Vec3(0, 0, -4)};
/// Pressed against land this many times in one chase, the captain gives up the enemy beyond it.
constexpr int MostStucksInChase = 2;
/// Less than this in half a second means the ship is pressed against land.
constexpr float StuckDistance = 0.2f;
constexpr float AimSlack = 0.15f;
constexpr int MostSubmitsOnOneControl = 6;
constexpr int MostHeldLooks = 40;
constexpr int MostBackPresses = 6;
constexpr double BackPressSeconds = 0.4;
/// The HUD's buttons that open a screen over the sea, visited in turn.
constexpr std::array MenuButtons{"Buttons/Harbour", "Buttons/Quests", "Buttons/PirateRank", "Buttons/Log", "MapButton"};
constexpr long VisitEvery = 40 * FramesPerSecond;
constexpr long TurnsAfloatBeforeScuttling = 60 * FramesPerSecond / LookEvery;
/// How many looks back a sinking's report follows the hull.
constexpr size_t HullTrailLooks = 20;
/// The waters beyond the home waters, in the order in which their harbours' prices and their enemies grow.
constexpr std::array FartherWaters{E_WORLD_LOCALE::ORC, E_WORLD_LOCALE::ELF, E_WORLD_LOCALE::DWARF,
                                   E_WORLD_LOCALE::VIKING};
/// A round of calls at the islands open to the captain that brings fewer kills has found its waters emptied.
constexpr int FewestKillsInALivelyRound = 5;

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

// Every seed opens on the same waters, and their first half minute hangs on when the keys go down: whether the ship's
// first burst of speed carries it past the buoy and the gold boat by the start, or it lingers and breaks them. No two
// newcomers keep the same time, so each seed starts the rhythm at a look of its own, and seeds 1 to 8 try every one.
long RhythmStart(uint64_t seed) {
    return static_cast<long>(seed % (AbilityEvery / LookEvery)) * LookEvery;
}

} // namespace

Pilot::Pilot(Playthrough& play, Temper temper) : Play(play), Mood(temper), Frames(RhythmStart(play.Settings.Seed)) {}

float TurnTowards(Vec3 heading, Vec3 wanted) {
    return std::atan2(heading.z * wanted.x - heading.x * wanted.z, heading.x * wanted.x + heading.z * wanted.z);
}

bool Pilot::TakeTurn() {
    bool progress = CountScore();
    if (Scene::Name() != LastScene) {
        LastScene = Scene::Name();
        progress = true;
    }
    if (Frames % LookEvery == 0) {
        KeepLog();
        progress = Shop() || AnswerScreen() || VisitMenu() || Sail() || progress;
    }
    ++Frames;
    Play.Frame();
    return progress;
}

double Pilot::Seconds() const {
    return static_cast<double>(Play.FrameMilliseconds().Count()) / FramesPerSecond;
}

bool Pilot::IsWaterFor(Vec3 place) const {
    if (Mood == Temper::Careless)
        return true;
    if (!ChunkManager::Current || !PlayerProfile::LoadedProfile)
        return false;
    const E_WORLD_LOCALE locale = ChunkManager::Current->GetLocaleByPosition(place);
    const std::span<const E_WORLD_LOCALE> ventured = std::span(FartherWaters).first(Ventured);
    return PlayerProfile::LoadedProfile->IsLocaleUnlocked(locale) ||
           std::ranges::find(ventured, locale) != ventured.end();
}

void Pilot::KeepLog() {
    const double now = std::exchange(LastLook, Seconds());
    if (!GameManager::GameHasStarted() || GameManager::HasGameEnded() || !GameManager::IsPlayerAlive()) {
        Idle = 0;
        return;
    }
    if (GameManager::GameIsPaused())
        return;
    if (const Ref<Ship> ship = GameManager::GetPlayer())
        WatchHull(*ship);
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
    const Ref<InGameCamera> eye = InGameCamera::Instance();
    if (!eye)
        return;
    const auto alive = [](const BrinkoEnemy& enemy) { return !enemy.IsDead(); };
    const bool enemyInView = AnyOnScreen<BrinkoEnemy>(*eye, alive);
    if (enemyInView && !Log.EnemySeen)
        Log.EnemySeen = now;
    if (!Log.EnemyEngaged && std::ranges::any_of(Scene::FindAll<BrinkoEnemy>(), [](const Ref<BrinkoEnemy>& enemy) {
            return !enemy->IsDead() && enemy->IsAggro();
        }))
        Log.EnemyEngaged = now;
    if (!Log.WarmupEnded)
        return;
    const auto any = [](const auto&) { return true; };
    if (enemyInView || AnyOnScreen<CollectableItem>(*eye, any) || AnyOnScreen<MissionGiverBase>(*eye, any) ||
        AnyOnScreen<ShopAccessVolume>(*eye, any) || AnyIslandOnScreen(*eye)) {
        Idle = 0;
        return;
    }
    Idle += LastLook - now;
    if (Idle > Log.LongestIdle) {
        Log.LongestIdle = Idle;
        Log.LongestIdleEnded = LastLook;
    }
}

int Pilot::Gold() {
    return PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->PlayerInventory.PlayerCurrency.Gold : 0;
}

bool Pilot::CountScore() {
    if (!PlayerProfile::LoadedProfile)
        return false;
    const PlayerProfile* profile = &*PlayerProfile::LoadedProfile;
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
    Kills += std::max(kills, 0);
    Deaths += std::max(deaths, 0);
    // A new voyage fills the sea again: the captain starts over in the waters open to it.
    if (deaths > 0) {
        Ventured = 0;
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
    if (HullTrail.size() > HullTrailLooks)
        HullTrail.pop_front();
    LastAfloat = ship.Self().Position();
    std::map<std::string, int> roused;
    for (const Ref<BrinkoEnemy>& enemy : Scene::FindAll<BrinkoEnemy>())
        if (!enemy->IsDead() && enemy->IsAggro())
            ++roused[enemy->ShipName()];
    LastRoused.clear();
    for (const auto& [name, count] : roused)
        LastRoused += fmt::format("{}{} x{}", LastRoused.empty() ? "" : ", ", name, count);
}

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

bool Pilot::AnswerScreen() {
    if (Input::IsTextEntry()) {
        Input::Post(device::TextTyped{std::string(CaptainsName)});
        Play.Press(Key::Enter);
        return true;
    }
    // By its label alone: a window may bear its button's name, and a click on the window's middle misses the button.
    const auto press = [this](std::string_view text) { return TryClick(FindLabels(text, Match::Whole)); };
    // A chest's cards are turned over before they can be collected.
    for (const Ref<BrinkoRewardCard>& card : Scene::FindAll<BrinkoRewardCard>())
        if (!card->IsRevealed() && ClickCard(*card))
            return true;
    // A repair ship's offer is taken by its own button while the purse can pay: Submit would press whichever button
    // the pointer rests on, Cancel as often as not.
    for (const Ref<UIConfirmationWindow_Health_Game>& offer : Scene::FindAll<UIConfirmationWindow_Health_Game>())
        if (offer->Btn_Confirm && offer->GetCost().Gold <= Gold()) {
            SceneObject* const button[] = {&offer->Btn_Confirm->Self()};
            if (TryClick(button))
                return true;
        }
    // An existing captain is chosen before a new one is made.
    if (std::ranges::any_of(KnownButtons, press) || TryClick(Word{"ProfileEntry", false}) ||
        press("Create New Profile"))
        return true;
    // A window that the pilot does not know holds the game: its default button takes Submit. Where there is none, or
    // Submit leaves the same control in focus time after time (a tab of the harbour's menu, not a dialogue's few
    // pages), the back key closes the window.
    if (!GameManager::GameIsPaused()) {
        LastSubmitted = {};
        HeldLooks = 0;
        return false;
    }
    // Submit can also lead round a circle of windows (a card, its inspection, a payment refused for want of gold):
    // after a while the pilot backs out of them all.
    if (++HeldLooks > MostHeldLooks) {
        HeldLooks = 0;
        for (int presses = 0; presses < MostBackPresses && GameManager::GameIsPaused(); ++presses) {
            Play.Press(Key::Escape);
            Play.Wait(BackPressSeconds);
        }
        return true;
    }
    const Ref<SceneObject> focus = UiInput::Focused();
    SubmitsOnFocus = focus && focus.Id() == LastSubmitted ? SubmitsOnFocus + 1 : 1;
    LastSubmitted = focus.Id();
    if (!focus || SubmitsOnFocus > MostSubmitsOnOneControl) {
        SubmitsOnFocus = 0;
        LastSubmitted = {};
        Play.Press(Key::Escape);
    } else {
        Play.Press(Key::Enter);
    }
    return true;
}

bool Pilot::VisitMenu() {
    if (Frames == 0 || Frames % VisitEvery != 0 || !GameManager::IsPlayerAlive() || GameManager::GameIsPaused())
        return false;
    // A button that is hidden for now (the pirate rank before it is earned) passes its turn.
    return TryClick(Word{MenuButtons[static_cast<size_t>(Frames / VisitEvery) % MenuButtons.size()], false});
}

bool Pilot::ClickCard(const BrinkoRewardCard& card) {
    return ClickFound([&] { return ScreenPlace(card.Self()); });
}

bool Pilot::TryClick(const Word& thing) {
    return TryClick(FindThings(thing));
}

bool Pilot::TryClick(std::span<SceneObject* const> things) {
    return ClickFound([&] { return ClickablePlace(things); });
}

bool Pilot::ClickFound(const std::function<Vec2()>& place) {
    try {
        const Vec2 at = place();
        Steer(0);
        Play.MoveMouse(at);
        Play.ClickAt(at);
        return true;
    } catch (const Missing&) {
        return false;
    }
}

bool Pilot::Sail() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship || !GameManager::IsPlayerAlive() || GameManager::GameIsPaused()) {
        Steer(0);
        return false;
    }
    if (Scuttle(*ship))
        return true;
    const SceneObject& hull = ship->Self();
    const Vec3 place = hull.Position();
    const bool moved = Distance(place, LastPlace) > StuckDistance;
    LastPlace = place;

    if (!moved && Frames >= StuckUntil) {
        // Back off the shore: roam the other way for a few seconds.
        RoamHeading = Normalized(Flat(-hull.Forward() + Vec3(RoamHeading.z, 0, -RoamHeading.x)));
        StuckUntil = Frames + 4 * FramesPerSecond;
        if (Chasing && ++StucksInChase >= MostStucksInChase)
            Unreachable.insert(Chased);
    }
    Vec3 wanted = RoamHeading;
    if (Frames >= StuckUntil) {
        const float health = static_cast<float>(ship->Health()) / static_cast<float>(std::max(ship->MaxHealth(), 1));
        // A hail that the purse paid for was not in vain, however little it mended under fire.
        if (health >= FightAbove || (Hails > 0 && Gold() < GoldAtHail))
            Hails = 0;
        // Outnumbered, a careful captain breaks off sooner. One who has hailed the yard in vain, with too little gold,
        // fights on.
        const auto roused = std::ranges::count_if(Scene::FindAll<BrinkoEnemy>(), [](const Ref<BrinkoEnemy>& enemy) {
            return !enemy->IsDead() && enemy->IsAggro();
        });
        const bool hardPressed = health < MendBelow || (roused >= Outnumbered && health < MendOutnumberedBelow);
        Mending = Mood == Temper::Careful && Hails < MostHails && (hardPressed || (Mending && health < FightAbove));
        Chasing = false;
        // With no repair ship known, there is nothing to break off for: the captain fights on.
        const std::optional<Vec3> yard = Mending ? RepairYard(place) : std::nullopt;
        const std::optional<Vec3> harbour = !yard && WantsToShop() ? Harbour(place) : std::nullopt;
        if (yard) {
            wanted = DirectionToFlat(place, *yard);
        } else if (harbour) {
            wanted = DirectionToFlat(place, *harbour);
        } else if (const std::optional<Vec3> quarry = Quarry(place)) {
            wanted = DirectionToFlat(place, *quarry);
            Chasing = true;
        } else if (const std::optional<Vec3> island = NextIsland(place)) {
            wanted = DirectionToFlat(place, *island);
        }
    }
    const float turn = TurnTowards(Normalized(Flat(hull.Forward())), wanted);
    Steer(std::abs(turn) < AimSlack ? 0 : turn);

    if (Frames % AbilityEvery == 0)
        Tap(Key::Space);
    if (Frames % SlotEvery == 0)
        Tap(Frames % (2 * SlotEvery) == 0 ? Key::Digit1 : Key::Digit2);
    return moved;
}

std::optional<Vec3> Pilot::Quarry(Vec3 place) {
    const std::vector<Ref<BrinkoEnemy>> enemies = Scene::FindAll<BrinkoEnemy>();
    // Those already roused follow the ship anyway; the careless captain goes on to rouse more.
    const auto sleepers = [&](Vec3 at) {
        return std::ranges::count_if(enemies, [&](const Ref<BrinkoEnemy>& other) {
            return !other->IsDead() && !other->IsAggro() && GetSqrDistXZ(other->Self().Position(), at) < CrowdSquared;
        });
    };
    const bool careless = Mood == Temper::Careless;
    const float sight = careless ? CarelessSightSquared : EnemySightSquared;
    Ref<BrinkoEnemy> best;
    std::pair<long, float> bestScore{0, 0};
    for (const Ref<BrinkoEnemy>& enemy : enemies) {
        const Vec3 at = enemy->Self().Position();
        const float distance = GetSqrDistXZ(at, place);
        if (enemy->IsDead() || distance >= sight || Unreachable.contains(enemy.Id()) || !IsWaterFor(at))
            continue;
        // The careful go for the nearest; the careless for the biggest sleeping crowd, and the nearest of equals.
        const std::pair<long, float> score{careless ? sleepers(at) : 0, -distance};
        if (!best || score > bestScore) {
            best = enemy;
            bestScore = score;
        }
    }
    // A chase that scratches nobody for long is after enemies beyond a shore, where the ship cannot reach them.
    if (!best || !Chased || (best.Id() == Chased && best->Health() < ChasedHealth) || Kills != KillsWhenChased)
        GiveUpChaseAt = Frames + LongestChase;
    KillsWhenChased = Kills;
    if (best.Id() != Chased)
        StucksInChase = 0;
    Chased = best.Id();
    if (!best)
        return std::nullopt;
    ChasedHealth = best->Health();
    if (Frames >= GiveUpChaseAt) {
        Unreachable.insert(Chased);
        GiveUpChaseAt = Frames + LongestChase;
    }
    return best->Self().Position();
}

std::optional<Vec3> Pilot::NextIsland(Vec3 place) {
    const std::vector<Ref<Island>> islands = Scene::FindAll<Island>(Inactive::Include);
    const auto nearestUncalled = [&]() {
        std::optional<Vec3> nearest;
        for (const Ref<Island>& island : islands) {
            const Vec3 at = island->Self().Position();
            if (!IsWaterFor(at))
                continue;
            if (GetSqrDistXZ(at, place) < CallSquared)
                Called.insert(island.Id());
            else if (!Called.contains(island.Id()) &&
                     (!nearest || GetSqrDistXZ(at, place) < GetSqrDistXZ(*nearest, place)))
                nearest = at;
        }
        return nearest;
    };
    if (const std::optional<Vec3> nearest = nearestUncalled())
        return nearest;
    // Once every island open to the captain has had a call, the round begins again. A round that found those waters
    // all but emptied sends a careful captain on into the next, as nothing in them would come back before a sinking.
    if (Kills - KillsAtRound < FewestKillsInALivelyRound && Ventured < FartherWaters.size())
        ++Ventured;
    KillsAtRound = Kills;
    Called.clear();
    return nearestUncalled();
}

std::optional<Vec3> Pilot::RepairYard(Vec3 place) {
    std::optional<Vec3> nearest;
    // A repair ship sleeps while the ship is away from it, but the captain remembers where it lies.
    for (const Ref<RepairAccessVolume>& yard : Scene::FindAll<RepairAccessVolume>(Inactive::Include)) {
        const Vec3 at = yard->Self().Position();
        if (!IsWaterFor(at))
            continue;
        if (!nearest || GetSqrDistXZ(at, place) < GetSqrDistXZ(*nearest, place))
            nearest = at;
    }
    if (nearest && GetSqrDistXZ(*nearest, place) < HailSquared && Frames >= HailAgainAt) {
        ++Hails;
        GoldAtHail = Gold();
        HailAgainAt = Frames + 5 * FramesPerSecond;
        Tap(Key::E);
    }
    return nearest;
}

bool Pilot::Scuttle(Ship& ship) {
    if (Deaths >= Retries || ++TurnsAfloat < TurnsAfloatBeforeScuttling)
        return false;
    TurnsAfloat = 0;
    Steer(0);
    ship.Kill();
    return true;
}

void Pilot::Steer(float turn) {
    if ((turn > 0) == (Turning > 0) && (turn < 0) == (Turning < 0))
        return;
    Play.SetKey(Key::D, turn > 0);
    Play.SetKey(Key::A, turn < 0);
    Turning = turn;
}

void Pilot::Tap(Key key) {
    Play.SetKey(key, true);
    Play.Frame();
    Play.SetKey(key, false);
}

} // namespace skerrow::playtest
