/*
 * Keeps a guard untargetable at its first frame and on activation, and points it at what it guards
 * while guarding.
 */
#include "game/ai/kinds/Guards.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(BrinkoEnemy_Guard, BrinkoEnemy);
REFLECT(BrinkoEnemy_CrabMiniboss, BrinkoEnemy_Guard);

void BrinkoEnemy_Guard::OnFirstFrame() {
    BrinkoEnemy::OnFirstFrame();
    SetTargetable(false);
}

void BrinkoEnemy_Guard::Activate() {
    BrinkoEnemy::Activate();
    SetGuardState(true);
    Aggro();
    SetTargetable(false);
}

void BrinkoEnemy_Guard::GetTargets(const UnitList& units) {
    // A guard with nothing set to guard chooses its targets through the base class, even while
    // guarding.
    if (TargetToGuard && Guarding)
        BehaviorInfo->TargetFollow = BehaviorInfo->TargetAttack = TargetToGuard;
    else
        BrinkoEnemy::GetTargets(units);
}

} // namespace skerrow
