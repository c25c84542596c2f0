/*
 * Keeps an island's icon in step with the maps: InitMapSetup stores position and turn, ShowOnMap
 * draws from them, and RemoveFromMap ends it.
 */
#include "game/world/chunks/Island.h"

#include "engine/scene/Reflect.h"
#include "game/world/map/BrinkoMapManager.h"
#include "game/world/map/UIMapManager.h"

namespace skerrow {

REFLECT(Island, Component, FIELDS(IslandLocale, IslandModifier, CanRotate, BountySpawn, SpriteName, SpriteColor));
REFLECT(Island_Special, Island);

void Island::OnCreate() {
    // ShowOnMap is virtual, so for an Island_Special the toggle still respects its undiscovered
    // state.
    BrinkoMapManager::OnMapToggled.Add(this, &Island::ShowOnMap);
}

// Only the minimap icon goes; the one on the big map stays until RemoveFromMap.
void Island::OnDisable() {
    UIMapManager::RemoveSpriteFromMinimap(InstanceId());
}

void Island::InitMapSetup() {
    StartPosition = Self().Position();
    // The turn comes from the parent, so the island must be parented before this runs; without a
    // parent it is 0.
    MapYRotation = Self().Parent() ? Self().Parent()->LocalEuler().y : 0;
    ShowOnMap();
}

void Island::ShowOnMap() {
    UIMapManager::AddSpriteToMap(InstanceId(), SpriteName, StartPosition, BrinkoMapManager::ISLAND_ICON_SIZE,
                                 SpriteColor, MapYRotation, {}, UIMapManager::IslandRenderOrder,
                                 UIMapManager::MarkKind::Land);
}

void Island::RemoveFromMap() {
    // Unsubscribes too, or the next map toggle would bring the icon back.
    BrinkoMapManager::OnMapToggled.Remove(this, &Island::ShowOnMap);
    UIMapManager::RemoveSpriteFromMap(InstanceId());
    UIMapManager::RemoveSpriteFromMinimap(InstanceId());
}

void Island::ChangeMapSpriteName(std::string name) {
    SpriteName = std::move(name);
    ShowOnMap();
}

void Island::ChangeMapColorToDefeatedColor() {
    if (UIMapManager::Instance)
        SpriteColor = UIMapManager::Instance->ClearedIslandMapColor;
}

void Island_Special::OnCreate() {
    Island::OnCreate();
    MapYRotation = 0;
}

void Island_Special::ShowOnMap() {
    if (Discovered)
        Island::ShowOnMap();
}

} // namespace skerrow
