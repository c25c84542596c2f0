/*
 * Sinks an island once and sees that its two chests are placed. Sink starts the clip, the sound
 * and the black hole, and the AnimEvent methods place and fill the chests. If the story mission is
 * already complete on the first frame, ShowSunk goes straight to the end state instead.
 * SinkStarted marks the island as sinking or sunk on both paths. ChestPlaced and the profile's
 * claimed list together keep a chest from coming twice; a chest counts as claimed only when its
 * rewards are given, not when it is placed.
 */
#include "game/weapons/animation/UndeadIslandAnimController.h"

#include "engine/animation/ClipMachine.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/items/ShipItem.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BrinkoRewards.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/world/chunks/Island.h"
#include "game/world/pickups/CollectableItem_Chest.h"

namespace skerrow {

namespace {

// These index both ChestSpawnTransforms and ChestPlaced, so the pink gem's spawn point must be
// listed first.
constexpr int PinkGemPlace = 0;
constexpr int BlackGemPlace = 1;
constexpr std::string_view SinkClipName = "MissionComplete";

std::string_view ChestId(int place) {
    return place == PinkGemPlace ? UndeadIslandAnimController::PinkGemChestId
                                 : UndeadIslandAnimController::BlackGemChestId;
}

bool IsClaimed(int place) {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile;
    // Without a loaded profile no chest counts as claimed.
    return profile && Contains(profile->ClaimedSetPieceChests, ChestId(place));
}

/// Into the profile that the next save writes: the one that gives the chest's cards.
void Claim(int place) {
    if (PlayerProfile* profile = PlayerProfile::LoadedProfile; profile && !IsClaimed(place))
        profile->ClaimedSetPieceChests.emplace_back(ChestId(place));
}

/// The chart shows a sunk isle as it shows a cleared one.
void MarkClearedOnMap(const SceneObject& island) {
    if (Island* onMap = island.Get<Island>()) {
        onMap->ChangeMapColorToDefeatedColor();
        onMap->ShowOnMap();
    }
}

void PlayAll(SceneObject& effect) {
    // The list already holds the nested emitters, so each is told to play alone; reaching into
    // children as well would start the nested ones again.
    for (const Ref<ParticleEmitter>& emitter : effect.GetAllInChildren<ParticleEmitter>(Inactive::Include))
        emitter->Play(Reaching::ThisOnly);
}

} // namespace

REFLECT(UndeadIslandAnimController, Component,
        FIELDS(ChestSpawnTransforms, SinkClip, VolumeMultiplier, BlackHoleParticleGo),
        OPERATIONS(Sink, GameEvent_StartSinkProcess, AnimEvent_SpawnChestPinkGem, AnimEvent_SpawnChestBlackGem));

void UndeadIslandAnimController::OnFirstFrame() {
    // Sink may have run before the first frame, and the black hole it opened must not be hidden
    // here.
    if (SinkStarted)
        return;
    if (BlackHoleParticleGo)
        BlackHoleParticleGo->SetActive(false);
    if (MissionManager::HasCompletedStoryMission(StoryMission::KillUndeadEnemiesId))
        ShowSunk();
}

// Hiding the island sends its clip back to the start, so a sunk island that comes into view again goes straight to the
// end; chests that a sinking cut short never placed come now.
void UndeadIslandAnimController::OnEnable() {
    if (!SinkStarted)
        return;
    if (ClipMachine* animator = Self().Get<ClipMachine>())
        animator->SkipToEndOf(SinkClipName);
    PlaceOwedChests();
}

void UndeadIslandAnimController::Sink() {
    // Sets the flag as it tests it, so the clip, the sound and the black hole start once. After
    // ShowSunk this returns at once too.
    if (std::exchange(SinkStarted, true))
        return;
    if (ClipMachine* animator = Self().Get<ClipMachine>())
        animator->SetTrigger(SinkTrigger);
    GameEvent_StartSinkProcess();
    MarkClearedOnMap(Self());
}

void UndeadIslandAnimController::ShowSunk() {
    SinkStarted = true;
    if (BlackHoleParticleGo)
        Destroy(BlackHoleParticleGo.Get());
    if (ClipMachine* animator = Self().Get<ClipMachine>())
        animator->SkipToEndOf(SinkClipName);
    // The units may stand beside the island under a shared parent, so the search starts there, or
    // at the island itself when it has no parent.
    const SceneObject& slot = Self().Parent() ? *Self().Parent() : Self();
    for (const Ref<BrinkoAIEntity>& unit : slot.GetAllInChildren<BrinkoAIEntity>(Inactive::Include))
        Destroy(unit->Self());
    MarkClearedOnMap(Self());
    PlaceOwedChests();
}

// Goes through the event methods, because they also fill the chests. A claimed chest never becomes
// placed, so it is asked for again at each call and PlaceChest turns it down.
void UndeadIslandAnimController::PlaceOwedChests() {
    if (!ChestPlaced[PinkGemPlace])
        AnimEvent_SpawnChestPinkGem();
    if (!ChestPlaced[BlackGemPlace])
        AnimEvent_SpawnChestBlackGem();
}

void UndeadIslandAnimController::GameEvent_StartSinkProcess() {
    PlayClipOnce(SinkClip, VolumeMultiplier, false);
    if (BlackHoleParticleGo) {
        BlackHoleParticleGo->SetActive(true);
        // Set loose from the island, so that hiding the island does not hide the black hole with
        // it. From here on RemoveBlackHole has to destroy it.
        BlackHoleParticleGo->SetParent(nullptr);
        PlayAll(*BlackHoleParticleGo);
    }
    // Without a clip to sink by, the black hole stays open.
    if (const ClipMachine* animator = Self().Get<ClipMachine>())
        InvokePauseable(this, &UndeadIslandAnimController::RemoveBlackHole, GetAnimationTime(animator, SinkClipName));
}

void UndeadIslandAnimController::RemoveBlackHole() const {
    // It may be gone already by the time the timer runs out.
    if (!BlackHoleParticleGo)
        return;
    for (const Ref<ParticleEmitter>& emitter :
         BlackHoleParticleGo->GetAllInChildren<ParticleEmitter>(Inactive::Include))
        emitter->Stop(Reaching::ThisOnly);
    Destroy(BlackHoleParticleGo.Get());
}

// Returns nothing when the place has no spawn point, its chest is placed or claimed, or the pool
// has none to give. The index is checked against the list before it is used.
Ref<CollectableItem_Chest> UndeadIslandAnimController::PlaceChest(int place) {
    if (place >= CountOf(ChestSpawnTransforms) || !ChestSpawnTransforms[place] || ChestPlaced[place] ||
        IsClaimed(place))
        return nullptr;
    const Ref<CollectableItem_Chest> chest =
        BrinkoObjectManager::Instance->GetCollectable<CollectableItem_Chest>(E_COLLECTABLE_ITEM::CHEST_RARE);
    if (!chest)
        return nullptr;
    chest->Self().SetPose(WaterLevel(ChestSpawnTransforms[place]->Position()), FromEuler(0, 180, 0));
    chest->SpawnType = E_COLLECTABLE_SPAWN_TYPE::ARC_TOWARDS_PLAYER;
    // Not kept in the hold: a stored chest would open later with other cards than these.
    chest->HeldUntilOpened = false;
    // Holds the place by value and not the island, so the chest can be opened after the island is
    // gone. The profile is looked up at that moment, not now.
    chest->BeforeRewardsGiven = [place] { Claim(place); };
    // The chest is active before it has its rewards, so the caller must fill RewardsToGive
    // straight away.
    chest->Self().SetActive(true);
    // Marked only once a chest is really there; after an empty pool, the next PlaceOwedChests
    // tries again.
    ChestPlaced[place] = true;
    return chest;
}

void UndeadIslandAnimController::AnimEvent_SpawnChestPinkGem() {
    const Ref<CollectableItem_Chest> chest = PlaceChest(PinkGemPlace);
    if (!chest)
        return;
    std::vector<Ref<ShipItem>> rewards = BrinkoRewards::PopulateChest(PlayerProfile::LoadedLevel());
    // Swaps one random reward for the cooldown modifier, so the count stays the same: of three
    // rewards, two remain as drawn. An empty draw stays empty.
    if (!rewards.empty())
        rewards[Random.Int(0, CountOf(rewards))] = ShipItem::GetItemById(ShipItem::COOLDOWN_MODIFIER_ID);
    chest->RewardsToGive = std::move(rewards);
}

void UndeadIslandAnimController::AnimEvent_SpawnChestBlackGem() {
    const Ref<CollectableItem_Chest> chest = PlaceChest(BlackGemPlace);
    if (!chest)
        return;
    std::vector<Ref<ShipItem>> rewards = BrinkoRewards::PopulateChest(PlayerProfile::LoadedLevel());
    // Makes room for the two fixed items without dropping a longer draw: one reward grows to two
    // places, while five stay five. The new places are empty until the lines below fill them.
    rewards.resize(std::max<std::size_t>(rewards.size(), 2));
    rewards[0] = ShipItem::GetItemById(ShipItem::DAMAGE_MODIFIER_ID);
    rewards[1] = ShipItem::GetItemById(ShipItem::MAGIC_ARMOR_ID);
    // Shuffled so that the two fixed items do not always come first.
    chest->RewardsToGive = std::move(BrinkoRewards::ShuffleRewards(rewards));
}

} // namespace skerrow
