/*
 * Lets the pilot play a long game and judges how it went. Soak sets up the pilot and the record,
 * and Fly starts the scene and alternates the pilot's turns with a look at memory and at the ways
 * the game can get stuck, each reported by throwing Failure. Soak catches that, so the figures are
 * printed after a failed run as well as a good one. Memory growth is judged last, and only for a
 * run that got through. The closing order matters: the final state is taken while the game runs,
 * then the game closes, then its saves are digested.
 */
#include "devtools/playtest/soak/Soak.h"

#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/pilot/Pilot.h"
#include "devtools/playtest/soak/SoakRecord.h"
#include "engine/render/Screen.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/managers/GameManager.h"
#include "game/items/kinds/Item_Nuke.h"
#include "game/ship/Ship.h"

#include <fmt/format.h>
#include <sys/resource.h>

namespace skerrow::playtest {
namespace {

// Game time is counted in frames, 60 to the second, however long each really takes: a soak of 90
// minutes plays 324000 frames.
constexpr double FramesPerMinute = 60 * 60;
constexpr size_t MostFramesWithoutProgress = 2 * FramesPerMinute;
/// Longer than any fade between screens.
constexpr size_t MostFramesHeldWithNothingShowing = 5 * 60;
/// Far longer than the pilot needs to read its way through any screen: it is going round in circles.
constexpr size_t MostFramesPaused = 2 * FramesPerMinute;

/// The doomsday keg's fall puts the HUD away on purpose, for the few seconds of its flight and blast.
bool IsInACinematic() {
    // Without a ship no keg can be in flight, so a pause then still counts as held.
    const Ref<Ship> ship = GameManager::GetPlayer();
    return ship && std::ranges::any_of(ship->GetAllItems(), [](const ShipItem* item) {
               const auto* nuke = As<const Item_Nuke>(item);
               return nuke && nuke->IsLaunched();
           });
}

/// Whether the game is paused, or takes no input, while no screen covers the middle of it to say why.
bool IsHeldWithNothingShowing() {
    if ((!GameManager::GameIsPaused() && !UiInput::IgnoreAll) || IsInACinematic())
        return false;
    // A hit box at the middle, (640, 360) on a screen of 1280 by 720, is taken for a screen that
    // explains the hold.
    return !HitBox::At(Screen::Size() / 2.0f);
}

// Plays until the frame count reaches the minutes asked for, or a check throws. Each check
// remembers the frame at which things were last well, so only an unbroken stretch counts: last
// well at frame 1000 and held since, the game fails after the first turn that ends past frame
// 1300.
void Fly(Playthrough& play, Pilot& pilot, SoakRecord& record, double minutes) {
    const auto frames = [&] { return play.FrameMilliseconds().Count(); };
    play.Start(play.Settings.Scene);
    size_t heldSince = 0;
    size_t pausedSince = 0;
    for (size_t lastProgress = 0; static_cast<double>(frames()) < minutes * FramesPerMinute;) {
        // The count is read after the turn, so the frames that a useful turn itself played are not
        // held against the pilot.
        if (pilot.TakeTurn())
            lastProgress = frames();
        record.Watch(play, pilot);
        if (!IsHeldWithNothingShowing())
            heldSince = frames();
        else if (frames() - heldSince > MostFramesHeldWithNothingShowing)
            throw Failure(UiInput::IgnoreAll ? "input stays locked with no screen showing"
                                             : "the game stays paused with no screen showing");
        // This also catches a pause with a screen showing, which the check above lets pass, and so
        // it allows 7200 frames instead of 300.
        if (!GameManager::GameIsPaused())
            pausedSince = frames();
        else if (frames() - pausedSince > MostFramesPaused)
            throw Failure("the game stays paused for two minutes: the pilot goes round its screens");
        if (!play.IsRunning())
            throw Failure("the game quit");
        if (frames() - lastProgress > MostFramesWithoutProgress)
            throw Failure("the pilot can make no progress");
    }
    record.TakeFinalState(pilot);
    play.Close();
    record.TakeSaves();
}

// The most resident memory that the process has held since it started, not what it holds now.
// Linux gives ru_maxrss in kilobytes, so 1572864 becomes 1536.
long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

/// The mean and the 99th percentile.
std::pair<double, float> Spread(const FrameTimes& times) {
    return {times.Mean(), times.Percentile(0.99)};
}

void PrintStatistics(const Playthrough& play, const Pilot& pilot) {
    const auto [mean, p99] = Spread(play.FrameMilliseconds());
    const auto [processorMean, processorP99] = Spread(play.FrameProcessorMilliseconds());
    fmt::print("soak: frames={} kills={} deaths={} errors={} mean_ms={:.3f} p99_ms={:.3f} cpu_mean_ms={:.3f} "
               "cpu_p99_ms={:.3f} rss_mb={}\n",
               play.FrameMilliseconds().Count(), pilot.Kills, pilot.Deaths, play.ErrorCount(), mean, p99, processorMean,
               processorP99, PeakMegabytes());
}

/// Times from the end of the first warm-up, in whole seconds, or "never".
void PrintVoyage(const Voyage& log) {
    // Times count from 0 when no warm-up has ended. With a warm-up over at 30, an event at 95.4
    // prints as 65, and one at 12 as 0.
    const double start = log.WarmupEnded.value_or(0);
    const auto since = [&](std::optional<double> time) {
        return time ? fmt::format("{:.0f}", std::max(*time - start, 0.0)) : std::string("never");
    };
    std::vector<std::string> deaths;
    for (const double death : log.Deaths)
        deaths.push_back(since(death));
    // The longest idle spell is a length of time, so it is printed as it stands, not counted from
    // the start.
    fmt::print("voyage: warmup_end_s={:.0f} first_enemy_s={} engaged_s={} longest_idle_s={:.0f} idle_until_s={} "
               "level2_s={} affordable_s={} cheapest={} bought_s={} bought={} deaths_s=[{}]\n",
               start, since(log.EnemySeen), since(log.EnemyEngaged), log.LongestIdle, since(log.LongestIdleEnded),
               since(log.LevelTwo), since(log.Affordable), log.CheapestPrice, since(log.Bought),
               log.BoughtItem.empty() ? "none" : log.BoughtItem, fmt::join(deaths, " "));
}

} // namespace

bool Soak(Playthrough& play, double minutes, Temper temper, int retries) {
    // The pilot and the record live outside the try block because the report reads them after a
    // failure too.
    Pilot pilot(play, temper);
    pilot.Retries = retries;
    SoakRecord record;
    bool passed = true;
    try {
        Fly(play, pilot, record, minutes);
    } catch (const std::exception& failure) {
        passed = false;
        fmt::print("the soak failed with seed {}: {}\n", play.Settings.Seed, failure.what());
        // Before the screenshot, whose drawing would count as the game's memory.
        record.TakeFinalState(pilot);
        play.ScreenshotFailure();
    }
    record.TakeFrameTimes(play.FrameMilliseconds());
    record.Print();
    // Fraction and Limit are shares of one: 0.062 against 0.05 is too much, and prints as 6.2% and
    // 5%.
    if (const MemoryGrowth growth = record.Growth(); passed && growth.IsTooMuch()) {
        passed = false;
        fmt::print("the soak failed with seed {}: memory grew by {:.1f}% after the first {} minutes, more than {:g}%\n",
                   play.Settings.Seed, 100 * growth.Fraction, growth.BaselineMinutes, 100 * growth.Limit);
    }
    PrintStatistics(play, pilot);
    PrintVoyage(pilot.Log);
    return passed;
}

} // namespace skerrow::playtest
