/*
 * Runs a camp boss from waking to death on top of BrinkoEnemy. Health is raised by the player's
 * level at creation and refilled when a health bar is set up; waking and going back to rest switch
 * its targeting and its movement home. The offset and distance helpers tell the boss where the
 * player lies. Death is a matter for the whole camp: Kill holds back until every boss is down,
 * then takes them all through Die, clears the bar and the camp, and reports the victory once.
 */
#include "game/bosses/BrinkoBoss.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/UnitBehaviorInfo.h"
#include "game/bosses/BossCamp.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/bars/UIHealthbar.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/Achievements.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/BrinkoServicesManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/DeathCondition.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/Island.h"

namespace skerrow {
namespace {

constexpr int MiddleLevel = 10, HighLevel = 20;
constexpr int MiddleBonus = 500, HighBonus = 1000;
/// After the camp has given back the tune of before the fight, the music of the moment is chosen again.
constexpr float MusicRecoveryDelay = 5;

} // namespace

REFLECT(BrinkoBoss, BrinkoEnemy, FIELDS(BossType, BattleMusic), OPERATIONS(ActivateBoss, DeactivateBoss));

// The higher step is tested first. Level 9 gives 0, levels 10 to 19 give 500, and from 20 on it is
// 1000.
int BrinkoBoss::LevelBonus(int playerLevel) {
    if (playerLevel >= HighLevel)
        return HighBonus;
    return playerLevel >= MiddleLevel ? MiddleBonus : 0;
}

void BrinkoBoss::OnCreate() {
    BrinkoEnemy::OnCreate();
    AudioSourceComponent = Self().Get<AudioSource>();
    DeathConditionComp = Self().Get<DeathCondition>();
    const int level = PlayerProfile::LoadedLevel();
    // The bonus goes into both values, so the boss starts full: 2000 health at player level 12
    // becomes 2500 of 2500. The level is read only here, so a level gained later doesn't change
    // this boss.
    MaxHealth = CurrentHealth = CurrentHealth + LevelBonus(level);
}

// Also heals the boss to full, and does so even for a null bar, which merely detaches the old one.
void BrinkoBoss::SetupHealthbar(UIBossHealthbar* healthbar) {
    Healthbar = healthbar;
    CurrentHealth = MaxHealth;
    if (!healthbar)
        return;
    healthbar->SetParent(this);
    healthbar->UpdateBar();
}

void BrinkoBoss::ActivateBoss() {
    SetTargetable(true);
    // Inactive children are included, and triggers are switched on along with the solid colliders.
    for (Collider* collider : Self().GetAllInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(true);
    BrinkoAIEntity::Activate();
}

void BrinkoBoss::DeactivateBoss() {
    SetTargetable(false);
    UnAggro();
}

void BrinkoBoss::Aggro() {
    BrinkoEnemy::Aggro();
    if (AudioSourceComponent)
        AudioSourceComponent->Volume = BrinkoPlayerPrefs::SFXVolume();
}

void BrinkoBoss::UnAggro() {
    BrinkoEnemy::UnAggro();
    // A boss that has fallen and waits at zero health for the others is not sent home.
    if (Health() >= 1)
        SendHome();
}

void BrinkoBoss::SendHome() {
    BehaviorInfo->StartPos = StartPos;
    BehaviorInfo->OverrideMove = true;
}

// The counterpart of SendHome, as it clears the override that SendHome sets. With aboutIsland the
// resting point is the centre of the island that holds the boss; if there is none, it remains the
// boss's own StartPos.
void BrinkoBoss::HoldGround(bool aboutIsland) {
    BehaviorInfo->StartPos = StartPos;
    if (const Island* island = aboutIsland ? Self().GetInParents<Island>(Inactive::Include) : nullptr)
        BehaviorInfo->StartPos = Flat(island->Self().Position());
    BehaviorInfo->OverrideMove = false;
}

Vec3 BrinkoBoss::OffsetToPlayer() const {
    const Ref<Ship> player = GameManager::GetPlayer();
    return player ? player->Self().Position() - Self().Position() : Vec3(0);
}

// The sign tells the side: positive to the right, negative to the left. The offset is not
// normalised, so the value grows with distance, and without a player it is 0.
float BrinkoBoss::GetRightDot() const {
    return Dot(OffsetToPlayer(), Self().Right());
}

float BrinkoBoss::GetForwardDot() const {
    return Dot(OffsetToPlayer(), Self().Forward());
}

float BrinkoBoss::GetDistanceSqrToPlayer() const {
    const Ref<Ship> player = GameManager::GetPlayer();
    const Ref<Body> own = RigidbodyComponent();
    const Ref<Body> theirs = player ? player->RigidbodyComponent() : nullptr;
    // With either body missing the distance is the largest float, so a test for "near enough"
    // fails. Callers must compare with squared ranges: 10 units is 100.
    if (!own || !theirs)
        return std::numeric_limits<float>::max();
    return GetSqrDistXZ(own->Self().Position(), theirs->Self().Position());
}

void BrinkoBoss::SetKinematic(bool kinematic) {
    if (const Ref<Body> body = RigidbodyComponent())
        body->IsKinematic = kinematic;
}

void BrinkoBoss::PlayFollowVFX(E_POOL_VFX vfx, Vec3 position, Quat rotation, bool worldSpace) {
    if (vfx == E_POOL_VFX::NONE || !Self().IsActiveInScene() || !GameManager::Instance())
        return;
    // The routine runs on the game manager, so the StopAllRoutines in Die doesn't cut the effect
    // short.
    GameManager::Instance()->StartRoutine(PlayHitParticleCallback(vfx, position, rotation, worldSpace));
}

void BrinkoBoss::PlayDeathSFX() {
    if (ShouldPlayDeathSFX())
        BrinkoAudioManager::SFXManager->PlaySFX(OnDeathSFX, DeathVolume, true, true);
}

Ref<BossCamp> BrinkoBoss::FindCamp() const {
    return Self().GetInParents<BossCamp>(Inactive::Include);
}

void BrinkoBoss::Kill() {
    const Ref<BossCamp> camp = FindCamp();
    // With two bosses, the first to reach zero health stops here because the other still stands.
    // When the second falls, the call passes, and the loop below takes the first one down too.
    if (IsDead() || (camp && !camp->AllBossesDead()))
        return;
    // The bosses that fell before this one have waited at zero health; they go down together.
    if (camp)
        for (const Ref<BrinkoBoss>& boss : camp->Bosses)
            if (boss && boss.Get() != this && !boss->IsDead())
                boss->Die();
    // The others go through Die and not Kill, since Kill would run the steps for the whole camp
    // once for each boss.
    Die();
    // The delay is timed on the game manager, so it doesn't depend on this boss still being there
    // when it ends.
    InvokePauseable(
        GameManager::Instance().Get(), [] { BrinkoAudioManager::BGMManager->UnPauseBGM(false); }, MusicRecoveryDelay);
    if (InGameHUD::Instance)
        InGameHUD::Instance->DeactivateBossHealthBar();
    if (camp)
        camp->DestroyCamp();
    ReportVictory();
}

void BrinkoBoss::Die() {
    // Comes before the base class's Kill, so it stops what the fight left running and not what
    // that call may start.
    StopAllRoutines();
    BrinkoEnemy::Kill();
    // The effects keep to the boss's own death clip; a boss without one shows them all at once.
    if (DeathConditionComp) {
        const ClipPlayer* clips = Self().GetInChildren<ClipPlayer>(Inactive::Include);
        // Without a clip player the length passed is 0, which is the case where the effects show
        // at once.
        DeathConditionComp->PlayVFX(clips ? GetAnimationTime(clips, "death") : 0);
    }
}

void BrinkoBoss::ReportVictory() {
    // A boss type without an achievement gives an empty name and skips that report, but the defeat
    // is still counted in the analytics.
    if (const std::string achievement = Achievements::ForDefeating(BossType); !achievement.empty())
        BrinkoServicesManager::ReportAchievementProgress(achievement);
    BrinkoAnalyticsManager::BossDefeated(BossType);
}

} // namespace skerrow
