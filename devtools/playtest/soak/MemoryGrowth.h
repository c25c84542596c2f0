#pragma once

#include <vector>

namespace skerrow::playtest {

/// How far a soak's memory rose above what the game held once it had settled in. Models and templates load as the
/// pilot first meets them, so the first hour may grow; after it, what the game holds should be nearly all it needs.
struct MemoryGrowth {
    /// A soak that goes on past this time is measured against its sample at this time.
    static constexpr int SettledMinutes = 60;
    static constexpr double MostAfterSettling = 0.05;
    /// A shorter soak has only its early samples, taken while the caches still fill, and allows more.
    static constexpr double MostBeforeSettling = 0.1;

    /// From samples taken every so many minutes, the first that long in, and the highest memory at the end or after
    /// the last retry. No sample, no growth.
    static MemoryGrowth Of(const std::vector<double>& samples, int minutesBetweenSamples, double highest);

    bool IsTooMuch() const { return Fraction > Limit; }

    double Fraction = 0;
    double Limit = MostBeforeSettling;
    /// The time of the sample that it is measured against, or 0 without one.
    int BaselineMinutes = 0;
};

} // namespace skerrow::playtest
