/*
 * Raises the bounty panel when the bounty bar fills and lowers it when the bounty dies or a boss
 * takes over. The inherited CurrentState remembers which of these came last, and the handlers
 * depend on it.
 */
#include "game/hud/bars/BountyAnimController.h"

#include "engine/animation/ClipMachine.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"

namespace skerrow {

REFLECT(BountyAnimController, SlidingPanel, FIELDS(BountyNameText));

void BountyAnimController::OnCreate() {
    InGameHUD::OnBountyBarFilled.Add(this, &BountyAnimController::OnBountyBarFilled);
    GameManager::OnBountyKilled.Add(this, &BountyAnimController::Withdraw);
    GameManager::OnBossAggroed.Add(this, &BountyAnimController::Withdraw);
    GameManager::OnBossUnaggroed.Add(this, &BountyAnimController::OnBossUnaggroed);
}

void BountyAnimController::OnEnable() {
    // A panel that has given way to a boss stays away, or the two would lie on top of each other.
    const bool shows = BountyManager::ChaseIsOn() && CurrentState != E_ANIM_MOVE_STATE::DOWN;
    // Jumps to the end pose, so enabling the panel plays no slide.
    AnimatorComponent->SkipToEndOf(shows ? MoveUp : MoveDown);
}

void BountyAnimController::SetNameText(std::string_view bountyName) {
    BountyNameText->Text = bountyName;
}

void BountyAnimController::OnBountyBarFilled(const std::string& bountyName) {
    SetNameText(bountyName);
    SetAnimatorTrigger(E_ANIM_MOVE_STATE::UP);
}

void BountyAnimController::OnBossUnaggroed() {
    // The panel returns only if it had been lowered and a chase is still on; after a bounty's
    // death with no chase it stays down.
    if (CurrentState == E_ANIM_MOVE_STATE::DOWN && BountyManager::ChaseIsOn())
        SetAnimatorTrigger(E_ANIM_MOVE_STATE::UP);
}

void BountyAnimController::Withdraw() {
    // A panel that was never raised is not marked as lowered, so a boss's departure cannot bring
    // it up.
    if (CurrentState == E_ANIM_MOVE_STATE::UP)
        SetAnimatorTrigger(E_ANIM_MOVE_STATE::DOWN);
}

} // namespace skerrow
