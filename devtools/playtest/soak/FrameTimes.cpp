#include "devtools/playtest/soak/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace skerrow::playtest {

size_t FrameTimes::BucketOf(float milliseconds) {
    if (!(milliseconds > Shortest))
        return 0;
    const double place = std::ceil(std::log(milliseconds / Shortest) / std::log(Step));
    return std::min(static_cast<size_t>(place), Buckets - 1);
}

void FrameTimes::Add(float milliseconds) {
    ++Counts[BucketOf(milliseconds)];
    ++Frames;
    Total += milliseconds;
    Longest = std::max(Longest, milliseconds);
    if (milliseconds > HitchMilliseconds)
        ++HitchCount;
}

double FrameTimes::Mean() const {
    return Frames ? Total / static_cast<double>(Frames) : 0;
}

float FrameTimes::Percentile(double fraction) const {
    if (!Frames)
        return 0;
    // The frame at this place in the sorted times, counted from 0.
    const auto wanted = std::min(static_cast<size_t>(static_cast<double>(Frames) * fraction), Frames - 1);
    size_t seen = 0;
    for (size_t bucket = 0; bucket < Buckets; ++bucket) {
        seen += Counts[bucket];
        if (seen > wanted) {
            // The first bucket holds the times too short to tell from none, the last those beyond the rest.
            if (bucket == 0)
                return 0;
            if (bucket == Buckets - 1)
                return Longest;
            // A bucket's upper edge, which no time in it exceeds; never beyond the slowest frame.
            const double edge = Shortest * std::pow(Step, static_cast<double>(bucket));
            return std::min(static_cast<float>(edge), Longest);
        }
    }
    return Longest;
}

} // namespace skerrow::playtest
