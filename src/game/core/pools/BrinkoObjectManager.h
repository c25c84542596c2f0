#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"
#include "game/core/pools/PoolIds.h"
#include "game/core/pools/PoolObject.h"

#include <optional>

namespace skerrow {

class CurrencyParticle;
class MeshRenderer;
class ParticleAttractor;
class ParticleEmitter;
class UIBrinkoLabel;
struct Currency;
enum class E_CURRENCY_TYPE : int;

/// The pools of a scene: the sea's, and the title's for its chests, quests and shop. Its children are the categories,
/// theirs are one container for each id, and a container holds the id's template followed by the copies that are
/// waiting. See docs/pools.md.
///
/// A getter hands out an inactive object at the top of the scene, for the caller to place, activate and later Stash.
/// When it cannot, it logs an error and gives an empty Ref.
class BrinkoObjectManager : public Component {
    REFLECTED(BrinkoObjectManager);

public:
    static inline Ref<BrinkoObjectManager> Instance;

    Ref<SceneObject> LevelUpPrefab;
    Ref<MeshRenderer> ShieldMeshPrefab;
    /// The sparks of what a sunk enemy taught the crew, and the note of each that reaches the ship.
    Ref<ParticleAttractor> XpSparksPrefab;
    AudioClip XpSparkClip;

    template <class T>
    Ref<T> GetUI(E_POOL_UI id) {
        return Take<T>(E_OBJECT_CATERGORY::UI, ToInt(id));
    }
    Ref<UIBrinkoLabel> GetLabel(E_POOL_LABEL pooledLabel);
    template <class T>
    Ref<T> GetWorldSprite(E_WORLD_SPRITE id) {
        return Take<T>(E_OBJECT_CATERGORY::SPRITES_IN_GAME, ToInt(id));
    }
    template <class T>
    Ref<T> GetWeapon(E_POOL_WEAPON id) {
        return Take<T>(E_OBJECT_CATERGORY::WEAPON, ToInt(id));
    }
    template <class T>
    Ref<T> GetSpacialSound(E_POOL_SPATIAL_SOUND id) {
        return Take<T>(E_OBJECT_CATERGORY::SPATIAL_SOUND, ToInt(id));
    }

    // These give nothing for NONE without an error.
    template <class T>
    Ref<T> GetCollectable(E_COLLECTABLE_ITEM id) {
        return Take<T>(E_OBJECT_CATERGORY::COLLECTABLE, ToInt(id));
    }
    template <class T>
    Ref<T> GetWake(E_POOL_WAKE id) {
        return Take<T>(E_OBJECT_CATERGORY::WAKE, ToInt(id));
    }
    template <class T>
    Ref<T> GetMesh(E_POOL_MESH id) {
        return Take<T>(E_OBJECT_CATERGORY::MESH, ToInt(id));
    }
    template <class T>
    Ref<T> GetVFX(E_POOL_VFX id) {
        return Take<T>(E_OBJECT_CATERGORY::WEAPON_VFX, ToInt(id));
    }
    Ref<ParticleEmitter> GetVFX(E_POOL_VFX pooledVFX);

    /// Placed and set to world space, but not started.
    Ref<ParticleEmitter> GetVFX(E_POOL_VFX fx, Vec3 position, Quat rotation = {}, std::optional<Vec3> scale = {});
    /// Placed, put under the parent (the top of the scene for none) to follow it, in world or in the parent's space,
    /// and started; the caller stashes it. None when the pool has no such effect.
    Ref<ParticleEmitter> PlayFollowingVFX(E_POOL_VFX fx, SceneObject* parent, Vec3 position, Quat rotation,
                                          bool worldSpace);
    /// Placed, started, and returned after five times its duration of unpaused time.
    void PlayVFX(E_POOL_VFX fx, Vec3 position, Quat rotation = {}, std::optional<Vec3> scale = {});
    /// Emits from the id's template itself and so makes no object: see ParticleEmitter::EmitEffect.
    void PlayVFX(E_POOL_VFX fx, int count, const EmitValues& values);

    // Showers of rewards for the interface, sized to the amount.
    Ref<CurrencyParticle> GetCurrencyParticle(E_CURRENCY_TYPE type);
    std::vector<Ref<CurrencyParticle>> GetCurrencyParticles(const Currency& currency);
    Ref<CurrencyParticle> GetGoodsParticle(int rewardAmount);
    Ref<CurrencyParticle> GetDabloonsParticle(int rewardAmount);
    Ref<CurrencyParticle> GetSparklesParticle();

    /// Shows the level-up effect around the player's ship as soon as the game is not paused.
    void SpawnLevelUp();
    /// Springs sparks up from a sunk enemy, more for more experience, to be drawn into the player's ship. None without
    /// a ship at sea.
    Ref<ParticleAttractor> SpawnXpSparks(Vec3 position, int xp);
    /// A shell a little larger than the mesh, as its child.
    SceneObject& SpawnShieldMesh(const MeshRenderer& parent);

    /// The fetch behind every getter. The object is still in its container. An index below 0 gives nothing, quietly.
    Ref<SceneObject> GetObject(E_OBJECT_CATERGORY category, int idx);
    /// The copy that came back last, or else a new one.
    Ref<SceneObject> GetChildOrCopyFromContainer(SceneObject& container);
    /// The same, marked as handed out, to be stashed back into the container.
    Ref<SceneObject> TakeFromContainer(SceneObject& container);
    /// The copies that a category's pools have had to make since they were built, when they ran dry. Pools that have
    /// settled make none.
    int CopiesMade(E_OBJECT_CATERGORY category) const;

protected:
    void OnCreate() override;

private:
    template <class T>
    Ref<T> Take(E_OBJECT_CATERGORY category, int id) {
        SceneObject* object = Fetch(category, id);
        if (!object)
            return nullptr;
        T* found = nullptr;
        if constexpr (std::is_same_v<T, SceneObject>)
            found = object;
        else
            found = object->Get<T>();
        if (found)
            object->SetParent(nullptr);
        else
            ReportMissingComponent(category, *object, typeid(T));
        return found;
    }

    void BuildPools();
    SceneObject& CopyInto(SceneObject& container, const SceneObject& original);
    SceneObject* FindContainer(E_OBJECT_CATERGORY category, int idx) const;
    SceneObject* Fetch(E_OBJECT_CATERGORY category, int id);
    static void ReportMissingComponent(E_OBJECT_CATERGORY category, const SceneObject& object,
                                       const std::type_info& type);
    Ref<CurrencyParticle> GetRewardParticle(E_POOL_UI id, int rate);
    Routine ShowLevelUp();

    /// An inactive parent, under which a copy can be made without starting.
    Ref<SceneObject> Workbench;
    Ref<SceneObject> XpSparks;
    std::vector<int> Made;
};

} // namespace skerrow
