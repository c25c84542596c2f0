/*
 * Turns unit ids and ship names into templates from one table asset, which the header's
 * SpawnEntity then copies. A name is first resolved to an id by GetEntity, and FindTemplate then
 * uses the id as an index into SpawnTypes.
 */
#include "game/ai/BrinkoEntitySpawner.h"

#include "engine/assets/Resources.h"
#include "engine/base/Lists.h"
#include "engine/base/Text.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"

namespace skerrow {

REFLECT_RECORD(BrinkoEntitySpawner::EntitySpawnType, FIELDS(EntityType, Entity));
REFLECT(BrinkoEntitySpawner, Asset, FIELDS(SpawnTypes));

BrinkoEntitySpawner& BrinkoEntitySpawner::EntitySpawner() {
    return Resources::Require<BrinkoEntitySpawner>(TablePath);
}

E_POOL_ENTITY BrinkoEntitySpawner::GetEntity(std::string_view shipName) {
    if (shipName.empty()) {
        Log::Error("Entity has no SHIP NAME!");
        return E_POOL_ENTITY::NONE;
    }
    // Entries without a unit are skipped, and case does not matter. An unknown name gives NONE
    // without an error, unlike an empty one.
    const EntitySpawnType* found = FindIf(EntitySpawner().SpawnTypes, [&](const EntitySpawnType& type) {
        return type.Entity && EqualsIgnoringCase(type.Entity->EntityName, shipName);
    });
    return found ? found->EntityType : E_POOL_ENTITY::NONE;
}

Ref<SceneObject> BrinkoEntitySpawner::FindTemplate(E_POOL_ENTITY id) {
    if (ToInt(id) < 0)
        return nullptr;
    const std::vector<EntitySpawnType>& table = EntitySpawner().SpawnTypes;
    // An id equal to the count is already outside: ten entries serve the ids 0 to 9. The entry's
    // own EntityType is not compared, so the table must stay in the order of the ids.
    if (ToInt(id) >= CountOf(table)) {
        Log::Error("{} is greater than the total number of SpawnTypes!", id);
        return nullptr;
    }
    const BrinkoAIEntity* unit = table[ToInt(id)].Entity;
    if (!unit) {
        Log::Error("Couldn't find {} because it is null!", id);
        return nullptr;
    }
    // Copies take the flag, and so start nothing until their user is ready.
    unit->Self().SetActive(false);
    return unit->Self();
}

// Reached only when the object exists but lacks the component, so a missing template is not
// reported a second time.
void BrinkoEntitySpawner::ReportMissingComponent(const std::type_info& type, E_POOL_ENTITY id) {
    Log::Error("There is no component {} on {}", TypeName(type), id);
}

} // namespace skerrow
