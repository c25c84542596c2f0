#include "engine/particles/Particle.h"

#include <algorithm>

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

    // Particles mostly end oldest first, so the survivors lie in a few long runs, each moved as one block.
    Runs.clear();
    for (std::size_t from = kept; from < count;) {
        while (from < count && Remaining[from] <= 0)
            ++from;
        const std::size_t start = from;
        while (from < count && Remaining[from] > 0)
            ++from;
        if (from > start)
            Runs.emplace_back(start, from);
    }
    const auto compact = [&](auto& values) {
        std::size_t to = kept;
        for (const auto [from, end] : Runs) {
            std::copy(values.begin() + static_cast<std::ptrdiff_t>(from),
                      values.begin() + static_cast<std::ptrdiff_t>(end),
                      values.begin() + static_cast<std::ptrdiff_t>(to));
            to += end - from;
        }
        values.resize(to);
    };
    compact(Positions);
    compact(Velocities);
    compact(Remaining);
    compact(Lifetimes);
    compact(Sizes);
    compact(Rolls);
    compact(Spins);
    compact(Variations);
    compact(StartColors);
    compact(Touching);
    compact(InTrigger);
    compact(EnteredTrigger);
}

} // namespace skerrow
