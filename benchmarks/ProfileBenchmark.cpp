/*
 * Times how long a grown profile takes to become encrypted save bytes. A sample document is read
 * under a fixed clock and its lists are resized before timing, so the loop covers just the write
 * and the encryption. The clock, engine and content folder are put back at the end.
 */
#include "engine/scene/Engine.h"
#include "tests/game/profile/SaveSamples.h"

#include <benchmark/benchmark.h>

namespace skerrow {

namespace {

template <class T>
void Repeat(std::vector<T>& records, size_t count) {
    // The list must not be empty, since front() supplies the copy. A list already longer than
    // count is cut down to it.
    records.resize(count, T(records.front()));
}

/// Turning a late-game profile into its file's bytes should take under 1 ms.
void SaveProfile(benchmark::State& state) {
    Files::SetContentFolder(SaveSamples::ContentFolder());
    Engine::Reset();
    Clock::Set(SaveSamples::Noon);
    const Held<PlayerProfile> profile = SaveDocument::Read(SaveSamples::Document("Everything.xml"));
    Repeat(profile->PlayerInventory.PlayerItems, 250);
    Repeat(profile->PlayerShips, 40);
    Repeat(profile->SavedStructures, 30);
    Repeat(profile->SavedMissions, 6);
    Repeat(profile->SavedDiscoverables, 150);

    size_t size = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(size = BrinkoSecurity::EncryptToBytes(SaveDocument::Write(*profile)).size());
    state.counters["bytes"] = static_cast<double>(size);

    Clock::Release();
    Engine::Reset();
    Files::SetContentFolder({});
}
BENCHMARK(SaveProfile)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace skerrow
