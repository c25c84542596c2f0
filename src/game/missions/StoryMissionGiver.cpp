/*
 * Registers a story giver with the ChunkManager shortly after its first frame, and opens the story
 * menu on a click. The tower variant wraps the same start in its own, with its colliders off from
 * creation until the wait is over.
 */
#include "game/missions/StoryMissionGiver.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/hud/InGameHUD.h"
#include "game/world/chunks/ChunkManager.h"

namespace skerrow {

namespace {

constexpr float SecondsUntilRegistered = 1;
constexpr float SecondsUntilTowerSettles = 8;

} // namespace

REFLECT(StoryMissionGiver, MissionGiverBase, FIELDS(BackgroundType, ShouldShowStoryMissionText));
REFLECT(StoryMissionGiver_DestroyedEvilTower, StoryMissionGiver);

void StoryMissionGiver::OnFirstFrame() {
    StartRoutine(Start());
}

Routine StoryMissionGiver::Start() {
    co_await Seconds(SecondsUntilRegistered);
    if (ChunkManager::Current)
        ChunkManager::Current->AddStoryHut(*this);
}

void StoryMissionGiver::OnClickCallback() {
    if (InGameHUD::Instance)
        InGameHUD::Instance->OpenStoryMenu(PortraitName, BackgroundType, ShouldShowStoryMissionText, "");
}

void StoryMissionGiver_DestroyedEvilTower::OnCreate() {
    StoryMissionGiver::OnCreate();
    SetCollidersEnabled(false);
}

Routine StoryMissionGiver_DestroyedEvilTower::Start() {
    Activate();
    // Runs the whole base start first, so 1 + 8 = 9 seconds pass before the colliders come on.
    co_await StoryMissionGiver::Start();
    co_await Seconds(SecondsUntilTowerSettles);
    SetCollidersEnabled(true);
}

void StoryMissionGiver_DestroyedEvilTower::SetCollidersEnabled(bool enabled) {
    // Inactive children are included, so that a part shown later already has the right collider
    // state.
    for (const Ref<Collider>& collider : Self().GetAllInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(enabled);
}

} // namespace skerrow
