#include "game/world/chunks/ChunkManager.h"

#include "engine/assets/Resources.h"
#include "engine/base/Memory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/data/RandomFromCurve.h"
#include "game/core/managers/GameManager.h"
#include "game/menus/loading/Screen_Loading.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/progression/battlepass/UIBattlePassMenu.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/world/chunks/WorldDraws.h"
#include "game/world/map/Cartographer.h"
#include "game/world/map/DiscoveredData.h"
#include "game/world/pickups/CollectableCreatureSpawner.h"
#include "game/world/triggers/EnvironmentTriggers.h"
#include "game/world/volumes/RepairAccessVolume.h"
#include "game/world/volumes/ShopAccessVolume.h"
#include "game/world/volumes/SpawnInBoxVolume.h"
#include "game/world/volumes/WorldLocaleVolume.h"

namespace skerrow {
namespace {

// How far each reaches beyond the locales, on every side.
constexpr float WaterMargin = 13;
constexpr float WorldMargin = 30;

constexpr float SecondsBeforeIslands = 1.5f;
constexpr float SecondsAfterSpawn = 0.25f;
constexpr float SecondsBeforeReveal = 0.5f;
constexpr float SecondsBeforeGiverCheck = 0.5f;
/// The best quality level of a device that loads at a lower one.
constexpr int WeakDeviceQuality = 1;

Bounds Grown(const Bounds& box, float margin) {
    return {box.Min - margin, box.Max + margin};
}

void ScatterProps(uint64_t worldDraw) {
    const std::vector<Ref<SpawnInBoxVolume>> volumes = Scene::FindAll<SpawnInBoxVolume>();
    for (SpawnInBoxVolume* volume : volumes) {
        const DrawingFrom draws(WorldStream(worldDraw, E_WORLD_PASS::PROPS, volume->Self().Position()));
        volume->Spawn();
    }
    for (SpawnInBoxVolume* volume : volumes)
        volume->FinishedSpawning();
}

} // namespace

REFLECT(ChunkManager, Component,
        FIELDS(MissionHutTemplates, MissionHutCreatureSpawnerTemplate, ShopTemplate, CartographerTemplate,
               EnvironmentTriggers, KeyShip, SmallRepairShip, MediumRepairShip, LargeRepairShip, EmptyStructureTemplate,
               TutorialStructureTemplate, DifficultyCurve));

Routine ChunkManager::BuildWorld() {
    co_await NextFrame();
    BrinkoAnalyticsManager::GameStart();
    FindLoadingScreen();
    MissionManager::CleanupStoryMissionsBeforePlayerSpawn();
    co_await UnloadAssets();
    co_await NextFrame();
    co_await NextFrame();

    WorldDraw = uint64_t{Random.Bits()} << 32 | Random.Bits();
    ChooseIslandSets();
    co_await Seconds(SecondsBeforeIslands);
    co_await SpawnIslands();
    co_await SpawnMissionHuts();

    SetWorldBounds();
    {
        const DrawingFrom draws(WorldStream(WorldDraw, E_WORLD_PASS::BOUNTIES));
        GameManager::BOUNTY_MANAGER->SpawnBounties();
    }
    DestroyMobileShipRepairs();
    co_await NextFrame();
    DestroyGoldShips();
    co_await NextFrame();
    LoadingScreen->ToggleLoadingProgressBar(false);
    LoadingScreen->ToggleFuseBurnSound(false);
    PlaceStructures();
    ScatterProps(WorldDraw);
    // What the last voyage built and this one does not hold would stay for good, and what this sea holds would be built
    // at sea as it wakes. Scattering makes and drops the colliders of props that are hidden as soon as they are placed.
    // The room that is left would not be filled again at sea.
    MeshRenderer::KeepWhatTheSceneHolds();
    Memory::GiveBackFreeRoom();

    LoadingScreen->IsWaitingForSelection = true;
    co_await Until([this] { return LoadingScreen->SpawnLocaleConfirmed; });
    co_await UnloadAssets();
    // What the islands drew as they woke differs with what they hold, and must not steer the voyage.
    Random = WorldStream(WorldDraw, E_WORLD_PASS::VOYAGE);
    co_await LaunchShip();
    FinishLoading();
}

// The engine frees what was destroyed at the end of each frame, so letting frames pass is all there is to do.
Routine ChunkManager::UnloadAssets() {
    co_await NextFrame();
    co_await NextFrame();
}

void ChunkManager::FindLoadingScreen() {
    LoadingScreen = Scene::Find<Screen_Loading>();
    if (LoadingScreen)
        return;
    Screen_Loading& original = Resources::Require<Screen_Loading>("UI/Screens/Screen_Loading");
    original.SetupScreen(E_LOADING_TYPE::PROGRESS);
    original.ProgressValue = ProgressBeforeIslands;
    LoadingScreen = SpawnCopy(original);
}

void ChunkManager::SetWorldBounds() {
    Bounds locales{Vec3(0), Vec3(0)};
    for (WorldLocaleVolume* volume : GetLocaleVolumes()) {
        locales.Enclose(volume->LocaleBounds);
        volume->ToggleColliderComponent(false);
    }
    WaterBounds = Grown(locales, WaterMargin);
    WorldBounds = Grown(locales, WorldMargin);
}

Routine ChunkManager::LaunchShip() {
    const float flash = LoadingScreen->PlayExplosionParticle();
    const float bang = PlayDedicatedSound(E_DEDICATED_GAME_SFX::LOADING_DONE_EXPLOSION);
    co_await Seconds(std::max(flash, bang));
    co_await GameManager::Instance()->TrySpawnShipStart();
    co_await Seconds(SecondsAfterSpawn);

    Discovered = std::make_shared<DiscoveredData>(*this);
    MissionManager::Initialize();
    co_await EndOfFrame();
    Discovered->FindDiscoverables();
    if (const Ref<UIBattlePassMenu> battlePass = UIBattlePassMenu::Instance())
        battlePass->Initialize();
    co_await Seconds(SecondsBeforeReveal);
}

void ChunkManager::FinishLoading() {
    if (BrinkoStatics::GetOptimalQualitySetting() <= WeakDeviceQuality &&
        Quality::Level() != BrinkoStatics::CachedQualityLevel)
        Quality::SetLevel(BrinkoStatics::CachedQualityLevel);
    BrinkoVsyncSettings::SetVsync(Quality::Level());
    Destroy(LoadingScreen->Self());
    UiInput::IgnoreAll = false;
    CallAfter(SecondsBeforeGiverCheck, {this, &ChunkManager::CheckIfNearGiverOnSpawn});
}

} // namespace skerrow
