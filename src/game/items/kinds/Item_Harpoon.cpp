/*
 * Fires harpoons and ties together the bodies they strike. Load readies a harpoon through the base
 * class's Prepare, and the firing methods then send it after a unit or to a point. A hit fixes the
 * harpoon to the body and adds that body to Targets. As soon as two living bodies are listed, a
 * pooled winch pulls them together and the list starts afresh. Harpoons and winches are both given
 * back after TimeBeforeReleae.
 */
#include "game/items/kinds/Item_Harpoon.h"

#include "engine/base/Lists.h"
#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/weapons/ProjectileSmartKinds.h"
#include "game/weapons/WinchController.h"
#include "game/world/props/DestructableObject.h"

#include <limits>

namespace skerrow {

REFLECT(Item_Harpoon, Item_BasicProjectile,
        FIELDS(TimeBeforeReleae, SpringAmount, DamperAmount, SmallSpringAmount, MediumSpringAmount, LargeSpringAmount,
               ExtraLargeSpringAmount));

Ref<Projectile_Harpoon> Item_Harpoon::Load(Vec3 startPos, Vec3 aim, Arc& arc) {
    const auto harpoon = BrinkoObjectManager::Instance->GetWeapon<Projectile_Harpoon>(WeaponToFire);
    if (!harpoon)
        return nullptr;
    // Prepare turns the harpoon towards the aim point, so the rotation it came with is kept here
    // and put back afterwards.
    const Quat untouched = harpoon->Self().Rotation();
    arc = Prepare(*harpoon, startPos, {}, aim, false);
    harpoon->Self().SetRotation(untouched);
    // This has to follow Prepare, which clears the flag while arming.
    harpoon->KeepAlive = true;
    return harpoon;
}

Ref<Projectile_Harpoon> Item_Harpoon::FireToTarget(Vec3 startPos, IDamageable* target) {
    Arc arc{};
    const auto harpoon = target ? Load(startPos, target->GetDamageTargetPosition(), arc) : nullptr;
    if (harpoon)
        harpoon->FollowTargetSinWave(harpoon->Self().Position(), target, arc.Height, arc.Time, Accuracy);
    return harpoon;
}

Ref<Projectile_Harpoon> Item_Harpoon::FireToPosition(Vec3 startPos, Vec3 targetPos) {
    if (!TargetInfo)
        TargetInfo = std::make_shared<TargetInfoData>();
    const bool mirror = TargetInfo->Damageable && TargetInfo->Damageable->GetTargetType() != E_TARGETABLE_TYPE::SHIP;
    Arc arc{};
    const auto harpoon = Load(startPos, targetPos, arc);
    if (harpoon)
        harpoon->FireAtTargetAnimCurve(mirror, harpoon->Self().Position(), Raised(targetPos), arc.Height, arc.Time,
                                       Accuracy);
    return harpoon;
}

void Item_Harpoon::FireTo(Vec3 startPos, Body& body, Ref<Projectile_Harpoon>& harpoon) {
    const Ref<IDamageable> unit = GetDamageable(body.Self());
    // The caller's reference is overwritten in either case, and is null when no harpoon could be
    // had.
    harpoon = unit ? FireToTarget(startPos, unit.Get()) : FireToPosition(startPos, body.Self().Position());
    if (!harpoon)
        return;
    harpoon->RotateToPath = RotateToPath;
    harpoon->RotateToTarget = RotateToTarget;
}

bool Item_Harpoon::HasValidTargets() const {
    // A reference to a body that has since been destroyed tests false, so the size alone is not
    // enough.
    return Targets.size() >= 2 && Targets[0] && Targets[1];
}

float Item_Harpoon::GetSpringBySize(E_ENTITY_SIZE size) const {
    switch (size) {
    case E_ENTITY_SIZE::SMALL: return SmallSpringAmount;
    case E_ENTITY_SIZE::MEDIUM: return MediumSpringAmount;
    case E_ENTITY_SIZE::LARGE: return LargeSpringAmount;
    case E_ENTITY_SIZE::EXTRA_LARGE: return ExtraLargeSpringAmount;
    default: return SpringAmount;
    }
}

// A body with neither a prop's nor a unit's size adds nothing to the choice.
float Item_Harpoon::SpringFor(const Body& body) const {
    // A prop's size is asked for first, so a body that is both prop and unit counts as a prop.
    if (const Ref<IDestructable> prop = GetDestructable(body.Self()))
        return GetSpringBySize(prop->GetDestructableSize());
    if (const Ref<IDamageable> unit = GetDamageable(body.Self()))
        return GetSpringBySize(unit->GetEntitySize());
    return 0;
}

// A body sunk meanwhile is dropped, so that it blocks no later winch, and a body struck twice is listed once, so
// that it is never tied to itself.
void Item_Harpoon::OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) {
    // The base class stops listening and raises OnHit even when no body was struck, so it must run
    // before the early return.
    Item_BasicProjectile::OnProjectileHit(projectile, position, damage, hitEnt);
    auto* harpoon = As<Projectile_Harpoon>(&projectile);
    const Ref<Body> struck = harpoon ? harpoon->HitTarget() : nullptr;
    if (!struck)
        return;
    std::erase_if(Targets, [](const Ref<Body>& body) { return !body; });
    if (!Contains(Targets, struck))
        Targets.push_back(struck);
    StickIn(*harpoon, *struck);
    if (HasValidTargets())
        WinchTogether();
}

void Item_Harpoon::StickIn(Projectile_Harpoon& harpoon, Body& body) {
    // A kinematic body is not moved by forces, so the harpoon stays where its new parent carries
    // it.
    if (const Ref<Body> own = harpoon.RigidBodyComponent())
        own->IsKinematic = true;
    harpoon.Self().SetParent(&body.Self());
    InvokePauseable(StashLater(harpoon), TimeBeforeReleae);
}

void Item_Harpoon::WinchTogether() {
    const auto winch =
        BrinkoObjectManager::Instance->GetWeapon<WinchController_Advanced>(E_POOL_WEAPON::WINCH_CONTROLLER_WITH_ROPE);
    // Targets is left as it is when no winch can be had, so the next harpoon to strike a body
    // tries again.
    if (!winch)
        return;
    winch->Self().SetActive(true);
    // The stiffest of the three wins: with a SpringAmount of 15, a SMALL body at 10 and a LARGE
    // one at 30 are tied with 30.
    const float spring = std::max({SpringAmount, SpringFor(*Targets[0]), SpringFor(*Targets[1])});
    winch->Winch(Targets[0].Get(), Targets[1].Get(), false, DamperAmount, spring, std::numeric_limits<float>::max());
    const auto* pooled = winch->Self().Get<PoolObject>();
    // The winch may go back early and be handed out again before the time is up. If UsesEnded was
    // 3 here and is 4 later, this use is over and the new holder's winch is left alone.
    InvokePauseable(
        winch.Get(),
        [winch = winch.Get(), use = pooled ? pooled->UsesEnded() : 0] {
            const auto* record = winch->Self().Get<PoolObject>();
            if (!record || record->UsesEnded() == use)
                winch->Release();
        },
        TimeBeforeReleae);
    // Cleared while the winch is still pulling, so the next two bodies struck can form a pair of
    // their own.
    Reset();
}

} // namespace skerrow
