/*
 * Catches one unit in the shark's mouth, holds it there and sees it dead. The mouth's trigger
 * stays off until EnableTrigger; the first fit unit to enter becomes Target, is disarmed and
 * parented to the mouth, and starts the timer for Remove. KillTarget can strike it before that.
 * Remove kills a prey that is still alive and destroys the shark.
 */
#include "game/weapons/animation/SharkBiteAnimController.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/bosses/BrinkoBoss.h"
#include "game/bosses/BrinkoEnemy_FinalBoss.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"

namespace skerrow {

namespace {

/// The prey lies across the jaws.
constexpr Vec3 PreyTurn{0, 0, 90};

} // namespace

REFLECT(SharkBiteAnimController, Component, FIELDS(OnBite, MouthTrigger),
        OPERATIONS(EnableTrigger, KillTarget, Remove));

void SharkBiteAnimController::OnCreate() {
    if (MouthTrigger)
        MouthTrigger->SetEnabled(false);
}

void SharkBiteAnimController::EnableTrigger() {
    if (MouthTrigger)
        MouthTrigger->SetEnabled(true);
}

void SharkBiteAnimController::KillTarget() {
    if (!Target)
        return;
    // Cleared before the blow so that it cannot hold it off. Twice the full health leaves a
    // margin: a unit with 300 takes a hit of 600.
    Target->GodMode = false;
    Target->Hit(2 * Target->GetMaxHealth(), true, true, true);
}

void SharkBiteAnimController::Remove() {
    // Cancels the timer when Remove is called early, and leaves OnDestroy an empty handle.
    RemovePauseableEvent(std::exchange(RemoveEvent, {}));
    if (Target && !Target->IsDead() && Target->Health() > 0) {
        Target->GodMode = false;
        Target->SetGiveRewardsOnDeath(true);
        Target->Kill();
    }
    Destroy(&Self());
}

void SharkBiteAnimController::OnTriggerEnter(Collider& other) {
    // Once Target is set, later arrivals are ignored, which keeps the catch to one unit.
    if (Target || other.IsTrigger || !MouthTrigger || !MouthTrigger->IsEnabled())
        return;
    const Ref<BrinkoAIEntity> unit = GetBrinkoEntity(other.Self());
    if (!CanCatch(other, unit.Get()))
        return;
    Target = unit;
    // Its colliders and body are put out of play before it is moved into the mouth.
    Disarm(*unit);

    SceneObject& prey = unit->Self();
    prey.SetParent(&MouthTrigger->Self(), Keep::WorldPose);
    prey.SetLocalPosition(Vec3(0));
    prey.SetLocalEuler(PreyTurn);
    if (!RemoveEvent)
        RemoveEvent = InvokePauseable(this, &SharkBiteAnimController::Remove, SecondsAfterBite);
    OnBite.Raise();
}

bool SharkBiteAnimController::CanCatch(const Collider&, const BrinkoAIEntity* unit) const {
    return unit && IsValidHitTarget(Self(), unit) && !As<const BrinkoBoss>(unit) &&
           !As<const BrinkoEnemy_FinalBoss>(unit);
}

// Takes the prey out of the fight but leaves its health alone, so KillTarget or Remove still has a
// living unit to kill.
void SharkBiteAnimController::Disarm(BrinkoAIEntity& prey) const {
    prey.OnDeathVFX = E_POOL_VFX::NONE;
    prey.OnDeathSplashVFX = E_POOL_VFX::NONE;
    InGameHUD::UnregisterHealthbar(prey.InstanceID());
    if (const Ref<BrinkoAIManager> ai = GameManager::AI_MANAGER)
        ai->UnregisterAI(&prey);
    prey.ToggleColliders(false);
    if (const Ref<SceneObject> effects = prey.GetVFXTransform())
        effects->SetActive(false);
    if (const Ref<Body> body = prey.RigidbodyComponent())
        body->IsKinematic = true;
    prey.SetTargetable(false);
}

} // namespace skerrow
