/*
 * Steps a reticle through the living enemies around the player's ship. A step searches for
 * colliders, updates the Targets list, moves CurrentIndex and hangs a pooled reticle on the chosen
 * target; the search has to come first, because the index wraps by the size of the list. OnUpdate
 * takes the reticle away once the target is gone or can no longer be targeted. GetPosition then
 * falls back from the reticle to a point ahead of the ship.
 */
#include "game/hud/controller/CycleTargets.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/controller/UIControllerScroll.h"
#include "game/ship/Ship.h"

namespace skerrow {

namespace {

constexpr float ReticleHeight = 0.01f;

bool IsAlive(const IDamageable* target) {
    return target && target->Health() > 0;
}

} // namespace

REFLECT(CycleTargets, Component, FIELDS(CurrentIndex), OPERATIONS(OnScrollHorizontal));

void CycleTargets::OnFirstFrame() {
    auto& scroll = Self().Add<UIControllerScroll>();
    // Without this the scroll component hears the stick only while this object lies under the top
    // root.
    scroll.AlwaysDetectInput = true;
    scroll.OnScrollHorizontal.Add(this, &CycleTargets::OnScrollHorizontal);
    // Takes the first step itself, from -1 to index 0, so a reticle can show before the stick is
    // touched.
    OnScrollHorizontal(1);
}

Vec3 CycleTargets::GetPosition() const {
    if (TargetReticle && TargetReticle->Self().IsActiveInScene())
        return TargetReticle->Self().Position();
    const Ship* ship = GameManager::GetPlayer();
    if (!ship)
        return {};
    return ship->GetDamageTargetPosition() + ship->Self().Forward() * AheadDistance;
}

std::optional<int> CycleTargets::GetNextIndex() const {
    if (Targets.empty())
        return std::nullopt;
    // Of three targets, index 2 leads back to 0. An index left beyond a shortened list also
    // returns to 0.
    return CurrentIndex + 1 >= CountOf(Targets) ? 0 : CurrentIndex + 1;
}

std::optional<int> CycleTargets::GetPreviousIndex() const {
    if (Targets.empty())
        return std::nullopt;
    // Both 0 and the initial -1 lead to the last target, index 2 of three.
    return CurrentIndex - 1 < 0 ? CountOf(Targets) - 1 : CurrentIndex - 1;
}

Ref<IDamageable> CycleTargets::GetTargetAtIndex(int index) const {
    if (index < 0 || index >= CountOf(Targets))
        return nullptr;
    return Targets[static_cast<std::size_t>(index)];
}

void CycleTargets::OnScrollHorizontal(int value) {
    Log::Info("{} OnScrollHorizontal {}", ClassName(), value);
    DetectEnemies();
    // With no targets the index stays as it is, and PlaceReticle then finds nothing to mark.
    if (const auto index = value < 0 ? GetPreviousIndex() : GetNextIndex())
        CurrentIndex = *index;
    PlaceReticle();
}

void CycleTargets::DetectEnemies() {
    const Ship* ship = GameManager::GetPlayer();
    if (!ship || !ship->RigidbodyComponent())
        return;
    const auto found = Physics::OverlapSphere(ship->RigidbodyComponent()->Self().Position(), SearchRadius,
                                              ENEMY_LAYER_MASK, MaxColliders);
    if (found.empty())
        return;
    for (const Collider* collider : found) {
        if (collider->IsTrigger)
            continue;
        const Ref<IDamageable> target = GetDamageable(*collider);
        // Targets outlives the search, and one target may own several colliders, so without the
        // Contains test it would be listed twice and take two steps to pass.
        if (IsAlive(target) && target->IsTargetable() && !Contains(Targets, target))
            Targets.push_back(target);
    }
    // Those that have gone since the last search would break the sort and the test below.
    std::erase_if(Targets, [](const Ref<IDamageable>& target) { return !target; });
    // The physics search promises no order. Sorting by id keeps the neighbours of a target the
    // same from step to step.
    std::ranges::stable_sort(Targets, {}, [](const Ref<IDamageable>& target) { return target->InstanceID(); });
    const InGameCamera* camera = InGameCamera::Instance();
    // With no camera nothing counts as on screen, and the list is emptied.
    std::erase_if(Targets, [&](const Ref<IDamageable>& target) {
        return !camera || !camera->IsOnScreen(target->GetDamageTargetPosition(), 0);
    });
}

void CycleTargets::PlaceReticle() {
    const Ref<IDamageable> target = GetTargetAtIndex(CurrentIndex);
    if (!target || target->Health() < 1 || !target->IsTargetable())
        return;
    // One reticle is taken from the pool and moved from target to target until RemoveReticle gives
    // it up.
    if (!TargetReticle && BrinkoObjectManager::Instance)
        TargetReticle = BrinkoObjectManager::Instance->GetVFX(E_POOL_VFX::CONTROLLER_TARGET);
    if (!TargetReticle)
        return;
    SceneObject& reticle = TargetReticle->Self();
    reticle.SetActive(true);
    // It rides on the hull's collider at the collider's place, at its own size: a collider's object may be scaled to
    // the hull, which would squash a reticle that took its pose.
    const Ref<CapsuleCollider> collider = target->GetDamageCollider();
    SceneObject& hull = collider ? collider->Self() : target->GetTransform();
    // Detached first, so that the scale and rotation set next are world values, which the
    // attachment further down then keeps.
    reticle.SetParent(nullptr);
    reticle.SetLocalScale(Vec3(1));
    reticle.SetRotation({});
    // Flat at the target's foot: on the water under a hull, or on the pad that a tower stands on, where a reticle at
    // the water's height would lie buried under the island.
    const float foot = std::max(target->GetTransform().Position().y, 0.f) + ReticleHeight;
    // A tower at height 0.5 gets its reticle at 0.51, while a hull that dips to -0.2 still gets it
    // at 0.01.
    reticle.SetPosition(WithY(hull.Position(), foot));
    reticle.SetParent(&hull, Keep::WorldPose);
    if (!TargetReticle->IsPlaying())
        TargetReticle->Play();
}

void CycleTargets::OnUpdate() {
    const Ref<IDamageable> target = GetTargetAtIndex(CurrentIndex);
    if (Targets.empty() || !target || target->Health() < 0 || !target->IsTargetable())
        RemoveReticle();
}

void CycleTargets::RemoveReticle() {
    // Clearing the member in the same step keeps GetPosition from reading a reticle that was given
    // back. OnUpdate comes here on each frame without a usable target, so the member is often
    // empty already.
    StashOrDestroy(std::exchange(TargetReticle, {}));
}

void CycleTargets::OnDestroy() {
    // The reticle hangs on a target's hull, not below this object, so it would not go away with
    // it.
    RemoveReticle();
}

} // namespace skerrow
