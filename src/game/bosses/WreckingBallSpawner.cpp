/*
 * Hangs a copy of a weapon template on a unit's hand once, on the first frame, and keeps that copy
 * in step with the spawner afterwards. SpawnedWeapon is the only link to the ball, so the enable,
 * disable, destroy and kill handlers act through it and do nothing before a ball exists.
 */
#include "game/bosses/WreckingBallSpawner.h"

#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/statics/PlayerLevel.h"
#include "game/weapons/melee/BallDamage.h"

namespace skerrow {

REFLECT(WreckingBallSpawner, Component, FIELDS(Hand, WeaponToSpawn, DamageRange), OPERATIONS(OnOwnerKilled));

void WreckingBallSpawner::OnFirstFrame() {
    if (!Hand)
        return;
    Owner = GetBrinkoAI(Hand->Self());
    if (Owner)
        Owner->OnKill().Add(this, &WreckingBallSpawner::OnOwnerKilled);
    SpawnWeapon();
}

void WreckingBallSpawner::SpawnWeapon() {
    if (!WeaponToSpawn)
        return;
    SceneObject& ball = SpawnCopy(*WeaponToSpawn, Hand->Self().Position(), Quat());
    SpawnedWeapon = &ball;
    // The copy is not parented to the hand, so its whole tree is given the hand's layer here.
    ball.SetLayerOfTree(Hand->Self().Layer());
    if (ball.ChildCount() > 0)
        if (Joint* joint = ball.Child(0).Get<Joint>()) {
            joint->ConnectedBody = Hand;
            joint->Anchor = joint->ConnectedAnchor = Vec3(0);
            joint->AutoConnectedAnchor = true;
        }
    // Scaled once, at spawning: this class does not adjust the ball again if the player's level
    // changes later.
    if (BallDamage* damage = ball.GetInChildren<BallDamage>(Inactive::Include))
        damage->DamageRange = BrinkoStatics::ScaleBossDamage(DamageRange);
}

void WreckingBallSpawner::OnOwnerKilled() {
    if (SpawnedWeapon)
        Destroy(*SpawnedWeapon);
}

// The ball lives outside its owner's tree, so it follows the spawner by hand: it must not stay at sea alone while the
// owner's island sleeps, nor outlive it.
void WreckingBallSpawner::OnEnable() {
    if (SpawnedWeapon)
        SpawnedWeapon->SetActive(true);
}

void WreckingBallSpawner::OnDisable() {
    if (SpawnedWeapon)
        SpawnedWeapon->SetActive(false);
}

void WreckingBallSpawner::OnDestroy() {
    if (SpawnedWeapon)
        Destroy(*SpawnedWeapon);
}

} // namespace skerrow
