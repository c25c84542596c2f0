#pragma once

#include "devtools/playtest/soak/FrameTimes.h"
#include "devtools/playtest/soak/MemoryGrowth.h"

#include <cstddef>
#include <string>
#include <vector>

namespace skerrow::playtest {

class Pilot;
class Playthrough;

/// Resident memory of this process now, in megabytes.
double ResidentMegabytes();
/// The part of it that the heap hands out, in megabytes.
double HeapMegabytes();

/// What a long soak watches beside the pilot's progress: the memory that the process holds as time goes on and after
/// each retry, the frames that hold the game up, and the state that it ends in, which two runs of one seed share.
class SoakRecord {
public:
    static constexpr float SlowFrameMilliseconds = FrameTimes::HitchMilliseconds;
    /// Memory is written down every so many minutes of game time.
    static constexpr int MinutesBetweenSamples = 10;

    /// Called after every turn of the pilot. At each sample it prints a line of the figures so far, so that a soak of
    /// many hours can be read while it runs.
    void Watch(const Playthrough& play, const Pilot& pilot);
    /// Counts the frames that took too long.
    void TakeFrameTimes(const FrameTimes& milliseconds);
    /// Notes the game's state while it still runs, before it closes and saves.
    void TakeFinalState(const Pilot& pilot);
    /// Digests the data folder once the game has closed and written its files.
    void TakeSaves();

    /// How far the memory at the end, and after the last retry, lies above the sample after the first hour, or the
    /// first sample in a shorter soak.
    MemoryGrowth Growth() const;
    /// The text that two runs of one seed must give alike.
    std::string State() const;
    void Print() const;

    int SlowFrames = 0;
    float SlowestFrame = 0;

private:
    std::vector<double> Samples;
    std::vector<double> HeapSamples;
    std::vector<double> AfterRetries;
    int DeathsSeen = 0;
    bool AwaitsRetry = false;
    double AtEnd = 0;
    std::string FinalState;
    std::string SavesDigest = "none";
};

} // namespace skerrow::playtest
