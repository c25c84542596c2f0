#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace skerrow {

/// The assets and templates under content/resources, by path without the extension. Each loads on first use and
/// stays. Mistakes in a file are logged as errors.
///
/// T is an asset class, SceneObject for a template, or a component class for that component on a template's root.
class Resources {
public:
    /// Null, without a message, when there is no such resource or it is not a T.
    template <class T>
    static T* Load(std::string_view path) {
        return Convert<T>(LoadObject(path));
    }

    /// For a resource that the game cannot do without: throws when it is missing.
    template <class T>
    static T& Require(std::string_view path) {
        T* found = Load<T>(path);
        if (!found)
            ThrowMissing(path, typeid(T));
        return *found;
    }

    /// Every T in the folder and its subfolders, sorted by path.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> found;
        for (const std::string& path : List(folder))
            if (T* resource = Load<T>(path))
                found.push_back(resource);
        return found;
    }

    static Object* LoadObject(std::string_view path);
    /// The paths in the folder and its subfolders, sorted; "" lists everything.
    static std::vector<std::string> List(std::string_view folder);

    /// Makes a template from an object written as in a template file. It stays, like a loaded one.
    static SceneObject& BuildTemplate(const DataNode& description);
    /// Makes an asset from its fields, as the class in its `type` or else the default. It stays, like a loaded one.
    static Asset& BuildAsset(const DataNode& description, const TypeInfo* defaultType = nullptr);

    /// What is written for a resource; fails at the given path's place when there is no such resource.
    static const DataNode& Description(const DataNode& path);

private:
    template <class T>
    static T* Convert(Object* resource) {
        if (T* direct = As<T>(resource))
            return direct;
        if constexpr (!std::is_base_of_v<Asset, T> && !std::is_same_v<T, SceneObject>)
            if (auto* root = As<SceneObject>(resource))
                return root->Get<T>();
        return nullptr;
    }

    [[noreturn]] static void ThrowMissing(std::string_view path, const std::type_info& type);
};

} // namespace skerrow
