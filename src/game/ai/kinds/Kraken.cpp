#include "game/ai/kinds/Kraken.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/ai/UnitBehaviorInfo.h"
#include "game/ai/monsters/KrakenControllers.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/services/Achievements.h"
#include "game/services/BrinkoServicesManager.h"
#include "game/ship/Ship.h"
#include "game/weapons/effects/ParticleComponents.h"
#include "game/world/triggers/BrinkoOnBecameVisible.h"

namespace skerrow {
namespace {

/// A part of the kraken rises out of sight, so it cannot be hurt, and casts no shadow, until it is first seen.
void HideUntilSeen(BrinkoAIEntity& part) {
    SceneObject* model = part.Self().ChildCount() > 0 ? &part.Self().Child(0) : nullptr;
    std::vector<Ref<MeshRenderer>> meshes;
    if (model)
        for (MeshRenderer* mesh : model->GetAllInChildren<MeshRenderer>(Inactive::Include))
            meshes.emplace_back(mesh);
    if (meshes.empty()) {
        // Nothing of it could ever be seen, and waiting for that would leave it unhurtable for good.
        part.GodMode = false;
        return;
    }
    for (MeshRenderer* mesh : meshes)
        mesh->CastShadows = false;
    meshes.front()->Self().Add<BrinkoOnBecameVisible>().OnVisible.Add(&part, [&part, meshes] {
        part.GodMode = false;
        for (MeshRenderer* mesh : meshes)
            if (mesh)
                mesh->CastShadows = true;
    });
}

/// The ink of a dying part, poured over the surface of its model.
void PourInk(BrinkoAIEntity& part, E_POOL_VFX effect, const SceneObject* modelRoot) {
    const Ref<ParticleEmitter> ink = BrinkoObjectManager::Instance->GetVFX(effect);
    if (!ink)
        return;
    SceneObject& object = ink->Self();
    object.SetParent(&part.Self());
    object.SetLocalPosition({});
    object.SetLocalRotation({});
    object.SetLocalScale(Vec3(1));
    if (const MeshRenderer* mesh = modelRoot ? modelRoot->GetInChildren<MeshRenderer>(Inactive::Include) : nullptr) {
        ink->Shape.Kind = ShapeKind::Surface;
        ink->Shape.Surface = mesh->GetMesh();
    }
    object.SetActive(true);
    ink->Play();
    // The part sinks and goes, but the ink stays on its pool's books: it comes back once its last drop has faded.
    object.GetOrAdd<ParticleDestroyOnFinish>().SetTime(ink->Duration);
}

void SplashLater(BrinkoAIEntity& part, E_POOL_VFX splash, float delay) {
    InvokePauseable(
        &part,
        [&part, splash] {
            if (const Ref<ParticleEmitter> effect = BrinkoObjectManager::Instance->GetVFX(splash)) {
                effect->Self().SetPosition(WaterLevel(part.Self().Position()));
                effect->Self().SetActive(true);
                effect->Play();
                Stash(effect, effect->Duration * 5);
            }
        },
        delay);
}

bool CanChooseTargets(const BrinkoAIEntity& part) {
    return part.Health() > 0 && part.IsAggro() && GameManager::GetPlayer();
}

} // namespace

REFLECT(BrinkoEnemy_Kraken_Head, BrinkoEnemy);
REFLECT(BrinkoEnemy_Kraken_Arm, BrinkoEnemy, OPERATIONS(OnKrakenHeadKilled));

void BrinkoEnemy_Kraken_Head::Kill() {
    // A wreck put down again, or killed over by a listener of its own kill, is not a second kraken.
    if (IsDead() || IsDeathReported())
        return;
    BrinkoEnemy::Kill();
    GameManager::OnKrakenKilled.Raise();
}

void BrinkoEnemy_Kraken_Head::GetTargets(const UnitList& /*units*/) {
    if (!CanChooseTargets(*this))
        return;
    BehaviorInfo->TargetFollow = BehaviorInfo->TargetAttack = GameManager::GetPlayer();
}

void BrinkoEnemy_Kraken_Head::ToggleShadows() {
    HideUntilSeen(*this);
}

void BrinkoEnemy_Kraken_Head::PlayDeathVFX() {
    const KrakenHeadAnimController* controller = Self().GetInChildren<KrakenHeadAnimController>(Inactive::Include);
    PourInk(*this, OnDeathVFX, controller ? &controller->Self() : nullptr);
}

void BrinkoEnemy_Kraken_Head::PlayDeathSplash(float delay) {
    SplashLater(*this, OnDeathSplashVFX, delay);
}

void BrinkoEnemy_Kraken_Arm::OnCreate() {
    BrinkoEnemy::OnCreate();
    GameManager::OnKrakenKilled.Add(this, &BrinkoEnemy_Kraken_Arm::OnKrakenHeadKilled);
}

void BrinkoEnemy_Kraken_Arm::GetTargets(const UnitList& units) {
    if (!CanChooseTargets(*this))
        return;
    UnitBehaviorInfo& info = *BehaviorInfo;
    Ship* player = GameManager::GetPlayer();
    if (units.empty()) {
        info.TargetFollow = player;
    } else {
        for (const Ref<IBrinkoAI>& unit : units)
            if (unit && unit->GetEntityType() == E_ENTITY_TYPE::BOUNTY_KRAKEN_HEAD) {
                info.TargetFollow = unit;
                break;
            }
    }
    info.TargetAttack = player;
}

void BrinkoEnemy_Kraken_Arm::ToggleShadows() {
    HideUntilSeen(*this);
}

void BrinkoEnemy_Kraken_Arm::OnKrakenHeadKilled() {
    Kill();
    BrinkoServicesManager::IncrementAchievement(Achievements::KrakenArmsSevered, 1);
}

void BrinkoEnemy_Kraken_Arm::PlayDeathVFX() {
    PourInk(*this, OnDeathVFX, Self().ChildCount() > 0 ? &Self().Child(0) : nullptr);
}

void BrinkoEnemy_Kraken_Arm::PlayDeathSplash(float delay) {
    SplashLater(*this, OnDeathSplashVFX, delay);
}

} // namespace skerrow
