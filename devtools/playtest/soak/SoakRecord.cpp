/*
 * Gathers what a soak measures and prints it at the end. Watch runs after each turn and takes a
 * memory sample whenever enough frames have gone by, and another once the ship sails again after a
 * death. The Take methods then fill in the frame times, the final state and the digest of the
 * saves, and Print reads them all, so it comes last. Growth compares the memory at the end with
 * the samples, while State keeps to what a seed should repeat.
 */
#include "devtools/playtest/soak/SoakRecord.h"

#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/pilot/Pilot.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/scene/Scene.h"
#include "game/core/managers/GameManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace skerrow::playtest {
namespace {

// At 60 frames to the second of game time, a sample falls due every 36000 frames.
constexpr size_t FramesPerSample = size_t{SoakRecord::MinutesBetweenSamples} * 60 * 60;

/// The files of the data folder, each as its path inside the folder and its bytes, in the order of their paths.
uint32_t DigestOfFolder(const Files::Path& folder) {
    // The walk stops at the first error, and the files found up to then are still hashed.
    std::vector<Files::Path> files;
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error))
        if (entry->is_regular_file())
            files.push_back(entry->path());
    // A folder walk gives its files in no set order, so without the sort the same saves could give
    // different digests.
    std::ranges::sort(files);
    std::string all;
    for (const Files::Path& file : files) {
        // The path inside the folder goes in, not the full one, so that runs with data folders in
        // different places can agree.
        all += std::filesystem::relative(file, folder).generic_string();
        all += '\n';
        // The mark keeps a file that cannot be read apart from an empty one.
        all += Files::Read(file).value_or("(unreadable)");
    }
    return StableHash(all);
}

std::string Joined(const std::vector<double>& megabytes) {
    std::string text;
    for (double value : megabytes)
        text += fmt::format("{}{:.1f}", text.empty() ? "" : " ", value);
    return text;
}

} // namespace

// The second number in statm is the resident part, in pages: 131072 pages of 4096 bytes make 512
// MB. If the file cannot be read, the result is 0.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

void SoakRecord::Watch(const Playthrough& play, const Pilot& pilot) {
    // The number of samples serves as the clock: with two taken, the next is due at frame 108000.
    // A turn may step past that frame, hence the comparison with >=.
    if (play.FrameMilliseconds().Count() >= (Samples.size() + 1) * FramesPerSample) {
        Samples.push_back(ResidentMegabytes());
        HeapSamples.push_back(HeapMegabytes());
        const FrameTimes& processor = play.FrameProcessorMilliseconds();
        fmt::print("soak at {} min: {:.1f} MB, of it heap {:.1f} MB; kills={} deaths={}; cpu_mean_ms={:.3f} "
                   "cpu_p99_ms={:.3f} so far\n",
                   Samples.size() * MinutesBetweenSamples, Samples.back(), HeapSamples.back(), pilot.Kills,
                   pilot.Deaths, processor.Mean(), processor.Percentile(0.99));
        // Output that goes to a file or a pipe is buffered, and without the flush the line could
        // show up much later.
        std::fflush(stdout);
    }
    // A retry is over once a ship sails again.
    if (pilot.Deaths > DeathsSeen) {
        // Deaths that follow each other before a ship sails again share one sample, as the flag is
        // simply set again.
        DeathsSeen = pilot.Deaths;
        AwaitsRetry = true;
    } else if (AwaitsRetry && GameManager::IsPlayerAlive() && !GameManager::GameIsPaused()) {
        AwaitsRetry = false;
        AfterRetries.push_back(ResidentMegabytes());
    }
}

void SoakRecord::TakeFrameTimes(const FrameTimes& milliseconds) {
    SlowFrames = static_cast<int>(milliseconds.Hitches());
    SlowestFrame = milliseconds.Slowest();
}

void SoakRecord::TakeFinalState(const Pilot& pilot) {
    AtEnd = ResidentMegabytes();
    FinalState = fmt::format("scene={} kills={} deaths={}", Scene::Name(), pilot.Kills, pilot.Deaths);
    // The profile and the ship each add their part only when there is one, so a soak that failed
    // early may give a shorter line.
    if (const PlayerProfile* profile = PlayerProfile::LoadedProfile) {
        const Currency& purse = profile->PlayerInventory.PlayerCurrency;
        FinalState += fmt::format(" level={} xp={} gold={} gems={},{},{},{} total_kills={}", profile->PlayerLevel,
                                  profile->PlayerXP, purse.Gold, purse.Emerald, purse.Sapphire, purse.Ruby,
                                  purse.Diamond, profile->TotalEnemiesKilled);
    }
    if (const Ref<Ship> ship = GameManager::GetPlayer()) {
        const Vec3 place = ship->Self().Position();
        FinalState += fmt::format(" at={:.3f},{:.3f} health={}", place.x, place.z, ship->Health());
    }
}

void SoakRecord::TakeSaves() {
    SavesDigest = fmt::format("{:08x}", DigestOfFolder(Files::DataFolder()));
}

// Only the end and the last retry count, not peaks in between. With 500 MB at 60 minutes in a soak
// of seven samples or more, 520 at the end and 530 after the last retry, the growth is 0.06, above
// the 0.05 allowed.
MemoryGrowth SoakRecord::Growth() const {
    const double highest = std::max(AtEnd, AfterRetries.empty() ? 0 : AfterRetries.back());
    return MemoryGrowth::Of(Samples, MinutesBetweenSamples, highest);
}

// Memory and frame times stay out of this text, since they can vary between two runs of one seed.
std::string SoakRecord::State() const {
    return fmt::format("{} saves={}", FinalState, SavesDigest);
}

void SoakRecord::Print() const {
    std::string memory = fmt::format("{:.1f} MB at the end", AtEnd);
    // Without a sample there is no baseline, and the default growth would read as a measured 0%.
    if (!Samples.empty()) {
        const MemoryGrowth growth = Growth();
        memory += fmt::format(", {:+.1f}% on the sample at {} min; every {} min {} MB", 100 * growth.Fraction,
                              growth.BaselineMinutes, MinutesBetweenSamples, Joined(Samples));
    }
    // A sanitizer's allocator keeps no such count.
    if (std::ranges::any_of(HeapSamples, [](double megabytes) { return megabytes > 0; }))
        memory += fmt::format(", of it heap {} MB", Joined(HeapSamples));
    if (!AfterRetries.empty())
        memory += fmt::format("; after each retry {} MB", Joined(AfterRetries));
    fmt::print("soak memory: {}\n", memory);
    fmt::print("soak frames: slowest {:.1f} ms, {} over {:g} ms\n", SlowestFrame, SlowFrames, SlowFrameMilliseconds);
    fmt::print("soak state: {} digest={:08x}\n", State(), StableHash(State()));
}

} // namespace skerrow::playtest
