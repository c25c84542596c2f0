#include "devtools/playtest/soak/MemoryGrowth.h"

#include <cstddef>

namespace skerrow::playtest {

MemoryGrowth MemoryGrowth::Of(const std::vector<double>& samples, int minutesBetweenSamples, double highest) {
    MemoryGrowth growth;
    if (samples.empty() || minutesBetweenSamples <= 0)
        return growth;
    // The sample taken as the first hour ends, when the soak went on past it; else the first.
    const auto settled = static_cast<size_t>((SettledMinutes + minutesBetweenSamples - 1) / minutesBetweenSamples);
    const size_t baseline = settled < samples.size() ? settled - 1 : 0;
    growth.BaselineMinutes = static_cast<int>(baseline + 1) * minutesBetweenSamples;
    growth.Limit = growth.BaselineMinutes >= SettledMinutes ? MostAfterSettling : MostBeforeSettling;
    growth.Fraction = highest / samples[baseline] - 1;
    return growth;
}

} // namespace skerrow::playtest
