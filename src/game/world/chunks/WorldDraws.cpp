#include "game/world/chunks/WorldDraws.h"

#include <cmath>

namespace skerrow {
namespace {

// Places are told apart to an eighth of a unit, far finer than anything that the world puts side by side.
constexpr float PlaceSteps = 8;

// Spreads every bit of the input over the whole output, so that neighbouring places give unrelated streams.
constexpr uint64_t Scramble(uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
    return bits ^ (bits >> 31);
}

uint64_t Step(float coordinate) {
    return static_cast<uint64_t>(std::llround(coordinate * PlaceSteps));
}

} // namespace

RandomStream WorldStream(uint64_t worldDraw, E_WORLD_PASS pass, Vec3 place) {
    uint64_t key = Scramble(worldDraw + static_cast<uint64_t>(pass));
    key = Scramble(key ^ Step(place.x));
    key = Scramble(key ^ Step(place.z));
    return RandomStream(key);
}

} // namespace skerrow
