#pragma once

#include "engine/assets/Resources.h"

#include <functional>
#include <string>

namespace skerrow {

/// What a content rule has to work with and to report to. Every resource and scene is loaded before the rules run,
/// but nothing is started.
class ContentCheck {
public:
    /// Loads every resource and scene, and runs every rule. Mistakes are logged as errors.
    void Run();

    /// Reports the message when the condition does not hold, and returns the condition.
    bool Expect(bool holds, const Object& culprit, std::string_view message);
    bool Expect(bool holds, std::string_view where, std::string_view message);
    /// Counts an id that has no content yet.
    void Unfilled(std::string id) { UnfilledIds.push_back(std::move(id)); }

    /// A resource that the code asks for by path; null, and reported, when it is missing.
    template <class T>
    T* ExpectResource(std::string_view path) {
        T* found = Resources::Load<T>(path);
        Expect(found != nullptr, path, "the game needs this resource, but it is missing or of the wrong kind");
        return found;
    }

    /// A scene's objects, under one root; null, and reported, when it is missing.
    SceneObject* ExpectScene(std::string_view name);

    /// Every asset, or every component in any template or scene, that is a T.
    template <class T>
    std::vector<Ref<T>> All() const {
        std::vector<Ref<T>> found;
        for (Object* object : Lifetimes::Living())
            if (T* match = As<T>(object))
                found.push_back(match);
        return found;
    }

    std::vector<std::string> UnfilledIds;

private:
    std::vector<Held<SceneObject>> Scenes;
};

/// A rule that content must meet, run by check-content. Define one at namespace scope, beside the code that relies
/// on it: `const ContentRule bellsHaveSound("Bells", [](ContentCheck& check) { ... });`.
struct ContentRule {
    ContentRule(std::string_view name, void (*run)(ContentCheck& check));
};

} // namespace skerrow
