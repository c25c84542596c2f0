#include "game/attacks/EvilTowerAttacks.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"
#include "game/ai/towers/EvilTower.h"
#include "game/attacks/ParticleAttacks.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(AIAttackBehavior_EvilTowerBeamAttack, AIBehavior_Attack, FIELDS(DamageRadius, DamageInterval));
REFLECT(AIAttackBehavior_EvilTowerGroundAttack, AIBehavior_Attack,
        FIELDS(NumIndicators, DistanceBetweenSpawns, TimeBetweenSpawns, SplashSoundPitch, PushForce));

void AIAttackBehavior_EvilTowerBeamAttack::Attack(int index, IBrinkoAI& unit, IDamageable*) {
    SceneObject& tower = unit.GetTransform();
    Ref<EvilTowerBeamAttack> beam = tower.GetInChildren<EvilTowerBeamAttack>(Inactive::Include);
    if (!beam) {
        beam = BrinkoObjectManager::Instance->GetWeapon<EvilTowerBeamAttack>(E_POOL_WEAPON::EVIL_EYE_TOWER_BEAM);
        if (!beam)
            return;
        beam->Self().SetParent(&tower);
        ResetTransform(beam->Self(), true);
        beam->Self().SetPosition(MuzzleOf(unit, index).Position());
    }
    beam->Self().SetLayerOfTree(unit.Layer());
    beam->AttackBehavior = this;
    if (!beam->Self().IsActive())
        beam->Self().SetActive(true);
}

void AIAttackBehavior_EvilTowerGroundAttack::Attack(int, IBrinkoAI& unit, IDamageable* target) {
    const auto spikes =
        BrinkoObjectManager::Instance->GetWeapon<EvilTowerGroundAttack>(E_POOL_WEAPON::EVIL_EYE_TOWER_SPIKES);
    if (!spikes)
        return;
    PlaySoundEffect(OnLaunchSFX);
    SceneObject& rows = spikes->Self();
    rows.SetLayerOfTree(unit.Layer());
    const Vec3 foot = WaterLevel(unit.GetTransform().Position());
    const Vec3 towards = target ? Flat(HeadingTo(foot, target->GetTransform())) : unit.GetTransform().Forward();
    rows.SetPose(foot, Facing(Flat(towards)));
    spikes->OnDamagerSpawned.Add(this, &AIAttackBehavior_EvilTowerGroundAttack::PlayLaunchSFX);
    spikes->OnDamageableEnteredCollider.Add(this, &AIAttackBehavior_EvilTowerGroundAttack::OnTargetHit);
    rows.SetActive(true);
    spikes->Attack(NumIndicators, DistanceBetweenSpawns, TimeBetweenSpawns);
}

void AIAttackBehavior_EvilTowerGroundAttack::PlayLaunchSFX(SceneObject& spawned) {
    if (const Ref<AudioSource> sound = spawned.Get<AudioSource>()) {
        sound->Pitch = SplashSoundPitch.GetRandom();
        sound->Play();
    }
}

void AIAttackBehavior_EvilTowerGroundAttack::OnTargetHit(Vec3 source, IDamageable& target) {
    if (target.Health() < 1)
        return;
    PlaySoundEffect(OnHitSFX);
    target.PlayFollowVFX(OnHitVFX, target.GetDamageTargetPosition(), {});
    target.Hit(Damage.GetRandom());
    AddForce(&target, source, PushForce);
}

} // namespace skerrow
