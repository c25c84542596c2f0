#pragma once

#include "devtools/playtest/Playthrough.h"
#include "engine/base/Math.h"
#include "engine/input/Key.h"
#include "engine/scene/Object.h"

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace skerrow {
class BrinkoEnemy;
class BrinkoRewardCard;
class InGameCamera;
class SceneObject;
class Ship;
} // namespace skerrow

namespace skerrow::playtest {

/// How the pilot fights. A careful one keeps to the waters open to it and breaks off for repairs when hard pressed; a
/// careless one sails anywhere, into the thick of the enemy, and never turns away to mend.
enum class Temper { Careful, Careless };

/// What a newcomer's first voyage is judged by. Every time is in seconds of game time since the game was launched.
struct Voyage {
    std::optional<double> WarmupEnded;
    /// The first enemy on screen, and the first that turned on the ship.
    std::optional<double> EnemySeen;
    std::optional<double> EnemyEngaged;
    /// The longest stretch at sea with no enemy, pickup, mission giver, harbour or island on screen, and when it ended
    /// (or was last seen going on).
    double LongestIdle = 0;
    std::optional<double> LongestIdleEnded;
    std::optional<double> LevelTwo;
    /// When the purse first held the price of the cheapest item that a harbour stocks, and what it was.
    std::optional<double> Affordable;
    int CheapestPrice = 0;
    /// The first item bought at a harbour, and when.
    std::optional<double> Bought;
    std::string BoughtItem;
    std::vector<double> Deaths;
};

/// Plays the game for the soak, through the same inputs as a player: it answers the screens that it knows by their
/// buttons, visits the HUD's menus now and then, sails at an enemy in sight or on to the next island, fires its ability
/// and slots, and retries after a death. A careful one sails over the coins afloat close by, and once its purse holds
/// the price of an item, calls at a harbour, buys the cheapest that it can pay for, and puts it on the ship. It keeps
/// the voyage's log as it goes.
class Pilot {
public:
    /// The pilot looks at the game, and acts on what it sees, every so many frames.
    static constexpr long LookEvery = FramesPerSecond / 2;

    Pilot(Playthrough& play, Temper temper);

    /// Looks at the game, acts, and runs at least one frame. Returns whether the game has moved on since the last turn.
    bool TakeTurn();

    int Kills = 0;
    int Deaths = 0;
    /// Until it has died so many times, the pilot sinks its own ship after a minute afloat, to try the retry again and
    /// again.
    int Retries = 0;
    /// A careful captain saving up for something dearer that she will buy herself passes the harbours by and keeps to
    /// the sea: she neither shops for the cheapest item nor looks into the HUD's menus.
    bool SavesUp = false;
    /// Whether each firing of the ship's ability is printed, as the soak shows it; otherwise it goes to the log.
    bool PrintsAbilities = true;
    Voyage Log;

private:
    double Seconds() const;
    static int Gold();
    /// A careful newcomer keeps to the waters open to the captain, where the enemies suit the level; a careless one
    /// sails anywhere.
    bool IsWaterFor(Vec3 place) const;
    /// The place nearest `from`, on the flat, of those in the captain's waters.
    std::optional<Vec3> NearestInWaters(std::span<const Vec3> places, Vec3 from) const;
    bool CountScore();
    /// An enemy awake and fighting, that has turned on the ship.
    static bool IsRoused(const BrinkoEnemy& enemy);
    /// Notes what the first voyage has come to.
    void KeepLog();
    /// The end of the warm-up, level 2 and the first purse that holds the price of an item.
    void NoteProgress(double now);
    /// The first enemy on screen and the first that turns on the ship. Returns whether a living one is on screen.
    bool NoteEnemies(const InGameCamera& eye, double now);
    /// How long the screen has shown nothing to do, and the longest such stretch.
    void NoteIdle(const InGameCamera& eye, bool enemyInView, double now);
    /// Notes how the ship stands while afloat, to say how it sank.
    void WatchHull(const Ship& ship);
    /// Prints where the ship went down, to whom, and how its hull fell over its last seconds.
    void ReportSinking() const;
    /// Answers the screen that holds the game: types the captain's name, turns over a chest's cards, takes a repair
    /// that the purse can pay for, or presses a button that it knows.
    bool AnswerScreen();
    /// A window that the pilot does not know holds the game: its default button takes Submit. Where there is none, or
    /// Submit leaves the same control in focus time after time (a tab of the harbour's menu, not a dialogue's few
    /// pages), the back key closes the window.
    bool AnswerUnknownWindow();
    /// Now and then opens one of the screens that the HUD's buttons lead to, which the next looks then close.
    bool VisitMenu();
    bool TryClick(const Word& thing);
    bool TryClick(std::span<SceneObject* const> things);
    /// Turns over a chest's card.
    bool ClickCard(const BrinkoRewardCard& card);
    /// Stops the ship and clicks where `place` finds; false when it throws Missing.
    bool ClickFound(const std::function<Vec2()>& place);
    /// Steers for the fight, a repair ship, a harbour or the next island, and fires in its rhythm. Returns whether the
    /// ship has moved since the last look.
    bool Sail();
    /// Pressed against land, the ship roams the other way for a few seconds.
    void BackOffShore(const SceneObject& hull);
    /// Where the ship should head now, having chosen whether to mend, shop or fight.
    Vec3 Heading(const Ship& ship, Vec3 place);
    void FireInRhythm();
    static bool HasItsMarks(const Ship& ship);
    /// Whether the ship carries harpoons that are ready to fire.
    static bool HarpoonsLoaded();
    /// Notes each firing of the ship's ability, with the count so far.
    void NoteAbility(const Ship& ship);
    /// An item aimed by hand, or the zombie ship's ability, waits for a touch: the captain gives it the nearest enemy
    /// in the fight, as a player would.
    void TouchForAimedItems();
    bool Scuttle(Ship& ship);
    /// Where the ship should head for the fight: the nearest enemy in sight, or, when careless, the one with the most
    /// others asleep about it, kept to once picked.
    std::optional<Vec3> Quarry(Vec3 place);
    /// The nearest coin afloat close by, which a player would sail over before going on.
    std::optional<Vec3> NearestCoin(Vec3 place) const;
    /// The nearest island that the ship has not called at yet, where a newcomer would look for the next fight.
    std::optional<Vec3> NextIsland(Vec3 place);
    /// The nearest repair ship, which is hailed once the ship lies beside it.
    std::optional<Vec3> RepairYard(Vec3 place);
    /// The price, in gold alone, of the cheapest item that a harbour may stock at the captain's level.
    static std::optional<int> CheapestStockPrice();
    /// Whether the captain should be on the way to a harbour to buy an item.
    bool WantsToShop() const;
    /// The nearest harbour's mooring, where the Interact key opens its menu once the ship lies in it.
    std::optional<Vec3> Harbour(Vec3 place);
    /// Whether the harbour's menu is open for an errand; a call that has just come in to shop begins one.
    bool OnErrand();
    /// Goes through the harbour's menu a step at a time: buys an item, drags it onto the ship's slot and leaves.
    /// Returns false when the harbour's menu is not open for an errand.
    bool Shop();
    /// Clicks the card of the cheapest item in the stock that the purse can pay for, which shows it with its price.
    bool ChooseItem();
    bool EquipBought();
    /// Leaves the harbour; the errand may be tried again later if it came to nothing.
    bool LeaveHarbour();
    void Steer(float turn);
    void Tap(Key key);

    Playthrough& Play;
    const Temper Mood;
    /// The pilot's own count of turns, which keeps the rhythm of its looks and keys. It starts at a point of that
    /// rhythm that the seed chooses.
    long Frames = 0;
    int AbilityFirings = 0;
    bool AbilityWasLoaded = false;
    double LastLook = 0;
    double Idle = 0;
    bool Mending = false;
    std::set<ObjectId> Called;
    /// The island that the ship last made for on her round of calls.
    std::optional<ObjectId> CallingAt;
    /// The kills when the round of calls began, and how many of the farther waters a careful captain has gone on
    /// into, having emptied those before them.
    int KillsAtRound = 0;
    size_t Ventured = 0;
    ObjectId Chased{};
    int ChasedHealth = 0;
    long GiveUpChaseAt = 0;
    int KillsWhenChased = 0;
    /// Whether the ship last headed for an enemy, and how often it has met land on the way.
    bool Chasing = false;
    int StucksInChase = 0;
    std::set<ObjectId> Unreachable;
    /// Whether the ship last headed for coins afloat, and until when it leaves them alone, having met land on the way.
    bool Gathering = false;
    long ShunCoinsUntil = 0;
    int Hails = 0;
    /// The purse at the last hail, to tell a repair that was paid for from one refused for want of gold.
    int GoldAtHail = 0;
    long HailAgainAt = 0;
    std::string LastScene;
    const void* ScoredProfile = nullptr;
    int KillsSeen = 0;
    int DeathsSeen = 0;
    /// The hull at each of the last looks afloat, the oldest first, and the enemies that had turned on the ship then.
    std::deque<int> HullTrail;
    std::string LastRoused;
    Vec3 LastAfloat{0};
    Vec3 LastPlace{0};
    Vec3 RoamHeading{0, 0, 1};
    long StuckUntil = 0;
    float Turning = 0;
    /// The control that last took Submit for a window that the pilot does not know.
    ObjectId LastSubmitted{};
    int SubmitsOnFocus = 0;
    /// The looks in a row that found the game held by a window that the pilot does not know.
    int HeldLooks = 0;
    long TurnsAfloat = 0;
    /// The errand to a harbour: the item chosen there, and whether it is bought and on the ship.
    long ShoppingSince = -1;
    long ShopAgainAt = 0;
    std::string Choice;
    bool HasBought = false;
    bool HasEquipped = false;
    /// The price of the cheapest item in the last stock seen, while the purse could not pay for it.
    int NeededGold = 0;
    int OwnedBefore = 0;
    int FittedBefore = 0;
    long PaidAt = -1;
    int Drags = 0;
    bool HoldOpened = false;
};

} // namespace skerrow::playtest
