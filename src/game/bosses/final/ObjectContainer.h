#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"

// Assets that hand out templates to spawn, in turn.
namespace skerrow {

class BrinkoAIEntity;

/// Hands out its templates one after another, wrapping round. The turn is kept in the asset, so it carries on from
/// one use to the next while the asset is loaded. It is meant to hold at least one.
template <class T>
class ObjectContainer : public Asset {
public:
    std::vector<Ref<T>> Objects;
    /// The last one handed out.
    int Index = -1;

    virtual std::string_view ObjectsLabelName() const { return "Objects"; }

    Ref<T> GetRandomObject() const {
        if (Objects.empty())
            return nullptr;
        return Objects[static_cast<size_t>(Random.Int(0, static_cast<int>(Objects.size())))];
    }

    Ref<T> GetNextObject() {
        Index = std::max(Index + 1, 0);
        if (Index >= static_cast<int>(Objects.size()))
            Index = 0;
        if (Index < static_cast<int>(Objects.size()) && Objects[static_cast<size_t>(Index)])
            return Objects[static_cast<size_t>(Index)];
        return GetRandomObject();
    }

    /// A copy of the next one, unturned unless a rotation is given; empty when there is nothing to copy.
    Ref<T> SpawnNextObject(Vec3 position, std::optional<Quat> rotation = {}) {
        const Ref<T> next = GetNextObject();
        if (!next)
            return nullptr;
        return &SpawnCopy(*next, position, rotation.value_or(Quat{}));
    }
};

/// Units to spawn.
class EntityContainer : public ObjectContainer<BrinkoAIEntity> {
    REFLECTED(EntityContainer);

public:
    std::string_view ObjectsLabelName() const override { return "Entities"; }
};

/// Plain objects to spawn.
class SceneObjectContainer : public ObjectContainer<SceneObject> {
    REFLECTED(SceneObjectContainer);
};

} // namespace skerrow
