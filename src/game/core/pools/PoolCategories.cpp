/*
 * Holds the table that ties each pool category to its ids, its resource folder and its way of
 * reporting failures, and checks the pool resources against it. The object manager builds its tree
 * from this table and looks its rows up by category number. The content rules walk the same table
 * and the same template paths, so what they check is what the manager will load.
 */
#include "game/core/pools/PoolCategories.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/UIBrinkoLabel.h"
#include "game/services/audio/BrinkoSpacialSound.h"
#include "game/weapons/Companions.h"
#include "game/weapons/effects/Wakes.h"
#include "game/world/pickups/CollectableItem.h"

namespace skerrow {
namespace {

template <class T>
std::string_view LacksComponent(const SceneObject& original) {
    // An empty result means that the component is there; otherwise it is the missing type's name,
    // ready for the message.
    return original.Get<T>() ? std::string_view() : T::StaticType().Name;
}

/// The component that the callers of the category's getter ask for, where the category decides it; empty when the
/// template has it, or when what is asked for depends on the id.
std::string_view LacksGettersComponent(E_OBJECT_CATERGORY category, int id, const SceneObject& original) {
    // The one effect that is fetched as something else: the dragon that a ship item summons.
    if (category == E_OBJECT_CATERGORY::WEAPON_VFX && id == ToInt(E_POOL_VFX::DRAGON_MESH))
        return LacksComponent<DragonWeaponController>(original);
    // The dragon has to be dealt with before this, as it belongs to WEAPON_VFX and would be asked
    // for a ParticleEmitter here. UI, sprites, weapons and meshes reach the default, where nothing
    // is required.
    switch (category) {
    case E_OBJECT_CATERGORY::SCREEN_LABEL: return LacksComponent<UIBrinkoLabel>(original);
    case E_OBJECT_CATERGORY::COLLECTABLE: return LacksComponent<CollectableItem>(original);
    case E_OBJECT_CATERGORY::WEAPON_VFX: return LacksComponent<ParticleEmitter>(original);
    case E_OBJECT_CATERGORY::SPATIAL_SOUND: return LacksComponent<BrinkoSpacialSound>(original);
    case E_OBJECT_CATERGORY::WAKE: return LacksComponent<WakeController>(original);
    default: return {};
    }
}

// Works in both directions. The list starts with every resource under Pools, and each id crosses
// its own path off; an id without a resource is noted as unfilled, and what is left at the end
// matches no id and fails.
const ContentRule PoolsAreKeyedByIds("Pools", [](ContentCheck& check) {
    std::vector<std::string> strays = Resources::List("Pools");
    for (const PoolCategory& category : PoolCategories())
        for (int id = 0; id < category.IdCount(); ++id) {
            const std::string path = category.TemplatePath(id);
            if (!RemoveFirst(strays, path))
                check.Unfilled(path);
            else if (const auto* original = check.ExpectResource<SceneObject>(path)) {
                const std::string_view lacking = LacksGettersComponent(category.Category, id, *original);
                check.Expect(lacking.empty(), path, fmt::format("its getter asks for a {} on the root", lacking));
            }
        }
    for (const std::string& path : strays)
        check.Expect(false, path, "no pool has an id of this name");
});

// Both prefabs are dereferenced without a test when they are used. XpSparksPrefab is not asked
// for, because the manager does without sparks when it is empty.
const ContentRule poolsHaveTheirOwnEffects("Pool effects", [](ContentCheck& check) {
    for (const Ref<BrinkoObjectManager>& pools : check.All<BrinkoObjectManager>())
        check.Expect(pools->LevelUpPrefab && pools->ShieldMeshPrefab, *pools,
                     "needs a LevelUpPrefab and a ShieldMeshPrefab");
});

} // namespace

std::string PoolCategory::Folder() const {
    return fmt::format("Pools/{}", Category);
}

std::string PoolCategory::TemplatePath(int id) const {
    return fmt::format("{}/{}", Folder(), Ids.NameOf(id));
}

std::span<const PoolCategory> PoolCategories() {
    using enum E_OBJECT_CATERGORY;
    // A row's position must equal the number of its category, since Fetch, FindContainer and the
    // count of copies made all index by that number. A new category goes into the enum and this
    // table at the same place. The array is static so that the returned span stays valid.
    static const PoolCategory categories[] = {
        {UI, TableOf(E_POOL_UI{}), "UI object", true},
        {SCREEN_LABEL, TableOf(E_POOL_LABEL{}), "UI object", true},
        {COLLECTABLE, TableOf(E_COLLECTABLE_ITEM{}), "", false},
        {SPRITES_IN_GAME, TableOf(E_WORLD_SPRITE{}), "world sprite", true},
        {WEAPON_VFX, TableOf(E_POOL_VFX{}), "VFX object", false},
        {WEAPON, TableOf(E_POOL_WEAPON{}), "weapon", true},
        {SPATIAL_SOUND, TableOf(E_POOL_SPATIAL_SOUND{}), "sound", true},
        {WAKE, TableOf(E_POOL_WAKE{}), "WAKE object", false},
        {MESH, TableOf(E_POOL_MESH{}), "MESH object", false},
    };
    return categories;
}

} // namespace skerrow
