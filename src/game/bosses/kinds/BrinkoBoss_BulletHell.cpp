/*
 * Keeps the fortress's turret guns ready and its turret spinning for a time after each firing.
 * OnCreate gathers the guns, and OnFirstFrame ties their particle triggers to the water.
 * PlayFireTurret adds to TurretTime, which OnUpdate runs down and turns into the animator's on or
 * off state.
 */
#include "game/bosses/kinds/BrinkoBoss_BulletHell.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "game/core/managers/BrinkoWaterController.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/PlayerLevel.h"
#include "game/weapons/Projectile_Particle.h"

namespace skerrow {

REFLECT(BrinkoBoss_BulletHell, BrinkoBoss, FIELDS(DamageRange, TurretAnimatorComponent, TurretTime),
        OPERATIONS(PlayFireTurret));

void BrinkoBoss_BulletHell::OnCreate() {
    BrinkoBoss::OnCreate();
    SetTurretRunning(false);
    Projectiles.clear();
    if (!TurretAnimatorComponent)
        return;
    // The scaling is settled as the boss wakes: a level gained mid-fight does not sharpen its guns.
    const IntRange damage = BrinkoStatics::ScaleBossDamage(DamageRange);
    // Without a turret animator this is never reached, so Projectiles stays empty and the later
    // loops over it do nothing.
    for (Projectile_Particle* gun :
         TurretAnimatorComponent->Self().GetAllInChildren<Projectile_Particle>(Inactive::Include)) {
        gun->Self().SetLayer(Layer());
        gun->DamageRange = damage;
        Projectiles.emplace_back(gun);
    }
}

void BrinkoBoss_BulletHell::OnFirstFrame() {
    BrinkoBoss::OnFirstFrame();
    const Ref<BrinkoWaterController> water = GameManager::WATER_CONTROLLER;
    if (!water || !water->FresnelCollider)
        return;
    for (const Ref<Projectile_Particle>& gun : Projectiles) {
        if (const Ref<ParticleEmitter> emitter = gun ? gun->ParticleSystemComp() : nullptr) {
            emitter->Trigger.Enabled = true;
            // Replaces the whole list, leaving the water's collider as the one entry.
            emitter->Trigger.Colliders.assign(1, water->FresnelCollider);
        }
    }
}

void BrinkoBoss_BulletHell::OnUpdate() {
    // Counts down in a pause too, as the turret's spin is only for show.
    TurretTime = std::max(0.f, TurretTime - Time::Delta());
    SetTurretRunning(TurretTime > 0);
}

void BrinkoBoss_BulletHell::SetTurretRunning(bool running) {
    // Touches the animator only on a change, as OnUpdate calls this each frame.
    if (TurretAnimatorComponent && TurretAnimatorComponent->IsEnabled() != running)
        TurretAnimatorComponent->SetEnabled(running);
}

void BrinkoBoss_BulletHell::PlayFireTurret() {
    // Time adds up: a second firing 3 seconds after the first leaves 8 - 3 + 8 = 13 seconds of
    // spin.
    TurretTime += TurretTimePerFiring;
    if (AudioSourceComponent)
        AudioSourceComponent->Play();
    SetTurretRunning(true);
}

void BrinkoBoss_BulletHell::Aggro() {
    BrinkoBoss::Aggro();
    HoldGround(true);
}

void BrinkoBoss_BulletHell::UnAggro() {
    BrinkoBoss::UnAggro();
    StopAllRoutines();
    StopProjectiles();
}

void BrinkoBoss_BulletHell::DeactivateBoss() {
    SetTargetable(false);
    StopAllRoutines();
    SendHome();
}

void BrinkoBoss_BulletHell::Kill() {
    BrinkoBoss::Kill();
    if (AudioSourceComponent)
        AudioSourceComponent->Stop();
    StopAllRoutines();
    // Must be cleared as well as stopping the animator, or the next OnUpdate would see time left
    // and start the turret again.
    TurretTime = 0;
    SetTurretRunning(false);
    StopProjectiles();
}

void BrinkoBoss_BulletHell::StopProjectiles() {
    for (const Ref<Projectile_Particle>& gun : Projectiles)
        if (gun)
            gun->StopParticle();
}

} // namespace skerrow
