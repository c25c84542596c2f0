/*
 * Puts amounts and images on UI widgets, measures objects, shapes particle emitters and tests
 * whether a point is on the screen. Both measurements draw on the same list of solid colliders,
 * inactive ones included; the bounds take in the meshes too. The screen test either answers at
 * once or is set up as a notifier component that carries a callback.
 */
#include "game/core/helpers/ViewExtensions.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/camera/InGameCamera.h"
#include "game/world/triggers/Notifiers.h"

namespace skerrow {
inline namespace BrinkoObjectExtensions {
namespace {

/// Beyond the side and the end of any hull.
constexpr float ProbeDistance = 3;

bool CanShowSprites(const Sprite* sprite) {
    if (!sprite)
        Log::Info("SetSprite sprite is NULL!");
    else if (!sprite->Atlas)
        Log::Error("SetSprite atlas is NULL!");
    return sprite && sprite->Atlas;
}

std::vector<Ref<Collider>> SolidColliders(const SceneObject& object) {
    std::vector<Ref<Collider>> colliders = object.GetAllInChildren<Collider>(Inactive::Include);
    // Triggers are left out because a range trigger would make the object measure far larger than
    // its solid shape.
    std::erase_if(colliders, [](const Collider* collider) { return collider->IsTrigger; });
    return colliders;
}

void SetUnitShape(ParticleEmitter& emitter, ShapeKind kind, Vec3 scale) {
    emitter.Shape.Kind = kind;
    // With the radius fixed at 1, the scale alone decides the size of the shape.
    emitter.Shape.Radius = 1;
    emitter.Shape.Scale = scale;
}

} // namespace

void ShowAmountInRow(Label* label, int amount) {
    if (!label)
        return;
    label->Text = std::to_string(amount);
    // The label's parent is taken to be the whole row, which is hidden at 0 or below. The text is
    // updated even then.
    if (SceneObject* row = label->Self().Parent())
        row->SetActive(amount > 0);
}

void SetSprite(Sprite* sprite, std::string_view spriteName) {
    if (!CanShowSprites(sprite))
        return;
    // An unknown name leaves the current image in place.
    if (sprite->Atlas.Has(spriteName))
        sprite->Image = spriteName;
    else
        Log::Error("Atlas {} doesn't contain sprite {}", sprite->Atlas.Name, spriteName);
}

void SetSprite(Sprite* sprite, std::string_view spriteName, std::string_view backupName) {
    if (!CanShowSprites(sprite))
        return;
    const bool found = sprite->Atlas.Has(spriteName);
    // Unlike the version without a backup, this one changes the image either way, and does not
    // check that the atlas has the backup. Red marks the fallback, and white clears that mark once
    // a name is found again.
    sprite->Image = found ? spriteName : backupName;
    sprite->Tint = found ? Color::White : Color::Red;
}

Vec3 CalculateSize(const SceneObject& object) {
    const Vec3 origin = object.Position();
    // The probes stand at two opposite corners, 3 units along each axis. For a centred box
    // reaching 1 to the right and 2 ahead, the closest points are (1, 2) and (-1, -2) in the
    // object's space; the larger values, 1 and 2, are kept. So x and z are reaches from the
    // object's position, not full widths.
    const Vec3 diagonal = (object.Right() + object.Forward()) * ProbeDistance;
    Vec3 size;
    for (const Collider* collider : SolidColliders(object)) {
        for (const Vec3 probe : {origin - diagonal, origin + diagonal})
            size = glm::max(size, WithY(object.ToLocal(collider->ClosestPoint(probe)), origin.y));
        size.y = std::max(size.y, collider->WorldBounds().Extents().y);
    }
    return size;
}

Bounds CalculateBounds(const SceneObject& object) {
    // Starting from a box at the object's position gives a usable result even without colliders or
    // meshes, and keeps that position inside the bounds.
    Bounds bounds = Bounds::Around(object.Position(), Vec3(1));
    for (const Collider* collider : SolidColliders(object))
        bounds.Enclose(collider->WorldBounds());
    for (const MeshRenderer* mesh : object.GetAllInChildren<MeshRenderer>(Inactive::Include))
        bounds.Enclose(mesh->WorldBounds());
    return bounds;
}

void ScaleParticleShapeToSphereBounds(ParticleEmitter& emitter, Vec3 scale, float multiplier) {
    SetUnitShape(emitter, ShapeKind::Ball, scale * multiplier);
}

void ScaleParticleShapeToCirlceBounds(ParticleEmitter& emitter, float size) {
    SetUnitShape(emitter, ShapeKind::Circle, {size, size, 1});
}

bool IsOnScreen(const Camera* camera, Vec3 position, float offset) {
    if (!camera)
        return false;
    // The offset narrows the screen on all four sides: at 1920 by 1080, an offset of 50 accepts x
    // from 50 up to but not including 1870, and y from 50 up to 1030. A negative offset also
    // accepts points just outside.
    const Vec2 point = camera->WorldToScreen(position), end = Screen::Size() - offset;
    return point.x >= offset && point.x < end.x && point.y >= offset && point.y < end.y;
}

void NotifyOnScreen(SceneObject* object, Callback<> onVisible, float offset) {
    if (!object)
        return;
    // Each call adds a notifier of its own, so several callbacks can wait on the same object.
    auto& notifier = object->Add<BrinkoNotifyIsOnScreen>();
    notifier.OnVisible = std::move(onVisible);
    notifier.Position = object->Position();
    notifier.Offset = offset;
    const InGameCamera* eye = InGameCamera::Instance();
    // Without an in-game camera the notifier is given none, the case in which IsOnScreen answers
    // false.
    notifier.ScreenCamera = eye ? eye->CameraComp : nullptr;
}

} // namespace BrinkoObjectExtensions
} // namespace skerrow
