/*
 * Keeps an object placed over its target through the map camera, both when the target is set and
 * in every late update. Without a target, map manager or map camera, the object stays where it
 * was.
 */
#include "game/hud/layout/UIOverlayPosition.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/WidgetRoot.h"
#include "game/core/managers/GameManager.h"
#include "game/world/map/BrinkoMapManager.h"

namespace skerrow {

REFLECT(UIOverlayPosition, Component, FIELDS(Target));

void UIOverlayPosition::SetTarget(SceneObject* target) {
    Target = target;
    Place();
}

void UIOverlayPosition::OnLateUpdate() {
    Place();
}

void UIOverlayPosition::Place() {
    const BrinkoMapManager* maps = GameManager::MAP_MANAGER;
    if (!Target || !maps || !maps->MapCamera)
        return;
    PlaceOver(Self(), Target->Position(), *maps->MapCamera);
}

} // namespace skerrow
