#pragma once

#include "engine/animation/AnimationClip.h"
#include "game/ai/EntityEnums.h"
#include "game/ai/UnitBehaviorInfo.h"
#include "game/ship/IDamageable.h"

#include <memory>

namespace skerrow {

class AIBehavior_Attack;
class AIBehavior_Movement;
class IBrinkoAI;

using UnitList = std::vector<Ref<IBrinkoAI>>;
/// Entries may be empty.
using AttackList = std::vector<Ref<AIBehavior_Attack>>;

/// A unit as the AI manager and the behaviour assets see it.
class IBrinkoAI : public IDamageable {
public:
    /// Never empty. The unit's movement asset shares it.
    const std::shared_ptr<UnitBehaviorInfo> BehaviorInfo = std::make_shared<UnitBehaviorInfo>();
    /// One countdown for each attack behaviour, which the behaviours keep.
    std::vector<float> AttackTimers;
    /// The player's ship for a friend that the player owns.
    Ref<IDamageable> Owner;
    /// Search passes until the unit next looks for targets.
    int CurrentSearchInterval = 0;

    virtual const std::string& ShipName() const = 0;
    virtual bool ShouldShowHealthbar() const = 0;
    /// It is in the fight.
    virtual bool IsAggro() const = 0;
    virtual int Shield() const = 0;
    /// As a fraction of the shield that it started with.
    virtual float GetShieldDelta() const = 0;
    virtual int MaxSearchInterval() const = 0;
    virtual E_ENTITY_TYPE GetEntityType() const = 0;
    virtual E_ENTITY_RACE GetEntityRace() const = 0;
    virtual E_TARGET_QUERY_TYPE GetTargetQueryType() const = 0;

    // What the kill pays.
    virtual int BaseRankValue() const = 0;
    virtual int GetXPValue() const = 0;
    virtual int GetScoreValue() const = 0;

    virtual void Aggro() = 0;
    virtual void UnAggro() = 0;
    /// Chooses the targets in BehaviorInfo from the units in the fight.
    virtual void GetTargets(const UnitList& units) = 0;
    /// Takes away a living unit's attacks and its motor's drive.
    virtual void StopAllProcesses() = 0;
    virtual void ResumeAllProcesses() = 0;

    // A dead unit has no behaviours.
    virtual Ref<AIBehavior_Movement> GetMovementBehavior() const = 0;
    virtual const AttackList& GetAttackBehaviors() const = 0;
    /// Called on every step of an attack, so that the unit can aim its guns.
    virtual void OnProcessAttack(int index, IDamageable* target) = 0;

    /// Where that attack fires from; the damage collider's object when it has no point of its own.
    virtual Ref<SceneObject> GetWeaponTransformAtIndex(int index) const = 0;
    /// One of the launch points at random, if the unit has any.
    virtual Ref<SceneObject> GetLaunchTransform() const = 0;
    /// The parent for effects that follow the unit.
    virtual Ref<SceneObject> GetVFXTransform() const = 0;

    /// Plays the first clip whose name contains the text; false when there is none.
    virtual bool PlayAnimation(std::string_view basicAnimName, bool destroyOnFinish = false, float speed = 1,
                               Playback wrap = Playback::Once) = 0;

    /// A camp boss, which only its camp wakes and sends home.
    virtual bool IsCampBoss() const { return false; }
};

} // namespace skerrow
