/*
 * Measures the engine's frame cost for large crowds of updating components and of waiting
 * routines, and the cost of copying and destroying a small object tree. The two crowd benchmarks
 * fill the scene and share one frame loop, which also reports heap growth and resets the engine.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Reflect.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace skerrow {
namespace {

constexpr int Crowd = 10'000;

class Drifter : public Component {
    REFLECTED(Drifter);

public:
    Vec3 Velocity{1, 0, 0};

protected:
    void OnUpdate() override { Self().SetLocalPosition(Self().LocalPosition() + Velocity * Time::Delta()); }
};

REFLECT(Drifter, Component, FIELDS(Velocity));

class FrameCounter : public Component {
    REFLECTED(FrameCounter);

public:
    Routine Count() {
        // Counts once as soon as it runs, then once per resumption, because the wait is the loop's
        // step and not its first act. It never finishes by itself.
        for (;; co_await NextFrame())
            ++Frames;
    }

private:
    int Frames = 0;
};

REFLECT(FrameCounter, Component);

void MeasureFrames(benchmark::State& state) {
    // Two untimed frames come first, so that first-frame work and its allocations stay out of both
    // the time and the heap figure.
    for (int warmUp = 0; warmUp < 2; ++warmUp)
        Engine::RunFrame(Time::PhysicsStep);
    const size_t heapBefore = mallinfo2().uordblks;
    for (auto _ : state)
        Engine::RunFrame(Time::PhysicsStep);
    const size_t heapAfter = mallinfo2().uordblks;
    // Converted before subtracting, as the unsigned difference would wrap if the heap had shrunk.
    state.counters["heap_growth"] = static_cast<double>(heapAfter) - static_cast<double>(heapBefore);
    Engine::Reset();
}

void Update(benchmark::State& state) {
    for (int i = 0; i < Crowd; ++i)
        SceneObject::Create("Drifter").Add<Drifter>();
    MeasureFrames(state);
}

void Routines(benchmark::State& state) {
    for (int i = 0; i < Crowd; ++i) {
        auto& counter = SceneObject::Create("Counter").Add<FrameCounter>();
        counter.StartRoutine(counter.Count());
    }
    MeasureFrames(state);
}

void Instantiate(benchmark::State& state) {
    SceneObject& original = Resources::BuildTemplate(DataNode::Parse("components: {Drifter: }", "benchmark"));
    std::vector<SceneObject*> parts{&original};
    while (parts.size() < 20) {
        // Gives a tree and not a flat list: parts 1 to 3 go under part 0, parts 4 to 7 under part
        // 1, and 16 to 19 under part 4.
        parts.push_back(&SceneObject::Create("Part", parts[parts.size() / 4]));
        parts.back()->Add<Drifter>();
    }

    for (auto _ : state) {
        Destroy(SpawnCopy(original));
        Lifetimes::Collect();
    }
    Engine::Reset();
}

BENCHMARK(Update)->Unit(benchmark::kMillisecond);
BENCHMARK(Routines)->Unit(benchmark::kMillisecond);
BENCHMARK(Instantiate)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace skerrow
