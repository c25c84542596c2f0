#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace skerrow {

/// One live particle as a visitor reads it; what the visitor writes is kept. Position and velocity are in the space
/// that its emitter simulates in.
struct Particle {
    Vec3 Position{0};
    Vec3 Velocity{0};
    /// Seconds left. Write 0 to end it.
    float Remaining = 0;
};

/// What a particle starts with.
struct ParticleBirth {
    Vec3 Position{0};
    Vec3 Velocity{0};
    float Remaining = 0;
    float Lifetime = 0;
    float Size = 0;
    float Roll = 0;
    float Spin = 0;
    float Variation = 0;
    Color StartColor;
};

/// The live particles of one emitter, oldest first, with an array for each of their values, so that a pass reads only
/// the values that it needs.
class ParticleSwarm {
public:
    std::vector<Vec3> Positions;
    std::vector<Vec3> Velocities;
    /// Seconds left, and the whole life.
    std::vector<float> Remaining;
    std::vector<float> Lifetimes;
    std::vector<float> Sizes;
    /// Degrees clockwise at birth, and degrees a second.
    std::vector<float> Rolls;
    std::vector<float> Spins;
    /// From 0 to 1 and fixed at birth: where the particle lies in every spread that is read later in its life.
    std::vector<float> Variations;
    std::vector<Color> StartColors;
    /// The id of the object that it rests on or is passing through, or 0.
    std::vector<std::uint64_t> Touching;
    std::vector<std::uint8_t> InTrigger;
    std::vector<std::uint8_t> EnteredTrigger;

    std::size_t Count() const { return Positions.size(); }
    bool Empty() const { return Positions.empty(); }
    float Age(std::size_t index) const { return Lifetimes[index] - Remaining[index]; }

    /// Asks for the values that a step reads, without waiting for them.
    void Fetch() const;
    void Add(const ParticleBirth& birth);
    void Clear();
    /// Drops the particles with no time left, keeping the order of the others.
    void RemoveEnded();
};

/// What one call of Emit sets for its particles, in place of the emitter's own values.
struct EmitValues {
    /// In the world.
    std::optional<Vec3> Position;
    /// Scatters the particles over the emitter's shape around Position.
    bool ApplyShape = false;
    std::optional<Vec3> Velocity;
    std::optional<float> Lifetime;
    std::optional<float> Size;
    std::optional<Color> StartColor;
    /// Calls with the same seed give the same particles.
    std::optional<std::uint32_t> Seed;
};

/// Where a particle struck a collider, in the world.
struct ParticleHit {
    Vec3 Point{0};
    Vec3 Normal{0};
    Vec3 Velocity{0};
};

} // namespace skerrow
