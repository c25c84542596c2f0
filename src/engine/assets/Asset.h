#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/TypeInfo.h"

#include <string>

namespace skerrow {

/// Data that lives outside the scene. A loaded asset is shared by all who load it, with any changes made to it, until
/// the process ends. A copy, or one made by code, lives while a Held keeps it.
class Asset : public Object {
    REFLECTED(Asset);

public:
    /// "Items/Cannon"; empty for an asset written in place or made by code. A copy keeps its original's.
    const std::string& ResourcePath() const { return LoadedFrom; }
    /// The last step of the resource path.
    std::string AssetName() const;
    std::string DebugName() const override;

protected:
    /// The fields have been read or copied. A ContentError thrown here is reported like any other.
    virtual void OnLoaded() {}

private:
    friend class AssetBuilder;

    std::string LoadedFrom;
};

namespace detail {
Held<Asset> CopyOfAsset(const Asset& original);
}

/// The copy takes the reflected fields; the rest start at their defaults.
template <std::derived_from<Asset> T>
Held<T> CopyAsset(const T& original) {
    return static_cast<T*>(detail::CopyOfAsset(original).Get());
}

template <std::derived_from<Asset> T, class... Args>
Held<T> MakeAsset(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

} // namespace skerrow
