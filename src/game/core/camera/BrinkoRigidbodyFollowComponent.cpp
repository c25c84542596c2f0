/*
 * Copies the followed object's position onto this one each frame, and turns off collisions between
 * the two when the followed object is set.
 */
#include "game/core/camera/BrinkoRigidbodyFollowComponent.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(BrinkoRigidbodyFollowComponent, Component, FIELDS(FollowTransform, Size));

void BrinkoRigidbodyFollowComponent::OnCreate() {
    Rigidbody = Self().Get<Body>();
    // Passes the reflected field through the setter, so that an object chosen in content has its
    // colliders ignored too.
    SetFollowTransform(FollowTransform);
}

void BrinkoRigidbodyFollowComponent::SetFollowTransform(SceneObject* followTransform) {
    FollowTransform = followTransform;
    Collider* own = Self().Get<Collider>();
    if (!followTransform || !own)
        return;
    for (const Ref<Collider>& followed : followTransform->GetAllInChildren<Collider>())
        Physics::IgnoreCollision(*own, *followed);
}

void BrinkoRigidbodyFollowComponent::OnUpdate() {
    // Without a body of its own, the object stays where it is.
    if (Rigidbody && FollowTransform)
        Self().SetPosition(FollowTransform->Position());
}

} // namespace skerrow
