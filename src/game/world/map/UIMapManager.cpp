/*
 * Draws sprites for islands, waypoints and other owners on a minimap and a full chart, and turns
 * taps on the chart into places on the sea. Owners call the static methods with their id and a
 * world position, which the map camera projects into one of two sprite collections. Each late
 * update redraws the islands and, while the chart's sprites are active, raises
 * BrinkoMapManager::OnMapToggled so that chart marks are placed again. A tap becomes a sea point
 * that adds a waypoint or offers to remove one, while RevealLocation passes the point under the
 * screen's centre to OnDetectTouch. The static methods work through Instance, which OnCreate sets.
 */
#include "game/world/map/UIMapManager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/Control.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/layout/UIOverlayPosition.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/Island.h"
#include "game/world/map/MapProjection.h"
#include "game/world/map/Waypoint.h"

namespace skerrow {
namespace {

/// A tap this near a waypoint of the player's offers to take it away.
constexpr float RemoveWaypointDistance = 5;
/// The cartographer's overlay is this large on a 16:9 screen, and grows on a narrower one to cover it.
constexpr float OverlaySide = 3094;
constexpr float WideAspect = 16.f / 9.f;

} // namespace

REFLECT(UIMapManager, Component,
        FIELDS(FullscreenMapHolder, MapSpritesCollection, WaypointInstructionGo, LegendHolder, FogOfWarTexture,
               World3dTexture, MinimapHolder, MinimapSpritesCollection, PlayerSprite, SpriteTemplate, LegendButton,
               CloseMapButton, PlaceWaypointButton, RevealLocationButton, OnDefaultMapOpened, OnCartographerMapOpened,
               ClearedIslandMapColor, ChartMarkScale),
        OPERATIONS(ToggleLegend, AllowPlaceWaypoint, RevealLocation, DetectTouchAtPointer));

void UIMapManager::OnCreate() {
    Instance = this;
    // The list is shared with the map manager, not copied, so islands added there later show here
    // too. Without a map manager the empty list from the field's initialiser stays, and
    // RefreshMinimap can still walk it.
    if (GameManager::MAP_MANAGER)
        Islands = GameManager::MAP_MANAGER->Islands;

    if (LegendButton)
        LegendButton->Clicked.Set(this, &UIMapManager::ToggleLegend);
    // The button goes through the HUD's CloseMap and not straight to CloseFullscreenMap, so the
    // HUD takes part in the closing.
    if (CloseMapButton)
        CloseMapButton->Clicked.Set(this, [] {
            if (InGameHUD::Instance)
                InGameHUD::Instance->CloseMap();
        });
    if (PlaceWaypointButton)
        PlaceWaypointButton->Clicked.Set(this, &UIMapManager::AllowPlaceWaypoint);
    if (RevealLocationButton)
        RevealLocationButton->Clicked.Set(this, &UIMapManager::RevealLocation);
    // Brings the legend and its button image into step from the start, whatever state the scene
    // was saved in.
    LegendOff();
    if (const Ref<PointerEvents> chart = TryGetComponentInChildren<PointerEvents>(Self()))
        chart->Clicked.Add(this, &UIMapManager::DetectTouchAtPointer);
}

// The camera is kept once found. While none is found, each call searches again, so a call made too
// early does no lasting harm.
Ref<Camera> UIMapManager::FindMapCamera() {
    // The map manager rides on the activation trigger once the ship is out, and then is no child of the game's.
    if (!MapCameraComp && GameManager::MAP_MANAGER)
        MapCameraComp = GameManager::MAP_MANAGER->MapCamera;
    if (!MapCameraComp)
        if (const GameManager* game = GameManager::Instance())
            MapCameraComp = game->Self().GetInChildren<Camera>(Inactive::Include);
    return MapCameraComp;
}

void UIMapManager::AddSprite(SpriteCollection& collection, MapProjectorCache& projection, const SceneObject& reference,
                             ObjectId id, std::string_view spriteName, Vec3 worldPos, float size,
                             std::optional<Color> color, float rotation, std::optional<Vec2> pivot, int renderOrder) {
    // Without a camera the mark is still set, at zero, and takes its proper place on a later call
    // with the same id. The rotation is negated here, so callers pass a plain bearing.
    const Camera* camera = FindMapCamera();
    collection.Set(static_cast<std::int64_t>(id),
                   {.Image = std::string(spriteName),
                    .Position = camera ? projection.For(*camera, reference).Of(worldPos) : Vec2(0),
                    .Size = Vec2(size),
                    .Tint = color.value_or(Color::White),
                    .Rotation = -rotation,
                    .Pivot = pivot.value_or(Vec2(0.5f)),
                    .Depth = renderOrder});
}

void UIMapManager::AddSpriteToMap(ObjectId id, std::string_view spriteName, Vec3 worldPos, int size,
                                  std::optional<Color> color, float rotation, std::optional<Vec2> pivot,
                                  int renderOrder, MarkKind kind) {
    if (!Instance || !Instance->MapSpritesCollection)
        return;
    // With a ChartMarkScale of 0.5, a mark of size 40 is drawn at 20, while land of size 40 stays
    // at 40. The minimap has no such scaling.
    const float scale = kind == MarkKind::Land ? 1 : Instance->ChartMarkScale;
    Instance->AddSprite(*Instance->MapSpritesCollection, Instance->MapProjection, Instance->Self(), id, spriteName,
                        worldPos, static_cast<float>(size) * scale, color, rotation, pivot, renderOrder);
}

void UIMapManager::AddSpriteToMinimap(ObjectId id, std::string_view spriteName, Vec3 worldPos, int size,
                                      std::optional<Color> color, float rotation, std::optional<Vec2> pivot,
                                      int renderOrder) {
    // The minimap projects against its own holder and keeps its own projector cache, because the
    // chart projects against this component instead.
    if (Instance && Instance->MinimapSpritesCollection && Instance->MinimapHolder)
        Instance->AddSprite(*Instance->MinimapSpritesCollection, Instance->MinimapProjection, *Instance->MinimapHolder,
                            id, spriteName, worldPos, static_cast<float>(size), color, rotation, pivot, renderOrder);
}

void UIMapManager::RemoveSpriteFromMap(ObjectId id) {
    if (Instance && Instance->MapSpritesCollection)
        Instance->MapSpritesCollection->Remove(static_cast<std::int64_t>(id));
}

void UIMapManager::RemoveSpriteFromMinimap(ObjectId id) {
    if (Instance && Instance->MinimapSpritesCollection)
        Instance->MinimapSpritesCollection->Remove(static_cast<std::int64_t>(id));
}

Ref<SceneObject> UIMapManager::AddSpriteToCompass(std::string_view inSpriteName, Color inColor) {
    // A waypoint may ask for its arrow before OnCreate has set Instance, so the map screen is
    // looked up under the HUD, inactive objects included.
    if (!Instance && InGameHUD::Instance)
        Instance = InGameHUD::Instance->Self().GetInChildren<UIMapManager>(Inactive::Include);
    if (!Instance || !Instance->SpriteTemplate || !Instance->MinimapSpritesCollection)
        return nullptr;
    // The arrow becomes a sibling of the minimap's sprite collection and is not one of its keyed
    // marks. RemoveSpriteFromMinimap therefore doesn't touch it: the caller keeps the returned
    // object and destroys it, as Waypoint::OnDisable does.
    SceneObject* parent = Instance->MinimapSpritesCollection->Self().Parent();
    if (!parent)
        return nullptr;
    SceneObject& arrow = AddWidgetChild(*parent, *Instance->SpriteTemplate);
    if (const Ref<Sprite> sprite = arrow.GetInChildren<Sprite>(Inactive::Include)) {
        sprite->Image = std::string(inSpriteName);
        sprite->Tint = inColor;
    }
    return &arrow;
}

void UIMapManager::OnLateUpdate() {
    // Runs before the test for an open map, since the minimap's marks need refreshing while the
    // chart is closed as well.
    RefreshMinimap();
    if (!IsMapOpen())
        return;
    if (Input::Pressed("Interact"))
        DetectTouch(ScreenCenter());
}

void UIMapManager::RefreshMinimap() {
    // Without a ship nothing below runs: the islands stay as they were and OnMapToggled isn't
    // raised, so the chart's marks aren't refreshed either.
    const Ship* ship = GameManager::GetPlayer();
    if (!ship)
        return;
    if (PlayerSprite)
        PlayerSprite->SetLocalEuler({0, 0, -BearingOf(ship->Self().Forward())});
    for (const Ref<Island>& island : *Islands) {
        if (!island)
            continue;
        // An island's turn is read from its parent object, and is 0 for an island without one.
        const SceneObject* slot = island->Self().Parent();
        AddSpriteToMinimap(island->InstanceId(), island->SpriteName, island->Self().Position(),
                           BrinkoMapManager::ISLAND_ICON_SIZE, island->SpriteColor, slot ? slot->LocalEuler().y : 0, {},
                           IslandRenderOrder);
    }
    // Raised on every frame that the chart's sprites are active, not just when it opens. Listeners
    // such as Waypoint::RegisterToMap project their marks anew each time, which keeps them in
    // place as the camera pans.
    if (MapSpritesCollection && MapSpritesCollection->Self().IsActiveInScene())
        BrinkoMapManager::OnMapToggled.Raise();
}

void UIMapManager::OpenFullscreenMap(E_MAP_MODE mapMode) {
    if (MinimapHolder)
        MinimapHolder->SetActive(false);
    OnFullscreenMapOpened.Raise();
    if (mapMode == E_MAP_MODE::DEFAULT) {
        OnDefaultMapOpened.Raise();
    } else {
        OnCartographerMapOpened.Raise();
        const Ref<UIOverlayPosition> overlay = TryGetComponentInChildren<UIOverlayPosition>(Self());
        if (const Ship* ship = GameManager::GetPlayer(); overlay && ship)
            overlay->SetTarget(&ship->Self());
        const float aspect = Screen::Aspect();
        // Only screens narrower than 16:9 enlarge the overlay. At 4:3 the side is 3094 * 1.778 /
        // 1.333, rounded to 4125; at 16:9 or wider the widget's size isn't touched.
        if (overlay && WideAspect - aspect > 0)
            if (const Ref<Widget> widget = overlay->Self().Get<Widget>())
                widget->Size = Vec2(static_cast<float>(RoundToInt(OverlaySide * WideAspect / aspect)));
    }
    if (FullscreenMapHolder)
        FullscreenMapHolder->SetActive(true);
    BrinkoAnalyticsManager::ScreenVisit(E_STANDARD_SCREEN::Map);
}

void UIMapManager::CloseFullscreenMap() {
    // Closing also drops the legend and any waypoint placement still waiting for its tap, so the
    // next opening starts with neither.
    LegendOff();
    if (MinimapHolder)
        MinimapHolder->SetActive(true);
    if (FullscreenMapHolder)
        FullscreenMapHolder->SetActive(false);
    if (WaypointInstructionGo)
        WaypointInstructionGo->SetActive(false);
}

bool UIMapManager::IsMapOpen() const {
    return FullscreenMapHolder && FullscreenMapHolder->IsActiveInScene();
}

void UIMapManager::SetLegendSprite(std::string_view image) {
    if (!LegendButton)
        return;
    // The three states share one image, or the button would show the other legend state while
    // hovered or pressed.
    LegendButton->NormalSprite = LegendButton->HoverSprite = LegendButton->PressedSprite = std::string(image);
}

void UIMapManager::LegendOn() {
    if (LegendHolder)
        LegendHolder->SetActive(true);
    SetLegendSprite("Legend_Up");
}

void UIMapManager::LegendOff() {
    if (LegendHolder)
        LegendHolder->SetActive(false);
    SetLegendSprite("Legend_Down");
}

void UIMapManager::ToggleLegend() {
    PlayButtonPush();
    if (LegendHolder && LegendHolder->IsActiveInScene())
        LegendOff();
    else
        LegendOn();
}

Vec2 UIMapManager::ScreenCenter() const {
    // The halves are whole pixels: a surface 1921 wide gives 960.
    return {static_cast<float>(Screen::Width() / 2), static_cast<float>(Screen::Height() / 2)};
}

void UIMapManager::RevealLocation() {
    PlayButtonPush();
    // Only announces the sea point under the screen's centre. What is revealed, and whether the
    // map then closes, is up to the listeners.
    if (const Camera* camera = FindMapCamera())
        OnDetectTouch.Raise(MapScreenToSea(*camera, ScreenCenter()));
}

void UIMapManager::AllowPlaceWaypoint() {
    PlayButtonPush();
    // The instruction's visibility is itself the placement mode: DetectTouch reads it to choose
    // between adding and removing.
    if (WaypointInstructionGo)
        WaypointInstructionGo->SetActive(true);
}

void UIMapManager::DetectTouchAtPointer() {
    DetectTouch(UiInput::Current().Position);
}

void UIMapManager::DetectTouch(Vec2 screenPosition) {
    const Camera* camera = FindMapCamera();
    if (!camera)
        return;
    const Vec3 point = MapScreenToSea(*camera, screenPosition);
    const std::vector<Ref<Waypoint_UserCreated>> placed = Waypoint_UserCreated::AllActive();
    // While the instruction shows, a tap places a waypoint; otherwise it can only pick one to
    // remove.
    if (WaypointInstructionGo && WaypointInstructionGo->IsActiveInScene()) {
        PlayButtonPush();
        // With four waypoints already active, a fifth tap opens the message and places nothing.
        if (std::ssize(placed) >= MAX_NUM_WAYPOINTS)
            UIModalWindow::OpenWindow(fmt::format("You can only have {0} waypoints.", MAX_NUM_WAYPOINTS), true, true);
        else
            AddPoint(point);
    } else {
        // Takes the first waypoint closer than 5, which need not be the nearest, and stops there
        // so that one tap opens one window. A waypoint exactly 5 away isn't picked.
        for (const Ref<Waypoint_UserCreated>& waypoint : placed)
            if (DistanceTo(waypoint->TargetPosition(), point) < RemoveWaypointDistance) {
                PlayButtonPush();
                RemovePoint(waypoint);
                break;
            }
    }
    // Ends placement after any tap that got this far, even one refused at the limit, so each press
    // of the button allows one try.
    if (WaypointInstructionGo)
        WaypointInstructionGo->SetActive(false);
}

void UIMapManager::AddPoint(Vec3 worldPosition) {
    if (!BrinkoObjectManager::Instance)
        return;
    // SetTarget does the rest: it activates the pooled waypoint, whose OnEnable picks its colour,
    // and starts its distance check.
    if (const Ref<Waypoint_UserCreated> waypoint =
            BrinkoObjectManager::Instance->GetWorldSprite<Waypoint_UserCreated>(E_WORLD_SPRITE::WAYPOINT_INDICATOR))
        waypoint->SetTarget(worldPosition);
}

void UIMapManager::RemovePoint(Ref<Waypoint_UserCreated> pointToRemove) {
    const Ref<UIModalWindow> window = UIModalWindow::OpenWindow("Do you want to remove this waypoint", true, true);
    if (!window)
        return;
    window->OnWindowConfirmResult.Add(this, [pointToRemove] {
        // The reference is tested when the result arrives, not when the window opens, as the
        // waypoint may be gone by then.
        if (pointToRemove)
            Stash(pointToRemove->Self());
    });
}

} // namespace skerrow
