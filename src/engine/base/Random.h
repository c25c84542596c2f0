#pragma once

#include "engine/base/Math.h"

#include <array>
#include <cstdint>

namespace skerrow {

/// A small, fast generator (PCG) that gives the same numbers for a seed on every machine.
class RandomStream {
public:
    constexpr explicit RandomStream(uint64_t seed = 0) : State(seed * 0x9E3779B97F4A7C15u + 0x853C49E6748FEA9Bu) {}

    uint32_t Bits() {
        const uint64_t old = State;
        State = old * 6364136223846793005u + 1442695040888963407u;
        const auto mixed = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
        const auto turn = static_cast<uint32_t>(old >> 59);
        return (mixed >> turn) | (mixed << (-turn & 31));
    }

    /// From 0 up to but not including 1.
    float Value() { return static_cast<float>(Bits() >> 8) * 0x1p-24f; }
    float Float(float from, float to) { return LerpUnclamped(from, to, Value()); }
    /// From `from` up to but not including `to`; `from` when they are equal.
    int Int(int from, int to);

    Vec2 InsideCircle();
    Vec3 InsideSphere();
    Vec3 OnSphere();

private:
    uint64_t State;
};

/// The source that gameplay shares: `Random.Int(0, 6)`. Anything merely visual keeps a stream of its own, so that
/// drawing or not drawing never changes a seeded run. Seed it by assigning a new stream.
inline constinit RandomStream Random;

/// Knuth's subtractive generator. Saved worlds are rebuilt from its sequence, which must therefore never change.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int seed);

    /// From 0 up to but not including the largest int.
    int Next();
    int Next(int below) { return Next(0, below); }
    int Next(int from, int below);
    double NextDouble();

private:
    std::array<int, 56> Table{};
    int Lead = 0;
    int Lag = 31;
};

} // namespace skerrow
