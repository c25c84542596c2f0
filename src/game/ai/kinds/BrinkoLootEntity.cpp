/*
 * Sets up a treasure boat as a targetable, kinematic body whose glitter shows after a short delay.
 * Sinking it raises the enemy-killed event, stops its SplineMover and detaches it from its parent.
 */
#include "game/ai/kinds/BrinkoLootEntity.h"

#include "engine/animation/SplineMover.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/core/managers/GameManager.h"

namespace skerrow {
namespace {

constexpr float GlitterDelay = 1;

} // namespace

REFLECT(BrinkoLootEntity, BrinkoAIEntity, FIELDS(Locale));

void BrinkoLootEntity::OnEnable() {
    BrinkoAIEntity::OnEnable();
    for (MeshRenderer* mesh : Self().GetAllInChildren<MeshRenderer>(Inactive::Include))
        mesh->CastShadows = true;
}

void BrinkoLootEntity::OnFirstFrame() {
    BrinkoAIEntity::OnFirstFrame();
    SetTargetable(true);
    if (GameManager::Instance()) {
        ShowGlitter(false);
        // Asks IsDead when the delay is over, not when it starts, because the boat may have been
        // sunk in between.
        InvokePauseable(this, [this] { ShowGlitter(!IsDead()); }, GlitterDelay);
    }
    RigidbodyComponent()->IsKinematic = true;
}

void BrinkoLootEntity::ShowGlitter(bool shown) const {
    if (SceneObject* glitter = GetVFXTransform())
        glitter->SetActive(shown);
}

void BrinkoLootEntity::Deactivate() {
    SetEnabled(false);
    UnAggro();
}

void BrinkoLootEntity::Kill() {
    // A repeated call must stop here, or the kill would be announced and its rewards given twice.
    if (IsDead())
        return;
    BrinkoAIEntity::Kill();
    GameManager::OnEnemyKilled.Raise(*this, GiveRewardsOnDeath());
    if (SplineMover* mover = Self().Get<SplineMover>())
        mover->Stop();
    ToggleColliders(false);
    Self().SetParent(nullptr);
}

} // namespace skerrow
