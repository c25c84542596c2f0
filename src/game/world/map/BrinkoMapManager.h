#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/core/data/TimedActions.h"

#include <memory>
#include <vector>

namespace skerrow {

class AdjustCameraRenderTexture;
class Camera;
class Island;

/// The islands that the minimap draws: one list, shared by the map manager and the map screen.
using MapIslandList = std::shared_ptr<std::vector<Ref<Island>>>;

/// Looks down on the world for both maps. It rides on the activation trigger, so that its camera stays above the ship
/// until the full map moves it; once a second it gathers the islands near the ship for the minimap.
class BrinkoMapManager : public Component {
    REFLECTED(BrinkoMapManager);

public:
    // Sides of the map icons, in pixels of the maps.
    static constexpr int ISLAND_ICON_SIZE = 415;
    static constexpr int PLAYER_ICON_SIZE = 160;
    static constexpr int SHOP_ICON_SIZE = 160;
    static constexpr int WAYPOINT_FLAG_ICON_SIZE = 160;
    static constexpr int WAYPOINT_FLAG_ARROW_ICON_SIZE = 50;
    static constexpr int WAYPOINT_X_ICON_SIZE = 160;
    static constexpr int WAYPOINT_X_ARROW_ICON_SIZE = 50;
    /// How far from the ship the minimap looks for islands.
    static constexpr float ISLAND_GATHER_RADIUS = 50;
    static constexpr int MAX_GATHERED_ISLANDS = 50;

    /// When the map camera comes on, and on every frame while the full map is open. Cleared when the player dies.
    static inline Event<> OnMapToggled;

    Ref<Camera> MapCamera;
    Ref<AdjustCameraRenderTexture> AdjustCameraFogOfWarRenderer;
    Ref<AdjustCameraRenderTexture> AdjustCamera3dWorldRenderer;
    /// Left where a tower fell.
    Ref<SceneObject> DefeatedTowerTemplate;

    MapIslandList Islands = std::make_shared<std::vector<Ref<Island>>>();
    TimedAction TickEvent;

    Ref<Camera> CameraComponent() const { return MapCamera; }
    /// Off, the camera goes back above the ship.
    void SetCameraActive(bool state);
    /// Switches the camera on above that point.
    void SetCameraPosition(Vec3 position);
    /// Marks a sunk tower on the chart at that point.
    void SpawnMapTemplate(Vec3 spawnPosition);
    void GatherIslands();

protected:
    void OnFirstFrame() override;
    void OnCreate() override;

private:
    void OnPlayerSpawned();
    void OnPlayerKilled();
};

} // namespace skerrow
