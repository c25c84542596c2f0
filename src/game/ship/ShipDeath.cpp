/*
 * Takes a ship out of play in two ways. Kill stops the ship, shows its death and announces it to
 * the game, the analytics and the listeners. DestroyPendingNewShip makes none of these
 * announcements: it hides the ship, ends its ability and items and leaves the object to a delayed
 * destruction.
 */
#include "game/ship/Ship.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "game/core/SmallBehaviours.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/items/ShipItem.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/AttachEffect.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/DamageCondition.h"
#include "game/ship/abilities/ActiveShipAbility.h"
#include "game/world/map/UIMapManager.h"

namespace skerrow {
namespace {

constexpr float DeathVolume = 4;
constexpr float DeathEffectHeight = 0.25f;

} // namespace

void Ship::Kill() {
    if (Dead)
        return;
    Log::Info("Time Alive {:.1f}", Time::RealNow() - TimeAlive);
    // Set before any event is raised, so a listener that calls Kill again returns at once.
    Dead = true;
    CurrentHealth = 0;
    // Ends the battle tick, so that a dead ship no longer reads input.
    StopAllRoutines();
    MotorComponent()->Stop();
    GetDamageCollider()->SetEnabled(false);
    ShowDeath();

    GameManager::OnPlayerKilled.Raise();
    BrinkoAnalyticsManager::GameOver();
    OnKill().Raise();

    SetEnabled(false);
    if (DamageConditionComp)
        DamageConditionComp->StashAll();
    if (InGameCamera::Instance())
        InGameCamera::Instance()->CameraShake();
}

void Ship::ShowDeath() {
    if (BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->PlaySingleClip(DeathSFX, DeathVolume, false);
    PlayAnimation("Death");
    if (const Ref<ParticleEmitter> effect = BrinkoObjectManager::Instance->GetVFX(DeathVFX))
        AttachEffect(*effect, Self(), Axis::Up * DeathEffectHeight);
}

void Ship::DestroyPendingNewShip() {
    StopAllRoutines();
    RemoveListeners();
    Targetable = false;
    StopAbility();

    // The object outlives this call, so it is hidden and its colliders, children's included, are
    // switched off right away.
    Self().SetLayerOfTree(LAYER_NOT_RENDERED);
    for (Collider* collider : Self().GetAllInChildren<Collider>())
        collider->SetEnabled(false);
    Self().Add<DestroyAfterDelay>();
    SetEnabled(false);

    if (UIMapManager::Instance)
        UIMapManager::Instance->RemoveSpriteFromMap(InstanceID());
    // Empty slots appear as null. Each item is guarded by itself, so a fault in one does not keep
    // the others from ending.
    for (const Ref<ShipItem>& item : GetAllItems())
        if (item)
            Guarded(item.Get(), [&] { item->OnItemEnd(); });
}

void Ship::StopAbility() {
    RemovePauseableEvent(GatherTargetsEvent);
    if (ActiveAbilityComp) {
        // Routines stop first, so none of them runs on after the ability is deactivated.
        ActiveAbilityComp->StopAllRoutines();
        ActiveAbilityComp->DeactivateAbility();
    }
}

} // namespace skerrow
