#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace skerrow {

class ParticleEmitter;
class QuadList;
struct View;

/// The enabled emitters, oldest first, which is the order in which they move and are drawn.
class ParticleWorld {
public:
    static void Add(ParticleEmitter& emitter);
    static void Remove(ParticleEmitter& emitter);
    /// Steps an enabled emitter again. One that neither plays nor has particles, or is paused, is left alone until
    /// then, and so is a looping ornament while frames are not shown.
    static void Wake(ParticleEmitter& emitter);
    /// Each emitter draws from a stream of its own, so that effects never disturb the game's dice.
    static std::uint64_t NextSeed();

    static void Step(float deltaTime);
    static void Draw(const View& view, QuadList& quads);

private:
    static void FetchAhead(std::size_t index, std::size_t count);
};

} // namespace skerrow
