#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace skerrow::playtest {

/// How long frames took, in the same few kilobytes however long the game runs: the count, the mean and the slowest
/// exactly, a percentile to within a percent, and the hitches exactly.
class FrameTimes {
public:
    /// A frame that takes longer than this is a hitch that a player feels.
    static constexpr float HitchMilliseconds = 250;

    void Add(float milliseconds);

    size_t Count() const { return Frames; }
    double Mean() const;
    float Slowest() const { return Longest; }
    size_t Hitches() const { return HitchCount; }
    /// The time within which this fraction of the frames ran; 0 before the first frame.
    float Percentile(double fraction) const;

private:
    /// Each bucket reaches a percent further than the one before, from a hundredth of a microsecond to past a minute.
    static constexpr double Shortest = 1e-5;
    static constexpr double Step = 1.01;
    static constexpr size_t Buckets = 2400;

    static size_t BucketOf(float milliseconds);

    std::array<uint32_t, Buckets> Counts{};
    size_t Frames = 0;
    size_t HitchCount = 0;
    double Total = 0;
    float Longest = 0;
};

} // namespace skerrow::playtest
