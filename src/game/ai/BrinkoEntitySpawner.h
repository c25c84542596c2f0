#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "game/ai/EntityEnums.h"

namespace skerrow {

class BrinkoAIEntity;

/// Makes units by id or by name. What cannot be made is logged and gives an empty Ref.
class BrinkoEntitySpawner : public Asset {
    REFLECTED(BrinkoEntitySpawner);

public:
    struct EntitySpawnType {
        RECORD(EntitySpawnType);

        E_POOL_ENTITY EntityType = E_POOL_ENTITY::NONE;
        Ref<BrinkoAIEntity> Entity;
    };

    static constexpr std::string_view TablePath = "EntitySpawner/Entity_Spawner";

    /// In the order of the ids.
    std::vector<EntitySpawnType> SpawnTypes;

    static BrinkoEntitySpawner& EntitySpawner();

    /// NONE when no unit has that name, in any case.
    static E_POOL_ENTITY GetEntity(std::string_view shipName);

    /// The template's own T.
    template <class T>
    static Ref<T> GetEntity(E_POOL_ENTITY id) {
        return ComponentOf<T>(FindTemplate(id), id);
    }

    /// The T of a new, inactive copy, for the caller to place and activate.
    template <class T>
    static Ref<T> SpawnEntity(E_POOL_ENTITY id) {
        const SceneObject* original = FindTemplate(id);
        return ComponentOf<T>(original ? &SpawnCopy(*original) : nullptr, id);
    }

    template <class T>
    static Ref<T> SpawnEntity(std::string_view shipName) {
        return SpawnEntity<T>(GetEntity(shipName));
    }

private:
    static Ref<SceneObject> FindTemplate(E_POOL_ENTITY id);
    static void ReportMissingComponent(const std::type_info& type, E_POOL_ENTITY id);

    template <class T>
    static Ref<T> ComponentOf(const SceneObject* object, E_POOL_ENTITY id) {
        T* found = object ? object->Get<T>() : nullptr;
        if (object && !found)
            ReportMissingComponent(typeid(T), id);
        return found;
    }
};

} // namespace skerrow
