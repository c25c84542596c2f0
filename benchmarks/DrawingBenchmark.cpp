#include "engine/animation/SplineMover.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLevelLoadManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Device.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/volumes/IslandTrigger.h"
#include "platform/DeviceFigures.h"
#include "platform/Screenshot.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <optional>
#include <string>
#include <sys/resource.h>

namespace skerrow {
namespace {

/// Thirty more ships in view of the harbour, and 3,000 props in the sea around it.
void CrowdTheHarbour(SceneObject& fleet) {
    for (int i = 0; i < 30; ++i)
        SpawnCopy(fleet.Child(i % 3), Vec3(i % 6 * 2 - 4, 0, i / 6 * 1.5f - 4), FromEuler(0, i * 47.f, 0), &fleet);
    for (int i = 0; i < 3000; ++i) {
        SceneObject& prop = SceneObject::Create("Prop");
        prop.SetPosition(Vec3(i % 60 * 5 - 150, 0, i / 60 * 5 - 125));
        prop.Add<MeshRenderer>().Model = "props/barrel";
    }
}

/// One whole frame at 1280 by 720, read back from the device. The argument is the quality level.
void HarbourFrame(benchmark::State& state) {
    Scene::LoadNow("Harbour");
    Quality::SetLevel(static_cast<int>(state.range(0)));
    SceneObject& fleet = *Scene::FindNamed("Fleet");
    for (SplineMover* mover : fleet.GetAllInChildren<SplineMover>())
        mover->SetEnabled(false);
    CrowdTheHarbour(fleet);
    const auto sailInCircles = [&] {
        for (SceneObject* ship : fleet.Children()) {
            ship->Rotate({0, 1, 0});
            ship->Move(ship->Forward() * 0.025f);
        }
        Engine::RunFrame(Time::PhysicsStep);
    };
    for (int frame = 0; frame < 150; ++frame)
        sailInCircles();
    TakeScreenshot();

    for ([[maybe_unused]] auto frame : state) {
        sailInCircles();
        TakeScreenshot();
    }
    state.counters["draw_calls"] = OffscreenRenderer().LastFrame().DrawCalls;
    state.counters["triangles"] = OffscreenRenderer().LastFrame().Triangles;
    Engine::Reset();
}

BENCHMARK(HarbourFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Enemies of several kinds, so that the fight draws many models, and how long they fight before the measuring.
constexpr std::array Attackers{"Units/Human/Ship_Medium", "Units/Orc/Ship_Small",   "Units/Elf/Ship_Small",
                               "Units/Native/Ship_Small", "Units/Human/Ship_Large", "Units/Orc/Ship_Small"};
constexpr int FightingFrames = 300;
/// Open water between the ship and the island's widest point.
constexpr float ShoreGap = 3;

/// What every thread of the process has spent.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The island whose trigger lies nearest the ship.
Ref<SceneObject> NearestIsland(Vec3 from) {
    Ref<SceneObject> nearest;
    float best = std::numeric_limits<float>::max();
    for (IslandTrigger* slot : ChunkManager::Current->GetIslandTriggers())
        if (const float distance = Length(Flat(slot->Self().Position() - from)); slot->IslandGO && distance < best) {
            best = distance;
            nearest = slot->IslandGO;
        }
    return nearest;
}

/// Puts the ship just west of an island's shore, facing it, and its camera with it.
void MoorBeside(Ship& ship, const SceneObject& island) {
    Bounds land = Bounds::Around(island.Position(), Vec3(0));
    for (const MeshRenderer* mesh : island.GetAllInChildren<MeshRenderer>())
        land.Enclose(mesh->WorldBounds());
    const Vec3 at = Flat(land.Centre()) - Vec3(land.Extents().x + ShoreGap, 0, 0);
    ship.Self().SetPose(at, FromEuler(0, 90, 0));
    ship.LastTransformPosition = at;
    InGameCamera::Instance()->SetToTargetPosition();
}

/// Sails a captain who has been shown round, as most players are, to an island and sets enemies on the ship there.
/// Returns why that failed, if it did.
std::optional<std::string> StageFightBesideIsland() {
    Scene::Load(BrinkoLevelLoadManager::MediumWorldSceneName);
    for (int frames = 0; !GameManager::GameHasStarted() && frames < 2000; ++frames) {
        if (PlayerProfile* profile = PlayerProfile::LoadedProfile.Get())
            profile->IsFirstPlay = profile->ShouldShowTutorial = profile->ShouldShowToolTip =
                profile->ShouldShowGraphicWindows = false;
        Engine::RunFrame(Time::PhysicsStep);
    }
    const Ref<Ship> player = GameManager::GetPlayer();
    if (!player)
        return "the ship never spawned";
    const Ref<SceneObject> island = NearestIsland(player->Self().Position());
    if (!island)
        return "the sea has no island";
    player->GodMode = true;
    MoorBeside(*player, *island);
    const Vec3 ship = player->Self().Position();
    for (size_t i = 0; i < Attackers.size(); ++i) {
        const Vec3 offset = FromEuler(0, 360.f * i / Attackers.size(), 0) * Vec3(0, 0, 7);
        SpawnCopy(Resources::Require<BrinkoEnemy>(Attackers[i]), ship + offset, Quat()).Activate();
    }
    for (int frame = 0; frame < FightingFrames; ++frame)
        Engine::RunFrame(Time::PhysicsStep);
    return std::nullopt;
}

/// One whole frame of a fight beside an island, with the HUD, at 1280 by 720, at the quality level that the game picks
/// for this machine, and finished by the device. It is meant for the software renderer, where the game is slowest.
void DrawSea(benchmark::State& state) {
    if (!OffscreenRenderer().IsSoftware()) {
        state.SkipWithError("this machine draws with a graphics card");
        return;
    }
    const Files::Path saves = Files::MakeTemporaryFolder("skerrow-draw-sea");
    Engine::Reset();
    Files::SetDataFolder(saves);
    Engine::SetFramesShown(true);
    Screen::Resize(1280, 720);
    Quality::SetSoftwareRendered(true);
    ThisDevice = DeviceFigures::Measure(true);
    Quality::SetLevel(BrinkoStatics::GetOptimalQualitySetting());

    if (const std::optional<std::string> failure = StageFightBesideIsland()) {
        state.SkipWithError(failure->c_str());
    } else {
        OffscreenRenderer().DrawAndFinish();
        const double processorBefore = ProcessorSeconds();
        for ([[maybe_unused]] auto frame : state) {
            Engine::RunFrame(Time::PhysicsStep);
            OffscreenRenderer().DrawAndFinish();
        }
        // The driver draws on threads of its own, which the benchmark's CPU time leaves out.
        state.counters["processor_ms"] =
            benchmark::Counter((ProcessorSeconds() - processorBefore) * 1000 / static_cast<double>(state.iterations()));
        state.counters["draw_calls"] = OffscreenRenderer().LastFrame().DrawCalls;
        state.counters["triangles"] = OffscreenRenderer().LastFrame().Triangles;
        state.counters["quality"] = Quality::Level();
    }
    Engine::SetFramesShown(false);
    Engine::Reset();
    std::filesystem::remove_all(saves);
}

BENCHMARK(DrawSea)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace skerrow
