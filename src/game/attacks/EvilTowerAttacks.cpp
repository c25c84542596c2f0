/*
 * Arms the tower's beam or sends rows of spikes toward the target, using fixed pool entries rather
 * than WeaponToFire. The beam is kept as a child of the tower and gets a pointer back to the
 * behaviour that armed it. The spikes start at the tower's place on the water and report back
 * through two callbacks, one for the sound of a spawn and one for the damage, effects and push of
 * a hit.
 */
#include "game/attacks/EvilTowerAttacks.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"
#include "game/ai/towers/EvilTower.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

REFLECT(AIAttackBehavior_EvilTowerBeamAttack, AIBehavior_Attack, FIELDS(DamageRadius, DamageInterval));
REFLECT(AIAttackBehavior_EvilTowerGroundAttack, AIBehavior_Attack,
        FIELDS(NumIndicators, DistanceBetweenSpawns, TimeBetweenSpawns, SplashSoundPitch, PushForce));

void AIAttackBehavior_EvilTowerBeamAttack::Attack(int index, IBrinkoAI& unit, IDamageable* /*target*/) {
    SceneObject& tower = unit.GetTransform();
    // Inactive children count too, so a beam that has been switched off is found again instead of
    // a second being taken.
    Ref<EvilTowerBeamAttack> beam = tower.GetInChildren<EvilTowerBeamAttack>(Inactive::Include);
    if (!beam) {
        beam = BrinkoObjectManager::Instance->GetWeapon<EvilTowerBeamAttack>(E_POOL_WEAPON::EVIL_EYE_TOWER_BEAM);
        if (!beam)
            return;
        SceneObject& object = beam->Self();
        object.SetParent(&tower, Keep::LocalPose);
        object.SetLocalPosition({});
        object.SetLocalRotation({});
        object.SetLocalScale(Vec3(1));
        // Done after the local pose is cleared; without a muzzle the beam stays at the tower's
        // origin.
        if (const Ref<SceneObject> muzzle = unit.GetWeaponTransformAtIndex(index))
            object.SetPosition(muzzle->Position());
    }
    beam->Self().SetLayerOfTree(tower.Layer());
    beam->AttackBehavior = this;
    // A beam that is still running is left to go on, not restarted.
    if (!beam->Self().IsActive())
        beam->Self().SetActive(true);
}

void AIAttackBehavior_EvilTowerGroundAttack::Attack(int /*index*/, IBrinkoAI& unit, IDamageable* target) {
    const Ref<EvilTowerGroundAttack> spikes =
        BrinkoObjectManager::Instance->GetWeapon<EvilTowerGroundAttack>(E_POOL_WEAPON::EVIL_EYE_TOWER_SPIKES);
    if (!spikes)
        return;
    BrinkoAudioManager::SFXManager->PlaySFX(OnLaunchSFX);
    SceneObject& object = spikes->Self();
    const SceneObject& tower = unit.GetTransform();
    object.SetLayerOfTree(tower.Layer());
    object.SetPosition(WaterLevel(tower.Position()));
    const Vec3 toward = target ? DirectionToFlat(tower.Position(), target->GetTransform().Position()) : tower.Forward();
    object.SetRotation(Facing(toward));
    // Both callbacks are in place before the spikes start, so the first spawn is heard too.
    spikes->OnDamagerSpawned.Add(this, &AIAttackBehavior_EvilTowerGroundAttack::PlayLaunchSFX);
    spikes->OnDamageableEnteredCollider.Add(this, &AIAttackBehavior_EvilTowerGroundAttack::OnTargetHit);
    object.SetActive(true);
    spikes->Attack(NumIndicators, DistanceBetweenSpawns, TimeBetweenSpawns);
}

void AIAttackBehavior_EvilTowerGroundAttack::PlayLaunchSFX(SceneObject& spawned) {
    if (AudioSource* sound = spawned.Get<AudioSource>()) {
        sound->Pitch = SplashSoundPitch.GetRandom();
        sound->Play();
    }
}

void AIAttackBehavior_EvilTowerGroundAttack::OnTargetHit(Vec3 source, IDamageable& target) {
    // A target already at no health takes no further sound, effect, damage or push.
    if (target.Health() < 1)
        return;
    BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
    target.PlayFollowVFX(OnHitVFX, target.GetDamageTargetPosition(), Quat());
    target.Hit(Damage.GetRandom(), true, true, true);
    AddForce(&target, source, PushForce);
}

} // namespace skerrow
