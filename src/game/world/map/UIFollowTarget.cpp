/*
 * Places this object every late update over the target's position as the game camera sees it,
 * given both.
 */
#include "game/world/map/UIFollowTarget.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/WidgetRoot.h"

namespace skerrow {

REFLECT(UIFollowTarget, Component, FIELDS(UICamera, GameCamera, Target));

void UIFollowTarget::OnLateUpdate() {
    if (Target && GameCamera)
        PlaceOver(Self(), Target->Position(), *GameCamera);
}

} // namespace skerrow
