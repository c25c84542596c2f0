#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace skerrow {

// For counters that a save file can set to anything: they stop at the ends of int instead of wrapping round.

constexpr int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(int64_t{a} - b);
}

constexpr void Increase(int& counter, int amount) {
    counter = SaturatingAdd(counter, amount);
}

/// Takes from a counter, which never goes below zero.
constexpr void Deplete(int& counter, int amount) {
    counter = std::max(SaturatingSubtract(counter, amount), 0);
}

} // namespace skerrow
