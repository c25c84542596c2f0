#include "engine/particles/ParticleWorld.h"

#include "engine/base/Memory.h"
#include "engine/base/Statics.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Quads.h"
#include "engine/scene/Engine.h"

namespace skerrow {
namespace {

/// An emitter that leaves is replaced by null until the next step has ended, since it may leave during one.
std::vector<ParticleEmitter*> Emitters;
/// Beside each emitter: whether it is stepped. Kept apart, so that a crowd of idle emitters costs a byte each.
std::vector<std::uint8_t> Awake;
std::uint64_t Seeds = Resettable(Seeds, 0);
/// Whether the last step's frame was shown. Ornaments that slept meanwhile wake when frames are shown again.
bool WasShown = Resettable(WasShown, false);

/// After clips and tweens, which move emitters.
constexpr int OrderInPhase = 100;

const FrameSystem Stepping("Particles", Phase::Animation, [] { ParticleWorld::Step(Time::Delta()); }, OrderInPhase);
const QuadSourceRegistration Drawing(QuadStage::Particles, &ParticleWorld::Draw);

/// How many places ahead of the emitter being stepped the loop asks for each thing that it will read.
constexpr std::size_t FetchDistance = 4;

ParticleEmitter* AwakeAt(std::size_t index, std::size_t count) {
    return index < count && Awake[index] ? Emitters[index] : nullptr;
}

} // namespace

void ParticleWorld::Add(ParticleEmitter& emitter) {
    emitter.Slot = Emitters.size();
    Emitters.push_back(&emitter);
    Awake.push_back(1);
}

void ParticleWorld::Wake(ParticleEmitter& emitter) {
    if (emitter.Slot < Emitters.size() && Emitters[emitter.Slot] == &emitter)
        Awake[emitter.Slot] = 1;
}

void ParticleWorld::Remove(ParticleEmitter& emitter) {
    Emitters[emitter.Slot] = nullptr;
}

std::uint64_t ParticleWorld::NextSeed() {
    return ++Seeds;
}

void ParticleWorld::Step(float deltaTime) {
    if (const bool shown = Engine::FramesShown(); std::exchange(WasShown, shown) != shown && shown)
        std::ranges::fill(Awake, 1);
    // Effects that the hits of this step set off join in the next.
    if (deltaTime > 0)
        for (std::size_t i = 0, count = Emitters.size(); i < count; ++i) {
            FetchAhead(i, count);
            if (Awake[i] && Emitters[i])
                Awake[i] = Emitters[i]->Step(deltaTime) ? 1 : 0;
        }

    if (std::ranges::find(Emitters, nullptr) == Emitters.end())
        return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < Emitters.size(); ++i) {
        if (!Emitters[i])
            continue;
        Emitters[kept] = Emitters[i];
        Awake[kept] = Awake[i];
        Emitters[kept]->Slot = kept;
        ++kept;
    }
    Emitters.resize(kept);
    Awake.resize(kept);
}

// Emitters and their objects lie all over memory, and a step would wait for each line of them in turn. So the loop
// asks ahead for what it will read: the emitters furthest on; for nearer ones, whose own lines have come in by now,
// their objects and particles; and for the nearest, their objects' parents, which the poses are worked out from.
void ParticleWorld::FetchAhead(std::size_t index, std::size_t count) {
    if (const ParticleEmitter* far = AwakeAt(index + 3 * FetchDistance, count))
        Memory::FetchLines(far, sizeof(ParticleEmitter));
    if (const ParticleEmitter* near = AwakeAt(index + 2 * FetchDistance, count)) {
        near->Self().FetchPose();
        near->Swarm.Fetch();
    }
    if (const ParticleEmitter* next = AwakeAt(index + FetchDistance, count))
        next->Self().FetchParentPose();
}

void ParticleWorld::Draw(const View& view, QuadList& quads) {
    // What lies flat on the water goes under everything in the air.
    for (const bool flat : {true, false})
        for (const ParticleEmitter* emitter : Emitters)
            if (emitter && emitter->LiveCount() > 0 && (emitter->Align == ParticleAlign::Flat) == flat &&
                view.Shows(emitter->Self().Layer()))
                emitter->Draw(view, quads);
}

} // namespace skerrow
