/*
 * Loads all content and then runs the registered rules against it, logging what does not hold.
 * Rules register themselves through ContentRule objects. Run has to load resources and scenes
 * first, because rules search the living objects and the scenes kept here.
 */
#include "engine/assets/ContentCheck.h"

#include "engine/assets/TemplateBuilder.h"
#include "engine/base/Files.h"
#include "engine/base/Lists.h"

#include <map>

namespace skerrow {
namespace {

std::multimap<std::string_view, void (*)(ContentCheck&)>& Rules() {
    // Rules are registered while namespace-scope objects are being initialised, in no fixed order
    // across source files. A local static exists by the first call, whichever file comes first.
    static std::multimap<std::string_view, void (*)(ContentCheck&)> rules;
    return rules;
}

} // namespace

ContentRule::ContentRule(std::string_view name, void (*run)(ContentCheck&)) {
    Rules().emplace(name, run);
}

void ContentCheck::Run() {
    for (const std::string& path : Resources::List(""))
        Resources::LoadObject(path);
    for (const Files::Path& file : Files::List(Files::ContentFolder() / "scenes", ".yaml"))
        if (SceneObject* scene = TemplateBuilder::BuildScene(file.stem().string()))
            Scenes.push_back(scene);
    for (const auto& [name, run] : Rules())
        Guarded(nullptr, [&] { run(*this); });
}

bool ContentCheck::Expect(bool holds, const Object& culprit, std::string_view message) {
    // The debug name is built only when the condition fails.
    return holds || Expect(false, culprit.DebugName(), message);
}

bool ContentCheck::Expect(bool holds, std::string_view where, std::string_view message) {
    if (!holds)
        Log::Error("{}: {}", where, message);
    return holds;
}

SceneObject* ContentCheck::ExpectScene(std::string_view name) {
    const auto* scene = FindIf(Scenes, [&](const Held<SceneObject>& root) { return root->Name == name; });
    return Expect(scene != nullptr, name, "the game needs this scene") ? scene->Get() : nullptr;
}

} // namespace skerrow
