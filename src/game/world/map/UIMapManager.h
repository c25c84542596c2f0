#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/world/map/BrinkoMapManager.h"
#include "game/world/map/MapMode.h"
#include "game/world/map/MapProjection.h"

#include <optional>

namespace skerrow {

class Button;
class Camera;
class Picture;
class SpriteCollection;
class Waypoint_UserCreated;

/// The map screen under the HUD: the minimap in the corner, and the full map that pauses the game, pans, takes
/// waypoints and lets the cartographer's customer choose a place. Every mark on either is keyed by its owner's id.
class UIMapManager : public Component {
    REFLECTED(UIMapManager);

public:
    static inline Ref<UIMapManager> Instance;
    /// On every opening of the full map.
    static inline Event<> OnFullscreenMapOpened;

    static constexpr int MAX_NUM_WAYPOINTS = 4;

    Ref<SceneObject> FullscreenMapHolder;
    Ref<SpriteCollection> MapSpritesCollection;
    Ref<SceneObject> WaypointInstructionGo;
    Ref<SceneObject> LegendHolder;
    Ref<Picture> FogOfWarTexture;
    Ref<Picture> World3dTexture;
    Ref<SceneObject> MinimapHolder;
    Ref<SpriteCollection> MinimapSpritesCollection;
    /// The ship's arrow in the middle of the minimap.
    Ref<SceneObject> PlayerSprite;
    /// One arrow of the compass round the minimap.
    Ref<SceneObject> SpriteTemplate;
    Ref<Button> LegendButton;
    Ref<Button> CloseMapButton;
    Ref<Button> PlaceWaypointButton;
    Ref<Button> RevealLocationButton;
    Event<> OnDefaultMapOpened;
    Event<> OnCartographerMapOpened;
    Color ClearedIslandMapColor{226 / 255.f, 69 / 255.f, 69 / 255.f};
    /// How large the full chart draws every mark but the islands, against the size that its owner gives. The sizes
    /// suit the minimap, where an island shows whole; on the chart, zoomed in on the sea, they would stand over the
    /// islands that they mark.
    float ChartMarkScale = 1;

    /// Islands lie beneath every other mark.
    static constexpr int IslandRenderOrder = -10;
    /// How the chart sizes a mark: land at the size that its owner gives, every other mark by ChartMarkScale.
    enum class MarkKind { Mark, Land };

    E_MAP_MODE MapMode = E_MAP_MODE::DEFAULT;
    Ref<Camera> MapCameraComp;
    MapIslandList Islands = std::make_shared<std::vector<Ref<Island>>>();
    /// Where the cartographer's customer chose to look; nothing listens otherwise.
    Event<Vec3> OnDetectTouch;

    // The marks, by their owner's id. Nothing happens without a map screen.
    static void AddSpriteToMap(ObjectId id, std::string_view spriteName, Vec3 worldPos, int size,
                               std::optional<Color> color = {}, float rotation = 0, std::optional<Vec2> pivot = {},
                               int renderOrder = 0, MarkKind kind = MarkKind::Mark);
    static void AddSpriteToMinimap(ObjectId id, std::string_view spriteName, Vec3 worldPos, int size,
                                   std::optional<Color> color = {}, float rotation = 0, std::optional<Vec2> pivot = {},
                                   int renderOrder = 0);
    static void RemoveSpriteFromMap(ObjectId id);
    static void RemoveSpriteFromMinimap(ObjectId id);
    /// A new arrow round the minimap, for its caller to turn.
    static Ref<SceneObject> AddSpriteToCompass(std::string_view inSpriteName, Color inColor);
    void SetMinimapObjects(MapIslandList islands) { Islands = std::move(islands); }

    void OpenFullscreenMap(E_MAP_MODE mapMode);
    void CloseFullscreenMap();
    bool IsMapOpen() const;

    void ToggleLegend();
    void LegendOn();
    void LegendOff();

    /// The next tap on the map sets a waypoint.
    void AllowPlaceWaypoint();
    /// A tap on the map, in pixels of the drawing surface.
    void DetectTouch(Vec2 screenPosition);
    void AddPoint(Vec3 worldPosition);
    void RemovePoint(Ref<Waypoint_UserCreated> pointToRemove);
    /// The middle of the drawing surface, where the controller's taps and the reveal land.
    Vec2 ScreenCenter() const;
    /// The chart's own taps, at the pointer.
    void DetectTouchAtPointer();
    void RevealLocation();

protected:
    void OnCreate() override;
    /// After the camera has moved for this frame, so that the marks keep to the picture while it pans.
    void OnLateUpdate() override;

private:
    Ref<Camera> FindMapCamera();
    void AddSprite(SpriteCollection& collection, MapProjectorCache& projection, const SceneObject& reference,
                   ObjectId id, std::string_view spriteName, Vec3 worldPos, float size, std::optional<Color> color,
                   float rotation, std::optional<Vec2> pivot, int renderOrder);
    void RefreshMinimap();
    void SetLegendSprite(std::string_view image);

    MapProjectorCache MapProjection;
    MapProjectorCache MinimapProjection;
};

} // namespace skerrow
