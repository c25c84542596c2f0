#include "devtools/playtest/Helm.h"

#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Arguments.h"
#include "devtools/playtest/script/Condition.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/base/Enum.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/gameover/UISecondLifeScreen_IAP.h"
#include "game/progression/quests/UIQuestRewards.h"
#include "game/progression/rewards/UILevelUpScreen.h"
#include "game/screens/widgets/UITransactionButton.h"
#include "game/ship/Ship.h"
#include "game/ship/abilities/ActiveShipAbility.h"
#include "game/weapons/beams/ChargedBeam.h"
#include "game/world/OpenWater.h"
#include "game/world/map/Waypoint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <queue>
#include <utility>

namespace skerrow::playtest {
namespace {

/// Within this of the heading, the bow counts as pointing there.
constexpr float AimSlack = 0.08f;
/// Seconds without getting nearer after which the ship is taken to be against a shore.
constexpr double StuckAfter = 3;
/// How long it then turns away before it heads for the place again.
constexpr double SheerOffFor = 2.5;
/// From this stand-off on, the heading also leans away from the place, by this share of the way to it.
constexpr int BackOffFrom = 3;
constexpr float BackOffShare = 0.8f;
/// Nearer by less than this does not count as getting on.
constexpr float Headway = 0.5f;
/// Farther than this from the place, the ship dashes whenever it can.
constexpr float LongStretch = 30;
/// How hard the helm pulls back onto a circle.
constexpr float CircleGrip = 4;
/// How long the voyage's end, the loading of the sea and the warm-up may take before the ship is under way again.
constexpr double NewVoyageLimit = 90;

const Ship& Hull() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship || !GameManager::IsPlayerAlive())
        throw Failure("there is no ship afloat");
    return *ship;
}

/// Holds the helm keys as a player would, for one frame, to turn the bow towards the heading.
void SteerTowards(Playthrough& play, Vec3 wanted) {
    HoldHelmTowards(play, Hull(), wanted);
    play.Frame();
}

bool PatchesWhenSinking = true;

/// Clicks the thing between frames, when it is on show and a click reaches it.
bool ClickIfOnShow(Playthrough& play, const Word& thing) {
    try {
        return play.ClickBetweenFrames(ClickablePlace(thing));
    } catch (const Failure&) {
        // Not there, or not yet to be clicked.
        return false;
    }
}

/// The same for one object, when it is on show.
bool ClickIfOnShow(Playthrough& play, SceneObject* thing) {
    if (!thing || !thing->IsActiveInScene() || thing->IsDoomed())
        return false;
    try {
        return play.ClickBetweenFrames(ClickablePlace(std::span(&thing, 1)));
    } catch (const Failure&) {
        return false;
    }
}

/// The daily quests' reward window's own button, which the HUD keeps: a look at it costs nothing, where a search of
/// the whole scene by name, asked after every frame, took about a quarter of a chapter's processor time.
SceneObject* QuestRewardsButton() {
    const InGameHUD* hud = InGameHUD::Instance.Get();
    if (!hud || !hud->Panel_QuestRewards || !hud->Panel_QuestRewards->CloseButton)
        return nullptr;
    return &hud->Panel_QuestRewards->CloseButton->Self();
}

/// The button of a new title's screen, which the HUD's queue brings over anything when it comes to it. It is looked
/// for only while the queue is busy, as a look through the whole scene costs.
SceneObject* TitleButton() {
    const InGameHUD* hud = InGameHUD::Instance.Get();
    if (!hud || !hud->IsQueueBusy())
        return nullptr;
    const UILevelUpScreen* title = Scene::Find<UILevelUpScreen>();
    return title && title->CloseButton ? &title->CloseButton->Self() : nullptr;
}

/// The same for a button of that text, looked for among the labels first, which costs less than a place that fails.
bool ClickIfOnShow(Playthrough& play, std::string_view button) {
    return !FindLabels(button, Match::Whole).empty() && ClickIfOnShow(play, Word{std::string(button), true});
}

/// How far ahead the captain looks for land: less than an island slot's spacing, and well within the waters that
/// the ship's neighbourhood keeps awake.
constexpr float LookAhead = 7;
/// About the half breadth of a hull and a little water beside it.
constexpr float Clearance = 0.45f;
/// About a hull's length.
constexpr float HullLength = 1.5f;
/// The height above the sea at which the captain sounds for land from where she lies.
Vec3 Waterline(Vec3 position) {
    return Flat(position) + Vec3(0, 0.3f, 0);
}
/// The headings tried, in turn, off the bearing of the place: the nearest clear one is taken.
constexpr std::array<float, 14> Swerves{0, 20, -20, 40, -40, 60, -60, 85, -85, 115, -115, 150, -150, 180};
/// How far the water is clear that way, up to the look ahead, along the hull's middle and both its sides. Rays
/// miss the land that they start in, so a ship aground still finds the way off.
float ClearWater(Vec3 from, Vec3 direction, float reach) {
    const Vec3 side = Vec3(direction.z, 0, -direction.x) * Clearance;
    float clear = reach;
    for (const Vec3 start : {from, from + side, from - side})
        if (const std::optional<CastHit> land =
                Physics::CastRay(start, direction, reach, STATIC_OBSTACLE_LAYER_MASK, Triggers::Ignore))
            clear = std::min(clear, land->Distance);
    return clear;
}

/// The heading nearest the bearing along which open water runs as far as the look ahead, or, with land all round,
/// the one with the most water.
Vec3 OpenHeading(Vec3 from, Vec3 bearing, float distance) {
    const float reach = std::min(LookAhead, distance);
    Vec3 best = bearing;
    float most = -1;
    for (const float swerve : Swerves) {
        const Vec3 heading = AngleAxis(swerve, Vec3(0, 1, 0)) * bearing;
        const float clear = ClearWater(from, heading, reach);
        if (clear >= reach)
            return heading;
        if (clear > most) {
            most = clear;
            best = heading;
        }
    }
    return best;
}

/// The side of the chart's squares, in which the captain reads a way round the land: about a hull's breadth.
constexpr float ChartSquare = 1;
/// A square is open water while no land lies within this share of its side from its middle: more than half its
/// diagonal, so that no shore runs between two neighbouring open squares.
constexpr float SquareClearance = 0.75f;
/// How far beyond the ship and the place the chart reaches, for a way round an island.
constexpr float ChartMargin = 30;
/// At most this many squares on a side: a longer voyage reads the chart coarser.
constexpr int MostSquares = 200;
/// Seconds without headway after which the captain reads a way off the chart.
constexpr double ReadsTheChartAfter = 4;
/// The points of the way, from the next on, among which the farthest in plain water is steered for.
constexpr std::size_t WayLookedAlong = 40;
/// A place sailed for that moves this far from where the way leads is sailed for afresh.
constexpr float WayHoldsFor = 4;

/// The way over open water from the ship to the place, or to where the chart comes nearest it, square by square from
/// her, ending at the place itself; none when no open water leads from her.
std::vector<Vec3> WayOverOpenWater(Vec3 from, Vec3 place, float distance) {
    const float west = std::min(from.x, place.x) - ChartMargin;
    const float south = std::min(from.z, place.z) - ChartMargin;
    const float east = std::max(from.x, place.x) + ChartMargin;
    const float north = std::max(from.z, place.z) + ChartMargin;
    const float square = std::max({ChartSquare, (east - west) / MostSquares, (north - south) / MostSquares});
    const int columns = static_cast<int>(std::ceil((east - west) / square)) + 1;
    const int rows = static_cast<int>(std::ceil((north - south) / square)) + 1;
    const auto middle = [&](int cell) {
        return Vec3(west + static_cast<float>(cell % columns) * square, from.y,
                    south + static_cast<float>(cell / columns) * square);
    };
    const auto cellAt = [&](Vec3 point) {
        const int column = std::clamp(static_cast<int>(std::lround((point.x - west) / square)), 0, columns - 1);
        const int row = std::clamp(static_cast<int>(std::lround((point.z - south) / square)), 0, rows - 1);
        return row * columns + column;
    };
    // Each square is sounded once, when the search first comes to it.
    enum class Sounding : std::uint8_t { Unknown, Open, Land };
    std::vector<Sounding> soundings(static_cast<std::size_t>(columns * rows), Sounding::Unknown);
    const auto isOpen = [&](int cell) {
        Sounding& sounding = soundings[static_cast<std::size_t>(cell)];
        if (sounding == Sounding::Unknown)
            sounding = Physics::OverlapSphere(middle(cell), SquareClearance * square, STATIC_OBSTACLE_LAYER_MASK, 1,
                                              Triggers::Ignore)
                               .empty()
                           ? Sounding::Open
                           : Sounding::Land;
        return sounding == Sounding::Open;
    };
    const auto left = [&](int cell) { return DistanceTo(Flat(middle(cell)), Flat(place)); };

    // The shortest way by the eight neighbours, nearest the place first, from her own square, or, where she lies
    // against a shore or a jetty, from the open square nearest her within a couple of lengths.
    int start = cellAt(from);
    if (!isOpen(start)) {
        const int reach = static_cast<int>(std::ceil(2 * HullLength / square));
        const int column = start % columns;
        const int row = start / columns;
        float nearest = std::numeric_limits<float>::max();
        for (int dz = -reach; dz <= reach; ++dz)
            for (int dx = -reach; dx <= reach; ++dx) {
                const int next = (row + dz) * columns + column + dx;
                if (column + dx < 0 || column + dx >= columns || row + dz < 0 || row + dz >= rows)
                    continue;
                if (const float off = DistanceTo(Flat(middle(next)), Flat(from)); off < nearest && isOpen(next)) {
                    nearest = off;
                    start = next;
                }
            }
    }
    std::vector<float> sailed(soundings.size(), std::numeric_limits<float>::max());
    std::vector<int> cameFrom(soundings.size(), -1);
    using Open = std::pair<float, int>;
    std::priority_queue<Open, std::vector<Open>, std::greater<>> frontier;
    sailed[static_cast<std::size_t>(start)] = 0;
    frontier.emplace(left(start), start);
    int end = start;
    while (!frontier.empty()) {
        const auto [guess, cell] = frontier.top();
        frontier.pop();
        const float here = sailed[static_cast<std::size_t>(cell)];
        if (guess > here + left(cell) + 1e-3f)
            continue;
        if (left(cell) < left(end))
            end = cell;
        if (left(cell) <= distance + square)
            break;
        const int column = cell % columns;
        const int row = cell / columns;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dz == 0) || column + dx < 0 || column + dx >= columns || row + dz < 0 ||
                    row + dz >= rows)
                    continue;
                const int next = cell + dz * columns + dx;
                const float step = (dx != 0 && dz != 0 ? std::numbers::sqrt2_v<float> : 1.f) * square;
                if (here + step >= sailed[static_cast<std::size_t>(next)] || !isOpen(next))
                    continue;
                sailed[static_cast<std::size_t>(next)] = here + step;
                cameFrom[static_cast<std::size_t>(next)] = cell;
                frontier.emplace(here + step + left(next), next);
            }
    }
    const int own = cellAt(from);
    if (end == own)
        return {};
    std::vector<Vec3> way{Flat(place) + Vec3(0, from.y, 0)};
    for (int cell = end; cell != own && cell != -1; cell = cameFrom[static_cast<std::size_t>(cell)])
        way.push_back(middle(cell));
    std::ranges::reverse(way);
    return way;
}

/// The points round a circle at which the captain sounds it for land.
constexpr int RingSoundings = 24;
/// A ring over land is tried drawn in to these shares of its radius, and moved off the land by these shares of it,
/// alone and together. While a foe lies within the ring, only those that pass the place no nearer than this share of
/// the radius: the foe's fire is the worst close under it, and a ring that clears the land only by running in under
/// that fire is no better than gliding along the shores that the ring asked for crosses.
constexpr std::array<float, 5> RingShrinks{1, 0.9f, 0.8f, 0.7f, 0.55f};
constexpr std::array<float, 7> RingShifts{0, 0.1f, 0.2f, 0.3f, 0.45f, 0.6f, 0.75f};
constexpr float RingNearest = 0.7f;
/// A ring smaller than this keeps her on one spot, as a jetty or a portal's ring holds her, and is sailed as asked.
constexpr float SmallestFittedRing = HullLength;
/// A place that moves less than this keeps the ring fitted round it.
constexpr float RingRefitAfter = 0.5f;

/// How many of a ring's soundings find land within a hull's half breadth, or lie inland, and the middle of those that
/// do.
std::pair<int, Vec3> LandOnRing(const Ring& ring) {
    int found = 0;
    Vec3 sum;
    for (int point = 0; point < RingSoundings; ++point) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(point) / RingSoundings;
        const Vec3 at = Flat(ring.Center) + Vec3(std::cos(angle), 0, std::sin(angle)) * ring.Radius;
        if (!IsOpenWater(Waterline(at), Clearance)) {
            ++found;
            sum = sum + at;
        }
    }
    return {found, found > 0 ? sum / static_cast<float>(found) : ring.Center};
}

/// An island's hidden dabloon, whose window holds the game until it is taken: at sea, and as a new voyage begins by an
/// island.
bool TakeTheDabloon(Playthrough& play) {
    return GameManager::GameIsPaused() && ClickIfOnShow(play, "Take it");
}

/// How long the chest's lid takes to open, a card to turn over, and the last card to settle before Collect.
constexpr double ChestOpens = 1.5;
constexpr double CardTurns = 0.4;
/// More tips than this never stand over one screen.
constexpr int MostTips = 5;
constexpr double TipGoes = 0.5;

} // namespace

std::optional<Vec3> NearestMissionMark() {
    const Vec3 ship = PlayerShip().Self().Position();
    std::optional<Vec3> nearest;
    for (const Ref<Waypoint_Mission>& mark : Scene::FindAll<Waypoint_Mission>())
        if (const Vec3 place = mark->TargetPosition();
            !nearest || DistanceTo(Flat(place), Flat(ship)) < DistanceTo(Flat(*nearest), Flat(ship)))
            nearest = place;
    return nearest;
}

bool IsUnderWay() {
    return GameManager::GetPlayer() && GameManager::IsPlayerAlive() && !GameManager::GameIsPaused();
}

float TurnTowards(Vec3 heading, Vec3 wanted) {
    return std::atan2(heading.z * wanted.x - heading.x * wanted.z, heading.x * wanted.x + heading.z * wanted.z);
}

void HoldHelmTowards(Playthrough& play, const Ship& ship, Vec3 wanted) {
    const float turn = TurnTowards(Flat(ship.Self().Forward()), wanted);
    play.SetKey(Key::D, turn > AimSlack);
    play.SetKey(Key::A, turn < -AimSlack);
}

Vec3 ShoreWatch::Heading(Vec3 offset) {
    // Off to starboard and to larboard by turns, since a jetty or a crowd may hold her on one side; from the third
    // time she also falls back from the place, as out of a bay that opens away from it.
    Vec3 aside = Attempts % 2 == 1 ? Vec3(offset.z, 0, -offset.x) : Vec3(-offset.z, 0, offset.x);
    if (Attempts >= BackOffFrom)
        aside -= offset * BackOffShare;
    Begins = false;
    if (SheeringOff > 0) {
        SheeringOff -= Time::PhysicsStep;
        return aside;
    }
    // Only coming nearer than where she stuck counts: the way back from standing off does not.
    if (const float distance = Length(offset); distance < Best - Headway) {
        Best = distance;
        SinceNearer = 0;
        WayBack = 0;
        Attempts = 0;
    } else if ((SinceNearer += Time::PhysicsStep) > StuckAfter + WayBack) {
        // Each time the same shore stops her again she stands off longer, to round a larger island.
        SheeringOff = SheerOffFor * ++Attempts;
        WayBack = SheeringOff;
        SinceNearer = 0;
        const Vec3 away = Heading(offset);
        Begins = true;
        return away;
    }
    return offset;
}

void LetGoOfTheHelm(Playthrough& play) {
    play.SetKey(Key::D, false);
    play.SetKey(Key::A, false);
    play.Frame();
}

void SteerUntil(Playthrough& play, Arguments& arguments, double limit, const std::function<void()>& step) {
    const Arguments condition = arguments.TakeUpTo("within");
    play.WaitOut(
        [&] {
            Arguments words = condition;
            Verdict verdict;
            // What the condition asks after may not be there yet (a mark still to come): the ship sails on meanwhile.
            try {
                verdict = Judge(words);
            } catch (const Missing& missing) {
                verdict.Seen = missing.what();
            }
            if (verdict.Holds)
                return std::string();
            step();
            return verdict.Seen;
        },
        arguments.Take("within") ? arguments.Duration() : limit);
    LetGoOfTheHelm(play);
}

std::optional<Vec3> OutOfTheBeam(Vec3 ship, Vec3 heading) {
    for (const Ref<ChargedBeam>& beam : Scene::FindAll<ChargedBeam>()) {
        const SceneObject& ray = beam->Self();
        const Vec3 along = Flat(ray.Forward());
        if (!IsInEnemyLayerMask(ray) || Length(along) < 0.01f)
            continue;
        const Vec3 forward = along / Length(along);
        const Vec3 offset = Flat(ship - ray.Position());
        const float ahead = Dot(offset, forward);
        const Vec3 aside = offset - forward * ahead;
        const float reach = beam->Radius + HullLength / 2;
        if (ahead < -reach || ahead > beam->Range + reach || Length(aside) > reach)
            continue;
        // Straight across it, to the side that her bow already turns to: the side that she lies on would turn her
        // back each time she crossed its middle. With her bow along it, the side that she lies on; never onto a shore.
        const Vec3 across(forward.z, 0, -forward.x);
        const float bow = Dot(Flat(heading), across);
        const Vec3 first =
            std::abs(bow) > 0.2f ? (bow > 0 ? across : -across) : (Dot(aside, across) >= 0 ? across : -across);
        for (const Vec3 way : {first, -first})
            if (IsOpenWater(Waterline(ship + way * (reach + HullLength)), Clearance))
                return way;
        return std::nullopt;
    }
    return std::nullopt;
}

bool StepOutOfTheBeam(Playthrough& play) {
    if (!IsUnderWay())
        return false;
    const std::optional<Vec3> away = OutOfTheBeam(Hull().Self().Position(), Hull().Self().Forward());
    if (!away)
        return false;
    HoldHelmTowards(play, Hull(), *away);
    play.Frame();
    return true;
}

void HoldHelmRound(Playthrough& play, const Ship& ship, Vec3 center, float radius) {
    const Vec3 out = Flat(ship.Self().Position() - center);
    const float away = Length(out);
    const Vec3 radial = away > 0 ? out / away : Vec3(1, 0, 0);
    const Vec3 along(radial.z, 0, -radial.x);
    const float correction = std::clamp(CircleGrip * (away - radius) / radius, -1.5f, 1.5f);
    HoldHelmTowards(play, ship, along - radial * correction);
}

std::optional<Key> PressedOnTheWay(Arguments& arguments, std::string_view word) {
    if (!arguments.Take(word))
        return std::nullopt;
    const std::string name = arguments.Text();
    if (const auto key = ParseEnum<Key>(name))
        return *key;
    throw Failure(fmt::format("unknown key '{}'{}", name, SuggestName(name, TableOf(Key{}).Names)));
}

bool Mends(const std::optional<Key>& key, long& frame, float share) {
    if (++frame % FramesPerSecond != 0 || !key || !GameManager::IsPlayerAlive())
        return false;
    const Ship& ship = PlayerShip();
    return static_cast<float>(ship.Health()) < share * static_cast<float>(ship.MaxHealth());
}

bool PatchWhenSinking(bool patches) {
    return std::exchange(PatchesWhenSinking, patches);
}

void DashOnLongStretches(Playthrough& play, const Ship& ship, float distanceLeft) {
    const ActiveShipAbility* ability = ship.ActiveAbilityComp.Get();
    play.SetKey(Key::Space, ability && !ability->HasFiredActiveAbility && distanceLeft > LongStretch);
}

void SailForPlace(Playthrough& play, const std::function<std::optional<Vec3>()>& place, float distance, double limit,
                  Passage passage) {
    StraightCourse course;
    play.WaitOut(
        [&] {
            // A hull that has given out waits for its second chance, which the answers below take while they can.
            if (!GameManager::IsPlayerAlive()) {
                CollectQuestReward(play);
                play.Frame();
                return std::string("the ship is down");
            }
            const std::optional<Vec3> mark = place();
            if (!mark)
                return std::string();
            const Ship& ship = Hull();
            const Vec3 offset = Flat(*mark - ship.Self().Position());
            if (Length(offset) <= distance)
                return std::string();
            if (!GameManager::GameIsPaused()) {
                const Vec3 heading = course.Heading(ship.Self().Position(), *mark, distance);
                HoldHelmTowards(play, ship, heading);
                // Only on the open stretch, not while standing off a shore or rounding the land.
                const bool open = passage == Passage::Dash && !course.IsRounding() && Dot(heading, offset) > 0;
                DashOnLongStretches(play, ship, open ? Length(offset) : 0);
                play.Frame();
            } else {
                AnswerWhatHolds(play);
                play.Frame();
            }
            return fmt::format("the ship is still {:.1f} from the place", Length(offset));
        },
        limit);
    play.SetKey(Key::Space, false);
    LetGoOfTheHelm(play);
}

bool CollectQuestReward(Playthrough& play, Answers answers) {
    if (play.IsClickingBetweenFrames())
        return true;
    // The daily quests' reward, whatever the game's state: it may also come up over a harbour's pages.
    if (ClickIfOnShow(play, QuestRewardsButton()) || ClickIfOnShow(play, TitleButton()))
        return true;
    if (answers == Answers::QuestRewards)
        return false;
    // Sunk for good, she sets sail again from the voyage's end, which may come up whether the game is paused or not.
    if (PatchesWhenSinking && !GameManager::IsPlayerAlive() && ClickIfOnShow(play, "Retry"))
        throw NewVoyage();
    if (!GameManager::GameIsPaused())
        return false;
    if (TakeTheDabloon(play))
        return true;
    if (!PatchesWhenSinking)
        return false;
    // Each offer of the voyage asks more than the last, and from the third on it asks gems beside the gold: she keeps
    // her gems for what only gems buy and lets her sink, as a new voyage costs nothing, starts the offers afresh and
    // leaves any hunt behind.
    if (std::ranges::any_of(Scene::FindAll<UISecondLifeScreen_IAP>(),
                            [](const auto& offer) { return offer->Price().Emerald > 0; }) &&
        ClickIfOnShow(play, "Let her sink"))
        return true;
    // A life in store is spent first; otherwise the patch asks to be paid for on a window of its own.
    const bool confirming = !FindLabels("Second Chance", Match::Whole).empty() && ClickIfOnShow(play, "Pay");
    if (confirming || ClickIfOnShow(play, "Use a life") || ClickIfOnShow(play, "Patch the hull"))
        return true;
    // With neither the life nor the price, the patch's button says what is short, and she lets her sink.
    const bool unpaid = !FindLabels(UITransactionButton::NeedMoreGold, Match::Whole).empty() ||
                        !FindLabels(UITransactionButton::NeedMoreGems, Match::Whole).empty();
    return unpaid && ClickIfOnShow(play, "Let her sink");
}

void AnswerWhatHolds(Playthrough& play) {
    if (!CollectQuestReward(play))
        OpenChestOnShow(play);
}

void SetSailAgain(Playthrough& play) {
    for (const Key key : {Key::A, Key::D, Key::Space})
        play.SetKey(key, false);
    play.WaitOut(
        [&] {
            const Ref<GameManager> game = GameManager::Instance();
            if (game && game->CurrentGameState == GameManager::GameState::RUNNING && !GameManager::GameIsPaused() &&
                GameManager::IsPlayerAlive())
                return std::string();
            if (!CollectQuestReward(play, Answers::QuestRewards) && !TakeTheDabloon(play))
                OpenChestOnShow(play);
            return std::string("the new voyage is not under way");
        },
        NewVoyageLimit);
}

bool OpenChestOnShow(Playthrough& play) {
    if (FindThings(Word{"@UIOpenChest_Game"}).empty())
        return false;
    // A lesson's note that came up over the cards stands between them and Collect until it is clicked away.
    const Word note{"@UIToolTipBasic/Note"};
    if (!FindThings(note).empty() && ClickIfOnShow(play, note))
        return true;
    if (ClickIfOnShow(play, "Collect"))
        return true;
    if (!ClickIfOnShow(play, "Open"))
        return false;
    play.Wait(ChestOpens);
    for (int tip = 0; tip < MostTips && !FindThings(note).empty(); ++tip) {
        play.Click(note);
        play.Wait(TipGoes);
    }
    for (SceneObject* card : FindThings(Word{"@UIOpenChest_Game/Cards/*"})) {
        try {
            play.ClickAt(ClickablePlace(std::span(&card, 1)));
        } catch (const Missing&) {
            // Already turned over, or not on show.
        }
        play.Wait(CardTurns);
    }
    play.Wait(ChestOpens);
    ClickIfOnShow(play, "Collect");
    return true;
}

std::string SailCloser(Playthrough& play, Vec3 place, float distance, std::string_view what, StraightCourse* course) {
    // A hull that has given out waits for the second chance, which the captain may have ordered paid.
    if (!GameManager::GetPlayer() || !GameManager::IsPlayerAlive()) {
        CollectQuestReward(play);
        play.Frame();
        return "the ship is not afloat";
    }
    const Vec3 offset = Flat(HeadingTo(Hull().Self(), place));
    if (Length(offset) <= distance)
        return {};
    if (!GameManager::GameIsPaused())
        SteerTowards(play, course ? course->Heading(Hull().Self().Position(), place, distance) : offset);
    else
        AnswerWhatHolds(play);
    return fmt::format("the ship is still {:.1f} from {}", Length(offset), what);
}

bool IsOpenWaterTo(Vec3 from, Vec3 place) {
    const Vec3 offset = Flat(place - from);
    // The last length of the way is left out: a ship or a place may lie close under a shore of its own.
    const float reach = Length(offset) - HullLength;
    return reach <= 0 || ClearWater(Waterline(from), offset / Length(offset), reach) >= reach;
}

Vec3 WayRound::Point(Vec3 from, Vec3 place, float away) {
    if (!Way.empty() && (IsOpenWaterTo(from, place) || DistanceTo(Flat(place), Flat(WayTo)) > WayHoldsFor)) {
        // The place lies in plain water ahead now, or has moved off the way: the course takes her on.
        Way.clear();
        Best = std::numeric_limits<float>::max();
    }
    if (Way.empty())
        return place;
    for (std::size_t point = std::min(Way.size(), Next + WayLookedAlong); point-- > Next + 1;)
        if (IsOpenWaterTo(from, Way[point])) {
            Next = point;
            break;
        }
    // Within a length of the point she steers for, the next one is taken, so that she never stops on it.
    if (Next + 1 < Way.size() && DistanceTo(Flat(from), Flat(Way[Next])) < HullLength && away > HullLength)
        ++Next;
    return Way[Next];
}

Vec3 WayRound::Aim(Vec3 from, Vec3 place, float distance) {
    const float away = Length(Flat(place - from));
    if (away < Closest || DistanceTo(Flat(place), Flat(ClosestTo)) > WayHoldsFor) {
        Closest = away;
        ClosestTo = place;
    }
    const Vec3 aim = Point(from, place, away);

    // What is left to sail, along the way while she follows one: no headway on it for a while, with land between,
    // and she reads a way off the chart, afresh each time.
    Sailed = Way.empty() ? away : DistanceTo(Flat(from), Flat(aim));
    for (std::size_t point = Next + 1; point < Way.size(); ++point)
        Sailed += DistanceTo(Flat(Way[point - 1]), Flat(Way[point]));
    if (Sailed < Best - Headway) {
        Best = Sailed;
        SinceNearer = 0;
    } else if ((SinceNearer += Time::PhysicsStep) > ReadsTheChartAfter) {
        // Held in plain water, by a crowd or a jetty, she has no land to sail round.
        if (!Way.empty() || !IsOpenWaterTo(from, place))
            Read(from, place, distance);
        Best = std::numeric_limits<float>::max();
        SinceNearer = 0;
    }
    return aim;
}

bool WayRound::Read(Vec3 from, Vec3 place, float distance) {
    // Already that near, against a shore that keeps her from the rest, she reads for a way that ends nearer still.
    Way = WayOverOpenWater(from, place, std::min(distance, Closest - Headway - ChartSquare));
    // A way that ends no nearer the place than she has come, as where a bay that takes her is too narrow for the
    // chart's squares, leads her nowhere; nor does the chart, read again and again with no gain, for a course that
    // gives up on it. The shore is left to her there.
    Fruitless = Closest < ClosestAtRead - Headway ? 0 : Fruitless + 1;
    ClosestAtRead = Closest;
    if (Fruitless > GivesUpAfter)
        Way.clear();
    if (Way.size() >= 2 && DistanceTo(Flat(Way[Way.size() - 2]), Flat(place)) > Closest - Headway)
        Way.clear();
    Next = 0;
    WayTo = place;
    Best = std::numeric_limits<float>::max();
    SinceNearer = 0;
    return !Way.empty();
}

std::string Navigator::Closer(Playthrough& play, Vec3 place, float distance, std::string_view what, Passage passage) {
    // A screen that holds the game, a second chance or a chest swept up on the way among them, comes before the helm.
    if (GameManager::GameIsPaused()) {
        AnswerWhatHolds(play);
        play.Frame();
        return "the game is paused";
    }
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        throw Failure("there is no ship");
    if (!GameManager::IsPlayerAlive()) {
        // The voyage's end, once she has gone down for good, shows with the game running.
        CollectQuestReward(play);
        play.Frame();
        return "the ship is not afloat";
    }
    const Vec3 from = Waterline(ship->Self().Position());
    const Vec3 offset = Flat(place - from);
    const float away = Length(offset);
    if (away <= distance)
        return {};
    const Vec3 aim = Flat(Round.Aim(from, place, distance) - from);
    const float toAim = Length(aim);
    const Vec3 bearing = toAim > 0.01f ? aim / toAim : offset / away;
    const Vec3 heading = OpenHeading(from, bearing, std::max(toAim, std::min(away, HullLength)));

    HoldHelmTowards(play, *ship, heading);
    // Only on open water dead ahead: a dash into a shore costs the turn that would have cleared it.
    if (passage == Passage::Dash)
        DashOnLongStretches(play, *ship, heading == bearing ? Round.Left() : 0);
    play.Frame();
    return fmt::format("the ship is still {:.1f} from {}", away, what);
}

Vec3 StraightCourse::Heading(Vec3 from, Vec3 place, float distance) {
    const Vec3 at = Waterline(from);
    const Vec3 aim = Flat(Round.Aim(at, place, distance) - at);
    const Vec3 offset = Flat(place - at);
    if (!Round.IsFollowed()) {
        // Stopped by land that lies between her and the place, she reads the way round it off the chart rather than
        // stand off; only where the chart shows none from where she lies, or none is needed, does she stand off.
        const Vec3 heading = Shore.Heading(offset);
        if (!Shore.BeginsToStandOff() || IsOpenWaterTo(at, place) || !Round.Read(at, place, distance))
            return heading;
    } else if (Length(aim) > 0.01f) {
        Shore = {};
        return aim;
    }
    // Round the land, the shore that stopped her is behind her: past it, the watch starts afresh.
    Shore = {};
    return offset;
}

Ring OpenRing(Ring asked) {
    if (asked.Radius < SmallestFittedRing)
        return asked;
    const auto [land, landMiddle] = LandOnRing(asked);
    if (land == 0)
        return asked;
    // Off the land is away from the middle of the soundings that found it; with land about the whole ring, no way is.
    const Vec3 off = Flat(asked.Center - landMiddle);
    const bool canMove = Length(off) > 0.01f;
    const Vec3 away = canMove ? off / Length(off) : Vec3();
    const bool foeWithin = static_cast<bool>(
        NearestTo<BrinkoEnemy>(asked.Center, asked.Radius, [](const BrinkoEnemy& enemy) { return !enemy.IsDead(); }));
    // The change is counted in shares of the radius. A move off the land counts a little less than drawing in by as
    // much: it keeps her as far from the place on the side nearest the land, and farther off on the rest.
    std::vector<std::pair<float, Ring>> tries;
    for (const float shrink : RingShrinks)
        for (const float shift : RingShifts)
            if ((shrink < 1 || shift > 0) && (shift == 0 || canMove) &&
                (!foeWithin || shrink - shift >= RingNearest - 1e-3f))
                tries.emplace_back((1 - shrink) + 0.9f * shift,
                                   Ring{Flat(asked.Center) + away * (shift * asked.Radius), shrink * asked.Radius});
    std::ranges::stable_sort(tries, {}, &std::pair<float, Ring>::first);
    for (const auto& [change, ring] : tries)
        if (LandOnRing(ring).first == 0)
            return ring;
    return asked;
}

void Circling::Once(Playthrough& play, Vec3 place, float distance) {
    if (DistanceTo(Flat(place), Flat(Asked.Center)) > RingRefitAfter || distance != Asked.Radius) {
        Asked = {place, distance};
        Sailed = OpenRing(Asked);
    }
    if (StepOutOfTheBeam(play))
        return;
    const Vec3 center = Sailed.Center;
    const float radius = Sailed.Radius;
    if (!IsUnderWay()) {
        Still = 0;
        return CircleOnce(play, center, radius);
    }
    const Vec3 from = Waterline(Hull().Self().Position());
    // At the circle's edge the way has brought her there, and the circle takes her on.
    const bool outside = DistanceTo(Flat(from), Flat(center)) > radius + HullLength;
    if (Round.IsFollowed() && !outside)
        Round = WayRound{1};
    if (DistanceTo(Flat(from), Flat(Anchor)) > HullLength) {
        Anchor = from;
        Still = 0;
    } else if ((Still += Time::PhysicsStep) > StuckAfter && outside && !Round.IsFollowed()) {
        Still = 0;
        Round.Read(from, center, radius);
    }
    if (!Round.IsFollowed())
        return CircleOnce(play, center, radius);
    SteerTowards(play, Flat(Round.Aim(from, center, radius) - from));
}

void CircleOnce(Playthrough& play, Vec3 center, float radius) {
    if (!IsUnderWay()) {
        AnswerWhatHolds(play);
        play.Frame();
        return;
    }
    HoldHelmRound(play, Hull(), center, radius);
    play.Frame();
}

} // namespace skerrow::playtest
