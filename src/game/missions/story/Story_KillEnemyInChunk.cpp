/*
 * Sends the player to the island slot with the chapter's modifier and completes once its enemies
 * are gone. Setup only sets the target position; the enemies are listed on arrival, and kills
 * count from then on. When the list runs empty, a delayed step calls the OnPostEnemyKilled hook
 * and then completes the mission.
 */
#include "game/missions/story/Story_KillEnemyInChunk.h"

#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/missions/MissionManager.h"
#include "game/world/IDiscoverable.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/volumes/IslandTrigger.h"

namespace skerrow {

REFLECT(Story_KillEnemyInChunk, StoryMission_DistanceCheck);
REFLECT(Story_KillFinalBoss, Story_KillEnemyInChunk);

// Returns null, with the same error logged, both when there is no chunk manager and when no slot
// matches.
Ref<IslandTrigger> Story_KillEnemyInChunk::GetIslandTrigger() const {
    const Ref<IslandTrigger> slot =
        ChunkManager::Current ? ChunkManager::Current->GetIslandTrigger(E_WORLD_LOCALE::NONE, Modifier()) : nullptr;
    if (!slot)
        Log::Error("{}.GetIslandTrigger: Couldn't find island trigger with modifier {}", ClassName(), Modifier());
    return slot;
}

void Story_KillEnemyInChunk::InitializeStory() {
    if (const Ref<IslandTrigger> slot = GetIslandTrigger())
        Target = slot->Self().Position();
}

void Story_KillEnemyInChunk::FoundTarget_DistanceCheck() {
    StoryMission_DistanceCheck::FoundTarget_DistanceCheck();
    const Ref<IslandTrigger> slot = GetIslandTrigger();
    if (!slot)
        return;
    // The list is fixed at this moment: inactive enemies are on it, while those added to the
    // island later do not count.
    Enemies = slot->Self().GetAllInChildren<BrinkoEnemy>(Inactive::Include);
    HasKillList = true;
    StopCountingKills();
    MissionManager::OnEnemyKilled.Add(this, &Story_KillEnemyInChunk::OnEnemyKilled);
    // IDiscoverable is an interface, so every component is tried with a cast, and the first match
    // alone is discovered.
    for (const Ref<Component>& component : slot->Self().GetAllInChildren<Component>(Inactive::Include))
        if (auto* discoverable = dynamic_cast<IDiscoverable*>(component.Get())) {
            discoverable->SetHasBeenDiscovered(true);
            discoverable->Discover();
            // Current is not null here, because GetIslandTrigger returns a slot only when there is
            // a manager.
            ChunkManager::Current->AddDiscoverable(discoverable);
            break;
        }
}

// Also drops references that have gone empty, so an enemy removed without a kill cannot hold up
// the chapter. With three listed, one gone and one just killed, one remains and the result is
// false. An empty list gives true.
bool Story_KillEnemyInChunk::CountKill(IDamageable& killed) {
    std::erase_if(Enemies,
                  [&](const Ref<BrinkoEnemy>& enemy) { return !enemy || enemy->InstanceID() == killed.InstanceID(); });
    return Enemies.empty();
}

void Story_KillEnemyInChunk::StopCountingKills() {
    MissionManager::OnEnemyKilled.Remove(this, &Story_KillEnemyInChunk::OnEnemyKilled);
}

void Story_KillEnemyInChunk::OnEnemyKilled(IDamageable& killed) {
    if (HasEnded() || !CountKill(killed))
        return;
    // Stops listening before the delay, so that another kill meanwhile cannot schedule a second
    // completion.
    StopCountingKills();
    InvokePauseable(this, &Story_KillEnemyInChunk::DelayedCompleteMission, CompleteMissionDelay());
}

void Story_KillEnemyInChunk::DelayedCompleteMission() {
    // Completed meanwhile by other means: the end-of-fight reaction has had its turn.
    if (HasEnded())
        return;
    OnPostEnemyKilled();
    CompleteMission();
}

} // namespace skerrow
