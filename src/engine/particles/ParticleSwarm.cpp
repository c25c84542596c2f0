#include "engine/particles/Particle.h"

namespace skerrow {

void ParticleSwarm::Add(const ParticleBirth& birth) {
    Positions.push_back(birth.Position);
    Velocities.push_back(birth.Velocity);
    Remaining.push_back(birth.Remaining);
    Lifetimes.push_back(birth.Lifetime);
    Sizes.push_back(birth.Size);
    Rolls.push_back(birth.Roll);
    Spins.push_back(birth.Spin);
    Variations.push_back(birth.Variation);
    StartColors.push_back(birth.StartColor);
    Touching.push_back(0);
    InTrigger.push_back(0);
    EnteredTrigger.push_back(0);
}

void ParticleSwarm::Clear() {
    Positions.clear();
    Velocities.clear();
    Remaining.clear();
    Lifetimes.clear();
    Sizes.clear();
    Rolls.clear();
    Spins.clear();
    Variations.clear();
    StartColors.clear();
    Touching.clear();
    InTrigger.clear();
    EnteredTrigger.clear();
}

void ParticleSwarm::RemoveEnded() {
    const std::size_t count = Count();
    std::size_t kept = 0;
    while (kept < count && Remaining[kept] > 0)
        ++kept;
    if (kept == count)
        return;
    const auto compact = [&](auto& values) {
        std::size_t to = kept;
        for (std::size_t from = kept; from < count; ++from)
            if (Remaining[from] > 0)
                values[to++] = values[from];
        values.resize(to);
    };
    // Remaining decides what stays, so it is compacted last.
    compact(Positions);
    compact(Velocities);
    compact(Lifetimes);
    compact(Sizes);
    compact(Rolls);
    compact(Spins);
    compact(Variations);
    compact(StartColors);
    compact(Touching);
    compact(InTrigger);
    compact(EnteredTrigger);
    compact(Remaining);
}

} // namespace skerrow
