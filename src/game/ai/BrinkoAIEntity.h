#pragma once

#include "engine/physics/Body.h"
#include "game/ai/IBrinkoAI.h"
#include "game/services/audio/SoundIds.h"
#include "game/world/volumes/IActivate.h"

namespace skerrow {

class BoatMotor;
class ClipPlayer;
class DamageCondition;
class IHasRotationtoTarget;
class ParticleEmitter;
class WeaponLaunchTransform;

/// The body of every unit that steers itself: it takes hits, heals, is pushed about, joins and leaves the fight, and
/// dies. Its object carries a Body and has three children, in this order: the model, whose first child plays the
/// clips "Move" and "death"; the damage capsule; and the anchor for effects. See docs/units.md.
class BrinkoAIEntity : public Component, public IBrinkoAI, public IActivate {
    REFLECTED(BrinkoAIEntity);

public:
    /// The name of the kind, by which catalogues, saves and mercenary limits know it.
    std::string EntityName = "Ship name";
    std::string IconName = "IconName";
    E_TARGETABLE_TYPE BaseTargetType = E_TARGETABLE_TYPE::SHIP;
    E_ENTITY_SIZE EntitySize = E_ENTITY_SIZE::SMALL;
    E_ENTITY_RACE EntityRace = E_ENTITY_RACE::HUMAN;
    E_ENTITY_TYPE EntityType = E_ENTITY_TYPE::DEFAULT;

    int InitialHealth = 100;
    float InitialArmor = 0;
    int InitialShield = 0;
    /// Every hit is ignored.
    bool GodMode = false;
    bool CanShowHealthbar = true;
    /// Found on first use when it is not set.
    mutable Ref<CapsuleCollider> DamageCol;

    int GoldValue = 100;
    float WantedValue = 0.1f;
    int XPValue = 10;
    int ScoreValue = 10;
    int RankValue = 0;

    E_TARGET_QUERY_TYPE TargetQueryType = E_TARGET_QUERY_TYPE::ATTACK;
    /// Seconds between its target searches.
    int CustomSearchInterval = 1;
    Ref<AIBehavior_Movement> MovementBehavior;
    AttackList AttackBehaviors;
    /// Where each attack behaviour fires from.
    std::vector<Ref<SceneObject>> WeaponTransforms;

    E_POOL_VFX OnDeathVFX = E_POOL_VFX::NONE;
    E_POOL_VFX OnDeathSplashVFX = E_POOL_VFX::SPLASH_DEATH_GENERIC_SMALL;
    E_GAME_SFX OnDeathSFX = E_GAME_SFX::BOAT_EXPLOSION_SMALL;
    float DeathVolume = 10;
    /// The sound of a hit on a part that takes no damage.
    E_GAME_SFX OnSpecialHitSFX = E_GAME_SFX::IMPACT_THUD;
    /// Goes back to its pool when the unit is destroyed.
    Ref<ParticleEmitter> DeathParticle;
    bool ShouldPlayCameraShake = true;

    /// Where it stood before its first frame.
    Vec3 StartPos;
    Ref<BoatMotor> MotorComponent;

    bool IsActive() const override { return IsEnabled(); }
    void Activate() override;
    /// Only towers leave the fight when the player is far away.
    void Deactivate() override;
    void Aggro() override;
    void UnAggro() override;
    bool IsAggro() const override { return Aggroed; }
    /// Its camp has changed what BehaviorInfo tells it to do.
    virtual void OnBehaviorChanged() {}
    /// Holds its fire, hides from target searches and makes for where it started.
    void Recall();
    /// Out of the fight, though the AI manager still steers it by its orders: its bar goes, no search gives it
    /// targets, and what fights only while it is aggroed stops.
    void StandDown();
    virtual void OnEndPlay();
    /// Switches the game's own components on and below the unit, this one among them.
    virtual void ToggleEntityComponents(bool enabled);
    void ToggleColliders(bool enabled);
    /// For a unit made out of sight: it has no shadow, and keeps its GodMode, until it is first seen.
    virtual void ToggleShadows();
    /// Changes sides, forgetting the targets of the old side until the next search finds new ones.
    void UpdateLayer(int layer);
    void RegisterHealthbar();
    void UnregisterHealthbar();

    void Hit(int damageAmount, bool showDamageCounter = true, bool playDeathSFX = true,
             bool giveRewards = true) override;
    void Hit(int damageAmount, Vec3 damagePosition, bool showDamageCounter = true, bool playDeathSFX = true,
             bool giveRewards = true) override;
    void GiveHealth(int amount) override;
    Routine GiveHealthOverTime(int totalHealthToGive, int numSteps = 6, bool throwScreenLabel = false) override;
    /// Sets the maximum too. Below 1 means InitialHealth.
    virtual void SetHealth(int newHealth);
    void Kill() override;
    /// For a unit that is to be killed unnoticed.
    virtual void DisableDeathFX();
    void AddImpulse(Vec3 force, Vec3 position) override;
    void AddForce(Vec3 force, Vec3 position) override { AddImpulse(force, position); }
    void PlayFollowVFX(E_POOL_VFX vfx, Vec3 position, Quat rotation, bool worldSpace = false) override;

    /// Does nothing for a unit that has no movement.
    void SetNewMovementBehavior(AIBehavior_Movement* behavior);
    /// Back to the movement that it had before the first change.
    void ResetMovementBehavior();
    void SetNewAttackBehavior(AIBehavior_Attack* behavior);
    /// Does nothing when the list holds no behaviour.
    void SetNewAttackBehaviors(AttackList behaviors);
    void ClearAttackBehaviors();
    void GetTargets(const UnitList&) override {}
    void OnProcessAttack(int index, IDamageable* target) override;
    void StopAllProcesses() override { SetProcessing(false); }
    void ResumeAllProcesses() override { SetProcessing(true); }

    int Health() const override { return CurrentHealth; }
    int GetMaxHealth() const override { return MaxHealth; }
    float GetHealthDelta() const override;
    int Shield() const override { return CurrentShield; }
    float GetShieldDelta() const override;
    void SetShield(int shield) { CurrentShield = shield; }
    float Armor() const override { return CurrentArmor; }
    bool IsDead() const override { return Dead; }
    bool IsTargetable() const override { return Targetable; }
    void SetTargetable(bool targetable) override { Targetable = targetable; }
    bool ShouldPlayDeathSFX() const override { return DiesAloud; }
    bool GiveRewardsOnDeath() const override { return PaysRewards; }
    void SetGiveRewardsOnDeath(bool giveRewards) override { PaysRewards = giveRewards; }

    const std::string& ShipName() const override { return EntityName; }
    bool ShouldShowHealthbar() const override { return CanShowHealthbar; }
    int MaxSearchInterval() const override { return CustomSearchInterval; }
    int BaseGoldValue() const override { return GoldValue; }
    float BaseWantedValue() const override { return WantedValue; }
    int BaseRankValue() const override { return RankValue; }
    int GetXPValue() const override { return XPValue; }
    int GetScoreValue() const override { return ScoreValue; }
    E_ENTITY_SIZE GetEntitySize() const override { return EntitySize; }
    E_TARGETABLE_TYPE GetTargetType() const override { return BaseTargetType; }
    E_ENTITY_TYPE GetEntityType() const override { return EntityType; }
    E_ENTITY_RACE GetEntityRace() const override { return EntityRace; }
    E_TARGET_QUERY_TYPE GetTargetQueryType() const override { return TargetQueryType; }
    Ref<AIBehavior_Movement> GetMovementBehavior() const override { return MovementBehavior; }
    const AttackList& GetAttackBehaviors() const override { return AttackBehaviors; }

    SceneObject& GetTransform() const override { return Self(); }
    Ref<Body> RigidbodyComponent() const override;
    Ref<CapsuleCollider> GetDamageCollider() const override;
    Vec3 GetDamageTargetPosition() const override;
    Ref<SphereCollider> GetTargetAllocationTrigger() const override;
    Ref<SceneObject> GetWeaponTransformAtIndex(int index) const override;
    Ref<SceneObject> GetLaunchTransform() const override;
    Ref<SceneObject> GetVFXTransform() const override { return ChildAt(EffectsChild); }
    virtual Ref<ClipPlayer> GetAnimationComponent() const;
    bool PlayAnimation(std::string_view basicAnimName, bool destroyOnFinish = false, float speed = 1,
                       Playback wrap = Playback::Once) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Sets a ship down on the water, and notes StartPos.
    virtual void OnStart();

    /// Within 0 and the maximum, and never for a wreck.
    void AddHealth(int amount);
    virtual void UpdateDamageCondition();
    /// Starts the death clip, and gives the seconds until the wreck is removed.
    virtual float CalculateDeathAnimationDelay();
    virtual void PlayDeathSFX();
    virtual void PlayDeathVFX();
    virtual void PlayDeathSplash(float delay);
    virtual void DestroyAfterDelay(float delay);
    virtual Routine PlayHitParticleCallback(E_POOL_VFX vfx, Vec3 position, Quat rotation, bool worldSpace);

    int CurrentHealth = 0;
    int MaxHealth = 0;
    int CurrentShield = 0;
    float CurrentArmor = 0;
    bool Aggroed = false;
    Ref<DamageCondition> DamageConditionComponent;

private:
    enum ChildIndex { ModelChild, CollidersChild, EffectsChild };

    Ref<SceneObject> ChildAt(ChildIndex index) const;
    void SetProcessing(bool processing);
    void OnPlayerKilled();
    void TakeHit(int damage, std::optional<Vec3> labelPosition, bool showLabel, bool playDeathSFX, bool giveRewards);
    int AbsorbWithShield(int damage);
    void BecomeWreck();
    void ReturnFollowEffects();
    Routine RecoverFromImpulse(FrozenAxes frozenBefore);

    bool Dead = false;
    bool Targetable = false;
    bool DiesAloud = true;
    bool PaysRewards = false;

    mutable Ref<Body> Hull;
    mutable Ref<SphereCollider> TargetAllocationTrigger;
    Ref<WeaponLaunchTransform> LaunchTransformComponent;
    Ref<IHasRotationtoTarget> RotateTowardsComponent;
    std::vector<Ref<ParticleEmitter>> FollowEffects;
    /// Its own movement, while another has taken its place.
    Ref<AIBehavior_Movement> OwnMovementBehavior;

    float StartingDrag = 0;
    float StartingAngularDrag = 0;
    /// Seconds since the last push.
    float DecelTimer = 0;
    RoutineHandle ForceCoroutine;
};

/// The points that a unit's projectiles may start from.
class WeaponLaunchTransform : public Component {
    REFLECTED(WeaponLaunchTransform);

public:
    std::vector<Ref<SceneObject>> LaunchTransforms;

    Ref<SceneObject> GetRandomTransform() const;
};

inline namespace BrinkoObjectExtensions {

// On the object, below it or above it.
Ref<IBrinkoAI> GetBrinkoAI(const SceneObject& object);
Ref<BrinkoAIEntity> GetBrinkoEntity(const SceneObject& object);

} // namespace BrinkoObjectExtensions
} // namespace skerrow
