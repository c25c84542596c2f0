/*
 * Frees loose parts from a unit when a fight starts, and kills leftover tentacles after one. A
 * part waits with its collider off, leaves the hierarchy on aggro and from then on follows its
 * parent through the kill event. The tentacle countdown is separate: it is one routine on the game
 * manager, replaced on restart and stopped through its handle.
 */
#include "game/ai/parts/LinkedParts.h"

#include "engine/base/Lists.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"

namespace skerrow {

REFLECT(LinkToParent, Component,
        FIELDS(Parent, ColliderComponent, RigidbodyComponent, HingeJointComponent, OriginalAnimation),
        OPERATIONS(OnAggroed));
REFLECT(DelayedKillTentaclesOnUnaggro, Component, OPERATIONS(StartCountdown, StopCountdown, KillAllTentacles));

IDamageable* LinkToParent::ParentDamageable() const {
    return Parent.Get();
}

void LinkToParent::OnCreate() {
    if (ColliderComponent)
        ColliderComponent->SetEnabled(false);
}

void LinkToParent::OnAggroed() {
    if (!Parent || Parent->IsDead())
        return;
    Original = Self().Parent();
    Self().SetParent(nullptr);
    if (ColliderComponent)
        ColliderComponent->SetEnabled(true);
    // Outside the hierarchy the part has to be destroyed by hand, and this event is what triggers
    // it.
    Parent->OnKill().Add(this, &LinkToParent::OnParentKilled);
}

void LinkToParent::OnParentKilled() {
    if (Parent)
        Parent->OnKill().Remove(this, &LinkToParent::OnParentKilled);
    if (OriginalAnimation)
        OriginalAnimation->SetActive(true);
    Destroy(Self());
}

void DelayedKillTentaclesOnUnaggro::StartCountdown(float delay) {
    // Drops a countdown still running, so calling twice leaves one kill, timed from the later
    // call.
    StopCountdown();
    if (const Ref<GameManager> game = GameManager::Instance())
        TickRoutine = game->DoCooldown({this, &DelayedKillTentaclesOnUnaggro::KillAllTentacles}, delay);
}

void DelayedKillTentaclesOnUnaggro::StopCountdown() {
    if (TickRoutine)
        TickRoutine.Stop();
    TickRoutine = {};
}

void DelayedKillTentaclesOnUnaggro::KillAllTentacles() {
    HitEnts.clear();
    for (Collider* collider :
         Physics::OverlapSphere(Self().Position(), Reach, ENEMY_LAYER_MASK, MostColliders, Triggers::Ignore)) {
        const Ref<BrinkoAIEntity> unit = GetBrinkoEntity(collider->Self());
        // One unit can own several colliders in the sphere. Its ID, stored at the first, makes the
        // rest skip it, so a tentacle with three colliders is killed once.
        if (!unit || !ToLowerContains(unit->Self().Name, "tentacle") || Contains(HitEnts, unit->InstanceID()))
            continue;
        HitEnts.push_back(unit->InstanceID());
        unit->Kill();
    }
}

} // namespace skerrow
