#include "engine/particles/ParticleWorld.h"

#include "engine/base/Statics.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Quads.h"
#include "engine/scene/Engine.h"

namespace skerrow {
namespace {

/// An emitter that leaves is replaced by null until the next step has ended, since it may leave during one.
std::vector<ParticleEmitter*> Emitters;
std::uint64_t Seeds = Resettable(Seeds, 0);

/// After clips and tweens, which move emitters.
constexpr int OrderInPhase = 100;

const FrameSystem Stepping("Particles", Phase::Animation, [] { ParticleWorld::Step(Time::Delta()); }, OrderInPhase);
const QuadSourceRegistration Drawing(QuadStage::Particles, &ParticleWorld::Draw);

} // namespace

void ParticleWorld::Add(ParticleEmitter& emitter) {
    emitter.Slot = Emitters.size();
    Emitters.push_back(&emitter);
}

void ParticleWorld::Remove(ParticleEmitter& emitter) {
    Emitters[emitter.Slot] = nullptr;
}

std::uint64_t ParticleWorld::NextSeed() {
    return ++Seeds;
}

void ParticleWorld::Step(float deltaTime) {
    // Effects that the hits of this step set off join in the next.
    if (deltaTime > 0)
        for (std::size_t i = 0, count = Emitters.size(); i < count; ++i)
            if (Emitters[i])
                Emitters[i]->Step(deltaTime);

    if (std::erase(Emitters, nullptr) > 0)
        for (std::size_t i = 0; i < Emitters.size(); ++i)
            Emitters[i]->Slot = i;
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
