/*
 * Keeps the missions the player has accepted and takes them from offer to end. Huts request pools
 * of offers, chosen offers wait in QueuedMissions, and giving the queue starts them, tells their
 * givers and records them in the profile. Cancelling goes the other way: the mission leaves the
 * list, its giver is told, it is destroyed and the profile is saved. InitializeRun must restore
 * the saved missions before saving is allowed. Lookups for items, ships and huts read the active
 * list.
 */
#include "game/missions/MissionManager.h"

#include "engine/assets/Resources.h"
#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "game/core/data/RandomFromCurve.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/statics/Constants.h"
#include "game/items/ShipItem.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/kinds/Mission_Fetch.h"
#include "game/missions/kinds/Mission_TestItem.h"
#include "game/missions/kinds/Mission_TestShip.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

namespace {

constexpr std::string_view CurvePath = "Curves/Missions/Curve_Mission_Lv";

int CurveLevel(int playerLevel) {
    // Levels fall into three bands, each named by a number in the curve's path: level 9 uses 1, 14
    // uses 10 and 35 uses 20.
    return playerLevel < 10 ? 1 : playerLevel < 20 ? 10 : 20;
}

/// The others in order of closeness, the easier first where two are as close.
std::vector<E_MISSION_DIFFICULTY> OtherDifficulties(E_MISSION_DIFFICULTY drawn) {
    std::vector<E_MISSION_DIFFICULTY> others = EnumValues<E_MISSION_DIFFICULTY>();
    std::erase(others, drawn);
    // For MEDIUM the result is EASY, HARD, EPIC: the first two are both one step away, and the
    // stable sort keeps their enum order.
    std::ranges::stable_sort(others, {},
                             [&](E_MISSION_DIFFICULTY each) { return std::abs(ToInt(each) - ToInt(drawn)); });
    return others;
}

} // namespace

REFLECT(MissionManager, Component, FIELDS(MAX_NUM_MISSIONS));

void MissionManager::OnCreate() {
    Instance = this;
}

void MissionManager::Initialize() {
    if (Instance)
        Instance->InitializeRun();
}

void MissionManager::InitializeRun() {
    ActiveMissions.clear();
    QueuedMissions.clear();
    GiveSavedMissions();
    // Set after the restore and before the save, since SaveActiveMissions does nothing until the
    // run counts as initialized.
    Initialized = true;
    SaveActiveMissions();
    StartStory();
}

void MissionManager::GiveSavedMissions() {
    ActiveMissions = PlayerProfile::LoadedProfile->GiveMissionFromSave();
    DropStaleChapters();
    OnMissionAccepted.Raise();
}

void MissionManager::DropStaleChapters() {
    // A file written while a chapter completes, between the story's step and the records', may still hold the done
    // chapter: run again, it would pay twice and wind the story back. Only one chapter runs at a time.
    bool kept = false;
    // The first unfinished chapter in list order stays. Of a finished chapter, an open one, a side
    // mission and another open one, the second and third remain.
    std::erase_if(ActiveMissions, [&](const Held<Mission>& mission) {
        const auto* chapter = As<StoryMission>(mission);
        if (!chapter)
            return false;
        if (!kept && !HasCompletedStoryMission(chapter->ID)) {
            kept = true;
            return false;
        }
        Log::Warning("MissionManager.GiveSavedMissions drops the saved chapter {}", chapter->ID);
        Destroy(*mission);
        return true;
    });
}

std::vector<E_MISSION_DIFFICULTY> MissionManager::GetUniqueMissionDifficulties() const {
    // Each draw is separate, so despite the method's name a difficulty can appear twice. Without a
    // curve for the level band, the draw is made from the plain enum values.
    const auto* curve = Resources::Load<RandomDifficultyFromCurve>(
        fmt::format("{}{}", CurvePath, CurveLevel(PlayerProfile::LoadedProfile->PlayerLevel)));
    std::vector<E_MISSION_DIFFICULTY> difficulties;
    for (int i = 0; i < MAX_NUM_MISSIONS; ++i)
        difficulties.push_back(curve ? curve->GetDifficulty() : GetRandom(EnumValues<E_MISSION_DIFFICULTY>()));
    // The order matters to RequestMissionPool, which ties the kind of reward to the position in
    // this list.
    std::ranges::stable_sort(difficulties);
    return difficulties;
}

std::vector<Held<Mission>> MissionManager::RequestMissionPool(MissionGiver& giver) {
    const std::vector<E_MISSION_DIFFICULTY> difficulties = GetUniqueMissionDifficulties();
    // Drawn once, so all offers of a pool share it.
    const bool highNumberRewards = BrinkoStatics::RandomBool();
    std::vector<Held<Mission>> offers;
    for (int i = 0; i < CountOf(difficulties); ++i) {
        // Slots 0, 2 and so on get the high reward. A slot that stays without an offer still
        // counts, so skipping it does not shift the others.
        const bool isHighReward = i % 2 == 0;
        Held<Mission> offer = Mission::GetRandomMissionByDifficulty(difficulties[i], isHighReward, &giver);
        // When the drawn difficulty yields nothing, the others are tried by closeness until one
        // does. The pool comes out shorter only if a slot fails at all of them.
        for (const E_MISSION_DIFFICULTY other : OtherDifficulties(difficulties[i]))
            if (!offer)
                offer = Mission::GetRandomMissionByDifficulty(other, isHighReward, &giver);
        if (!offer)
            continue;
        offer->SetMissionRewards(isHighReward, highNumberRewards);
        offer->Giver = giver;
        offers.push_back(std::move(offer));
    }
    return offers;
}

void MissionManager::AddQueuedMission(Mission& mission) {
    if (!IsQueuedMission(mission))
        QueuedMissions.push_back(&mission);
}

void MissionManager::RemoveQueuedMission(Mission& mission) {
    std::erase_if(QueuedMissions, [&](const Held<Mission>& queued) { return queued.Get() == &mission; });
}

bool MissionManager::IsQueuedMission(const Mission& mission) const {
    return std::ranges::any_of(QueuedMissions, [&](const Held<Mission>& queued) {
        return queued && queued->InstanceId() == mission.InstanceId();
    });
}

void MissionManager::GiveQueuedMissions() {
    // The queue is emptied before the loop, so a mission queued in reaction to a handover waits
    // for the next call instead of changing the list being walked.
    std::vector<Held<Mission>> queue = std::exchange(QueuedMissions, {});
    std::ranges::stable_sort(queue, {}, [](const Held<Mission>& mission) {
        // False sorts before true, so ship tests come last whatever their difficulty: a HARD fetch
        // goes before an EASY ship test. Within each group the easier missions come first.
        return std::pair(mission && As<Mission_TestShip>(mission), mission ? ToInt(mission->Difficulty) : 0);
    });
    // An offer dies with its hut's offers when the player sinks; it is no longer there to give.
    for (const Held<Mission>& mission : queue)
        if (mission)
            GiveMission(mission);
    OnMissionAccepted.Raise();
    PlayerProfile::SaveProfile();
}

void MissionManager::GiveMission(Mission* toGive) {
    if (!toGive) {
        Log::Error("MissionManager.GiveMission: Tried to give NULL mission");
        return;
    }
    DropDestroyedMissions();
    if (IsRunning(*toGive))
        return;
    // Missions are given at a hut; should one come from elsewhere, it stays with the hut that offered it.
    if (MissionGiverBase::Current)
        toGive->Giver = MissionGiverBase::Current;
    // The giver is settled above, so the right hut gets this call. A hut also takes the mission
    // out of its offers here, which keeps its Cleanup from destroying a running mission.
    if (toGive->Giver)
        toGive->Giver->OnMissionAccepted(toGive->InstanceId());
    toGive->Initialize();
    ActiveMissions.push_back(toGive);
    BrinkoAnalyticsManager::MissionAcquired(toGive->ID);
    PlayerProfile::LoadedProfile->GiveMission(toGive->GenerateSaveData());
}

void MissionManager::RemoveMission(Mission* toRemove) {
    if (!toRemove)
        return;
    const auto found = std::ranges::find_if(ActiveMissions, [&](const Held<Mission>& mission) {
        return mission.Get() == toRemove || (mission && toRemove->Equals(*mission));
    });
    if (found == ActiveMissions.end())
        return;
    // This handle outlasts the list entry, which is erased before the giver and the listeners are
    // called, so that they see the list without the mission.
    const Held<Mission> kept = *found;
    ActiveMissions.erase(found);
    if (toRemove->Giver)
        toRemove->Giver->OnMissionFinished();
    OnMissionRemoved.Raise();
}

void MissionManager::CancelMission(Mission* toCancel) {
    // A mission ends once: a cancel after its completion, or a second cancel, would take back its loans again.
    if (!toCancel || toCancel->IsDestroyed() || !toCancel->TryEnd())
        return;
    const Held<Mission> kept = toCancel;
    // The order matters: the list and the giver let go first, the cancel callback and the
    // analytics still need the living object, and only then is it destroyed and the shorter list
    // saved.
    RemoveMission(toCancel);
    toCancel->OnMissionCancelled();
    BrinkoAnalyticsManager::MissionCancelled(toCancel->ID);
    Destroy(*toCancel);
    SaveActiveMissions();
    // What the mission lent has gone back, and the file may already say so: written now, a restart cannot bring the
    // mission back without its loan, nor a mission given up back at all.
    if (IsInitialized())
        PlayerProfile::SaveProfile();
}

void MissionManager::RemoveAllSideMissions() {
    // Walks a copy, because CancelMission erases from ActiveMissions.
    for (const Held<Mission>& mission : std::vector(ActiveMissions))
        if (mission && !As<StoryMission>(mission))
            CancelMission(mission);
}

void MissionManager::SaveActiveMissions() {
    // Before the restore the list is empty, and would wipe the saved missions.
    if (IsInitialized())
        PlayerProfile::LoadedProfile->SaveActiveMissions(Instance->ActiveMissions);
}

void MissionManager::ThrowMissionProgressNotification() {
    OnMissionProgressChanged.Raise();
    if (BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->PlayMissionProgressClip();
}

void MissionManager::DropDestroyedMissions() {
    std::erase_if(ActiveMissions, [](const Held<Mission>& mission) { return !mission; });
}

bool MissionManager::IsRunning(const Mission& mission) const {
    return std::ranges::any_of(ActiveMissions, [&](const Held<Mission>& running) {
        return running && (running.Get() == &mission || mission.Equals(*running));
    });
}

Ref<Mission> MissionManager::GetTimedMission() const {
    // Chapters are passed over even if they have a timer; among side missions the first in list
    // order wins.
    for (const Held<Mission>& mission : ActiveMissions)
        if (mission && !As<StoryMission>(mission) && mission->Timer > 0)
            return mission;
    return nullptr;
}

bool MissionManager::HasAnySideMissions() const {
    return std::ranges::any_of(ActiveMissions,
                               [](const Held<Mission>& mission) { return mission && !As<StoryMission>(mission); });
}

bool MissionManager::IsItemRequiredForMission(const ShipItem* item) const {
    return item && IsItemRequiredForMission(item->ID);
}

bool MissionManager::IsItemRequiredForMission(std::string_view id) const {
    for (const Held<Mission>& mission : ActiveMissions) {
        if (const auto* test = As<Mission_TestItem>(mission); test && test->ItemIDToTest == id)
            return PlayerProfile::LoadedProfile->PlayerInventory.GetTotalItemCount(id) == 1;
        if (const auto* fetch = As<Mission_Fetch>(mission); fetch && fetch->FetchItemID == id)
            return true;
    }
    return false;
}

bool MissionManager::IsShipRequiredForMission(std::string_view id) const {
    return std::ranges::any_of(ActiveMissions, [&](const Held<Mission>& mission) {
        const auto* test = As<Mission_TestShip>(mission);
        return test && test->ShipIDToTest == id;
    });
}

Ref<Mission_Fetch> MissionManager::IsMissionGiverPickup(ObjectId id) const {
    // Despite its name this can act on a mission: at PICKUP it calls GiveItem before returning it.
    // At EQUIPPING the mission is returned without that, and in any other state the search moves
    // on.
    for (const Held<Mission>& mission : ActiveMissions) {
        auto* fetch = As<Mission_Fetch>(mission);
        if (!fetch || !fetch->Target || fetch->Target->Self().InstanceId() != id)
            continue;
        if (fetch->FetchState == E_FETCH_STATE::EQUIPPING)
            return fetch;
        if (fetch->FetchState == E_FETCH_STATE::PICKUP) {
            fetch->GiveItem();
            return fetch;
        }
    }
    return nullptr;
}

Ref<Mission> MissionManager::DoesGiverHaveActiveMissions(ObjectId giverId) const {
    for (const Held<Mission>& mission : ActiveMissions)
        if (mission && mission->Giver && mission->Giver->Self().InstanceId() == giverId)
            return mission;
    return nullptr;
}

} // namespace skerrow
