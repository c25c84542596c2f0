/*
 * Runs the two chapters set at the southern fishing hut. The summons marks the hut with a waypoint
 * and a barge, listens for story menus, and completes when the menu of the giver named by
 * StoryGiverId opens. The crab chapter first prepares the hut, retrying until the givers exist,
 * and then InitializeStory starts listening for kills. The first loss in the camp leads through a
 * delay to the thanks, and closing that menu completes the chapter. Both CompleteMission overrides
 * take back what setup handed out: event subscriptions, waypoint and barge.
 */
#include "game/missions/story/Story_FishingHutChapters.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Places.h"
#include "game/hud/InGameHUD.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMissionGiver.h"
#include "game/missions/zones/MissionKillZone.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/map/Waypoint.h"

namespace skerrow {

namespace {

/// How far along the world's left the barge lies from the hut.
constexpr float BargeOffset = 1.5f;

// An empty reference is left alone, so callers need not check whether a waypoint was ever taken.
void Forget(Ref<Waypoint>& waypoint) {
    // Forgotten as soon as it goes home: the pool may hand it to another mission.
    if (const Ref<Waypoint> point = std::exchange(waypoint, nullptr))
        point->OnDestinationReached();
}

// The field is emptied before the object is destroyed, so a second call finds nothing to destroy.
void RemoveObject(Ref<SceneObject>& object) {
    if (const Ref<SceneObject> gone = std::exchange(object, nullptr))
        Destroy(*gone);
}

} // namespace

REFLECT(Story_SummonToFishingHut, StoryMission_DelayedStart, FIELDS(StoryGiverId, BargeVisualPrefab));
REFLECT(Story_KillCrabMonster, StoryMission_DelayedStart, FIELDS(MonsterCampPrefab, BargeVisualPrefab));

// Gives null when no barge kind is set. Otherwise the caller keeps the reference and must remove
// the barge itself, as both chapters do on completion. With the giver at x = 10 the barge is
// placed from x = 8.5, unrotated.
Ref<SceneObject> MoorVisualBarge(const Ref<SceneObject>& kind, const SceneObject& giver) {
    if (!kind)
        return nullptr;
    SceneObject& barge = SpawnCopy(*kind, Flat(giver.Position() + Vec3(-BargeOffset, 0, 0)), Quat());
    barge.SetActive(true);
    return &barge;
}

// The summons.

void Story_SummonToFishingHut::InitializeStory() {
    const Ref<StoryMissionGiver> giver = BrinkoStatics::FindSouthStoryGiver();
    if (!giver) {
        Log::Error("{}.InitializeStory cannot find southern giver!", ClassName());
        return;
    }
    // A waypoint from an earlier run goes back first, since overwriting the field would leave it
    // on the map with nobody to return it.
    Forget(Point);
    Point = Waypoint::GetWaypoint(giver->Self().Position(), true, SpriteColor);
    if (!SpawnedVisualBarge)
        SpawnedVisualBarge = MoorVisualBarge(BargeVisualPrefab, giver->Self());
    if (MissionManager::Instance) {
        // Removing before adding keeps one subscription even if the setup runs again.
        MissionManager::Instance->OnStoryMenuOpened.Remove(this, &Story_SummonToFishingHut::OnStoryMenuOpened);
        MissionManager::Instance->OnStoryMenuOpened.Add(this, &Story_SummonToFishingHut::OnStoryMenuOpened);
    }
    giver->ShouldShowStoryMissionText = true;
}

// The event comes for whichever story menu opens, so the giver in use is compared with the one
// looked up by id. A missing giver on either side counts as no match; without that check two nulls
// would compare equal and end the chapter.
void Story_SummonToFishingHut::OnStoryMenuOpened() {
    const Ref<MissionGiverBase> current = MissionGiverBase::Current;
    const Ref<StoryMissionGiver> wanted =
        ChunkManager::Current ? ChunkManager::Current->GetStoryGiverByID(StoryGiverId) : nullptr;
    if (!current || !wanted || current.Get() != wanted.Get())
        return;
    if (MissionManager::Instance)
        MissionManager::Instance->OnStoryMenuOpened.Remove(this, &Story_SummonToFishingHut::OnStoryMenuOpened);
    CompleteMission();
}

// The text depends on who tells it: the awaited giver has the specific text, while any other gives
// the plain description, or a random hint once the timer has run out.
std::string Story_SummonToFishingHut::GetDescription() const {
    const Ref<StoryMissionGiver> wanted =
        ChunkManager::Current ? ChunkManager::Current->GetStoryGiverByID(StoryGiverId) : nullptr;
    if (wanted && Giver && wanted.Get() == Giver.Get())
        return SpecificInfo;
    return HasTimerExpired ? GetRandomHint() : Description;
}

// The check on HasEnded lets this be called from several places while the base completion and the
// cleanup run once.
void Story_SummonToFishingHut::CompleteMission() {
    if (HasEnded())
        return;
    StoryMission_DelayedStart::CompleteMission();
    if (MissionManager::Instance)
        MissionManager::Instance->OnStoryMenuOpened.Remove(this, &Story_SummonToFishingHut::OnStoryMenuOpened);
    Forget(Point);
    RemoveObject(SpawnedVisualBarge);
}

// The crab monsters.

void Story_KillCrabMonster::Initialize() {
    StoryMission_DelayedStart::Initialize();
    PrepareHut();
}

// Calls itself again every half second until the givers are there. It gives up once the timer has
// expired, because InitializeStory closes the hut and spawns the camp on its own.
void Story_KillCrabMonster::PrepareHut() {
    if (HasEnded() || HasTimerExpired)
        return;
    // The givers join the world a moment after the sea scene starts, and a chapter given then waits for its hut.
    if (!ChunkManager::Current || ChunkManager::Current->StoryGivers.empty()) {
        InvokePauseable(this, &Story_KillCrabMonster::PrepareHut, HutWaitSeconds);
        return;
    }
    StoryGiver = BrinkoStatics::FindSouthStoryGiver();
    if (!StoryGiver)
        return;
    StoryGiver->SetNotInteractable();
    Forget(Point);
    Point = Waypoint::GetWaypoint(StoryGiver->Self().Position(), true, SpriteColor);
    if (!SpawnedVisualBarge)
        SpawnedVisualBarge = MoorVisualBarge(BargeVisualPrefab, StoryGiver->Self());
    SpawnCamp();
}

// Works whether or not PrepareHut got its turn: the giver is looked up only if still unknown, and
// SpawnCamp does nothing when the camp already stands. The earlier waypoint is swapped for one
// given the giver object instead of its position.
void Story_KillCrabMonster::InitializeStory() {
    StoryState = E_STORY_STATE::STARTED;
    MissionManager::OnEnemyKilled.Remove(this, &Story_KillCrabMonster::OnEnemyKilled);
    MissionManager::OnEnemyKilled.Add(this, &Story_KillCrabMonster::OnEnemyKilled);
    Forget(Point);
    if (!StoryGiver)
        StoryGiver = BrinkoStatics::FindSouthStoryGiver();
    if (!StoryGiver)
        return;
    StoryGiver->SetNotInteractable();
    Point = Waypoint::GetWaypoint(&StoryGiver->Self(), true, SpriteColor);
    SpawnCamp();
    // Crabs sunk before the attack began would otherwise leave the thanks waiting for some other kill.
    if (MissionZone && !MissionZone->AllEntitiesValid()) {
        MissionManager::OnEnemyKilled.Remove(this, &Story_KillCrabMonster::OnEnemyKilled);
        ShowThankYouMessage();
    }
}

// Creates the camp at most once, so both setup paths may call it. The final target is set before
// the zone is switched on, so that it is in place by then.
void Story_KillCrabMonster::SpawnCamp() {
    if (MissionZone || !MonsterCampPrefab || !StoryGiver)
        return;
    MissionZone = &SpawnCopy(*MonsterCampPrefab, StoryGiver->Self().Position(), Quat());
    MissionZone->FinalTarget = &StoryGiver->Self();
    MissionZone->Self().SetActive(true);
}

// Which enemy died does not matter: each kill only prompts a look at the zone. One missing crab is
// enough, so a camp of five starts the thanks with four still afloat.
void Story_KillCrabMonster::OnEnemyKilled(IDamageable& /*killed*/) {
    if (!MissionZone) {
        Log::Error("{}.OnEnemyKilled: MissionZone is null!", ClassName());
        return;
    }
    if (MissionZone->AllEntitiesValid())
        return;
    // Unsubscribed at once, or the next crab sunk during the delay would schedule a second round
    // of thanks.
    MissionManager::OnEnemyKilled.Remove(this, &Story_KillCrabMonster::OnEnemyKilled);
    ShowThankYouMessage();
}

// The state changes before the delay begins, so GetDescription already returns the completion text
// during the 12 seconds in which the mission itself is still running.
void Story_KillCrabMonster::ShowThankYouMessage() {
    StoryState = E_STORY_STATE::COMPLETED;
    InvokePauseable(this, &Story_KillCrabMonster::ThankThePlayer, THANK_YOU_MESSAGE_DELAY);
}

// The mission may have ended during the delay, in which case no menu opens and no health is given.
void Story_KillCrabMonster::ThankThePlayer() {
    if (HasEnded())
        return;
    // Subscribed before the menu opens, so that its closing is what completes the chapter.
    if (MissionManager::Instance)
        MissionManager::Instance->OnStoryMenuClosed.Add(this, &Story_KillCrabMonster::CompleteMission);
    if (InGameHUD::Instance)
        InGameHUD::Instance->OpenStoryMenu(StoryGiver ? StoryGiver->PortraitSpriteName() : GetPortraitIconName(),
                                           E_BACKGROUND_TYPE::FISHING, false, MissionComplete);
    // The amount is the ship's whole initial health, however much it has lost.
    if (const Ref<Ship> ship = GameManager::GetPlayer())
        ship->GiveHealth(ship->InitialHealth);
    if (StoryGiver)
        StoryGiver->ShouldShowStoryMissionText = false;
}

std::string Story_KillCrabMonster::GetDescription() const {
    if (StoryState == E_STORY_STATE::COMPLETED)
        return MissionComplete;
    return HasTimerExpired ? GetRandomHint() : Description;
}

std::string Story_KillCrabMonster::GetPortraitIconName() const {
    return StoryGiver ? StoryGiver->PortraitSpriteName() : StoryMission::GetPortraitIconName();
}

// Undoes the setup from whatever stage the chapter reached, which is why both events are
// unsubscribed and each object is checked. The hut, shut since PrepareHut or InitializeStory,
// becomes interactable again here.
void Story_KillCrabMonster::CompleteMission() {
    if (HasEnded())
        return;
    StoryMission_DelayedStart::CompleteMission();
    if (MissionManager::Instance)
        MissionManager::Instance->OnStoryMenuClosed.Remove(this, &Story_KillCrabMonster::CompleteMission);
    MissionManager::OnEnemyKilled.Remove(this, &Story_KillCrabMonster::OnEnemyKilled);
    if (StoryGiver)
        StoryGiver->SetIsInteractable();
    Forget(Point);
    if (MissionZone)
        MissionZone->Destroy();
    RemoveObject(SpawnedVisualBarge);
}

} // namespace skerrow
