/*
 * Builds the scene's pools as a tree of objects and hands copies out of it. A request goes from
 * Fetch through GetObject and FindContainer to a container, where TakeFromContainer picks a
 * waiting copy or makes one and marks it as out. The tree is addressed by position alone: a
 * category's number picks the branch, an id's number picks the container. BuildPools must
 * therefore run before any request, and the order of children must not change afterwards.
 */
#include "game/core/pools/BrinkoObjectManager.h"

#include "engine/assets/Resources.h"
#include "engine/base/TypeName.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/PoolCategories.h"
#include "game/hud/UIBrinkoLabel.h"
#include "game/weapons/effects/RewardParticles.h"

namespace skerrow {

REFLECT(BrinkoObjectManager, Component, FIELDS(LevelUpPrefab, ShieldMeshPrefab, XpSparksPrefab, XpSparkClip),
        OPERATIONS(SpawnLevelUp));

void BrinkoObjectManager::OnCreate() {
    Instance = this;
    GameManager::OnPlayerDidLevelUp.Add(this, &BrinkoObjectManager::SpawnLevelUp);
    // XpSparks needs the Workbench that this creates, so the pools are built first.
    BuildPools();
    if (XpSparksPrefab) {
        // Kept off the categories, which hold one branch each.
        XpSparks = SceneObject::Create("XpSparks", Workbench.Get());
        CopyInto(*XpSparks, XpSparksPrefab->Self());
    }
}

// Every id gets a container, even one without a template, because a gap would shift the containers
// after it and FindContainer would return the wrong one. For the same reason the manager must have
// no other children when the branches are added.
void BrinkoObjectManager::BuildPools() {
    Workbench = SceneObject::Create("PoolWorkbench");
    Workbench->SetActive(false);

    Made.assign(PoolCategories().size(), 0);
    for (const PoolCategory& category : PoolCategories()) {
        SceneObject& branch = SceneObject::Create(EnumName(category.Category), &Self());
        for (int id = 0; id < category.IdCount(); ++id) {
            SceneObject& container = SceneObject::Create(category.Ids.NameOf(id), &branch);
            if (const auto* original = Resources::Load<SceneObject>(category.TemplatePath(id)))
                CopyInto(container, *original);
        }
    }
}

// The copy is born under the inactive Workbench and switched off before it moves, so it does not
// start in the active container. This also holds when the original is active, as a template is
// after PlayVFX has emitted from it.
SceneObject& BrinkoObjectManager::CopyInto(SceneObject& container, const SceneObject& original) {
    SceneObject& copy = SpawnCopy(original, Workbench);
    copy.SetActive(false);
    copy.SetParent(&container, Keep::LocalPose);
    return copy;
}

SceneObject* BrinkoObjectManager::FindContainer(E_OBJECT_CATERGORY category, int idx) const {
    // An id below 0 stands for no object and is turned away before the range checks, so it logs
    // nothing here.
    if (idx < 0)
        return nullptr;
    if (ToInt(category) < 0 || ToInt(category) >= Self().ChildCount()) {
        Log::Error("Failed to find category!");
        return nullptr;
    }
    const SceneObject& branch = Self().Child(ToInt(category));
    if (idx >= branch.ChildCount()) {
        Log::Error("Failed to find target child obj in category '{}'.", category);
        return nullptr;
    }
    return &branch.Child(idx);
}

Ref<SceneObject> BrinkoObjectManager::GetObject(E_OBJECT_CATERGORY category, int idx) {
    SceneObject* container = FindContainer(category, idx);
    if (!container)
        return nullptr;
    // Taking a waiting copy leaves it in the container, so the count of children rises only when a
    // copy was made. With the template alone, the count goes from 1 to 2 and Made goes up; with a
    // copy waiting, it stays at 2.
    const int waiting = container->ChildCount();
    const Ref<SceneObject> object = TakeFromContainer(*container);
    if (container->ChildCount() > waiting)
        ++Made[ToInt(category)];
    return object;
}

Ref<SceneObject> BrinkoObjectManager::TakeFromContainer(SceneObject& container) {
    SceneObject* object = GetChildOrCopyFromContainer(container).Get();
    if (object) {
        auto& pooled = object->GetOrAdd<PoolObject>();
        // Take moves the object out to the top of the scene, so the way back has to be remembered
        // on the object.
        pooled.ContainerTransform = &container;
        pooled.Out = true;
        if (auto* reusable = object->Get<IReusable>())
            reusable->OnTakenFromPool();
    }
    return object;
}

Ref<SceneObject> BrinkoObjectManager::GetChildOrCopyFromContainer(SceneObject& container) {
    if (container.ChildCount() == 0) {
        Log::Error("Container '{}' has no children!", container.Name);
        return nullptr;
    }
    // Child 0 is the template and is never handed out. With two copies waiting, child 2 is tried
    // first, then child 1; if both are doomed, a fresh copy of child 0 is made.
    for (int i = container.ChildCount() - 1; i > 0; --i)
        if (!container.Child(i).IsDoomed())
            return &container.Child(i);
    return &CopyInto(container, container.Child(0));
}

int BrinkoObjectManager::CopiesMade(E_OBJECT_CATERGORY category) const {
    // Gives 0 for a category out of range, and for all categories before the pools are built.
    return ToInt(category) >= 0 && ToInt(category) < static_cast<int>(Made.size()) ? Made[ToInt(category)] : 0;
}

SceneObject* BrinkoObjectManager::Fetch(E_OBJECT_CATERGORY category, int id) {
    const PoolCategory& rules = PoolCategories()[ToInt(category)];
    SceneObject* object = GetObject(category, id);
    // The noun and RefusesNone decide who hears of a failure. An id of -1 is reported for UI but
    // not for WAKE, and COLLECTABLE, with an empty noun, gets no message from here at all.
    if (!object && !rules.Noun.empty() && (id >= 0 || rules.RefusesNone))
        Log::Error("Failed to find object or sufficient copy of {} '{}'.", rules.Noun, rules.Ids.NameOf(id));
    return object;
}

void BrinkoObjectManager::ReportMissingComponent(E_OBJECT_CATERGORY category, const SceneObject& object,
                                                 const std::type_info& type) {
    const std::string name = TypeName(type);
    if (category == E_OBJECT_CATERGORY::COLLECTABLE)
        Log::Error("Pooled object {} doesn't contain the type of {}", object.Name, name);
    else if (category == E_OBJECT_CATERGORY::WEAPON_VFX && type != typeid(ParticleEmitter))
        Log::Error("Pooled object '{}' doesn't contain component of type {}.", object.Name, name);
    else
        Log::Error("Pooled object '{}' doesn't contain component of type '{}'.", object.Name, name);
}

Ref<UIBrinkoLabel> BrinkoObjectManager::GetLabel(E_POOL_LABEL pooledLabel) {
    return Take<UIBrinkoLabel>(E_OBJECT_CATERGORY::SCREEN_LABEL, ToInt(pooledLabel));
}

} // namespace skerrow
