#include "game/missions/MissionGiver.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/core/InGameCamera.h"
#include "game/core/TimedActions.h"
#include "game/core/Variable.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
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
#include "game/world/ChunkManager.h"
#include "game/world/map/UpdateMapPosition.h"
#include "game/world/map/Waypoint.h"

namespace skerrow {

namespace {

constexpr FloatRange OffscreenRange{15, 45};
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

bool InRange(const MissionGiver& giver, Vec3 center, FloatRange range) {
    return range.IsInRange(DistanceTo(giver.Self().Position(), center));
}

} // namespace

REFLECT_RECORD(MissionGiverMapData, FIELDS(MapSpriteName, BigMapSize, MinimapSize));
REFLECT(MissionGiver, MissionGiverBase, FIELDS(AudioLookup, StoryMapData, MissionMapData));

void MissionGiverMapData::ChangeMap(const MissionGiver& giver) const {
    if (const auto marker = giver.Self().GetInChildren<UpdateMapPosition_BigMap>(Inactive::Include))
        marker->ChangeMapInfo(MapSpriteName, BigMapSize);
    if (const auto marker = giver.Self().GetInChildren<UpdateMapPosition_Minimap>(Inactive::Include))
        marker->ChangeMapInfo(MapSpriteName, MinimapSize);
}

void MissionGiver::Register(MissionGiver& giver) {
    if (Contains(AllMissionGivers, Ref<MissionGiver>(giver)))
        return;
    giver.ChangeState(E_MISSION_GIVER_STATE::STORY);
    AllMissionGivers.push_back(giver);
}

void MissionGiver::OnCreate() {
    MissionGiverBase::OnCreate();
    GameManager::OnPlayerKilled.Add(this, &MissionGiver::Cleanup);
}

void MissionGiver::ChangeState(E_MISSION_GIVER_STATE newState) {
    CurrentState = newState;
    (newState == E_MISSION_GIVER_STATE::STORY ? StoryMapData : MissionMapData).ChangeMap(*this);
}

void MissionGiver::GiveNewMissions() {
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
    if (const Ref<Mission_Fetch> fetch = HasFetchMission()) {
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
    if (CurrentState == E_MISSION_GIVER_STATE::MISSION)
        GiveNewMissions();
}

void MissionGiver::OnMissionAccepted(ObjectId instanceID) {
    GiveNewMissions();
    std::erase_if(Missions, [&](const Held<Mission>& offer) { return offer && offer->InstanceId() == instanceID; });
    ChangeState(E_MISSION_GIVER_STATE::MISSION);
}

void MissionGiver::OnMissionGiven() {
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
    for (const Held<Mission>& offer : Missions)
        if (offer)
            Destroy(*offer);
    Missions.clear();
}

std::vector<Ref<MissionGiver>>& MissionGiver::FilledRegistry() {
    std::erase_if(AllMissionGivers, [](const Ref<MissionGiver>& giver) { return !giver; });
    if (AllMissionGivers.empty())
        for (const Ref<MissionGiver>& giver : Scene::FindAll<MissionGiver>(Inactive::Include))
            AllMissionGivers.push_back(giver);
    return AllMissionGivers;
}

E_WORLD_LOCALE MissionGiver::SearchLocale(Vec3 center) {
    const E_WORLD_LOCALE locale =
        GameManager::Instance() ? GameManager::Instance()->CurrentLocale : E_WORLD_LOCALE::NONE;
    if (ToInt(locale) >= 0)
        return locale;
    return ChunkManager::Current ? ChunkManager::Current->GetLocaleByPosition(center) : E_WORLD_LOCALE::HUMAN;
}

std::vector<Ref<MissionGiver>> MissionGiver::FindNearestInRange(Vec3 center, FloatRange range) {
    const std::vector<Ref<MissionGiver>>& registry = FilledRegistry();
    const E_WORLD_LOCALE locale = SearchLocale(center);
    std::vector<Ref<MissionGiver>> found;
    for (const Ref<MissionGiver>& giver : registry)
        if (giver->Locale == locale && giver->IsAvailable() && InRange(*giver, center, range))
            found.push_back(giver);
    return InRandomOrder(std::move(found));
}

Ref<MissionGiver> MissionGiver::GetNeatestOffscreenFromPosition(Vec3 inPosition) {
    const std::vector<Ref<MissionGiver>> found = FindNearestInRange(inPosition, OffscreenRange);
    return found.empty() ? nullptr : GetRandom(found);
}

std::vector<Ref<MissionGiver>> MissionGiver::FindAmountInRange(Vec3 center, int amount, FloatRange range) {
    const std::vector<Ref<MissionGiver>>& registry = FilledRegistry();
    const E_WORLD_LOCALE locale = SearchLocale(center);
    const int limit = std::min(amount, CountOf(registry) - 1);
    const auto pass = [&](bool withinRange) {
        std::vector<Ref<MissionGiver>> found;
        for (const Ref<MissionGiver>& giver : InRandomOrder(registry))
            if (giver->Locale == locale && giver != Ref<MissionGiverBase>(Current) && giver->IsAvailable() &&
                (!withinRange || InRange(*giver, center, range)))
                found.push_back(giver);
        if (CountOf(found) > std::max(limit, 0))
            found.resize(std::max(limit, 0));
        return found;
    };
    std::vector<Ref<MissionGiver>> found = pass(true);
    return found.empty() ? pass(false) : found;
}

Ref<MissionGiver> MissionGiver::FindInRangeByDifficulty(Vec3 center, int amount, FloatRange range,
                                                        E_MISSION_DIFFICULTY difficulty) {
    const std::vector<Ref<MissionGiver>> found = FindAmountInRange(center, amount, range);
    if (found.empty())
        return nullptr;
    return found[std::min(ToInt(difficulty), CountOf(found) - 1)];
}

Ref<MissionGiver> MissionGiver::FindNeatestFromPosition(Vec3 inPosition) {
    Ref<MissionGiver> nearest;
    for (const Ref<MissionGiver>& giver : AllMissionGivers)
        if (giver && (!nearest || DistanceTo(giver->Self().Position(), inPosition) <
                                      DistanceTo(nearest->Self().Position(), inPosition)))
            nearest = giver;
    return nearest;
}

} // namespace skerrow
