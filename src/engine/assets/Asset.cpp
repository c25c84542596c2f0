/*
 * Derives an asset's short name and its name in messages from the path it was loaded from.
 */
#include "engine/assets/Asset.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Asset, Object);

std::string Asset::AssetName() const {
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    return LoadedFrom.substr(LoadedFrom.rfind('/') + 1);
}

std::string Asset::DebugName() const {
    return LoadedFrom.empty() ? Object::DebugName() : fmt::format("{} '{}'", ClassName(), LoadedFrom);
}

} // namespace skerrow
