/*
 * Stores particles as parallel arrays, in which one index means the same particle everywhere. Add,
 * Clear and RemoveEnded therefore have to touch every array, and a new one must be added to all
 * three. Removal keeps the order of the survivors but changes their indices.
 */
#include "engine/particles/Particle.h"

#include "engine/base/Memory.h"

namespace skerrow {
namespace {

/// A large swarm's first values are enough to start on: its later ones come in while the step reads those.
constexpr std::size_t MostFetched = 256;

template <class T>
void FetchValues(const std::vector<T>& values) {
    // The limit is in bytes: 256 covers the first 64 floats.
    if (!values.empty())
        Memory::FetchLines(values.data(), std::min(values.size() * sizeof(T), MostFetched));
}

} // namespace

// Rolls, spins, colours and the contact flags are left out, as ParticleEmitter::Move does not read
// them.
void ParticleSwarm::Fetch() const {
    FetchValues(Positions);
    FetchValues(Velocities);
    FetchValues(Remaining);
    FetchValues(Lifetimes);
    FetchValues(Sizes);
    FetchValues(Variations);
}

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

// Clearing a vector keeps its capacity, so an effect that plays again need not allocate up to its
// former size.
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

// Closes the gaps in place. Remaining of {2, 0, 1, -1, 3} stops the first loop at index 1; then 1
// and 3 move down to give {2, 1, 3}.
void ParticleSwarm::RemoveEnded() {
    const std::size_t count = Count();
    std::size_t kept = 0;
    while (kept < count && Remaining[kept] > 0)
        ++kept;
    // Nothing has ended, so nothing is written.
    if (kept == count)
        return;
    // One pass moves every value of a survivor together, which for the small swarms of most effects is cheaper than
    // a pass for each array.
    for (std::size_t from = kept + 1; from < count; ++from) {
        if (Remaining[from] <= 0)
            continue;
        Positions[kept] = Positions[from];
        Velocities[kept] = Velocities[from];
        Remaining[kept] = Remaining[from];
        Lifetimes[kept] = Lifetimes[from];
        Sizes[kept] = Sizes[from];
        Rolls[kept] = Rolls[from];
        Spins[kept] = Spins[from];
        Variations[kept] = Variations[from];
        StartColors[kept] = StartColors[from];
        Touching[kept] = Touching[from];
        InTrigger[kept] = InTrigger[from];
        EnteredTrigger[kept] = EnteredTrigger[from];
        ++kept;
    }
    // The tail holds only ended particles and values already copied down.
    Positions.resize(kept);
    Velocities.resize(kept);
    Remaining.resize(kept);
    Lifetimes.resize(kept);
    Sizes.resize(kept);
    Rolls.resize(kept);
    Spins.resize(kept);
    Variations.resize(kept);
    StartColors.resize(kept);
    Touching.resize(kept);
    InTrigger.resize(kept);
    EnteredTrigger.resize(kept);
}

} // namespace skerrow
