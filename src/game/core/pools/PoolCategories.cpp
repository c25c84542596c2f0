#include "game/core/pools/PoolCategories.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"

namespace skerrow {
namespace {

const ContentRule PoolsAreKeyedByIds("Pools", [](ContentCheck& check) {
    std::vector<std::string> strays = Resources::List("Pools");
    for (const PoolCategory& category : PoolCategories())
        for (int id = 0; id < category.IdCount(); ++id) {
            const std::string path = category.TemplatePath(id);
            if (RemoveFirst(strays, path))
                check.ExpectResource<SceneObject>(path);
            else
                check.Unfilled(path);
        }
    for (const std::string& path : strays)
        check.Expect(false, path, "no pool has an id of this name");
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
