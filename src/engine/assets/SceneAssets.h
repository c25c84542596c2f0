#pragma once

#include "engine/assets/Asset.h"

#include <vector>

namespace skerrow {

class DataNode;
class SceneObject;
class TypeInfo;

/// The assets written in place in a scene, or in a resource that one of its objects is a variant of. A scene that is
/// loaded again reads its variants' descriptions again and makes these assets anew, so they go with the scene that
/// made them rather than stay for good, as a loaded resource's do.
namespace SceneAssets {

/// One of them, with the object whose field names it.
struct Entry {
    Held<Asset> Kept;
    Ref<const SceneObject> User;
};
using List = std::vector<Entry>;

/// While a scene is read, its assets go to the list; null ends it.
void CollectIn(List* list);
/// Makes an asset as Resources::BuildAsset does, for the object that names it, into the list while one is open.
Asset& Build(const DataNode& description, const TypeInfo* defaultType, const SceneObject* user);
/// Once the scene's objects have gone: the assets of an object that outlives it stay for good, the rest go when
/// nothing else holds them.
void LetGo(List assets);

} // namespace SceneAssets
} // namespace skerrow
