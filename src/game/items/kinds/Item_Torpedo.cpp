/*
 * Launches a single homing torpedo from the ship. GetTargets leaves its choice in TargetInfo for
 * Fire to use, while FireToTarget brings its own unit; both end in Launch, which loads the pooled
 * torpedo, turns it side-on and sets it seeking.
 */
#include "game/items/kinds/Item_Torpedo.h"

#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/ship/IShip.h"
#include "game/ship/Ship.h"

namespace skerrow {

namespace {

/// Torpedoes leave the tube abeam, to one side of the line to the target or the other.
constexpr float LaunchYaw = 90;

} // namespace

REFLECT(Item_Torpedo, ShipItem, FIELDS(TorpedoProps));

bool Item_Torpedo::GetTargets() {
    if (!PlayerShip)
        return false;
    // The first unit in the ship's list that can be aimed at wins, so the order of that list
    // decides. If none passes, TargetInfo keeps its former value.
    const auto* nearest = FindIf(PlayerShip->Targets(), [this](const auto& target) { return CanAimAt(*target); });
    if (nearest)
        TargetInfo = *nearest;
    return nearest != nullptr;
}

void Item_Torpedo::Fire() {
    ShipItem::Fire();
    if (PlayerShip && TargetInfo)
        Launch(*PlayerShip, TargetInfo->Damageable.Get());
    IsFiring = false;
}

void Item_Torpedo::FireToTarget(IDamageable* target) {
    if (const Ref<Ship> ship = GameManager::GetPlayer())
        Launch(*ship, target);
}

void Item_Torpedo::Launch(IShip& ship, IDamageable* target) {
    const auto torpedo = BrinkoObjectManager::Instance->GetWeapon<Projectile_Torpedo>(WeaponToFire);
    if (!torpedo)
        return;
    SetEffects(*torpedo);
    torpedo->SetDamage(DamageRange.GetRandom());
    SceneObject& body = torpedo->Self();
    body.SetLayerOfTree(ship.Layer());
    body.SetPosition(ship.GetDamageTargetPosition());
    // Measured from the torpedo, which must therefore be in position already. Without a target the
    // ship's heading stands in.
    const Vec3 line =
        target ? Flat(target->GetDamageTargetPosition() - body.Position()) : ship.GetTransform().Forward();
    const float side = Random.Value() > 0.5f ? 1.f : -1.f;
    // The line is level, so a turn about the vertical puts the torpedo square to it: for a target
    // at heading 30 it leaves at 120 or -60.
    body.SetRotation(AngleAxis(LaunchYaw * side, Axis::Up) * Facing(line));
    body.SetActive(true);
    // The target goes into a copy, so the item's own settings never hold on to a unit.
    TorpedoProperties run = TorpedoProps;
    run.TargetToSeek = target;
    torpedo->SeekTarget(run);
}

} // namespace skerrow
