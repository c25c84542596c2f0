/*
 * Hangs an effect's object on a damageable entity and places it. The placing itself is left to
 * SetPosition, which the kinds below override.
 */
#include "engine/scene/Reflect.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {

REFLECT(StatusEffectContainer, Component, FIELDS(Container));
REFLECT(StatusEffectPosition, Component);
REFLECT(StatusEffectPosition_DamagePosition, StatusEffectPosition);
REFLECT(StatusEffectPosition_Height, StatusEffectPosition, FIELDS(Height));
REFLECT(CombineStatusEffect, Component, FIELDS(Weapon));

void StatusEffectPosition::SetPositionFromEntity(const IDamageable* entity) {
    if (!entity)
        return;
    SceneObject& root = entity->GetTransform();
    // With children present the first one becomes the parent, so the effect follows that child's
    // own motion too.
    Self().SetParent(root.ChildCount() > 0 ? &root.Child(0) : &root);
    SetPosition(*entity);
    // Set after the parent has changed.
    Self().SetLocalScale(Vec3(1));
}

void StatusEffectPosition_DamagePosition::SetPosition(const IDamageable& entity) {
    Self().SetPosition(entity.GetDamageTargetPosition());
}

void StatusEffectPosition_Height::SetPosition(const IDamageable& entity) {
    Self().SetPosition(entity.GetDamageTargetPosition() + Axis::Up * Height);
}

} // namespace skerrow
