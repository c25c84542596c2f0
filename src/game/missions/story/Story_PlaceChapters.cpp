/*
 * Sets up story chapters that send the ship to a place and then wait for one event there: a zone
 * captured, a tower's menu read through, or the arrival itself. The place is stored in Target for
 * the distance check of the base class, and the remaining work is done by handlers hooked to world
 * objects. Completion may be asked for from several directions, so CompleteMission returns at once
 * when the mission has ended, and otherwise runs the base step and undoes the hooks made during
 * setup.
 */
#include "game/missions/story/Story_PlaceChapters.h"

#include "engine/scene/Reflect.h"
#include "game/ai/kinds/Guards.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/tutorial/UICaptainsLog.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryCollectable.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/story/UIStoryTowerMenus.h"
#include "game/ship/Ship.h"
#include "game/structures/CaptureZone.h"
#include "game/world/PiratesCove.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/interactables/Interactables.h"
#include "game/world/map/Waypoint.h"
#include "game/world/volumes/IslandTrigger.h"

namespace skerrow {

namespace {

constexpr float NotificationSeconds = 5;

// Inactive objects are searched too, so a tower that is switched off is still found. The result is
// null without a chunk manager or a tower, and callers test for that.
Ref<Interactable_WizardTower> FindWizardTower() {
    return ChunkManager::Current
               ? ChunkManager::Current->Self().GetInChildren<Interactable_WizardTower>(Inactive::Include)
               : nullptr;
}

void ShowCaptainsLogPage2() {
    if (InGameHUD::Instance && InGameHUD::Instance->CaptainsLog)
        InGameHUD::Instance->CaptainsLog->UnlockPage2Content();
}

} // namespace

REFLECT(Story_CaptureTutorialStructure, StoryMission_DistanceCheck);
REFLECT(Story_FindWizardTower, StoryMission_DistanceCheck, FIELDS(MenuToSpawn));
REFLECT(Story_Necromancer_Meeting, StoryMission_DistanceCheck);

// The tutorial structure.

bool Story_CaptureTutorialStructure::ShouldSkip() const {
    // With no profile loaded the answer is false, so the chapter is kept.
    return PlayerProfile::LoadedProfile && !PlayerProfile::LoadedProfile->GetSavedStructures().empty();
}

void Story_CaptureTutorialStructure::InitializeStory() {
    FindCaptureZone();
}

// Both InitializeStory and Initialize come through here. The first call that finds a chunk manager
// spawns the island, and later calls reuse Zone instead of spawning a second one.
void Story_CaptureTutorialStructure::FindCaptureZone() {
    if (!Zone && ChunkManager::Current)
        Zone = ChunkManager::Current->SpawnTutorialStructureIsland();
    if (!Zone)
        return;
    Target = Zone->Self().Position();
    // Removing before adding keeps a single subscription however often this method runs.
    Zone->OnCapatured.Remove(this, &Story_CaptureTutorialStructure::OnZoneCaptured);
    Zone->OnCapatured.Add(this, &Story_CaptureTutorialStructure::OnZoneCaptured);
}

void Story_CaptureTutorialStructure::Initialize() {
    StoryMission_DistanceCheck::Initialize();
    FindCaptureZone();
    // An event left from an earlier Initialize is cancelled first, so two searches never run side
    // by side.
    RemovePauseableEvent(FindEnemiesEvent);
    FindEnemiesEvent = InvokePauseable(this, &Story_CaptureTutorialStructure::FindEnemies, 1, true);
}

// Until a living player ship is close enough, this returns and leaves its event in place. The
// limit itself counts as close: at distance 12 nothing happens, at exactly 10 the guards are
// listed.
void Story_CaptureTutorialStructure::FindEnemies() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (HasEnded() || !Zone || !ship || ship->IsDead() ||
        DistanceTo(ship->Self().Position(), Zone->Self().Position()) > GuardListDistance)
        return;
    // The guards may stand beside the zone rather than under it, so the search starts at the
    // zone's parent, or at the zone when it has none.
    const SceneObject* site = Zone->Self().Parent();
    Enemies = (site ? *site : Zone->Self()).GetAllInChildren<BrinkoEnemy_Guard>(Inactive::Include);
    MissionManager::OnEnemyKilled.Add(this, &Story_CaptureTutorialStructure::OnEnemyKilled);
    RemovePauseableEvent(FindEnemiesEvent);
}

// The dead are matched by instance id, and empty references are dropped in the same pass. With
// three guards listed, the first two deaths return early and the third opens the message. The
// chapter stays open, since only capturing the zone completes it here.
void Story_CaptureTutorialStructure::OnEnemyKilled(IDamageable& killed) {
    std::erase_if(Enemies, [&](const Ref<BrinkoEnemy_Guard>& guard) {
        return !guard || guard->InstanceID() == killed.InstanceID();
    });
    if (!Enemies.empty())
        return;
    MissionManager::OnEnemyKilled.Remove(this, &Story_CaptureTutorialStructure::OnEnemyKilled);
    UINotificationWindow::OpenWindow(MissionComplete, NotificationSeconds, {});
}

void Story_CaptureTutorialStructure::OnZoneCaptured(CaptureZone* captured) {
    if (!Zone || !captured) {
        Log::Error("{}.OnZoneCaptured: Zone or CaptureZone is null!", ClassName());
        return;
    }
    if (captured->InstanceId() == Zone->InstanceId())
        CompleteMission();
}

// The zone can be captured while guards are still alive or not yet listed, so the search event and
// the kill listener are dropped here as well.
void Story_CaptureTutorialStructure::CompleteMission() {
    if (HasEnded())
        return;
    StoryMission_DistanceCheck::CompleteMission();
    RemovePauseableEvent(FindEnemiesEvent);
    MissionManager::OnEnemyKilled.Remove(this, &Story_CaptureTutorialStructure::OnEnemyKilled);
    if (Zone)
        Zone->OnCapatured.Remove(this, &Story_CaptureTutorialStructure::OnZoneCaptured);
    if (ChunkManager::Current)
        ChunkManager::Current->SpawnStructures();
}

// The wizard's tower.

void Story_FindWizardTower::InitializeStory() {
    // When the slot is missing, Target keeps the value it had.
    if (ChunkManager::Current)
        if (const Ref<IslandTrigger> slot =
                ChunkManager::Current->GetIslandTrigger(E_WORLD_LOCALE::NONE, E_ISLAND_MODIFIER::WIZARD_TOWER))
            Target = slot->Self().Position();
}

void Story_FindWizardTower::Initialize() {
    StoryMission_DistanceCheck::Initialize();
    if (const Ref<Interactable_WizardTower> tower = FindWizardTower()) {
        tower->OnInteractEvent.Remove(this, &Story_FindWizardTower::WizardTowerOnOnInteractEvent);
        tower->OnInteractEvent.Add(this, &Story_FindWizardTower::WizardTowerOnOnInteractEvent);
    }
}

// Using the tower only opens the menu. Without a menu prefab or a HUD nothing opens and the
// chapter goes on.
void Story_FindWizardTower::WizardTowerOnOnInteractEvent() {
    if (HasEnded() || !MenuToSpawn || !InGameHUD::Instance)
        return;
    // The menu completes the chapter as it closes after its last page.
    TryAddChild<UIWizardTowerMenu>(InGameHUD::Instance->Self(), &MenuToSpawn->Self());
}

std::string Story_FindWizardTower::GetDescription() const {
    return HasFoundTarget ? "You must find the Dragon Tablets to Enter the Dragon." : GetRandomHint();
}

void Story_FindWizardTower::CompleteMission() {
    if (HasEnded())
        return;
    StoryMission_DistanceCheck::CompleteMission();
    // Unhooked so that later visits to the tower no longer open this chapter's menu.
    if (const Ref<Interactable_WizardTower> tower = FindWizardTower())
        tower->OnInteractEvent.Remove(this, &Story_FindWizardTower::WizardTowerOnOnInteractEvent);
    PlayerProfile::LoadedProfile->GiveCollectable(E_STORY_COLLECTABLE::WIZARD_BOOK);
    ShowCaptainsLogPage2();
    if (InGameHUD::Instance)
        InGameHUD::Instance->NotifiyCaptainsLog(E_NOTIFICATION_TYPE::CAPTAINS_LOG_PAGE2);
    // Saved last, so that the profile is written with the book already in it.
    PlayerProfile::SaveProfile();
}

// Only the log page is unlocked here; the book, the notification and the save belong to the moment
// of completion.
void Story_FindWizardTower::OnPostCompletedMission() {
    ShowCaptainsLogPage2();
}

// The necromancer's messenger.

void Story_Necromancer_Meeting::Initialize() {
    // InitializeStory is empty for this chapter, so the target is chosen here, before the base
    // Initialize runs.
    if (const Ref<PiratesCove> cove = PiratesCove::GetPirateCoveByLocale(E_WORLD_LOCALE::HUMAN))
        Target = cove->Self().Position();
    InvokePauseable(
        this,
        [this] {
            // The player may arrive before the delay is over, and then no waypoint is wanted.
            if (HasEnded() || HasFoundTarget)
                return;
            RemoveWaypoint();
            Point = Waypoint::GetWaypoint(Target, true, SpriteColor);
        },
        Delay);
    StoryMission_DistanceCheck::Initialize();
}

// Arrival is the whole task, so the chapter completes as soon as the base class has handled it.
void Story_Necromancer_Meeting::FoundTarget_DistanceCheck() {
    StoryMission_DistanceCheck::FoundTarget_DistanceCheck();
    CompleteMission();
}

void Story_Necromancer_Meeting::CompleteMission() {
    if (HasEnded())
        return;
    RemoveWaypoint();
    StoryMission_DistanceCheck::CompleteMission();
}

} // namespace skerrow
