#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "game/core/data/TimedActions.h"

#include <optional>

namespace skerrow {

/// The colours that waypoints take in turn, and those of the missions.
class WaypointColor : public Asset {
    REFLECTED(WaypointColor);

public:
    static Ref<WaypointColor> Current();

    Color StoryMissionColor = Color::White;
    Color SideMissionColor = Color::White;
    /// Never empty.
    std::vector<Color> Colors;
    /// Where the turn stands; it goes on from run to run while the game stays open.
    int Index = -1;

    Color GetNextColor();
    Color GetStoryMissionColor() const { return StoryMissionColor; }
    Color GetSideMissionColor() const { return SideMissionColor; }
};

/// A place to sail to, shown only on the maps: a flag, or an arrow at the full map's edge when it lies beyond it, and
/// round the minimap a compass arrow while it is far. Waypoints are pooled world sprites.
class Waypoint : public Component {
    REFLECTED(Waypoint);

public:
    std::string MapArrowSpriteName = "Minimap_Arrow";
    std::string MapFlagSpriteName = "MiniMap_Flag";
    /// Placed at the target.
    Ref<SceneObject> TargetIndicator;
    Color MapColor = Color::White;
    /// Nearer than this the minimap shows the flag.
    float MinimapRange = 10;
    Ref<SceneObject> MinimapSprite;

    Vec3 TargetPosition() const { return Target; }

    /// From the pool; null when it is empty. Without a colour it takes the next of the cycle.
    static Ref<Waypoint> GetWaypoint(Vec3 position, bool isMission, std::optional<Color> color = {});
    static Ref<Waypoint> GetWaypoint(const SceneObject* target, bool isMission, std::optional<Color> color = {});
    /// Shows the map's tutorial once.
    static void WaypointTutorial();

    virtual int MarkerSize() const;
    virtual int ArrowSize() const;
    virtual void SetTarget(Vec3 targetPos);
    /// The waypoint does not follow the target when it moves.
    void SetTarget(const SceneObject& target) { SetTarget(target.Position()); }
    virtual void OnDestinationReached();

    void RegisterToMap();
    void UpdateMapMarker();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Vec3 Target{0};
};

/// Marks a mission on the map and the compass with the cross, in place of the usual marker.
class Waypoint_Mission : public Waypoint {
    REFLECTED(Waypoint_Mission);

public:
    int MarkerSize() const override;
    int ArrowSize() const override;
};

/// The mission-hut finder takes it away itself.
class Waypoint_Timed : public Waypoint {
    REFLECTED(Waypoint_Timed);
};

/// Set by the player on the map, and gone when the ship gets there.
class Waypoint_UserCreated : public Waypoint {
    REFLECTED(Waypoint_UserCreated);

public:
    static constexpr float TIME_BETWEEN_DISTANCE_CHECKS = 1;

    float RequiredDistanceToTarget = 3;
    float ReqDistSqrd = 9;
    TimedAction DistanceCheckEvent;

    /// The player's waypoints that are out now.
    static std::vector<Ref<Waypoint_UserCreated>> AllActive();

    void SetTarget(Vec3 targetPos) override;
    using Waypoint::SetTarget;
    void OnDestinationReached() override;
    void CheckDistanceToTarget();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace skerrow
