/*
 * Times a dragon's attack clips and the stuns between its bouts.
 */
#include "game/bosses/kinds/DragonBoss.h"

#include "engine/animation/ClipMachine.h"
#include "engine/base/Random.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/AnimationExtensions.h"

namespace skerrow {
namespace {

constexpr float RecoveryMin = 1, RecoveryMax = 3;

} // namespace

Routine DragonBoss::PlayAttackAnimation(std::string trigger) {
    if (AnimatorComp)
        AnimatorComp->SetTrigger(trigger);
    co_await Seconds(GetAnimationTime(AnimatorComp.Get(), trigger));
}

Routine DragonBoss::Stun() {
    CanAttack = false;
    co_await Seconds(StunTimeRange.GetRandom());
    // The routine returns before this timer fires, so the next bout begins with its attacks still
    // held. By default they are held 6 to 13 seconds in all.
    InvokePauseable(this, [this] { CanAttack = true; }, Random.Float(RecoveryMin, RecoveryMax));
}

} // namespace skerrow
