#include "engine/animation/Aiming.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(LookAtTarget, Component, FIELDS(Target, Speed));
REFLECT(WeightedAim, Component, FIELDS(Target, Weight));

namespace {

void TurnTowards(SceneObject& object, const SceneObject& target, float share) {
    const Vec3 direction = Normalized(target.Position() - object.Position());
    if (direction != Vec3(0))
        object.SetRotation(Slerp(object.Rotation(), Facing(direction), Clamp01(share)));
}

} // namespace

void LookAtTarget::OnLateUpdate() {
    if (Target)
        TurnTowards(Self(), *Target, Speed * Time::Delta());
}

void WeightedAim::OnLateUpdate() {
    if (!Target || Weight <= 0)
        return;
    Unaimed = Self().LocalRotation();
    TurnTowards(Self(), *Target, Weight);
}

// Before the next animation, which would take the aim for the piece's own pose and build on it.
void WeightedAim::Release() {
    if (Unaimed)
        Self().SetLocalRotation(*Unaimed);
    Unaimed.reset();
}

} // namespace skerrow
