/*
 * Runs the boss chapters, which end on events in the world. A lair chapter waits for two facts,
 * the lair cleared and the chest taken, and whichever comes second completes it. The crab's
 * chapter then schedules a screen that can come again in a later run. A gate chapter takes over
 * the gate's button, completes on its click and hands the button back afterwards.
 */
#include "game/missions/story/BossChapters.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/bosses/gates/BossGate.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/trident/UITridentScreen.h"
#include "game/items/Item_Trident.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/world/Interaction.h"
#include "game/world/chunks/ChunkManager.h"

namespace skerrow {

REFLECT(Story_KillBoss, Story_KillEnemyInChunk);
REFLECT(Story_KillBoss_Broadside, Story_KillBoss);
REFLECT(Story_KillBoss_BulletHell, Story_KillBoss);
REFLECT(Story_KillBoss_Crab, Story_KillBoss, FIELDS(TridentScreenPrefab));
REFLECT(Story_KillBoss_Mortar, Story_KillBoss);
REFLECT(Story_KillBoss_Snake, Story_KillBoss);
REFLECT(Story_KillBoss_Shark, Story_KillBoss);
REFLECT(Story_KillBoss_FlyingDragon, Story_KillBoss);
REFLECT(Story_KillBoss_WaterDragon, Story_KillBoss);
REFLECT(Story_FindBossGate, StoryMission_DistanceCheck, FIELDS(BossType));

// The boss's chest.

void Story_KillBoss::InitializeStory() {
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    // A missing world also counts as a missing lair, so the recorded defeat at the player's
    // present level is needed as well before the chapter is passed.
    const bool lairGone =
        !ChunkManager::Current || !ChunkManager::Current->GetIslandTrigger(E_WORLD_LOCALE::NONE, Modifier());
    if (lairGone && profile.HasDefeatedBossAtLevel(BossType(), profile.PlayerLevel)) {
        // Won in an earlier run whose chapter was still waiting; the world no longer builds the lair.
        InvokePauseable(
            this,
            [this] {
                // The chapter may have ended by another route during the delay.
                if (!HasEnded())
                    CompleteMission();
            },
            CompleteMissionDelay());
        // The base setup is skipped, as there is no lair left to send the player to.
        return;
    }
    Story_KillEnemyInChunk::InitializeStory();
}

void Story_KillBoss::FoundTarget_DistanceCheck() {
    Story_KillEnemyInChunk::FoundTarget_DistanceCheck();
    // From arrival: the chest may be taken before the lair's last enemy goes down.
    ListenForChest();
}

// Called on arrival and again when the lair is cleared first. Removing before adding keeps a
// single registration, so one chest is not handled twice.
void Story_KillBoss::ListenForChest() {
    if (!MissionManager::Instance)
        return;
    MissionManager::Instance->OnBossChestCollected.Remove(this, &Story_KillBoss::OnBossChestCollected);
    MissionManager::Instance->OnBossChestCollected.Add(this, &Story_KillBoss::OnBossChestCollected);
}

// Clearing the lair is only half of the chapter. If the chest came first, ChestCollected is
// already true and the chapter completes here; otherwise it stays open until OnBossChestCollected
// finds LairCleared set. The log is notified in both cases.
void Story_KillBoss::DelayedCompleteMission() {
    if (HasEnded())
        return;
    OnPostEnemyKilled();
    LairCleared = true;
    if (ChestCollected)
        CompleteMission();
    else
        ListenForChest();
}

void Story_KillBoss::OnBossChestCollected(E_BOSS_TYPE type) {
    // Chests of other bosses arrive through the same event and must not count.
    if (type != BossType() || HasEnded())
        return;
    ChestCollected = true;
    if (MissionManager::Instance)
        MissionManager::Instance->OnBossChestCollected.Remove(this, &Story_KillBoss::OnBossChestCollected);
    if (LairCleared)
        CompleteMission();
}

void Story_KillBoss::CompleteMission() {
    if (HasEnded())
        return;
    // The chest handler has already removed itself; this covers the calls that reach completion by
    // another way.
    if (MissionManager::Instance)
        MissionManager::Instance->OnBossChestCollected.Remove(this, &Story_KillBoss::OnBossChestCollected);
    Story_KillEnemyInChunk::CompleteMission();
}

void Story_KillBoss::OnPostEnemyKilled() {
    if (InGameHUD::Instance)
        InGameHUD::Instance->NotifiyCaptainsLog(E_NOTIFICATION_TYPE::CAPTAINS_LOG_PAGE2);
}

// The crab's trident.

void Story_KillBoss_Crab::CompleteMission() {
    // Needed here although the base tests it too: the base would merely return, and the trident
    // screen would be scheduled a second time.
    if (HasEnded())
        return;
    Story_KillBoss::CompleteMission();
    ScheduleTridentScreen();
}

void Story_KillBoss_Crab::OnPostCompletedMission() {
    // A captain who sank or left before the screen gave the trident gets it in this run.
    const bool ownsTrident =
        PlayerProfile::LoadedProfile && TridentScreenPrefab && TridentScreenPrefab->TridentItem &&
        PlayerProfile::LoadedProfile->PlayerInventory.OwnsItem(TridentScreenPrefab->TridentItem.Get());
    // A missing profile or prefab counts as not owning the trident. The screen is then still
    // scheduled, and SpawnTridentScreen returns if there is no prefab.
    if (!ownsTrident && !MissionManager::HasCompletedStoryMission(FinalMissionId))
        ScheduleTridentScreen();
}

void Story_KillBoss_Crab::ScheduleTridentScreen() {
    InvokePauseable(this, &Story_KillBoss_Crab::SpawnTridentScreen, TridentScreenDelay);
}

void Story_KillBoss_Crab::SpawnTridentScreen() {
    if (!TridentScreenPrefab)
        return;
    // The prefab stays a template: the copy takes its position and is then switched on.
    SpawnCopy(*TridentScreenPrefab, TridentScreenPrefab->Self().Position(), Quat()).Self().SetActive(true);
}

// Searches the world's own children first and the whole scene only if that finds nothing. Inactive
// gates count, so a gate that is switched off can still be the target; the first match wins.
Ref<BossGate> Story_FindBossGate::FindGate() const {
    const auto ofBoss = [this](const std::vector<Ref<BossGate>>& gates) -> Ref<BossGate> {
        for (const Ref<BossGate>& gate : gates)
            if (gate && gate->BossType() == BossType)
                return gate;
        return nullptr;
    };
    if (ChunkManager::Current)
        if (const Ref<BossGate> gate =
                ofBoss(ChunkManager::Current->Self().GetAllInChildren<BossGate>(Inactive::Include)))
            return gate;
    return ofBoss(Scene::FindAll<BossGate>(Inactive::Include));
}

void Story_FindBossGate::InitializeStory() {
    const Ref<BossGate> gate = FindGate();
    if (!gate) {
        // Without a gate, Gate and Target stay as they were and no button is taken over.
        Log::Error("{}.InitializeStory: no gate of the {} boss", ClassName(), BossType);
        return;
    }
    Gate = gate;
    Target = gate->Self().Position();
    // This assignment replaces the gate's own callback instead of adding to it, which is why
    // CompleteMission has to restore it.
    if (const Ref<Interaction> button = gate->InteractionComp)
        button->OnInteract = {this, &Story_FindBossGate::OnInteract};
}

void Story_FindBossGate::CompleteMission() {
    if (HasEnded())
        return;
    StoryMission_DistanceCheck::CompleteMission();
    // The gate tells what its own chapter asks from now on; given back after the click that may be running it.
    if (Gate)
        InvokeUnpauseable(
            Gate.Get(),
            [gate = Gate] {
                // The gate or its button may be gone by the time this runs.
                if (const Ref<Interaction> button = gate ? gate->InteractionComp : nullptr)
                    button->OnInteract = {gate.Get(), &BossGate::OnClickCallback};
            },
            0);
}

void Story_FindBossGate::OnInteract() {
    BrinkoAudioManager::SFXManager->PlayButtonPush();
    // The text goes up before the completion, which ends the chapter and schedules the button's
    // return to the gate.
    UINotificationWindow::OpenWindow(SpecificInfo, {});
    CompleteMission();
}

} // namespace skerrow
