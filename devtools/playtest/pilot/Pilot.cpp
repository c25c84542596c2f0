#include "devtools/playtest/pilot/Pilot.h"

#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/items/kinds/ScreenToPositionItems.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"
#include "game/ship/abilities/ActiveShipAbility_Harpoon.h"
#include "game/ship/abilities/SummonAbilities.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/chunks/Island.h"
#include "game/world/pickups/CollectableItem_MoveToPlayer.h"
#include "game/world/volumes/RepairAccessVolume.h"

#include <array>
#include <span>
#include <tuple>

namespace skerrow::playtest {
namespace {

/// The ability key goes down once in this many turns, and the slots' keys in turn between.
constexpr long AbilityEvery = 4 * FramesPerSecond;
constexpr long SlotEvery = 3 * FramesPerSecond;
/// How near an enemy must be for the captain to touch it for an item aimed by hand.
constexpr float AimReachSquared = 5 * 5;
constexpr float EnemySightSquared = 30 * 30;
/// A careless captain hunts farther afield, and counts the enemies within this of each other as one crowd.
constexpr float CarelessSightSquared = 45 * 45;
constexpr float CrowdSquared = 12 * 12;
/// Two ships this near each other can both lie within the harpoons' search ahead of the bow.
constexpr float HarpoonPairSquared = 3.5f * 3.5f;
constexpr long LongestChase = 30 * FramesPerSecond;
/// Below the first share of its health a careful captain breaks off for repairs; above the second it fights again.
constexpr float MendBelow = 0.4f;
constexpr float FightAbove = 0.9f;
constexpr long Outnumbered = 3;
constexpr float MendOutnumberedBelow = 0.6f;
/// Near enough to a repair ship to hail it.
constexpr float HailSquared = 4 * 4;
constexpr int MostHails = 3;
/// Coins afloat within this of the ship are worth the short detour that a player makes to sail over them.
constexpr float CoinSightSquared = 10 * 10;
/// Pressed against land on the way to coins, which then lie up a shore, the captain leaves coins alone for a while.
constexpr long ShunCoinsFor = 10 * FramesPerSecond;
/// Within this of an island's middle, the ship has called there.
constexpr float CallSquared = 10 * 10;
/// Pressed against land this many times in one chase, the captain gives up the enemy beyond it.
constexpr int MostStucksInChase = 2;
/// Less than this in half a second means the ship is pressed against land.
constexpr float StuckDistance = 0.2f;
constexpr float AimSlack = 0.15f;
constexpr long TurnsAfloatBeforeScuttling = 60 * FramesPerSecond / Pilot::LookEvery;
/// The waters beyond the home waters, in the order in which their harbours' prices and their enemies grow.
constexpr std::array FartherWaters{E_WORLD_LOCALE::ORC, E_WORLD_LOCALE::ELF, E_WORLD_LOCALE::DWARF,
                                   E_WORLD_LOCALE::VIKING};
/// A round of calls at the islands open to the captain that brings fewer kills has found its waters emptied.
constexpr int FewestKillsInALivelyRound = 5;

// Every seed opens on the same waters, and their first half minute hangs on when the keys go down: whether the ship's
// first burst of speed carries it past the buoy and the gold boat by the start, or it lingers and breaks them. No two
// newcomers keep the same time, so each seed starts the rhythm at a look of its own, and seeds 1 to 8 try every one.
long RhythmStart(uint64_t seed) {
    return static_cast<long>(seed % (AbilityEvery / Pilot::LookEvery)) * Pilot::LookEvery;
}

} // namespace

Pilot::Pilot(Playthrough& play, Temper temper) : Play(play), Mood(temper), Frames(RhythmStart(play.Settings.Seed)) {}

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

bool Pilot::IsRoused(const BrinkoEnemy& enemy) {
    return !enemy.IsDead() && enemy.IsAggro();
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

int Pilot::Gold() {
    return PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->PlayerInventory.PlayerCurrency.Gold : 0;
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

    if (!moved && Frames >= StuckUntil)
        BackOffShore(hull);
    const Vec3 wanted = Frames >= StuckUntil ? Heading(*ship, place) : RoamHeading;
    const float turn = TurnTowards(Normalized(Flat(hull.Forward())), wanted);
    Steer(std::abs(turn) < AimSlack ? 0 : turn);
    FireInRhythm();
    return moved;
}

void Pilot::BackOffShore(const SceneObject& hull) {
    RoamHeading = Normalized(Flat(-hull.Forward() + Vec3(RoamHeading.z, 0, -RoamHeading.x)));
    StuckUntil = Frames + 4 * FramesPerSecond;
    if (Chasing && ++StucksInChase >= MostStucksInChase)
        Unreachable.insert(Chased);
    if (Gathering)
        ShunCoinsUntil = Frames + ShunCoinsFor;
}

Vec3 Pilot::Heading(const Ship& ship, Vec3 place) {
    const float health = static_cast<float>(ship.Health()) / static_cast<float>(std::max(ship.MaxHealth(), 1));
    // A hail that the purse paid for was not in vain, however little it mended under fire.
    if (health >= FightAbove || (Hails > 0 && Gold() < GoldAtHail))
        Hails = 0;
    // Outnumbered, a careful captain breaks off sooner. One who has hailed the yard in vain, with too little gold,
    // fights on.
    const auto roused = std::ranges::count_if(Scene::FindAll<BrinkoEnemy>(),
                                              [](const Ref<BrinkoEnemy>& enemy) { return IsRoused(*enemy); });
    const bool hardPressed = health < MendBelow || (roused >= Outnumbered && health < MendOutnumberedBelow);
    const bool wasMending = Mending;
    Mending = Mood == Temper::Careful && Hails < MostHails && (hardPressed || (Mending && health < FightAbove));
    // Beaten off the island she was calling at, by what her guns cannot sink, a captain saving up leaves it to the
    // round's end rather than pay the yard again and again to sail back into the same fire.
    if (SavesUp && Mending && !wasMending && CallingAt)
        Called.insert(*CallingAt);
    Chasing = false;
    Gathering = false;
    // With no repair ship known, there is nothing to break off for: the captain fights on.
    const std::optional<Vec3> yard = Mending ? RepairYard(place) : std::nullopt;
    const std::optional<Vec3> harbour = !yard && WantsToShop() ? Harbour(place) : std::nullopt;
    if (yard)
        return DirectionToFlat(place, *yard);
    if (harbour)
        return DirectionToFlat(place, *harbour);
    if (const std::optional<Vec3> coin = NearestCoin(place)) {
        Gathering = true;
        return DirectionToFlat(place, *coin);
    }
    if (const std::optional<Vec3> quarry = Quarry(place)) {
        Chasing = true;
        return DirectionToFlat(place, *quarry);
    }
    if (const std::optional<Vec3> island = NextIsland(place))
        return DirectionToFlat(place, *island);
    return RoamHeading;
}

void Pilot::FireInRhythm() {
    Ref<Ship> ship;
    const bool alive = GameManager::IsPlayerAlive(ship);
    if (alive)
        NoteAbility(*ship);
    if (Frames % AbilityEvery == 0 || (alive && HasItsMarks(*ship)))
        Tap(Key::Space);
    if (Frames % SlotEvery == 0)
        Tap(Frames % (2 * SlotEvery) == 0 ? Key::Digit1 : Key::Digit2);
    if (Frames % SlotEvery == SlotEvery / 2)
        TouchForAimedItems();
}

bool Pilot::HasItsMarks(const Ship& ship) {
    // The harpoons wait for two ships close ahead, which a press on the beat seldom finds, so a captain fires them as
    // soon as both are marked.
    const auto* harpoons = As<const ActiveShipAbility_Harpoon>(ship.ActiveAbilityComp.Get());
    return harpoons && !GameManager::GameIsPaused() && !harpoons->WaitForAbilityCheck();
}

bool Pilot::HarpoonsLoaded() {
    Ref<Ship> ship;
    if (!GameManager::IsPlayerAlive(ship))
        return false;
    const auto* harpoons = As<const ActiveShipAbility_Harpoon>(ship->ActiveAbilityComp.Get());
    return harpoons && !harpoons->HasFiredActiveAbility;
}

void Pilot::NoteAbility(const Ship& ship) {
    const ActiveShipAbility* ability = ship.ActiveAbilityComp.Get();
    if (!ability)
        return;
    const bool loaded = !ability->HasFiredActiveAbility;
    if (AbilityWasLoaded && !loaded) {
        const std::string note =
            fmt::format("pilot: {} fired its {}, {} in all", ship.ID, ability->AbilityName, ++AbilityFirings);
        if (PrintsAbilities)
            fmt::print("{}\n", note);
        else
            Log::Info("{}", note);
    }
    AbilityWasLoaded = loaded;
}

void Pilot::TouchForAimedItems() {
    Ref<Ship> ship;
    if (!GameManager::IsPlayerAlive(ship) || GameManager::GameIsPaused())
        return;
    const auto& items = ship->GetAllItems();
    // The zombie ship's ability, too, waits for a ship to be picked.
    const auto* zombie = As<const ActiveShipAbility_CreateZombie>(ship->ActiveAbilityComp.Get());
    if (std::ranges::none_of(items,
                             [](const ShipItem* item) {
                                 const auto* aimed = As<const Item_ScreenToPosition>(item);
                                 return aimed && aimed->IsListening();
                             }) &&
        !(zombie && zombie->IsChoosing()))
        return;
    const Vec3 place = ship->Self().Position();
    Ref<BrinkoEnemy> nearest;
    for (const Ref<BrinkoEnemy>& enemy : Scene::FindAll<BrinkoEnemy>())
        if (!enemy->IsDead() && enemy->IsTargetable() &&
            GetSqrDistXZ(enemy->Self().Position(), place) < AimReachSquared &&
            (!nearest ||
             GetSqrDistXZ(enemy->Self().Position(), place) < GetSqrDistXZ(nearest->Self().Position(), place)))
            nearest = enemy;
    const InGameCamera* camera = InGameCamera::Instance();
    if (!nearest || !camera || !camera->CameraComp)
        return;
    const Vec3 seen = camera->CameraComp->WorldToScreen(nearest->GetDamageTargetPosition());
    if (seen.z > 0)
        Play.ClickAt(Vec2(seen));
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
    // The harpoons need two ships ahead at once, so a captain who has them loaded goes for two that keep together, and
    // steers between them.
    const bool wantsPair = HarpoonsLoaded();
    const auto partnerOf = [&](const BrinkoEnemy& enemy) -> std::optional<Vec3> {
        if (!wantsPair || enemy.GetTargetType() != E_TARGETABLE_TYPE::SHIP)
            return std::nullopt;
        for (const Ref<BrinkoEnemy>& other : enemies)
            if (other.Get() != &enemy && !other->IsDead() && other->GetTargetType() == E_TARGETABLE_TYPE::SHIP &&
                GetSqrDistXZ(other->Self().Position(), enemy.Self().Position()) < HarpoonPairSquared)
                return other->Self().Position();
        return std::nullopt;
    };
    Ref<BrinkoEnemy> best;
    std::optional<Vec3> bestPartner;
    std::tuple<bool, bool, long, float> bestScore{false, false, 0, 0};
    for (const Ref<BrinkoEnemy>& enemy : enemies) {
        const Vec3 at = enemy->Self().Position();
        const float distance = GetSqrDistXZ(at, place);
        if (enemy->IsDead() || distance >= sight || Unreachable.contains(enemy.Id()) || !IsWaterFor(at))
            continue;
        // The careful go for the nearest; the careless for the biggest sleeping crowd, and the nearest of equals. The
        // towers about a crowd wake and doze as the ship comes and goes, which changes the count from one look to the
        // next, so a careless captain keeps to the enemy it picked while it is in sight: turning for whichever crowd
        // looked bigger at the moment left the ship hanging between two.
        const std::optional<Vec3> partner = partnerOf(*enemy);
        const std::tuple<bool, bool, long, float> score{careless && enemy.Id() == Chased, partner.has_value(),
                                                        careless ? sleepers(at) : 0, -distance};
        if (!best || score > bestScore) {
            best = enemy;
            bestPartner = partner;
            bestScore = score;
        }
    }
    // A chase that scratches nobody for long is after enemies beyond a shore, where the ship cannot reach them.
    if (!best || !Chased || (best.Id() == Chased && best->Health() < ChasedHealth) || Kills != KillsWhenChased)
        GiveUpChaseAt = Frames + LongestChase;
    KillsWhenChased = Kills;
    // An island's camps drop out of sight while the ship backs off its shore, and come back as it turns in again: the
    // same enemy is the same chase, and the times that the ship has run into land on the way still count.
    if (!best)
        return std::nullopt;
    if (best.Id() != Chased)
        StucksInChase = 0;
    Chased = best.Id();
    ChasedHealth = best->Health();
    if (Frames >= GiveUpChaseAt) {
        Unreachable.insert(Chased);
        GiveUpChaseAt = Frames + LongestChase;
    }
    return bestPartner ? (best->Self().Position() + *bestPartner) / 2.f : best->Self().Position();
}

std::optional<Vec3> Pilot::NearestCoin(Vec3 place) const {
    // Gold is for the harbour, where the careless never go.
    if (Mood == Temper::Careless || Frames < ShunCoinsUntil)
        return std::nullopt;
    std::optional<Vec3> nearest;
    for (const Ref<CollectableItem_Coin>& coin : Scene::FindAll<CollectableItem_Coin>()) {
        const Vec3 at = coin->Self().Position();
        // A coin already flying to the ship needs no help, and one across land, on a beach or beyond a point, is not
        // worth the way round.
        if (coin->IsMoving || !coin->CanCollect || GetSqrDistXZ(at, place) >= CoinSightSquared || !IsWaterFor(at) ||
            (nearest && GetSqrDistXZ(at, place) >= GetSqrDistXZ(*nearest, place)))
            continue;
        const Vec3 from{place.x, at.y, place.z};
        if (!Physics::CastRay(from, at - from, Distance(from, at), STATIC_OBSTACLE_LAYER_MASK))
            nearest = at;
    }
    return nearest;
}

std::optional<Vec3> Pilot::NextIsland(Vec3 place) {
    const std::vector<Ref<Island>> islands = Scene::FindAll<Island>(Inactive::Include);
    const auto nearestUncalled = [&]() {
        std::optional<Vec3> nearest;
        CallingAt.reset();
        for (const Ref<Island>& island : islands) {
            const Vec3 at = island->Self().Position();
            if (!IsWaterFor(at))
                continue;
            if (GetSqrDistXZ(at, place) < CallSquared)
                Called.insert(island.Id());
            else if (!Called.contains(island.Id()) &&
                     (!nearest || GetSqrDistXZ(at, place) < GetSqrDistXZ(*nearest, place))) {
                nearest = at;
                CallingAt = island.Id();
            }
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

std::optional<Vec3> Pilot::NearestInWaters(std::span<const Vec3> places, Vec3 from) const {
    std::optional<Vec3> nearest;
    for (const Vec3 at : places)
        if (IsWaterFor(at) && (!nearest || GetSqrDistXZ(at, from) < GetSqrDistXZ(*nearest, from)))
            nearest = at;
    return nearest;
}

std::optional<Vec3> Pilot::RepairYard(Vec3 place) {
    // A repair ship sleeps while the ship is away from it, but the captain remembers where it lies.
    std::vector<Vec3> yards;
    for (const Ref<RepairAccessVolume>& yard : Scene::FindAll<RepairAccessVolume>(Inactive::Include))
        yards.push_back(yard->Self().Position());
    const std::optional<Vec3> nearest = NearestInWaters(yards, place);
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
