/*
 * Times whole engine frames over a hundred looping emitters, a few of which also test their
 * particles against colliders. The emitters are first run untimed until they are full, and the
 * live particles are summed at the end to show the load that was really carried.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"

#include <benchmark/benchmark.h>

namespace skerrow {
namespace {

constexpr int TargetLayer = 27;

/// It keeps a hundred particles alive: about two end in each frame and are replaced in the next.
ParticleEmitter& AddFountain(Vec3 position) {
    SceneObject& object = SceneObject::Create("Fountain");
    object.SetPosition(position);
    auto& emitter = object.Add<ParticleEmitter>();
    emitter.Loop = true;
    // The cap, not the rate, sets the population: lifetimes average one second, so about 102
    // particles end each second, and a rate of 6000 refills the gaps at once.
    emitter.MaxParticles = 102;
    emitter.Rate = 6000;
    emitter.Shape = {.Kind = ShapeKind::Disc};
    emitter.Lifetime = {0.5f, 1.5f};
    emitter.Speed = {2, 4};
    emitter.Gravity = 0.02f;
    emitter.Drag = 0.5f;
    return emitter;
}

// Rings the emitter with six capsules, 60 degrees apart and 2 units out, on the one layer that its
// collision mask names.
void SurroundWithHulls(ParticleEmitter& weapon) {
    weapon.Collision = {.Enabled = true, .Mask = LayerMask::Of(TargetLayer)};
    for (int i = 0; i < 6; ++i) {
        SceneObject& hull = SceneObject::Create("Hull");
        hull.SetLayer(TargetLayer);
        hull.SetPosition(weapon.Self().Position() + FromEuler(0, 60.f * i, 0) * Axis::Forward * 2.f);
        auto& capsule = hull.Add<CapsuleCollider>();
        capsule.Radius = 0.25f;
        capsule.Height = 1.2f;
    }
}

/// A whole engine frame of 10,000 live particles, 500 of which are weapons among hulls.
void Particles(benchmark::State& state) {
    std::vector<Ref<ParticleEmitter>> emitters;
    for (int i = 0; i < 100; ++i) {
        emitters.push_back(AddFountain({10.f * i, 0, 0}));
        // True for 0, 20, 40, 60 and 80: five emitters.
        if (i % 20 == 0)
            SurroundWithHulls(*emitters.back());
    }
    for (int frame = 0; frame < 120; ++frame)
        Engine::RunFrame(Time::PhysicsStep);

    for (auto _ : state)
        Engine::RunFrame(Time::PhysicsStep);

    for (const ParticleEmitter* emitter : emitters)
        state.counters["live"] += emitter->LiveCount();
    Engine::Reset();
}

BENCHMARK(Particles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace skerrow
