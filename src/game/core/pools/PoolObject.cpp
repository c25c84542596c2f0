/*
 * Sends pooled objects back to their container, at once or later, and destroys those that have
 * none. The free functions find the PoolObject on a target and hand over to its Stash, which acts
 * once per use. Delayed returns remember how many returns came before them, so one left over from
 * an earlier use does nothing.
 */
#include "game/core/pools/PoolObject.h"

#include "engine/scene/Reflect.h"

namespace skerrow {
namespace {

PoolObject* PoolRecordOrError(const SceneObject* object) {
    PoolObject* pooled = object ? object->Get<PoolObject>() : nullptr;
    if (object && !pooled)
        Log::Error("BrinkoObjectExtensions.Stash: Couldn't stash {}", object->Name);
    return pooled;
}

} // namespace

REFLECT(PoolObject, Component, OPERATIONS(Stash));
REFLECT(StashAfterDelay, Component, FIELDS(Timer));

void PoolObject::Stash() {
    // The pool has gone with its scene, or this is a copy of a pooled object and never had one.
    if (!ContainerTransform) {
        Destroy(Self());
        return;
    }
    // The flag is cleared before OnReturningToPool runs, so a Stash called from there stops here.
    if (IsDestroyed() || !std::exchange(Out, false))
        return;
    ++Returns;
    if (auto* reusable = Self().Get<IReusable>())
        reusable->OnReturningToPool();
    // A timer left on the object would go on counting during its next use.
    for (StashAfterDelay* timer : Self().GetAll<StashAfterDelay>())
        DestroyNow(timer);
    Self().SetParent(ContainerTransform, Keep::LocalPose);
    Self().SetLocalPosition(Vec3(0));
    Self().SetActive(false);
}

Callback<> PoolObject::StashForThisUse() {
    if (!Out && ContainerTransform)
        return {};
    // Made when Returns is 3, the callback stashes only while it is still 3; after a return it is
    // 4, and the new user keeps the object.
    return {this, [this, returnsSoFar = Returns] {
                if (Returns == returnsSoFar)
                    Stash();
            }};
}

void StashAfterDelay::OnUpdate() {
    Timer -= Time::Delta();
    if (Timer <= 0)
        StashOrDestroy(this);
}

bool Stash(Stashable object) {
    PoolObject* pooled = PoolRecordOrError(object.Target);
    if (pooled)
        pooled->Stash();
    return pooled != nullptr;
}

bool Stash(Stashable object, float delay) {
    PoolObject* pooled = PoolRecordOrError(object.Target);
    if (pooled)
        pooled->CallAfter(delay, pooled->StashForThisUse());
    return pooled != nullptr;
}

void StashOrDestroy(Stashable object) {
    if (auto* pooled = object.Target ? object.Target->Get<PoolObject>() : nullptr)
        pooled->Stash();
    else
        Destroy(object.Target);
}

Callback<> StashLater(Stashable object) {
    SceneObject* target = object.Target;
    if (!target)
        return {};
    if (auto* pooled = target->Get<PoolObject>())
        return pooled->StashForThisUse();
    return {target, [target] { Destroy(target); }};
}

} // namespace skerrow
