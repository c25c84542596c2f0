/*
 * Shapes random draws into ranges and points, and runs the table-based generator. RandomStream's
 * methods each consume a set number of draws, so the order of calls decides what a seeded run
 * sees. SubtractiveRandom fills its table from the seed, and each Next then replaces one entry.
 */
#include "engine/base/Random.h"

#include "engine/base/Statics.h"

#include <limits>
#include <utility>

namespace skerrow {
namespace {

constexpr int Modulus = std::numeric_limits<int>::max();
constexpr int GoldenSeed = 161803398;

const ResetHook reseed([] { Random = RandomStream(); });

// Works in 64 bits and always lands in 0 to Modulus - 1: 3 minus 5 gives Modulus - 2.
int Subtract(int64_t a, int64_t b) {
    return static_cast<int>(((a - b) % Modulus + Modulus) % Modulus);
}

} // namespace

int RandomStream::Int(int from, int to) {
    const int64_t span = int64_t{to} - from;
    // Scales 32 random bits to the span without a division: the middle value 2^31 with a span of 6
    // gives 3. A negative span counts down from `from`.
    const auto offset = static_cast<int64_t>((Bits() * static_cast<uint64_t>(std::abs(span))) >> 32);
    return static_cast<int>(span < 0 ? from - offset : from + offset);
}

Vec2 RandomStream::InsideCircle() {
    const float angle = Float(0, 2 * Pi);
    // The square root spreads points evenly over the area: a quarter of them fall within half the
    // radius.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideSphere() {
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnSphere() {
    // Evenly spread heights give evenly spread points on a sphere.
    const float height = Float(-1, 1);
    const float angle = Float(0, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

SubtractiveRandom::SubtractiveRandom(int seed) {
    int previous = Table[55] = Subtract(GoldenSeed, std::abs(int64_t{seed}));
    int current = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so this visits each slot from 1 to 54 once; slot 0 stays
        // unused.
        Table[21 * i % 55] = current;
        previous = std::exchange(current, Subtract(previous, current));
    }
    for (int round = 0; round < 4; ++round)
        for (int i = 1; i <= 55; ++i)
            Table[i] = Subtract(Table[i], Table[1 + (i + 30) % 55]);
}

int SubtractiveRandom::Next() {
    // Both indices cycle through 1 to 55, starting at 1 and 32.
    Lead = Lead % 55 + 1;
    Lag = Lag % 55 + 1;
    return Table[Lead] = Subtract(Table[Lead], Table[Lag]);
}

int SubtractiveRandom::Next(int from, int below) {
    return static_cast<int>(from + static_cast<int64_t>(NextDouble() * (static_cast<double>(below) - from)));
}

double SubtractiveRandom::NextDouble() {
    return Next() * (1.0 / Modulus);
}

} // namespace skerrow
