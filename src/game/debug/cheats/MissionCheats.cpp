/*
 * Gives a side mission from the nearest giver, and moves the player's ship to the story's sailing
 * objective or to the story givers' huts in turn. Both moves go through MovePlayerShip, so the
 * ship ends on open water. The tour of the huts is remembered in hutIndex, which belongs to the
 * instance, so each front end's CommandSet keeps its own place in it.
 */
#include "engine/scene/Scene.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "game/debug/cheats/CheatMoves.h"
#include "game/hud/InGameHUD.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMissionGiver.h"
#include "game/missions/story/StoryMissionKinds.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"

namespace skerrow {
namespace {

constexpr float ObjectiveDelay = 1;
/// South of the hut, facing it.
constexpr Vec3 BesideHut{0, 0, -5};

void MoveToSailToObjective() {
    const MissionManager* missions = MissionManager::Instance.Get();
    const Ref<StoryMission> story = missions ? missions->GetLoadedStoryMission() : nullptr;
    // Only a StoryMission_DistanceCheck has a place to sail to. For any other kind of mission, for
    // none, or for a sunk player, nothing happens.
    if (const auto* sailTo = As<StoryMission_DistanceCheck>(story.Get()); sailTo && GameManager::IsPlayerAlive())
        BrinkoCheats::MovePlayerShip(sailTo->GetTeleportTargetPosition());
}

} // namespace

void MissionCheats::GiveRandomMission() {
    MissionManager* missions = MissionManager::Instance.Get();
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!missions || !ship)
        return;
    MissionGiver* nearest = nullptr;
    for (const Ref<MissionGiver>& giver : Scene::FindAll<MissionGiver>())
        if (!nearest || DistanceTo(giver->Self(), ship->Self()) < DistanceTo(nearest->Self(), ship->Self()))
            nearest = giver.Get();
    if (!nearest)
        return;
    // The order counts: the giver renews its missions and becomes the current one before the pool
    // is asked of it. One mission of the pool is then given at random, and an empty pool gives
    // none.
    nearest->GiveNewMissions();
    MissionGiverBase::Current = nearest;
    const std::vector<Held<Mission>> pool = missions->RequestMissionPool(*nearest);
    if (!pool.empty())
        missions->GiveMission(GetRandom(pool).Get());
}

void MissionCheats::SpawnAtFindObjective() {
    if (!GameManager::Instance() || !PlayerProfile::LoadedProfile || !InGameHUD::Instance || !MissionManager::Instance)
        return;
    // The mission and the player are looked up when the delay has passed, not now, so a change of
    // mission or a sinking in between is taken into account.
    InvokePauseable(Callback<>([] { MoveToSailToObjective(); }), ObjectiveDelay);
}

void MissionCheats::SpawnAtNextStoryMissionHut() {
    if (!GameManager::Instance() || !PlayerProfile::LoadedProfile || !InGameHUD::Instance || !ChunkManager::Current ||
        !GameManager::GetPlayer())
        return;
    const std::vector<Ref<StoryMissionGiver>> huts = Scene::FindAll<StoryMissionGiver>();
    if (huts.empty())
        return;
    // With three huts the calls visit 0, 1 and 2; the index is then 3, which is out of range, and
    // the tour begins again at 0. The same test covers a new scene with fewer huts.
    if (!IsValidIndex(huts, hutIndex))
        hutIndex = 0;
    BrinkoCheats::MovePlayerShip(huts[hutIndex]->Self().Position() + BesideHut);
    ++hutIndex;
}

} // namespace skerrow
