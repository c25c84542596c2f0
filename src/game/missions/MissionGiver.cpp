/*
 * Runs a hut that switches between an idle story state and a busy mission state, and keeps its map
 * marks, offers and summon marker in step. A summons, or a mission accepted or restored, makes it
 * busy; a finished mission or an ended summons frees it. The mission manager supplies the offers,
 * and a click on a busy hut shows them unless a fetch mission is waiting there. The huts share one
 * static list, which is emptied when the player is killed.
 */
#include "game/missions/MissionGiver.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/data/TimedActions.h"
#include "game/core/data/Variable.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/UIMenuTab.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionAudioLookup.h"
#include "game/missions/MissionManager.h"
#include "game/missions/kinds/Mission_Fetch.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/world/map/UIFollowTarget.h"
#include "game/world/map/UpdateMapPosition.h"
#include "game/world/map/Waypoint.h"

namespace skerrow {

namespace {

constexpr float FetchMenuDelay = 0.1f;
constexpr float MissionCompleteVolume = 1.5f;
/// The marker is a label shared with other markers, so its look is all in its text.
constexpr std::string_view SummonMark = "<size=220%><sprite=Exclamation></size>";

bool IsWhole(const MissionGiverMapData& data) {
    return data.MapSpriteName && data.BigMapSize && data.MinimapSize;
}

const ContentRule hutsShowTheirState("Mission huts", [](ContentCheck& check) {
    for (const Ref<MissionGiver>& hut : check.All<MissionGiver>()) {
        if (hut->Self().ChildCount() == 0) // a spot for the world build's huts
            continue;
        check.Expect(IsWhole(hut->StoryMapData) && IsWhole(hut->MissionMapData), *hut,
                     "a hut's marks need a sprite and sizes for both its states");
        check.Expect(hut->AudioLookup != nullptr, *hut, "a hut speaks when its offers open and when a job is paid");
    }
});

} // namespace

REFLECT_RECORD(MissionGiverMapData, FIELDS(MapSpriteName, BigMapSize, MinimapSize));
REFLECT(MissionGiver, MissionGiverBase, FIELDS(AudioLookup, StoryMapData, MissionMapData));

// Inactive children are searched too, because a hut's first child may be switched off while its
// marks still have to change. A mark that the hut lacks is skipped.
void MissionGiverMapData::ChangeMap(const MissionGiver& giver) const {
    if (const auto marker = giver.Self().GetInChildren<UpdateMapPosition_BigMap>(Inactive::Include))
        marker->ChangeMapInfo(MapSpriteName, BigMapSize);
    if (const auto marker = giver.Self().GetInChildren<UpdateMapPosition_Minimap>(Inactive::Include))
        marker->ChangeMapInfo(MapSpriteName, MinimapSize);
}

void MissionGiver::Register(MissionGiver& giver) {
    // A hut already listed keeps its state: only a newcomer is reset to STORY, so registering a
    // busy hut again does not free it.
    if (Contains(AllMissionGivers, Ref<MissionGiver>(giver)))
        return;
    giver.ChangeState(E_MISSION_GIVER_STATE::STORY);
    AllMissionGivers.push_back(giver);
}

void MissionGiver::OnCreate() {
    MissionGiverBase::OnCreate();
    GameManager::OnPlayerKilled.Add(this, &MissionGiver::Cleanup);
}

// There is no early exit for an unchanged state, so a repeated call applies the map data again.
// Searches for idle huts read the state through IsAvailable, so MISSION takes the hut out of them.
void MissionGiver::ChangeState(E_MISSION_GIVER_STATE newState) {
    CurrentState = newState;
    (newState == E_MISSION_GIVER_STATE::STORY ? StoryMapData : MissionMapData).ChangeMap(*this);
}

void MissionGiver::GiveNewMissions() {
    // An offer counts as whole with at least two missions and no destroyed one. Once one of two is
    // taken, the size is 1 and a new pool replaces the leftover.
    const bool isWhole = Missions.size() > 1 && std::ranges::all_of(Missions, [](const Held<Mission>& offer) {
                             return static_cast<bool>(offer);
                         });
    if (!isWhole && MissionManager::Instance)
        Missions = MissionManager::Instance->RequestMissionPool(*this);
}

void MissionGiver::GenerateNewMission() {
    if (!MissionManager::Instance)
        return;
    MissionManager::Instance->ClearQueuedMission();
    Missions = MissionManager::Instance->RequestMissionPool(*this);
    if (InGameHUD::Instance)
        InGameHUD::Instance->OpenMissionMenu(Missions, PortraitName,
                                             AudioLookup ? AudioLookup->GetRandomIntroClip() : AudioClip());
}

void MissionGiver::OnClickCallback() {
    PlayButtonPush();
    if (!InGameHUD::Instance)
        return;
    if (CurrentState == E_MISSION_GIVER_STATE::STORY)
        InGameHUD::Instance->OpenStoryMenu(PortraitName, E_BACKGROUND_TYPE::MISSION, false, "");
    else
        OpenMissionMenu();
}

void MissionGiver::OpenMissionMenu() {
    // This lookup also calls GiveItem when the fetch mission is at its pickup stage, so it belongs
    // to an actual click and is no mere test.
    if (const Ref<Mission_Fetch> fetch = HasFetchMission()) {
        // Copied, because the delayed call runs after this method has returned, when the mission
        // may already be gone.
        const std::string itemId = fetch->FetchItemID;
        InvokeUnpauseable(
            this,
            [itemId] {
                if (const Ref<InGameHUD> hud = InGameHUD::Instance)
                    hud->QueueMethod({hud.Get(),
                                      [itemId, hud] {
                                          if (hud->MenuTab)
                                              hud->MenuTab->LoadInventoryWithItemsQueued({itemId});
                                      }},
                                     true);
            },
            FetchMenuDelay);
        return;
    }
    if (InGameHUD::Instance)
        InGameHUD::Instance->OpenMissionMenu(Missions, PortraitName,
                                             AudioLookup ? AudioLookup->GetRandomIntroClip() : AudioClip());
}

Ref<Mission_Fetch> MissionGiver::HasFetchMission() const {
    if (!MissionManager::Instance)
        return nullptr;
    return MissionManager::Instance->IsMissionGiverPickup(Self().InstanceId());
}

void MissionGiver::OnPlayerEnteredTrigger() {
    MissionGiverBase::OnPlayerEnteredTrigger();
    // The base sets Current and raises OnGiverReached first, so a state change made by a listener
    // already counts here.
    if (CurrentState == E_MISSION_GIVER_STATE::MISSION)
        GiveNewMissions();
}

void MissionGiver::OnMissionAccepted(ObjectId instanceID) {
    // Filling comes before taking out. With two offers the check sees 2 and keeps them, then one
    // remains; the other way round it would see 1 and redraw the pool at once.
    GiveNewMissions();
    std::erase_if(Missions, [&](const Held<Mission>& offer) { return offer && offer->InstanceId() == instanceID; });
    ChangeState(E_MISSION_GIVER_STATE::MISSION);
}

void MissionGiver::OnMissionGiven() {
    // No offers are drawn here; that happens when the ship enters the trigger, as the state is
    // then MISSION.
    ChangeState(E_MISSION_GIVER_STATE::MISSION);
    ShowOnMap();
}

void MissionGiver::OnMissionFinished() {
    GiveNewMissions();
    ChangeState(E_MISSION_GIVER_STATE::STORY);
    RemoveFromMap();
}

void MissionGiver::StartSummonPlayer() {
    GiveNewMissions();
    ChangeState(E_MISSION_GIVER_STATE::MISSION);
    ShowOnMap();
    SetupExclamationPoint();
}

void MissionGiver::StopSummonPlayer() {
    ChangeState(E_MISSION_GIVER_STATE::STORY);
    RemoveFromMap();
    StashExclamationPoint();
}

void MissionGiver::SetupExclamationPoint() {
    // A repeated summons returns the earlier marker first; otherwise overwriting FollowTarget
    // would lose the handle needed to give it back.
    StashExclamationPoint();
    if (!BrinkoObjectManager::Instance || !InGameHUD::Instance)
        return;
    FollowTarget = BrinkoObjectManager::Instance->GetUI<UIFollowTarget>(E_POOL_UI::FOLLOW_TARGET);
    if (!FollowTarget)
        return;
    FollowTarget->Self().SetParent(InGameHUD::Instance->LabelContainer);
    ResetTransform(FollowTarget->Self(), true);
    FollowTarget->UICamera = InGameHUD::Instance->UICam;
    FollowTarget->GameCamera = InGameCamera::Instance() ? InGameCamera::Instance()->CameraComp : nullptr;
    FollowTarget->Target = SummonUiTransform ? SummonUiTransform : Ref<SceneObject>(Self());
    if (const Ref<Label> mark = FollowTarget->Self().Get<Label>())
        mark->Text = SummonMark;
    // Switched on last, so the pooled marker does not appear with the target or text of an earlier
    // use.
    FollowTarget->Self().SetActive(true);
}

void MissionGiver::StashExclamationPoint() {
    // Forgotten at once, so that a later summon cannot return a marker that someone else has taken since.
    if (const Ref<UIFollowTarget> marker = std::exchange(FollowTarget, nullptr))
        StashOrDestroy(marker);
}

void MissionGiver::PlayMissionComplete() {
    if (BrinkoAudioManager::SFXManager && AudioLookup)
        BrinkoAudioManager::SFXManager->PlaySingleClip(AudioLookup->GetMissionCompleteClip(), MissionCompleteVolume,
                                                       false);
}

void MissionGiver::Cleanup() {
    AllMissionGivers.clear();
    // Accepted missions are spared, because OnMissionAccepted has taken them out of this list.
    // Offers that also wait in the manager's queue are destroyed, and GiveQueuedMissions skips
    // them.
    for (const Held<Mission>& offer : Missions)
        if (offer)
            Destroy(*offer);
    Missions.clear();
}

} // namespace skerrow
