#pragma once

#include "engine/base/Random.h"

#include <cstdint>
#include <utility>

namespace skerrow {

/// The passes of world building that draw from the shared stream, each keyed apart from the others.
enum class E_WORLD_PASS : uint8_t { ISLANDS, HUT_SIGHTS, REPAIR_SHIPS, GOLD_SHIPS, BOUNTIES, PROPS, VOYAGE };

/// The world is built from many small streams rather than one. Each is made from the draw that the run took when the
/// world began, a pass and a place on the sea, so that what one island holds never moves what another island, or the
/// voyage after, draws. The same draw gives the same streams on every machine.
RandomStream WorldStream(uint64_t worldDraw, E_WORLD_PASS pass, Vec3 place = Vec3(0));

/// For its lifetime the shared stream is the one lent; the stream that it replaced comes back afterwards. It must not
/// be held across a frame, where others draw too.
class DrawingFrom {
public:
    explicit DrawingFrom(RandomStream lent) : Outer(std::exchange(Random, lent)) {}
    ~DrawingFrom() { Random = Outer; }
    DrawingFrom(const DrawingFrom&) = delete;
    DrawingFrom& operator=(const DrawingFrom&) = delete;

private:
    RandomStream Outer;
};

} // namespace skerrow
