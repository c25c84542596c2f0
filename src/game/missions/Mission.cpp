/*
 * Draws side missions from the catalogue, sets their terms, counts their progress, saves and
 * restores them, and pays them out. GetRandomMissionByDifficulty makes a bare copy, whose amount
 * and reward lines come from SetMissionRewards; a restored mission gets them from SetData instead.
 * UpdateCurrentAmount moves the count and has it saved but never ends the mission, which takes a
 * call to CompleteMission. A giver is saved only as a position, and found again by searching
 * around it.
 */
#include "game/missions/Mission.h"

#include "engine/assets/Catalogue.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/missions/StoryMissionGiver.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/world/map/Waypoint.h"

namespace skerrow {

namespace {

Catalogue<Mission> missions("Missions/");

constexpr int RoundingStep = 5;
/// Ranges that reach this far are rounded to multiples of the step.
constexpr int RoundedFrom = 6;
constexpr float GiverSearchRadius = 1;
constexpr int CurrencyBarExtraSeconds = 6;
/// A restored loan with less time left than this runs out in play.
const TimeSpan LastMinutes = TimeSpan::Minutes(10);

// GetMissionById compares ids exactly, so an id with capitals would not match the lower-case one
// read back from a profile.
const ContentRule idsSurviveSaving("Mission ids", [](ContentCheck& check) {
    for (const auto& mission : missions.All())
        check.Expect(mission->ID == ToLower(mission->ID), *mission,
                     "a mission whose id has capitals is lost on saving");
});

// DetermineIsAvailable finds no paying pool in an empty list, so the draw passes such a mission
// over. Story missions are exempt because the draw leaves them out anyway.
const ContentRule eachDrawFindsAMission("Side missions", [](ContentCheck& check) {
    for (const auto& mission : missions.All())
        check.Expect(!mission->Bonuses.empty() || As<StoryMission>(mission), *mission,
                     "a side mission without bonus pools is never offered");
});

} // namespace

REFLECT(Mission, Asset, FIELDS(ID, Difficulty, Amount, Timer, DisplayName, IconName, MapIconName, Bonuses));

const std::vector<Ref<Mission>>& Mission::AllMissions() {
    return missions.All();
}

Ref<Mission> Mission::GetMissionById(std::string_view id) {
    if (Trim(id).empty())
        return nullptr;
    Mission* found = missions.Find([&](const Mission& mission) { return mission.ID == id; });
    if (!found)
        Log::Error("Mission:GetMissionByID no mission with id {}", id);
    return found;
}

Held<Mission> Mission::GetRandomMissionByDifficulty(E_MISSION_DIFFICULTY difficulty, bool isHighReward,
                                                    const MissionGiver* giver) {
    std::vector<Ref<Mission>> candidates;
    for (const Ref<Mission>& mission : AllMissions())
        if (!As<StoryMission>(mission) && mission->Difficulty == difficulty &&
            mission->DetermineIsAvailable(isHighReward) && (!giver || mission->CanBeOfferedBy(*giver)))
            candidates.push_back(mission);
    if (candidates.empty())
        return nullptr;
    return CopyAsset(*GetRandom(InRandomOrder(std::move(candidates))));
}

// Two copies of one side mission share an id, so they are told apart by address; for a story
// mission the id is enough.
bool Mission::Equals(const Mission& other) const {
    return dynamic_cast<const StoryMission*>(&other) ? ID == other.ID : this == &other;
}

bool Mission::DetermineIsAvailable(bool isHighReward) const {
    return std::ranges::any_of(Bonuses, [&](const MissionBonusPool& pool) { return pool.IsAvailable(isHighReward); });
}

void Mission::SetMissionRewards(bool isHighReward, bool highNumberRewards) {
    Expiration = Clock::Now() + TimeSpan::Days(NumDaysToComplete());
    SetSpriteWaypointColor();
    Reward = std::make_shared<MissionReward>(isHighReward);

    // With a range that ends at 20, a draw of 13 becomes 15, while a draw of 2 would round to 0
    // and so stays 2. A range that ends at 5 is never rounded.
    RequiredAmount = Amount.GetRandom();
    // A small draw would round to nothing, and a mission of 0/0 is done before it starts.
    if (const int rounded = RoundToNearest(RequiredAmount, RoundingStep); Amount.RangeEnd >= RoundedFrom && rounded > 0)
        RequiredAmount = rounded;

    std::vector<const MissionBonusPool*> pools;
    for (const MissionBonusPool& pool : Bonuses)
        if (pool.IsAvailable(isHighReward))
            pools.push_back(&pool);
    pools = InRandomOrder(std::move(pools));

    // A high reward has fewer lines, 1 or 2 against 3 or 4. The count is cut to the pools that can
    // pay: 4 wanted from 3 pools gives 3.
    const int wanted = isHighReward ? (highNumberRewards ? 2 : 1) : (highNumberRewards ? 4 : 3);
    const int lines = std::min(wanted, CountOf(pools));
    for (int line = 0; line < lines; ++line) {
        const int index = GetRandomIndex(pools);
        const MissionBonusPool& pool = *pools[index];
        // A drawn pool leaves the list, so it gives one line at most.
        pools.erase(pools.begin() + index);
        auto bonus = MissionBonus::GetBonus(pool.Reward);
        bonus->SetAndRoundAmount(pool.GetRange(isHighReward).GetRandom());
        bonus->IconName = pool.IconName;
        bonus->Value = pool.Value;
        Reward->Bonuses.push_back(std::move(bonus));
    }
}

void Mission::SetSpriteWaypointColor() {
    if (const Ref<WaypointColor> colors = WaypointColor::Current())
        SpriteColor = colors->GetSideMissionColor();
}

float Mission::GetProgress() const {
    // A mission whose amount is not yet drawn reports 0 instead of dividing by zero. The casts
    // keep the fraction: 3 of 4 is 0.75, where whole numbers would give 0.
    return RequiredAmount == 0 ? 0 : static_cast<float>(CurrentAmount) / static_cast<float>(RequiredAmount);
}

std::string Mission::GetProgressString() const {
    return fmt::format("{}/{}", CurrentAmount, RequiredAmount);
}

void Mission::UpdateCurrentAmount(int value) {
    // At 4 of 5, adding 3 stops at 5; at 1, taking 2 stops at 0. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp does not allow.
    CurrentAmount = std::clamp(CurrentAmount + value, 0, std::max(RequiredAmount, 0));
    MissionManager::SaveActiveMissions();
    // Written within a second, as a pickup is: a game that ends without a word keeps the count.
    PlayerProfile::SaveProfileSoon();
}

bool Mission::HasLessThanMaxCount() const {
    if (MaxCount() == 0)
        return true;
    if (!MissionManager::Instance)
        return true;
    // Only the very same class counts, not one derived from it. With a limit of 1, a single queued
    // or a single running mission of the class is enough to refuse another.
    const auto sameClass = [&](const Held<Mission>& other) { return other && &other->RuntimeType() == &RuntimeType(); };
    const MissionManager& manager = *MissionManager::Instance;
    return std::ranges::count_if(manager.QueuedMissions, sameClass) < MaxCount() &&
           std::ranges::count_if(manager.ActiveMissions, sameClass) < MaxCount();
}

void Mission::CompleteMission() {
    if (!TryEnd())
        return;
    BrinkoAnalyticsManager::CompleteMission(ID);
    MissionManager& manager = *MissionManager::Instance;
    {
        // The file goes from the mission under way to the mission gone and every line paid in one write: a game
        // killed between the lines neither loses the rest nor pays the mission again.
        const PlayerProfile::OneWrite oneWrite;
        // Goes before the save below, so that the list of running missions is written without this
        // one.
        manager.RemoveMission(this);
        MissionManager::SaveActiveMissions();
        Reward->GiveReward();
        if (InGameHUD::Instance) {
            InGameHUD::Instance->OpenMissionRewardMenu(Ref<MissionGiver>(As<MissionGiver>(Giver)), DisplayName, Reward);
            // Stays up a second for each reward line and six more: three lines give 9 seconds.
            InGameHUD::Instance->ShowCurrencyBar(static_cast<float>(Reward->Bonuses.size() + CurrencyBarExtraSeconds));
        }
        PlayerProfile::SaveProfile();
    }
    manager.ThrowMissionProgressNotification();
    // Comes last, since the steps above still read this mission's fields.
    Destroy(*this);
}

// Only the date moves; the mission stays under way until something acts on it.
void Mission::Expire() {
    Expiration = Clock::Now() - TimeSpan::Days(1);
}

void Mission::CancelNearExpiration() {
    const double left = (Expiration - Clock::Now()).TotalSeconds();
    // With ten minutes or more left nothing is started, and the date alone decides at a later
    // load. A date already past gives a negative time, which cancels without waiting a frame.
    if (left < LastMinutes.TotalSeconds() && GameManager::Instance())
        GameManager::Instance()->StartRoutine(CancelAfterDelay(static_cast<float>(left)));
}

Routine Mission::CancelAfterDelay(float seconds) {
    while (seconds > 0) {
        co_await NextFrame();
        // Only unpaused frames with a player count, so a mission can outlast its date: with 300
        // seconds left and a pause of 60, it is cancelled after 360.
        if (GameManager::GetPlayer() && !GameManager::GameIsPaused())
            seconds -= Time::Delta();
    }
    if (MissionManager::Instance)
        MissionManager::Instance->CancelMission(this);
}

SavedMissionData Mission::GenerateSaveData() const {
    const Vec3 giverPosition = Giver ? Giver->WorldPosition() : Vec3{};
    return {
        .ID = ID,
        .Expiration = Expiration,
        .CurrentProgress = CurrentAmount,
        .TargetProgress = RequiredAmount,
        .SourcePosition = giverPosition,
        .MarkerColor = SpriteColor.ToHex(true),
        .TargetPositions = {giverPosition},
        .Reward = Reward,
    };
}

void Mission::SetData(const SavedMissionData& data) {
    Expiration = data.Expiration;
    CurrentAmount = data.CurrentProgress;
    RequiredAmount = data.TargetProgress;
    Giver = TryFindGiverAtPosition(data.SourcePosition);
    if (Giver)
        Giver->OnMissionGiven();
    // The colour is saved without its leading sign, which is put back here; text that does not
    // parse leaves the present colour.
    SpriteColor = Color::FromHtml("#" + data.MarkerColor).value_or(SpriteColor);
    Reward = data.Reward;
    if (!Reward) {
        Log::Error("{}.SetData id: {} reward is null", ClassName(), ID);
        Reward = std::make_shared<MissionReward>(false);
        return;
    }
    // Drops the lines whose kind has no pool in this mission any more. The loop below relies on
    // this: it uses the pool it finds without testing for none.
    std::erase_if(Reward->Bonuses, [&](const auto& bonus) {
        return !FindIf(Bonuses, [&](const MissionBonusPool& pool) { return pool.Reward == bonus->BonusType(); });
    });
    for (const auto& bonus : Reward->Bonuses) {
        bonus->IconName =
            FindIf(Bonuses, [&](const MissionBonusPool& pool) { return pool.Reward == bonus->BonusType(); })->IconName;
        bonus->SetAndRoundAmount(bonus->Amount);
    }
}

Ref<MissionGiverBase> Mission::TryFindGiverAtPosition(Vec3 position) const {
    return FindGiverAtPosition<MissionGiver>(position);
}

// Looks first for a hut collider within 1 unit and seeks the giver among its parents, then falls
// back on the nearest giver in the scene. Inactive givers count in both steps, and the result is
// empty only when the scene has none of that kind.
template <class T>
Ref<T> Mission::FindGiverAtPosition(Vec3 position) {
    for (const Collider* collider : Physics::OverlapSphere(position, GiverSearchRadius, MISSION_HUT_LAYER_MASK))
        if (T* giver = collider->Self().GetInParents<T>(Inactive::Include))
            return giver;
    Ref<T> nearest;
    float nearestDistance = 0;
    for (const Ref<T>& giver : Scene::FindAll<T>(Inactive::Include)) {
        const float distance = DistanceTo(giver->Self().Position(), position);
        // The first giver is taken whatever its distance, since nearestDistance starts at 0 and
        // nothing could be below it.
        if (!nearest || distance < nearestDistance) {
            nearest = giver;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The template's body is in this source file, so a kind of giver that other sources search for
// must be instantiated here, or they will not link.
template Ref<MissionGiver> Mission::FindGiverAtPosition<MissionGiver>(Vec3);
template Ref<StoryMissionGiver> Mission::FindGiverAtPosition<StoryMissionGiver>(Vec3);

} // namespace skerrow
