#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>

namespace skerrow {

/// One live particle. Position, velocity and size are in the space that its emitter simulates in.
struct Particle {
    Vec3 Position{0};
    Vec3 Velocity{0};
    /// Seconds left. Write 0 to end it.
    float Remaining = 0;
    float Lifetime = 0;
    float Size = 0;
    /// Degrees clockwise at birth, and degrees a second.
    float Roll = 0;
    float Spin = 0;
    /// From 0 to 1 and fixed at birth: where the particle lies in every spread that is read later in its life.
    float Variation = 0;
    Color StartColor;
    /// The id of the object that it rests on or is passing through, or 0.
    std::uint64_t Touching = 0;
    bool InTrigger = false;
    bool EnteredTrigger = false;

    float Age() const { return Lifetime - Remaining; }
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
