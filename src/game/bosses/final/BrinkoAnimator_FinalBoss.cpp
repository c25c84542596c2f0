/*
 * Turns the final boss's clip events into volleys, falling obstacles and death effects, and runs
 * the health bar and music around the fight. A volley or a summon raises its event only after it
 * has really happened, because the state machine counts by those events. The bar's half starts at
 * SetupHealthBar and ends through the unit's kill event. Both halves lean on the game's shared
 * managers, and delayed calls look the HUD up again when they run.
 */
#include "game/bosses/final/BrinkoAnimator_FinalBoss.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/attacks/Guns.h"
#include "game/bosses/final/ObjectContainer.h"
#include "game/bosses/final/SpawnPositions.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/bars/UIHealthbar.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/Ship.h"
#include "game/weapons/effects/ParticleComponents.h"

namespace skerrow {

namespace {

constexpr float SplashVolume = 3;
constexpr float MusicTransition = 1;

bool HasBounty() {
    return GameManager::BOUNTY_MANAGER && GameManager::BOUNTY_MANAGER->HasBounty;
}

} // namespace

REFLECT(BrinkoAnimator_FinalBoss, BrinkoAnimator,
        FIELDS(ProjectileBehavior, ProjectilePositionComp, SummonHeightAboveCamera, SummonCollider, SummonParticle,
               SummonedObjectsContainer, SummonClips, DeathEffect, DeathSplashEffect, DeathSplashClip, OnDeathEvent),
        OPERATIONS(SinkBridge, SpawnProjectile, Summon, PlaySummonEffects, DeathSplash));
REFLECT(SpawnFinalBossHealthBar, Component, FIELDS(Entity, AnimationDelay));

void BrinkoAnimator_FinalBoss::OnOwnerKilled() {
    BrinkoAnimator::OnOwnerKilled();
    if (DeathEffect)
        DeathEffect->Play();
}

// Fires one volley at the marks closest to the ship. An early return raises no event, so a clip
// that plays while the ship is dead or the boss is not in the fight adds nothing to the state
// machine's count.
void BrinkoAnimator_FinalBoss::SpawnProjectile() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    // A unit that the AI has never taken up has no aim of its own yet.
    if (!GameManager::IsPlayerAlive() || !ship || !ProjectileBehavior || !Owner || Owner->IsDead() || !Owner->IsAggro())
        return;
    // Without a marker component the volley has a single mark, the ship's own damage target.
    const std::vector<Vec3> marks = ProjectilePositionComp
                                        ? ProjectilePositionComp->GetClosestPositions(ship->GetDamageTargetPosition())
                                        : std::vector<Vec3>{ship->GetDamageTargetPosition()};
    ProjectileBehavior->AttackTargets(0, marks, *Owner);
    OnProjectileSpawned.Raise(*this);
}

// Drops the container's next obstacle over the ship and hands it to the physics. The message and
// the sound come first, so they play even when the container is missing or yields nothing; the
// event does not.
void BrinkoAnimator_FinalBoss::Summon() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!GameManager::IsPlayerAlive() || !ship)
        return;
    if (!BrinkoPlayerPrefs::HasShownFinalBossFallingObstaclesMessage())
        ShowFallingObstaclesMessage();
    if (!SummonClips.empty())
        BrinkoAudioManager::SFXManager->PlaySingleClip(
            SummonClips[static_cast<size_t>(Random.Int(0, static_cast<int>(SummonClips.size())))], 1, true);

    const Ref<InGameCamera> camera = InGameCamera::Instance();
    // Measured from the camera, not from the sea: with the default 2, a camera at height 30 gives
    // 32. With no camera the obstacle starts at height 2.
    const float height = (camera ? camera->Self().Position().y : 0) + SummonHeightAboveCamera;
    const Quat turn = FromEuler(0, Random.Float(0, 360), 0);
    const Ref<BrinkoAIEntity> obstacle =
        SummonedObjectsContainer
            ? SummonedObjectsContainer->SpawnNextObject(WithY(ship->Self().Position(), height), turn)
            : nullptr;
    if (!obstacle)
        return;
    obstacle->Self().SetActive(true);
    // Looked up on the first summon that needs it and kept in the field, so later summons and the
    // kill handlers below share the same box.
    if (!SummonCollider && Owner && Owner->GetTransform().Parent())
        SummonCollider = Owner->GetTransform().Parent()->GetInChildren<BoxCollider>(Inactive::Include);
    // A killed obstacle keeps its colliders on but stops colliding with SummonCollider, so that
    // box no longer holds up the wreck. SummonCollider is read at the time of the kill, not
    // captured now, and with none found the wreck goes on colliding as before.
    obstacle->OnKill().Add(this, [this, obstacle] {
        if (!obstacle)
            return;
        for (const Ref<Collider>& collider : obstacle->Self().GetAllInChildren<Collider>(Inactive::Include)) {
            collider->SetEnabled(true);
            if (SummonCollider)
                Physics::IgnoreCollision(*collider, *SummonCollider);
        }
    });
    for (const Ref<Collider>& collider : obstacle->Self().GetAllInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(true);
    // All three settings are needed for the fall: gravity does not move a kinematic body, and a
    // frozen axis would hold it in the air or stop it tumbling.
    if (const Ref<Body> body = obstacle->RigidbodyComponent()) {
        body->IsKinematic = false;
        body->UseGravity = true;
        body->Frozen = FrozenAxes::None();
    }
    OnObstacleSummoned.Raise(*this);
}

// The message comes with every summon until one of its windows has run to the end.
void BrinkoAnimator_FinalBoss::ShowFallingObstaclesMessage() {
    UINotificationWindow::OpenWindow(FALLING_OBSTACLES_MESSAGE,
                                     &BrinkoAnimator_FinalBoss::OnFallingObstaclesMessageShown);
}

// Static, so the window can report back without needing the animator.
void BrinkoAnimator_FinalBoss::OnFallingObstaclesMessageShown() {
    BrinkoPlayerPrefs::SetHasShownFinalBossFallingObstaclesMessage(true);
}

void BrinkoAnimator_FinalBoss::PlaySummonEffects() {
    if (SummonParticle)
        SummonParticle->Play();
}

void BrinkoAnimator_FinalBoss::DeathSplash() {
    if (DeathSplashEffect) {
        // Detached before it is placed, so the boss's tree can sink or be destroyed without taking
        // the splash along. It is then set at the water's level below or above where it was.
        DeathSplashEffect->Self().SetParent(nullptr);
        DeathSplashEffect->Self().SetPosition(WaterLevel(DeathSplashEffect->Self().Position()));
        DeathSplashEffect->Play();
    }
    BrinkoAudioManager::SFXManager->PlaySingleClip(DeathSplashClip, SplashVolume, true);
}

// Without a unit or a HUD nothing starts, the music included. The bar is spawned and tied to its
// unit before ShowHealthBar slides it in.
void SpawnFinalBossHealthBar::SetupHealthBar() {
    if (!Entity || !InGameHUD::Instance)
        return;
    Entity->OnKill().Add(this, &SpawnFinalBossHealthBar::HideHealthBar);
    HealthBar = InGameHUD::Instance->SpawnWideHealthbar();
    if (HealthBar) {
        HealthBar->SetParent(Entity.Get());
        HealthBar->UpdateBar();
    }
    InGameHUD::Instance->SetBossNameText(Entity->EntityName);
    ShowHealthBar();
}

void SpawnFinalBossHealthBar::ShowHealthBar() {
    if (GameManager::Instance())
        GameManager::Instance()->IsBossCampAggroed = true;
    BrinkoAudioManager::BGMManager->BossMusic = E_GAME_MUSIC::FINAL_BOSS;
    BrinkoAudioManager::BGMManager->PlayBGM(E_GAME_MUSIC::FINAL_BOSS, MusicTransition, true, true);
    // May run AnimationDelay seconds later, so it tests the HUD again instead of relying on the
    // check in SetupHealthBar.
    const auto slideIn = [] {
        if (InGameHUD::Instance)
            InGameHUD::Instance->ActivateBossHealthBar();
    };
    if (HasBounty())
        InvokePauseable(this, slideIn, AnimationDelay);
    else
        slideIn();
    // Raised at once even when the bar waits: with a bounty and the default delay, listeners hear
    // of the fight at 0 s and the bar slides in at 2.25 s.
    GameManager::OnBossAggroed.Raise();
}

// Mirrors ShowHealthBar with the waiting reversed: the boss's bar leaves at once, and with a
// bounty the end of the fight is announced only after AnimationDelay.
void SpawnFinalBossHealthBar::HideHealthBar() {
    if (GameManager::Instance())
        GameManager::Instance()->IsBossCampAggroed = false;
    BrinkoAudioManager::BGMManager->UnPauseBGM(false);
    if (InGameHUD::Instance)
        InGameHUD::Instance->DeactivateBossHealthBar();
    const auto unaggroed = [] { GameManager::OnBossUnaggroed.Raise(); };
    if (HasBounty())
        InvokePauseable(this, unaggroed, AnimationDelay);
    else
        unaggroed();
}

} // namespace skerrow
