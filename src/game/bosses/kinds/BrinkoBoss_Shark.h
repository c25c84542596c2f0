#pragma once

#include "game/bosses/BrinkoBoss.h"
#include "game/core/data/TimedActions.h"
#include "game/ship/StatusEffectData.h"

namespace skerrow {

class ClipMachine;
class FloatVariable;
class ParticleEmitter;
class WinchController;

/// The clip events of the shark: its hands strike, its pound shakes the sea, and its whirlpool winches ships in.
class SharkBossAnimController : public Component {
    REFLECTED(SharkBossAnimController);

public:
    float SmashRadius = 2;
    float SmashPush = 5;
    /// Damper and spring of the whirlpool's winches.
    float WinchSpeed = 30;
    Ref<SceneObject> RightHandTransform;
    Ref<SceneObject> LeftHandTransform;
    float HandRadius = 1;
    float HitPush = 5;
    Ref<ParticleEmitter> WhirlpoolPrefab;
    StatusEffectList WhirlpoolStatusEffects;
    IntRange MeleeDamageRange{50, 75};
    IntRange GroundDamageRange{50, 75};
    Ref<ParticleEmitter> WhirlpoolParticle;
    std::vector<ObjectId> HitEnts;
    std::vector<Ref<WinchController>> WinchControllers;

    static constexpr float WhirlpoolRadius = 5;

    // Drawn anew each time and scaled by the player's level.
    int MeleeDamage() const;
    int GroundDamage() const;

    // Events of the clips.
    void PlayWhirlpoolSFX();
    void PlayGroundPoundSFX();
    void PlayPunchSFX();
    void GroundSmash();
    void PlayWhirlpool();
    void StopWhirpool() {}
    void StartHitCheck() { HitEnts.clear(); }
    void StopHitCheck();
    void StartWinch();
    void StopWinch();
    void StartRightHandHitCheck() { StartHandCheck(RightHandHitCheck, RightHandTransform, 0); }
    void StartRightHandHitCheckWithPush() { StartHandCheck(RightHandHitCheck, RightHandTransform, HitPush); }
    void StopRightHandHitCheck() { StopHandCheck(RightHandHitCheck); }
    void StartLeftHandHitCheck() { StartHandCheck(LeftHandHitCheck, LeftHandTransform, 0); }
    void StartLeftHandHitCheckWithPush() { StartHandCheck(LeftHandHitCheck, LeftHandTransform, HitPush); }
    void StopLeftHandHitCheck() { StopHandCheck(LeftHandHitCheck); }
    /// Both hands at rest.
    void StopHandChecks();

protected:
    void OnEnable() override;

private:
    void HitCheck(Vec3 position, float radius, float push, int damage, bool multipleHits);
    void StartHandCheck(TimedAction& check, const Ref<SceneObject>& hand, float push);
    void StopHandCheck(TimedAction& check);

    TimedAction BasicHitCheck;
    TimedAction RightHandHitCheck;
    TimedAction LeftHandHitCheck;
};

/// The great shark of the vikings' lair. It chases the ship and strikes at close range in a fixed round, whirlpool,
/// swipe and pound, then tires and lies stunned before the next chase.
class BrinkoBoss_Shark : public BrinkoBoss {
    REFLECTED(BrinkoBoss_Shark);

public:
    NESTED_ENUM(E_ATTACK_STATE, WHIRPOOL, SWIPE, GROUND_POUND);

    FloatRange WhirlpoolRange{1, 2};
    FloatRange SwipeRange{1, 2};
    FloatRange GroundPoundRange{1, 2};
    FloatRange ChaseTimeRange{5, 10};
    FloatRange StunTimeRange{5, 10};
    StatusEffectList WhirlpoolStatusEffects;
    IntRange MeleeSwipeDamage{50, 100};
    Ref<FloatVariable> LookAtTolerance;
    Ref<ClipMachine> AnimatorComp;
    E_ATTACK_STATE AttackState = E_ATTACK_STATE::WHIRPOOL;
    bool IsMoving = false;
    bool CanAttack = false;

    /// A player who keeps out of a band still draws the attack after this long.
    static constexpr float GiveUpWaiting = 5;

    void Aggro() override;
    void UnAggro() override;
    void DeactivateBoss() override;
    void Kill() override;

    /// Whether the battle routine is under way.
    bool IsFighting() const { return static_cast<bool>(BattleCoroutine); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPauseToggled(bool isPaused, int yieldToId) override;
    void PlayDeathSplash(float delay) override;

private:
    Routine BattleTick();
    Routine Chase();
    Routine WaitForInRangeToPlayer(FloatRange squaredBand);
    Routine WhirlpoolAttackState();
    Routine SwipeAttackState();
    Routine GroundPoundAttackState();
    Routine Attack(std::string trigger);
    Routine Stun();
    Routine PlayBreathingSound();
    /// Lets every ship go and rests both hands, so that nothing stays held by a shark out of the fight.
    void ReleaseAll();
    void AllowAttackAfter(float seconds);

    RoutineHandle BattleCoroutine;
    Ref<SharkBossAnimController> Controller;
};

} // namespace skerrow
