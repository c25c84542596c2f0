#include "benchmarks/SeaStage.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/bosses/BrinkoEnemy_FinalBoss.h"
#include "game/bosses/final/BrinkoAnimator_FinalBoss.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

#include <benchmark/benchmark.h>

namespace skerrow {
namespace {

constexpr int Obstacles = 4;
constexpr int Tentacles = 4;

/// One frame, without drawing, of the final arena at its busiest: the guards awake, a volley at every mark, four
/// obstacles falling and four tentacles up. The volleys and summons are raised anew whenever the last have gone.
void FinalBossFight(benchmark::State& state) {
    const Files::Path saves = bench::SetSail();
    const Vec3 ship = GameManager::GetPlayer()->Self().Position();
    SceneObject& arena = SpawnCopy(Resources::Require<SceneObject>("Arena/Arena"), ship + Vec3(0, 0, 10), Quat());
    arena.SetActive(true);
    SceneObject* boss = arena.FindChild("Boss");
    boss->SetActive(true);
    bench::RunFrames(200);
    auto& leviathan = boss->Require<BrinkoEnemy_FinalBoss>();
    auto& animator = *boss->GetInChildren<BrinkoAnimator_FinalBoss>();
    const auto& tentacle = Resources::Require<BrinkoAIEntity>("Arena/WhipTentacle");
    for (int i = 0; i < Tentacles; ++i)
        SpawnCopy(tentacle, ship + Vec3(-3 + 2.0f * static_cast<float>(i), 0, 4), Quat()).Activate();
    for (const std::string_view guard :
         {"Arena/Guard_Mortar", "Arena/Guard_Rockets", "Arena/Guard_Lightning", "Arena/Guard_Scatter"})
        SpawnCopy(Resources::Require<BrinkoAIEntity>(guard), ship + Vec3(0, 0.3f, 6), Quat()).Activate();
    bench::RunFrames(bench::SettlingFrames);

    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 120 == 0) {
            animator.SpawnProjectile();
            for (int i = 0; i < Obstacles; ++i)
                animator.Summon();
        }
        bench::RunFrames(1);
    }
    state.counters["boss_health"] = static_cast<double>(leviathan.Health());
    bench::EndRun(saves);
}

BENCHMARK(FinalBossFight)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace skerrow
