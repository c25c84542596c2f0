#pragma once

#include "game/ai/BrinkoFriend.h"

namespace skerrow {

class ClipMachine;

/// A creature that an item has called up. It attacks by playing clips, and enemies never choose it as a target.
class BrinkoFriend_Summon : public BrinkoFriend {
    REFLECTED(BrinkoFriend_Summon);

public:
    /// How near to the player an enemy must be for the summon to go after it.
    float MaxDistance = 3;
    Ref<ClipMachine> AnimatorComp;
    /// Whom the attack under way is meant for.
    Ref<IDamageable> CurrentTarget;
    Event<> OnStartAttack;
    Event<> OnEndAttack;

    /// Stands still to play the attack of that trigger, then rests a moment.
    void OnAttack(const std::string& animName, AIBehavior_Attack& attackBehavior, IDamageable* target);
    /// Its time is up.
    virtual void PrepareToKill(float timeBeforeKill);

    void Aggro() override;
    void Kill() override;
    void GetTargets(const UnitList& units) override { DefendPlayerWithin(MaxDistance, units); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void DestroyAfterDelay(float delay) override;

private:
    float RestAfter(std::string_view animName) const;
    void Rearm(int cooldown);
};

/// A summon that leaves with one last blast.
class BrinkoFriend_Frozenwind : public BrinkoFriend_Summon {
    REFLECTED(BrinkoFriend_Frozenwind);

public:
    Ref<AIBehavior_Attack> DeathBehavior;

    void PrepareToKill(float timeBeforeKill) override;
};

} // namespace skerrow
