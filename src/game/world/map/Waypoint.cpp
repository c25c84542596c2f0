/*
 * Marks a world position with an indicator in the sea, a flag or edge arrow on the full chart, and
 * a flag or compass arrow on the minimap. Waypoints come from a pool and are reused, so SetTarget
 * stores the position and activates the object, OnEnable registers its chart mark, and OnDisable
 * removes the marks again. While active, the chart mark follows BrinkoMapManager::OnMapToggled and
 * the minimap mark follows OnUpdate. The player's own waypoints take the next colour at each
 * enabling and run a repeating check that stashes them once the ship is close enough.
 */
#include "game/world/map/Waypoint.h"

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WidgetRoot.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/tutorial/GraphicWindowType.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"
#include "game/world/map/BrinkoMapManager.h"
#include "game/world/map/MapProjection.h"
#include "game/world/map/UIMapManager.h"

namespace skerrow {
namespace {

/// How far in from the screen's edge the full map draws the arrow of a waypoint beyond it, in interface units.
constexpr float EdgeMargin = 128;
constexpr float TutorialDelay = 1;

/// As the colour would be stored in bytes.
Color InBytes(Color color) {
    // A channel of 0.25 becomes 63.75, rounds to 64 and comes back as 64 / 255, about 0.251.
    // Values outside 0 to 1 are clamped first.
    const auto channel = [](float value) { return static_cast<float>(RoundToInt(Clamp01(value) * 255)) / 255; };
    return {channel(color.R), channel(color.G), channel(color.B), channel(color.A)};
}

/// Interface units per pixel of the drawing surface under the HUD.
float HudUnitsPerPixel() {
    return WidgetRoot::UnitsPerPixel(InGameHUD::Instance ? WidgetRoot::Of(InGameHUD::Instance->Self()) : nullptr);
}

Ref<Camera> MapCamera() {
    return GameManager::MAP_MANAGER ? GameManager::MAP_MANAGER->MapCamera : nullptr;
}

} // namespace

REFLECT(WaypointColor, Asset, FIELDS(StoryMissionColor, SideMissionColor, Colors));
REFLECT(Waypoint, Component, FIELDS(MapArrowSpriteName, MapFlagSpriteName, TargetIndicator, MapColor, MinimapRange),
        OPERATIONS(OnDestinationReached));
REFLECT(Waypoint_Mission, Waypoint);
REFLECT(Waypoint_Timed, Waypoint);
REFLECT(Waypoint_UserCreated, Waypoint, FIELDS(RequiredDistanceToTarget));

Ref<WaypointColor> WaypointColor::Current() {
    return Resources::Load<WaypointColor>("WaypointColor");
}

Color WaypointColor::GetNextColor() {
    if (Colors.empty())
        return Color::White;
    // The index moves on before it is read and wraps at the end: with three colours, 2 becomes 3
    // and goes back to 0.
    if (++Index >= std::ssize(Colors))
        Index = 0;
    return Colors[static_cast<std::size_t>(Index)];
}

namespace {

Color NextCycleColor() {
    const Ref<WaypointColor> colors = WaypointColor::Current();
    return colors ? colors->GetNextColor() : Color::White;
}

} // namespace

Ref<Waypoint> Waypoint::GetWaypoint(Vec3 position, bool isMission, std::optional<Color> color) {
    BrinkoObjectManager* pools = BrinkoObjectManager::Instance;
    if (!pools)
        return nullptr;
    const Ref<Waypoint> waypoint =
        isMission ? Ref<Waypoint>(pools->GetWorldSprite<Waypoint_Mission>(E_WORLD_SPRITE::MISSION_WAYPOINT_INDICATOR))
                  : pools->GetWorldSprite<Waypoint>(E_WORLD_SPRITE::WAYPOINT_INDICATOR);
    if (!waypoint)
        return nullptr;
    // The colour has to be set before SetTarget, which activates the waypoint: OnEnable tints the
    // indicator and registers the chart mark with it.
    waypoint->MapColor = color ? InBytes(*color) : NextCycleColor();
    waypoint->SetTarget(position);
    WaypointTutorial();
    return waypoint;
}

Ref<Waypoint> Waypoint::GetWaypoint(const SceneObject* target, bool isMission, std::optional<Color> color) {
    if (!target)
        return nullptr;
    WaypointTutorial();
    return GetWaypoint(target->Position(), isMission, color);
}

void Waypoint::WaypointTutorial() {
    PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!profile || profile->HasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE::MAP) || !GameManager::Instance())
        return;
    // Hung on the game manager and not on the waypoint, which may be back in the pool before the
    // delay ends.
    InvokePauseable(
        GameManager::Instance().Get(),
        [] {
            // Read again after the delay, since the loaded profile may have changed or gone
            // meanwhile.
            if (PlayerProfile* loaded = PlayerProfile::LoadedProfile)
                loaded->TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::MAP);
        },
        TutorialDelay);
}

int Waypoint::MarkerSize() const {
    return BrinkoMapManager::WAYPOINT_FLAG_ICON_SIZE;
}

int Waypoint::ArrowSize() const {
    return BrinkoMapManager::WAYPOINT_FLAG_ARROW_ICON_SIZE;
}

void Waypoint::SetTarget(Vec3 targetPos) {
    Target = targetPos;
    // Only the indicator is put at WaterHeight. Target keeps the height it was given, and distance
    // checks use that.
    if (TargetIndicator)
        TargetIndicator->SetPosition({targetPos.x, WaterHeight, targetPos.z});
    // Comes last because activation runs OnEnable, which already reads Target to place the chart
    // mark.
    Self().SetActive(true);
}

void Waypoint::OnDestinationReached() {
    skerrow::Stash(Self());
}

void Waypoint::OnCreate() {
    // Subscribed once for the object's whole life, through every reuse. RegisterToMap therefore
    // tests for itself whether the waypoint is active.
    BrinkoMapManager::OnMapToggled.Add(this, &Waypoint::RegisterToMap);
}

void Waypoint::OnEnable() {
    if (TargetIndicator)
        if (WorldSprite* sprite = TargetIndicator->GetInChildren<WorldSprite>())
            sprite->SpriteColor = MapColor;
    RegisterToMap();
    for (SceneObject* child : Self().ChildList())
        if (child)
            child->SetActive(false);
}

void Waypoint::OnDisable() {
    UIMapManager::RemoveSpriteFromMap(InstanceId());
    UIMapManager::RemoveSpriteFromMinimap(InstanceId());
    // The arrow gets its colour only when it is made, so it is destroyed and cleared here; the
    // next use then makes one in its own colour.
    if (MinimapSprite)
        Destroy(*MinimapSprite);
    MinimapSprite = nullptr;
    if (TargetIndicator)
        TargetIndicator->SetLocalPosition(Vec3(0));
}

void Waypoint::OnUpdate() {
    UpdateMapMarker();
}

void Waypoint::RegisterToMap() {
    const Ref<Camera> camera = MapCamera();
    if (!Self().IsActiveInScene() || !camera)
        return;
    // The margin is in interface units and the test below in pixels: at 0.5 units per pixel, 128
    // units are 256 pixels.
    const float margin = EdgeMargin / HudUnitsPerPixel();
    const Vec3 seen = MapToScreenPoint(*camera, Target);
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    const bool beyond = seen.x <= margin || seen.y <= margin || seen.x > width - margin || seen.y > height - margin;
    if (beyond) {
        // On a surface 1920 wide with a margin of 128, a target seen at x = 1900 is beyond 1792
        // and its arrow is held at 1792. std::clamp needs its lower bound no greater than its
        // upper, so the surface must be at least two margins wide and high.
        const Vec2 clamped(std::clamp(seen.x, margin, width - margin), std::clamp(seen.y, margin, height - margin));
        const Vec3 edge = MapScreenToSea(*camera, clamped);
        // Measured from the map camera to the real target, not to the clamped edge point. It is
        // passed without a minus sign because UIMapManager::AddSprite negates it.
        const float bearing = BearingOf(Flat(Target - camera->Self().Position()));
        UIMapManager::AddSpriteToMap(InstanceId(), MapArrowSpriteName, edge, ArrowSize(), MapColor, bearing);
    } else {
        UIMapManager::AddSpriteToMap(InstanceId(), MapFlagSpriteName, Target, MarkerSize(), MapColor);
    }
}

void Waypoint::UpdateMapMarker() {
    const Ship* ship = GameManager::GetPlayer();
    if (!ship)
        return;
    // Made on first need and tried again each update while the map screen can't supply one.
    if (!MinimapSprite)
        MinimapSprite = UIMapManager::AddSpriteToCompass(MapArrowSpriteName, MapColor);
    const float distance = DistanceTo(ship->Self(), Target);
    // The flag and the compass arrow take turns: with a range of 100, a target at 100 shows the
    // arrow and one at 99 the flag.
    const bool showArrow = distance >= MinimapRange;
    if (showArrow) {
        UIMapManager::RemoveSpriteFromMinimap(InstanceId());
        // Set straight on the object, without passing through AddSprite, so the bearing is negated
        // here.
        if (MinimapSprite)
            MinimapSprite->SetLocalEuler({0, 0, -BearingOf(DirectionToFlat(ship->Self(), Target))});
    } else {
        UIMapManager::AddSpriteToMinimap(InstanceId(), MapFlagSpriteName, Target, MarkerSize(), MapColor);
    }
    if (MinimapSprite && MinimapSprite->IsActive() != showArrow)
        MinimapSprite->SetActive(showArrow);
}

int Waypoint_Mission::MarkerSize() const {
    return BrinkoMapManager::WAYPOINT_X_ICON_SIZE;
}

int Waypoint_Mission::ArrowSize() const {
    return BrinkoMapManager::WAYPOINT_X_ARROW_ICON_SIZE;
}

std::vector<Ref<Waypoint_UserCreated>> Waypoint_UserCreated::AllActive() {
    return Scene::FindAll<Waypoint_UserCreated>();
}

void Waypoint_UserCreated::OnEnable() {
    // Must come before the base OnEnable, which uses the colour. It replaces any colour set
    // earlier, so each reuse moves on through the cycle.
    MapColor = NextCycleColor();
    Waypoint::OnEnable();
}

void Waypoint_UserCreated::SetTarget(Vec3 targetPos) {
    Waypoint::SetTarget(targetPos);
    // Stops the check from an earlier target first; otherwise a waypoint given a new target would
    // run two repeating checks.
    RemovePauseableEvent(std::exchange(DistanceCheckEvent, nullptr));
    ReqDistSqrd = RequiredDistanceToTarget * RequiredDistanceToTarget;
    DistanceCheckEvent =
        InvokePauseable(this, &Waypoint_UserCreated::CheckDistanceToTarget, TIME_BETWEEN_DISTANCE_CHECKS, true);
}

void Waypoint_UserCreated::CheckDistanceToTarget() {
    const Ship* ship = GameManager::GetPlayer();
    // Squared lengths are compared, which saves a root. For a required distance of 10, an offset
    // of (6, 0, 8) gives 36 + 64 = 100 and counts as reached.
    if (ship && SqrLength(ship->Self().Position() - Target) <= ReqDistSqrd)
        OnDestinationReached();
}

void Waypoint_UserCreated::OnDestinationReached() {
    // The exchange leaves the field null, so OnDisable can't cancel the same event a second time.
    RemovePauseableEvent(std::exchange(DistanceCheckEvent, nullptr));
    skerrow::Stash(Self());
}

void Waypoint_UserCreated::OnDisable() {
    Waypoint::OnDisable();
    // Also ends the check when the waypoint is disabled before the ship reaches it, for instance
    // after the player removes it.
    RemovePauseableEvent(std::exchange(DistanceCheckEvent, nullptr));
}

} // namespace skerrow
