/*
 * Spawns a gold boat with two guards on a path of their own and moves them as a convoy while the
 * player stays near. StoryMission_DelayedStart calls InitializeStory when its delay is over.
 * DistanceCheck then holds two repeating checks in turn: the first waits for the player to come
 * close or for WaypointDelay to run out, the second pauses and resumes the convoy by distance.
 * Collecting the chest that the boat drops completes the chapter.
 */
#include "game/missions/story/Story_FindGoldBoat.h"

#include "engine/animation/SplineMover.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/camps/CampZones.h"
#include "game/ai/convoys/ConvoyRoutes.h"
#include "game/ai/kinds/BrinkoLootEntity.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/ship/Ship.h"
#include "game/world/map/Waypoint.h"
#include "game/world/pickups/SpawnCollectableOnDeath.h"

namespace skerrow {

namespace {

// WaypointDelay goes down by one per check, so changing this also changes how long that wait
// lasts.
constexpr float CheckSeconds = 1;
constexpr float NotificationSeconds = 5;
/// How far the convoy's route keeps off a harbour's shore and jetty: room for the ship that follows it.
constexpr float HarbourClearance = 1.5f;

} // namespace

REFLECT(Story_FindGoldBoat, StoryMission_DelayedStart,
        FIELDS(Medium_GoldBoatPathPrefab, GoldBoatPrefab, GoldBoatGuardPrefab, GoldBoatPathOffset, WaypointDelay));

// The path and the boat must exist before the boat can be put at the start of the path, and the
// boat before its chest can be hooked up.
void Story_FindGoldBoat::InitializeStory() {
    GetPath();
    GetGoldBoatAndGuards();
    // Points are in the path's own space, hence the conversion. Without a path the boat stays
    // where its prefab stands.
    if (GoldBoat && GoldBoatPath && !GoldBoatPath->Points.empty())
        GoldBoat->Self().SetPosition(GoldBoatPath->Self().ToWorld(GoldBoatPath->Points.front()));
    GetDistanceCheck();
    SetUpCompletionEvent();
    UINotificationWindow::OpenWindow(Description, NotificationSeconds, {this, [this] { SetHasShownMessage(true); }});
}

void Story_FindGoldBoat::GetPath() {
    if (!Medium_GoldBoatPathPrefab)
        return;
    const SceneObject& path = Medium_GoldBoatPathPrefab->Self();
    GoldBoatPath = &SpawnCopy(*Medium_GoldBoatPathPrefab, path.Position(), Quat());
    GoldBoatPath->Self().SetActive(true);
    // The world's seed may put a harbour on the lane: the convoy sails round it, where a ship can follow.
    SceneObject& route = GoldBoatPath->Self();
    // The bending is done in world space, where the harbours lie, and the result is turned back
    // into the path's space. It goes into the spawned copy, so the prefab keeps its lane.
    std::vector<Vec3> points;
    for (const Vec3 local : GoldBoatPath->LocalPoints())
        points.push_back(route.ToWorld(local));
    std::vector<Vec3> bent = BendRound(points, HarbourLand(HarbourClearance));
    for (Vec3& point : bent)
        point = route.ToLocal(point);
    GoldBoatPath->Points = std::move(bent);
}

void Story_FindGoldBoat::GetGoldBoatAndGuards() {
    // A missing prefab gives a null mover, and the later steps check for that, so the convoy can
    // sail with fewer ships.
    const auto place = [](const Ref<SplineMover>& kind) -> Ref<SplineMover> {
        if (!kind)
            return nullptr;
        SplineMover& copy = SpawnCopy(*kind, kind->Self().Position(), Quat());
        copy.Self().SetActive(true);
        return &copy;
    };
    GoldBoat = place(GoldBoatPrefab);
    Camp = GoldBoat ? GoldBoat->Self().GetInChildren<AIEntityCampZone>(Inactive::Include) : nullptr;
    for (Ref<SplineMover>& guard : GoldBoatGuards)
        guard = place(GoldBoatGuardPrefab);
}

void Story_FindGoldBoat::GetDistanceCheck() {
    RemovePauseableEvent(DistanceCheck);
    DistanceCheck = InvokePauseable(
        this,
        [this] {
            // This check is for the time before the convoy sails; if the boat is already gone
            // there is nothing to start.
            if (HasEnded() || !GoldBoat) {
                RemovePauseableEvent(DistanceCheck);
                return;
            }
            CheckDistanceToStartMoveGoldBoat(LiveShip(), GoldBoat->Self());
        },
        CheckSeconds, true);
}

void Story_FindGoldBoat::SetUpCompletionEvent() {
    const Ref<SpawnCollectableOnDeath_Chest> dropper =
        GoldBoat ? GoldBoat->Self().GetInChildren<SpawnCollectableOnDeath_Chest>(Inactive::Include) : nullptr;
    if (!dropper) {
        Log::Error(
            "Story_FindGoldBoat.SetUpCompletionEvent: SpawnCollectableOnDeath_Chest was not found on gold boat or "
            "gold boat is null");
        return;
    }
    // The chapter ends when the chest is collected, not when the boat sinks.
    dropper->OnCollected = {this, [this] { CompleteMission(); }};
}

// Null for a dead ship as well as a missing one, so both distance checks treat either as a player
// who is too far away.
const SceneObject* Story_FindGoldBoat::LiveShip() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    return ship && !ship->IsDead() ? &ship->Self() : nullptr;
}

void Story_FindGoldBoat::CheckDistanceToStartMoveGoldBoat(const SceneObject* ship, const SceneObject& goldBoat) {
    // While the player is away the wait counts down, and at zero the convoy sails anyway. With
    // WaypointDelay at 3, two checks return at 2 and 1, and the third reaches 0 and goes on. A
    // player in range starts it at once.
    if (!ship || DistanceTo(ship->Position(), goldBoat.Position()) > StartDistance) {
        --WaypointDelay;
        if (WaypointDelay > 0)
            return;
    }
    RemoveWaypoint();
    Point = Waypoint::GetWaypoint(&goldBoat, true, SpriteColor);
    StartGoldBoatsSplines();
    // The waiting check is removed before DistanceCheck is overwritten; otherwise it would go on
    // repeating with no handle left to stop it.
    RemovePauseableEvent(DistanceCheck);
    DistanceCheck = InvokePauseable(
        this,
        [this] {
            if (HasEnded()) {
                RemovePauseableEvent(DistanceCheck);
                return;
            }
            if (GoldBoat)
                CheckDistanceToResumeMoveGoldBoat(LiveShip(), GoldBoat->Self());
        },
        CheckSeconds, true);
}

// The order sets the places on the path: the boat in the middle, a guard on either side.
std::array<Ref<SplineMover>, 3> Story_FindGoldBoat::Convoy() const {
    return {GoldBoatGuards[0], GoldBoat, GoldBoatGuards[1]};
}

void Story_FindGoldBoat::StartGoldBoatsSplines() {
    const std::array<Ref<SplineMover>, 3> convoy = Convoy();
    for (int index = 0; index < static_cast<int>(convoy.size()); ++index) {
        const Ref<SplineMover>& mover = convoy[index];
        if (!mover)
            continue;
        mover->Path = GoldBoatPath;
        mover->StartMoving();
        // Spaces the ships along the path: with an offset of 0.1 they stand at 0, 0.1 and 0.2. A
        // missing ship leaves its place empty, since the index still counts it.
        mover->Seek(GoldBoatPathOffset * static_cast<float>(index));
        if (const Ref<BrinkoAIEntity> unit = mover->Self().GetInChildren<BrinkoAIEntity>(Inactive::Include))
            Entities.push_back(unit);
    }
    // Loot entities are taken out, which leaves the camp with the guards and not the boat they
    // protect.
    std::erase_if(Entities, [](const Ref<BrinkoAIEntity>& unit) { return !unit || As<BrinkoLootEntity>(unit.Get()); });
    // The guards defend the gold boat once the player sails into its camp.
    if (Camp)
        Camp->Entities = Entities;
}

void Story_FindGoldBoat::CheckDistanceToResumeMoveGoldBoat(const SceneObject* ship, const SceneObject& goldBoat) {
    if (Point)
        Point->SetTarget(goldBoat.Position());
    // Without a living ship this is false, so the convoy waits while the player is dead.
    const bool near = ship && DistanceTo(ship->Position(), goldBoat.Position()) <= FollowDistance;
    for (const Ref<SplineMover>& mover : Convoy())
        if (mover) {
            if (near)
                mover->Resume();
            else
                mover->Pause();
        }
}

void Story_FindGoldBoat::RemoveWaypoint() {
    SendHome(Point);
}

void Story_FindGoldBoat::CompleteMission() {
    // Keeps a second call from showing the completion message again.
    if (HasEnded())
        return;
    StoryMission_DelayedStart::CompleteMission();
    RemoveWaypoint();
    RemovePauseableEvent(DistanceCheck);
    if (GoldBoatPath)
        Destroy(GoldBoatPath->Self());
    UINotificationWindow::OpenWindow(MissionComplete, NotificationSeconds, {});
}

} // namespace skerrow
