/*
 * Keeps a trigger sphere on the player's position and hangs a pooled effect on each escort that
 * enters it. HealingData ties each marked unit to its effect: entering adds a pair, leaving takes
 * it out and stashes the effect, and the aura's end destroys those still attached.
 */
#include "game/items/HealingAura.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/ship/AttachEffect.h"

namespace skerrow {

namespace {

// A friendly unit that can neither move nor attack gets no mark.
bool IsEscort(const IBrinkoAI* unit) {
    return unit && unit->Layer() == LAYER_FRIENDLY && unit->Health() >= 1 &&
           (unit->GetMovementBehavior() || !unit->GetAttackBehaviors().empty());
}

float MarkHeight(const IBrinkoAI& unit) {
    return unit.GetTargetType() == E_TARGETABLE_TYPE::AIRCRAFT ? 0.25f : 1;
}

} // namespace

REFLECT(HealingAura, Component);

void HealingAura::OnCreate() {
    Self().SetLayer(LAYER_FRIENDLY);
}

void HealingAura::SetRadius(float radius) {
    auto& sphere = Self().Add<SphereCollider>();
    sphere.IsTrigger = true;
    sphere.Radius = radius;
}

void HealingAura::OnUpdate() {
    // Once the player is dead the aura stays at its last place.
    if (GameManager::IsPlayerAlive())
        Self().SetPosition(Flat(GameManager::GetPlayerPosition()));
}

void HealingAura::OnTriggerEnter(Collider& other) {
    const Ref<IBrinkoAI> unit = GetBrinkoAI(other.Self());
    // A unit already marked is passed over, so a second collider of the same unit cannot take
    // another effect from the pool.
    if (!IsEscort(unit) || HealingData.contains(unit))
        return;
    const Ref<ParticleEmitter> mark = BrinkoObjectManager::Instance->GetVFX(E_POOL_VFX::HEAL_AURA);
    if (!mark)
        return;
    AttachEffect(*mark, unit->GetTransform(), Axis::Up * MarkHeight(*unit));
    HealingData[unit] = mark;
}

void HealingAura::OnTriggerExit(Collider& other) {
    // Units that were never marked have no entry, so extract comes back empty and nothing is
    // stashed.
    if (const auto entry = HealingData.extract(GetBrinkoAI(other.Self())))
        Stash(entry.mapped());
}

void HealingAura::OnDestroy() {
    for (const auto& [unit, mark] : HealingData)
        if (mark)
            Destroy(&mark->Self());
}

} // namespace skerrow
