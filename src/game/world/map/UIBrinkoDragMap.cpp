/*
 * Turns drags, pan axes and wheel notches into moves of the map camera. They all end in OnDrag,
 * which works out the wanted place, has CalculateDragBounds limit it for the current map mode, and
 * then puts the background at the ship's place in the new view. In the cartographer's modes the
 * bounds also set the width of the lens.
 */
#include "game/world/map/UIBrinkoDragMap.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRoot.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/map/BrinkoMapManager.h"
#include "game/world/map/MapProjection.h"
#include "game/world/map/UIMapManager.h"

namespace skerrow {

REFLECT(UIBrinkoDragMap, Control,
        FIELDS(DragSpeed, PanSpeed, WheelSpeed, BGTexture, LensTexture, CartographerRadius,
               CartographerRadiusAdvanced));

Ref<Camera> UIBrinkoDragMap::MapCameraComp() const {
    return GameManager::MAP_MANAGER ? GameManager::MAP_MANAGER->MapCamera : nullptr;
}

void UIBrinkoDragMap::OnUpdate() {
    // Runs with the axes at rest too: a drag of zero still applies the bounds and keeps the
    // background on the ship. The signs are turned because the camera moves against a drag. At the
    // default speeds a full push to the right is a drag of -10, which moves the camera 1 unit
    // towards +x.
    OnDrag({-Input::Axis("Horizontal Pan") * PanSpeed, -Input::Axis("Vertical Pan") * PanSpeed});
}

bool UIBrinkoDragMap::OnWheel(float notches) {
    // At the default speeds one notch is a drag of -60, which moves the camera 6 units towards +z.
    OnDrag({0, -notches * WheelSpeed});
    return true;
}

void UIBrinkoDragMap::OnDrag(Vec2 delta) {
    const Ref<Camera> camera = MapCameraComp();
    if (!camera)
        return;
    SceneObject& eye = camera->Self();
    // Drags come in interface units already, which the map's pixels are.
    const Vec3 at = eye.Position();
    const Vec3 wanted{at.x - delta.x * DragSpeed, at.y, at.z - delta.y * DragSpeed};
    // The bounds give the ship's height in the cartographer's modes; the camera keeps its own, or it would sink to
    // the water and see nothing of the sea.
    eye.SetPosition(WithY(CalculateDragBounds(wanted), at.y));

    const Ship* ship = GameManager::GetPlayer();
    if (BGTexture && ship && Self().Parent()) {
        // Worked out after the camera has moved, or the background would lag one move behind the
        // view.
        const Vec2 here = ProjectOntoMap(*camera, ship->Self().Position(), Self());
        BGTexture->Self().SetLocalPosition({here.x, here.y, 0});
    }
}

Vec3 UIBrinkoDragMap::CalculateDragBounds(Vec3 position) {
    const E_MAP_MODE mode = UIMapManager::Instance ? UIMapManager::Instance->MapMode : E_MAP_MODE::DEFAULT;
    float reach = 0;
    switch (mode) {
    case E_MAP_MODE::DEFAULT: {
        if (!ChunkManager::Current)
            return position;
        const Vec3 extent = ChunkManager::Current->WaterBounds.Extents();
        // The limits lie evenly about the world's origin: an extent of 300 allows -300 to 300.
        return {std::clamp(position.x, -extent.x, extent.x), position.y, std::clamp(position.z, -extent.z, extent.z)};
    }
    case E_MAP_MODE::CARTOGRAPHER:
        if (LensTexture)
            LensTexture->Size.x = LENS_WIDTH;
        reach = CartographerRadius;
        break;
    case E_MAP_MODE::CARTOGRAPHER_ADVANCED:
        if (LensTexture)
            LensTexture->Size.x = LENS_WIDTH_ADVANCED;
        reach = CartographerRadiusAdvanced;
        break;
    default: return position;
    }
    const Ship* ship = GameManager::GetPlayer();
    if (!ship)
        return position;
    const Vec3 from = ship->Self().Position();
    const float distance = DistanceTo(from, position);
    // At the ship itself there is no direction to go in, so the ship's place is the answer.
    if (distance <= 0)
        return from;
    // With a reach of 90, a distance of 120 is cut to 90 and one of 50 is kept.
    return from + DirectionToFlat(from, position) * std::min(reach, distance);
}

} // namespace skerrow
