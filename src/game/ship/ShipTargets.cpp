/*
 * Keeps the ship's list of enemies within reach, nearest first at the time it is gathered.
 * GatherTargets rebuilds CurrentTargets from a physics query, then sets the camera offsets, sorts
 * the list and raises the combat tutorial event. Between gatherings, RefreshTargetDistances drops
 * the dead and updates the distances in the same entries, leaving their order as it was.
 */
#include "game/ship/Ship.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/ai/IBrinkoAI.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"

namespace skerrow {
namespace {

/// Triggers count towards it too.
constexpr int MaxCollidersExamined = 20;

E_CAMERA_OFFSET_TYPE FramingFor(E_TARGETABLE_TYPE type) {
    const bool isTall = type == E_TARGETABLE_TYPE::TOWER || type == E_TARGETABLE_TYPE::AIRCRAFT;
    return isTall ? E_CAMERA_OFFSET_TYPE::TOWER_COMBAT : E_CAMERA_OFFSET_TYPE::SHIP_COMBAT;
}

// Holds the id by value, so the predicate does not depend on the target staying alive.
auto IsAbout(const IDamageable& target) {
    return [id = target.InstanceID()](const std::shared_ptr<TargetInfoData>& entry) {
        return entry->Damageable && entry->Damageable->InstanceID() == id;
    };
}

} // namespace

void Ship::GatherTargets() {
    CurrentTargets.clear();
    for (Collider* collider :
         Physics::OverlapSphere(Self().Position(), TARGET_ALLOC_RADIUS, ENEMY_LAYER_MASK, MaxCollidersExamined)) {
        const Ref<IDamageable> target = collider->IsTrigger ? nullptr : GetDamageable(*collider);
        // An enemy with several colliders turns up once for each of them; the id check lets only
        // the first add an entry.
        if (!target || target->Health() <= 0 || !target->IsTargetable() || FindIf(CurrentTargets, IsAbout(*target)))
            continue;
        const float sqrDistance = SqrDistance(GetDamageTargetPosition(), target->GetDamageTargetPosition());
        CurrentTargets.push_back(
            std::make_shared<TargetInfoData>(TargetInfoData{target, sqrDistance, target->GetTargetType()}));
    }
    FrameTargets();
    SortPlayerTargets();
    // Raised last because ShowCombatTutorial reads CurrentTargets.
    CombatTutorialEvent.Raise();
}

void Ship::SortPlayerTargets() {
    std::ranges::stable_sort(CurrentTargets, {}, &TargetInfoData::SqrDistance);
}

void Ship::FrameTargets() const {
    InGameCamera* camera = InGameCamera::Instance();
    if (!camera)
        return;
    for (const auto& entry : CurrentTargets)
        camera->AddOffsetType(FramingFor(entry->TargetType));
    // Offsets go only when no target is left, so a tower's offset stays while a single ship
    // remains in the list.
    if (CurrentTargets.empty()) {
        camera->RemoveOffsetType(E_CAMERA_OFFSET_TYPE::SHIP_COMBAT);
        camera->RemoveOffsetType(E_CAMERA_OFFSET_TYPE::TOWER_COMBAT);
    }
}

void Ship::RefreshTargetDistances() {
    // Comes first because the loop below dereferences Damageable in each entry.
    std::erase_if(CurrentTargets,
                  [](const auto& entry) { return !entry->Damageable || entry->Damageable->Health() <= 0; });

    const Vec3 aimPoint = GetDamageTargetPosition();
    for (const auto& entry : CurrentTargets) {
        const Collider* hull = entry->Damageable->GetDamageCollider();
        const Vec3 nearest = hull ? hull->ClosestPoint(aimPoint) : entry->Damageable->GetDamageTargetPosition();
        // Measured on the XZ plane to the hull's closest point, so height does not count and a
        // long hull is as near as its nearest side.
        entry->SqrDistance = GetSqrDistXZ(aimPoint, nearest);
    }
}

void Ship::OnEnemyKilled(IBrinkoAI& enemy, bool) {
    std::erase_if(CurrentTargets, IsAbout(enemy));
}

} // namespace skerrow
