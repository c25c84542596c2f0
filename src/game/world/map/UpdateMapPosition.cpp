/*
 * Keeps an object's sprite on the full chart or the minimap through UIMapManager's static methods,
 * with the component's own id as the key. The chart version acts when
 * BrinkoMapManager::OnMapToggled is raised and adds or removes its sprite by its show type. The
 * minimap version sets its sprite again on every update. Both read the name and size through
 * shared variables at each call, so a changed value shows at the next refresh.
 */
#include "game/world/map/UpdateMapPosition.h"

#include "engine/scene/Reflect.h"
#include "game/core/data/Variable.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Constants.h"
#include "game/ship/Ship.h"
#include "game/world/map/BrinkoMapManager.h"
#include "game/world/map/UIMapManager.h"

namespace skerrow {

REFLECT(UpdateMapPosition, Component, FIELDS(SpriteName, SpriteSize, RenderOrder));
REFLECT(UpdateMapPosition_BigMap, UpdateMapPosition, FIELDS(ShowType, SpriteColor, DestroyOnDisable));
REFLECT(UpdateMapPosition_Minimap, UpdateMapPosition,
        FIELDS(ShowWhenEnabled, RemoveOnDisable, DestroyOnDisable, SpriteColor));

void UpdateMapPosition::OnCreate() {
    // The derived classes read this without a null test, so an override of OnCreate has to call
    // this one first.
    TransformComp = &Self();
}

void UpdateMapPosition::ChangeMapInfo(Ref<StringVariable> spriteName, Ref<IntVariable> spriteSize,
                                      std::optional<int> renderOrder) {
    SpriteName = std::move(spriteName);
    SpriteSize = std::move(spriteSize);
    if (renderOrder)
        RenderOrder = *renderOrder;
}

std::string_view UpdateMapPosition::Name() const {
    // The view points into the variable's own string and holds only while that string is
    // unchanged, so use it at once.
    return SpriteName ? std::string_view(SpriteName->Value) : std::string_view();
}

int UpdateMapPosition::Side() const {
    return SpriteSize ? SpriteSize->Value : 0;
}

void UpdateMapPosition_BigMap::OnCreate() {
    UpdateMapPosition::OnCreate();
    BrinkoMapManager::OnMapToggled.Add(this, &UpdateMapPosition_BigMap::OnMapToggle);
}

void UpdateMapPosition_BigMap::InitSettings(bool destroyOnDisable, Color spriteColor) {
    DestroyOnDisable = destroyOnDisable;
    SpriteColor = spriteColor;
}

void UpdateMapPosition_BigMap::SetShowType(E_MAP_SHOW_TYPE newShowType, bool immediate) {
    ShowType = newShowType;
    // NEVER has to remove the sprite here, because OnMapToggle returns for it without touching the
    // map. Without immediate, another type waits for the next toggle.
    if (ShowType == E_MAP_SHOW_TYPE::NEVER)
        RemoveFromMap();
    else if (immediate)
        OnMapToggle();
}

void UpdateMapPosition_BigMap::OnMapToggle() {
    switch (ShowType) {
    case E_MAP_SHOW_TYPE::NEVER: return;
    case E_MAP_SHOW_TYPE::ACTIVE:
        // The subscription isn't tied to the object being active, so an inactive one has its
        // sprite taken off here.
        if (Self().IsActiveInScene())
            AddToMap();
        else
            RemoveFromMap();
        return;
    case E_MAP_SHOW_TYPE::DISTANCE: {
        const Ship* ship = GameManager::GetPlayer();
        if (!ship)
            return;
        // A marker exactly at DISCOVER_DISTANCE still shows. One that falls behind the ship is
        // removed again, so discovery isn't remembered.
        if (DistanceTo(*TransformComp, ship->Self()) <= BrinkoStatics::DISCOVER_DISTANCE)
            AddToMap();
        else
            RemoveFromMap();
        return;
    }
    case E_MAP_SHOW_TYPE::ALWAYS: AddToMap(); return;
    }
}

void UpdateMapPosition_BigMap::AddToMap() {
    UIMapManager::AddSpriteToMap(InstanceId(), Name(), TransformComp->Position(), Side(), SpriteColor, 0, {},
                                 RenderOrder);
}

void UpdateMapPosition_BigMap::RemoveFromMap() {
    UIMapManager::RemoveSpriteFromMap(InstanceId());
}

void UpdateMapPosition_BigMap::OnDisable() {
    // Destroying the component leads to OnDestroy, which takes the sprite off.
    if (DestroyOnDisable)
        Destroy(this);
}

void UpdateMapPosition_BigMap::OnDestroy() {
    RemoveFromMap();
}

void UpdateMapPosition_Minimap::InitSettings(bool destroyOnDisable, Color spriteColor, int renderOrder,
                                             std::optional<Vec3> fixedPosition) {
    DestroyOnDisable = destroyOnDisable;
    SpriteColor = spriteColor;
    RenderOrder = renderOrder;
    // Leaving the argument out clears an earlier fixed position, and the sprite follows the object
    // again.
    position = fixedPosition;
}

void UpdateMapPosition_Minimap::OnUpdate() {
    // Turning ShowWhenEnabled off only stops the refreshing; a sprite already drawn stays until
    // RemoveFromMinimap.
    if (ShowWhenEnabled)
        UIMapManager::AddSpriteToMinimap(InstanceId(), Name(), position.value_or(TransformComp->Position()), Side(),
                                         SpriteColor, 0, {}, RenderOrder);
}

void UpdateMapPosition_Minimap::RemoveFromMinimap() {
    UIMapManager::RemoveSpriteFromMinimap(InstanceId());
}

void UpdateMapPosition_Minimap::OnDisable() {
    // Updates stop once the component is disabled, so without this the last sprite would stay on
    // the minimap.
    if (RemoveOnDisable)
        RemoveFromMinimap();
    if (DestroyOnDisable)
        Destroy(this);
}

} // namespace skerrow
