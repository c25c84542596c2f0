/*
 * Finds the particle effect that belongs to a thing and reports whether it is paused and how far
 * its shape is stretched. Both probes pick the effect in the same way, so their answers are about
 * the same emitter.
 */
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/weapons/effects/ParticleComponents.h"

namespace skerrow::playtest {
namespace {

/// The effect that a thing shows: the one that a hull's spread drives, or else its own.
ParticleEmitter& EffectOf(const SceneObject& thing) {
    // The spread is asked first, as the emitter it drives need not be the thing's own. A spread
    // without an emitter falls through to the next choice.
    if (const auto* spread = thing.Get<ScaleToEntityColliderSize>(); spread && spread->ParticleComp)
        return *spread->ParticleComp;
    if (auto* emitter = thing.Get<ParticleEmitter>())
        return *emitter;
    throw Failure(fmt::format("{} shows no particles", thing.Path()));
}

const Probe effectPaused("effect-paused THING", "Whether its particle effect stands still, paused.",
                         [](Arguments& arguments) { return EffectOf(FindThing(arguments.Next())).IsPaused(); });

const Probe effectSpread("effect-spread THING x|y|z",
                         "How far its particle effect's shape is stretched along the axis, as over a unit's hull.",
                         [](Arguments& arguments) {
                             // The thing is the first word and the axis the second, so it must be
                             // found before Axis reads on.
                             const Vec3 scale = EffectOf(FindThing(arguments.Next())).Shape.Scale;
                             return arguments.Axis(scale);
                         });

} // namespace
} // namespace skerrow::playtest
