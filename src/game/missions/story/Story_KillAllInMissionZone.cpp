/*
 * Adds a guard zone to the island-clearing chapter and builds the undead island on top of it.
 * Setup looks for a zone already placed under the island slot and gives it a target and a sighting
 * text. On the undead island, showing the description starts the music and blackens the water, and
 * the message window follows from the water's callback. Once the enemies are gone, a chain of
 * callbacks runs from the closer camera to the cleared message and then back to normal music and
 * water.
 */
#include "game/missions/story/Story_KillAllInMissionZone.h"

#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/managers/BrinkoWaterController.h"
#include "game/core/managers/GameManager.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/missions/story/BatSpawner.h"
#include "game/missions/zones/MissionKillZone.h"
#include "game/services/audio/ResumeMusic.h"
#include "game/weapons/animation/UndeadIslandAnimController.h"
#include "game/world/volumes/IslandTrigger.h"

namespace skerrow {
namespace {

constexpr Vec3 FinalTargetOffset{0, 0, 1.5f};
constexpr float DescriptionSeconds = 10;

void PlayUndeadMusic() {
    PlayMusicTrack(E_GAME_MUSIC::UNDEAD, 1, true);
}

} // namespace

REFLECT(Story_KillAllInMissionZone, Story_KillEnemyInChunk);
REFLECT(Story_KillUndeadEnemies, Story_KillAllInMissionZone, FIELDS(BatEnemyPrefab, BatSpawnRangeTimer));

// A chapter with a band of guards.

void Story_KillAllInMissionZone::InitializeStory() {
    Story_KillEnemyInChunk::InitializeStory();
    SpawnMissionZone();
    // The zone stays empty when the slot or a zone under it is missing, and the chapter then goes
    // on without one.
    if (SpawnedMissionZone)
        SpawnedMissionZone->SightingText = SightingText();
}

// The search includes inactive objects, so a zone that is still switched off is found too.
void Story_KillAllInMissionZone::SpawnMissionZone() {
    const Ref<IslandTrigger> slot = GetIslandTrigger();
    MissionKillZone_Advanced* zone =
        slot ? slot->Self().GetInChildren<MissionKillZone_Advanced>(Inactive::Include) : nullptr;
    if (!zone)
        return;
    // Must be set before the target is made, since GetMissionZoneFinalTarget parents the new
    // object to this zone.
    SpawnedMissionZone = zone;
    SceneObject& target = GetMissionZoneFinalTarget();
    // Measured from the zone, which is already the parent: an unrotated, unscaled zone at z = 5
    // puts the target at z = 6.5.
    target.SetLocalPosition(FinalTargetOffset);
    zone->FinalTarget = &target;
}

SceneObject& Story_KillAllInMissionZone::GetMissionZoneFinalTarget() {
    SceneObject& target = SceneObject::Create(fmt::format("{} Target", ClassName()));
    // A new object has an identity pose, which it keeps as its local one.
    target.SetParent(&SpawnedMissionZone->Self(), Keep::LocalPose);
    return target;
}

// The undead island.

void Story_KillUndeadEnemies::InitializeStory() {
    Story_KillAllInMissionZone::InitializeStory();
    // A repeated setup keeps the spawner it has, so that only one sends bats.
    if (!BatSpawnerGo)
        BatSpawnerGo = BatSpawner::SpawnEnemy(BatEnemyPrefab, BatSpawnRangeTimer);
}

void Story_KillUndeadEnemies::OnShowDescription() {
    PlayUndeadMusic();
    // The description waits for the water to turn black. Without a water controller nothing would
    // call back, so the step is taken directly.
    if (GameManager::WATER_CONTROLLER)
        GameManager::WATER_CONTROLLER->ChangeToBlack({this, &Story_KillUndeadEnemies::OnWaterBlack});
    else
        OnWaterBlack();
}

void Story_KillUndeadEnemies::OnWaterBlack() {
    // The shown flag is set by the window's callback, not on opening.
    UINotificationWindow::OpenWindow(Description, DescriptionSeconds, {this, [this] { SetHasShownMessage(true); }});
}

// The base restores the saved state first, since HasFoundTarget is read right after. A chapter
// saved after arrival gets its music and black water back at once, with no callback and so no
// second description.
void Story_KillUndeadEnemies::SetData(const SavedMissionData& data) {
    Story_KillAllInMissionZone::SetData(data);
    if (!HasFoundTarget)
        return;
    SetIsActive(true);
    PlayUndeadMusic();
    if (GameManager::WATER_CONTROLLER)
        GameManager::WATER_CONTROLLER->ChangeToBlack_Instant();
}

// Called just before the chapter completes, 3 seconds after the last kill. EndClearedView follows
// 10 seconds later, when the mission has already ended, so the later steps must not test HasEnded.
void Story_KillUndeadEnemies::OnPostEnemyKilled() {
    if (BatSpawnerGo)
        Destroy(BatSpawnerGo->Self());
    BatSpawnerGo = nullptr;
    if (const Ref<InGameCamera> camera = InGameCamera::Instance())
        camera->AddOffsetType(E_CAMERA_OFFSET_TYPE::UNDEAD_COMBAT);
    InvokePauseable(this, &Story_KillUndeadEnemies::EndClearedView, ClearedCameraSeconds);
    // The cleared island goes down into the deep, under the closer camera.
    if (const Ref<IslandTrigger> slot = GetIslandTrigger())
        if (const auto island = slot->Self().GetInChildren<UndeadIslandAnimController>(Inactive::Include))
            island->Sink();
}

// Takes off the same camera offset that OnPostEnemyKilled added; the two calls must stay paired.
void Story_KillUndeadEnemies::EndClearedView() {
    if (const Ref<InGameCamera> camera = InGameCamera::Instance())
        camera->RemoveOffsetType(E_CAMERA_OFFSET_TYPE::UNDEAD_COMBAT);
    UINotificationWindow::OpenWindow(MissionComplete, ClearedMessageSeconds,
                                     {this, &Story_KillUndeadEnemies::OnClearedMessageShown});
}

// Music and water return only through this callback of the cleared message.
void Story_KillUndeadEnemies::OnClearedMessageShown() {
    ResumeMusicTrack();
    if (GameManager::WATER_CONTROLLER)
        GameManager::WATER_CONTROLLER->ChangeToLocale();
}

} // namespace skerrow
