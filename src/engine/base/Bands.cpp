/*
 * Spreads rows over jthreads, which join as the list of helpers is destroyed at return.
 */
#include "engine/base/Bands.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace skerrow {

void DoInBands(int rows, int mostThreads, const std::function<void(int first, int end)>& work) {
    const int bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(mostThreads, 1));
    std::vector<std::jthread> helpers;
    // Bounds round down: 10 rows in 3 bands give 0-3, 3-6 and 6-10.
    for (int band = 1; band < bands; ++band)
        helpers.emplace_back(work, rows * band / bands, rows * (band + 1) / bands);
    work(0, rows / bands);
}

} // namespace skerrow
