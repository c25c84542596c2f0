/*
 * Keeps an arrow at water level under the player's ship, turned towards a stored target. SetTarget
 * stores the target and switches the object on. Each update moves the arrow first and turns it
 * second, since the direction depends on where it lies.
 */
#include "game/world/map/PointToDirection.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"
#include "game/world/map/BrinkoMapManager.h"
#include "game/world/map/UIMapManager.h"

namespace skerrow {

REFLECT(PointToDirection, Component, FIELDS(ArrowComp));

int PointToDirection::MarkerSize() const {
    return BrinkoMapManager::WAYPOINT_FLAG_ICON_SIZE;
}

int PointToDirection::ArrowSize() const {
    return BrinkoMapManager::WAYPOINT_FLAG_ARROW_ICON_SIZE;
}

void PointToDirection::PointArrow() {
    // The point looked at has the arrow's own height, so the arrow stays level even when the
    // target lies higher or lower.
    if (ArrowComp)
        ArrowComp->LookAt({Target.x, ArrowComp->Position().y, Target.z});
}

void PointToDirection::OnUpdate() {
    if (!ArrowComp)
        return;
    if (const Ship* ship = GameManager::GetPlayer())
        ArrowComp->SetPosition(WaterLevel(ship->Self().Position()));
    PointArrow();
}

void PointToDirection::SetTarget(Vec3 targetPos) {
    Target = targetPos;
    PointArrow();
    Self().SetActive(true);
}

void PointToDirection::OnDisable() {
    UIMapManager::RemoveSpriteFromMap(InstanceId());
    UIMapManager::RemoveSpriteFromMinimap(InstanceId());
    if (ArrowComp)
        ArrowComp->SetLocalPosition(Vec3(0));
}

} // namespace skerrow
