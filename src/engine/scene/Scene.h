#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace skerrow {

/// A scene that is being loaded in the background.
struct SceneLoad {
    /// Rises to 0.9, where it waits for AllowActivation, and is 1 once the scene has replaced the old one.
    float Progress = 0;
    bool AllowActivation = true;
    bool IsDone = false;
};

/// The objects in play. Scenes are the files of content/scenes, and each replaces the one before.
class Scene {
public:
    /// Takes effect at the end of this frame; between frames, at the end of the next.
    static void Load(std::string_view name);
    /// For start-up and tests: never call it from a hook or routine. False when it cannot be read (see UnreadableFile).
    static bool LoadNow(std::string_view name);
    /// A later load cancels this one.
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

    /// What kept a scene from being read: its file was missing or damaged, and the engine has been asked to quit,
    /// since nothing can be shown. Empty while all is well.
    static const std::string& UnreadableFile();

    /// Empty until a scene is loaded.
    static const std::string& Name();
    /// Scaled seconds since it was loaded.
    static double Age();
    static std::span<SceneObject* const> Roots() { return SceneObject::Stage().Children(); }

    // These walk the whole scene, depth first: keep what they find.
    static SceneObject* FindTagged(std::string_view tag, Inactive inactive = Inactive::Skip);
    static std::vector<Ref<SceneObject>> FindAllTagged(std::string_view tag, Inactive inactive = Inactive::Skip);
    static SceneObject* FindNamed(std::string_view name, Inactive inactive = Inactive::Skip);

    template <class T>
    static T* Find(Inactive inactive = Inactive::Skip) {
        return SceneObject::Stage().GetInChildren<T>(inactive);
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        return SceneObject::Stage().GetAllInChildren<T>(inactive);
    }

    /// Raised when the old scene's objects are gone and the new one's have not started.
    static inline Event<> OnChanging;

private:
    friend class Engine;

    static void AdvanceLoad();
    static void Replace(std::string name, SceneObject& contents);
    static void Clear(bool persistentToo);
};

} // namespace skerrow
