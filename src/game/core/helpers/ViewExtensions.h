#pragma once

#include "engine/scene/Component.h"

// Helpers for how things look: sprites, sizes and being on screen.
namespace skerrow {

class Camera;
class Label;
class ParticleEmitter;
class Sprite;

inline namespace BrinkoObjectExtensions {

/// Shows or hides what a template may leave out: nothing happens when it is missing.
inline void SetActiveIfPresent(SceneObject* object, bool active) {
    if (object)
        object->SetActive(active);
}
inline void SetActiveIfPresent(const Component* component, bool active) {
    if (component)
        component->Self().SetActive(active);
}

/// Writes the amount in the label, and shows the row that holds it, its parent, only for an amount above 0.
void ShowAmountInRow(Label* label, int amount);

/// A name that the atlas lacks is an error, and changes nothing.
void SetSprite(Sprite* sprite, std::string_view spriteName);
/// Tints it white, or shows the backup in red when the atlas lacks the name.
void SetSprite(Sprite* sprite, std::string_view spriteName, std::string_view backupName);

/// How far the object's solid colliders reach around its origin, for fitting an effect to a ship.
Vec3 CalculateSize(const SceneObject& object);
/// Around its solid colliders and meshes, and at least a unit cube about its position.
Bounds CalculateBounds(const SceneObject& object);

void ScaleParticleShapeToSphereBounds(ParticleEmitter& emitter, Vec3 scale, float multiplier);
void ScaleParticleShapeToCirlceBounds(ParticleEmitter& emitter, float size);

/// The offset, in pixels, shrinks the screen on every side. A point behind the camera is not ruled out.
bool IsOnScreen(const Camera* camera, Vec3 position, float offset);
/// Calls back once the object's present position is on the in-game camera's screen. Nothing for a missing object.
void NotifyOnScreen(SceneObject* object, Callback<> onVisible, float offset);

} // namespace BrinkoObjectExtensions
} // namespace skerrow
