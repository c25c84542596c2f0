#include "engine/scene/Scene.h"

#include "engine/assets/SceneAssets.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/base/Statics.h"
#include "engine/scene/Engine.h"

namespace skerrow {
namespace {

constexpr float ProgressWhenBuilt = 0.9f;

struct PendingLoad {
    std::string Name;
    std::shared_ptr<SceneLoad> State;
    /// The frames to let pass first, so that a loading screen is drawn before the long one.
    int FramesToWait = 0;
    Ref<SceneObject> Contents;
    SceneAssets::List Assets;
};

std::string CurrentName = Resettable(CurrentName);
double LoadedAt = Resettable(LoadedAt);
std::optional<PendingLoad> Pending = Resettable(Pending);
std::string Unreadable = Resettable(Unreadable);
/// The assets written in place in the scene on show.
SceneAssets::List OnShow = Resettable(OnShow);

std::shared_ptr<SceneLoad> BeginLoad(std::string_view name, int framesToWait) {
    if (Pending)
        Destroy(Pending->Contents);
    Pending = {std::string(name), std::make_shared<SceneLoad>(), framesToWait};
    return Pending->State;
}

template <class Test>
SceneObject* FindFirst(const SceneObject& stage, Inactive inactive, Test test) {
    SceneObject* found = nullptr;
    stage.Search(inactive, [&](SceneObject& object) { return &object != &stage && test(object) && (found = &object); });
    return found;
}

} // namespace

void Scene::Load(std::string_view name) {
    BeginLoad(name, 0);
}
std::shared_ptr<SceneLoad> Scene::LoadInBackground(std::string_view name) {
    return BeginLoad(name, 2);
}

bool Scene::LoadNow(std::string_view name) {
    const std::shared_ptr<SceneLoad> load = BeginLoad(name, 0);
    AdvanceLoad();
    return load->IsDone;
}

const std::string& Scene::UnreadableFile() {
    return Unreadable;
}

const std::string& Scene::Name() {
    return CurrentName;
}

double Scene::Age() {
    return Time::Now() - LoadedAt;
}

void Scene::AdvanceLoad() {
    if (!Pending || Pending->FramesToWait-- > 0)
        return;
    if (!Pending->Contents) {
        // A scene that takes over as soon as it is built lets the old one go first, so that the two never take up
        // memory together. One that waits for leave keeps the old scene on show meanwhile.
        if (Pending->State->AllowActivation) {
            const std::shared_ptr<SceneLoad> state = Pending->State;
            detail::Closure::ReleaseOrphans();
            Clear(false);
            // What the old scene did as it left may have asked for another.
            if (!Pending || Pending->State != state)
                return;
        }
        SceneAssets::CollectIn(&Pending->Assets);
        Pending->Contents = TemplateBuilder::BuildScene(Pending->Name, &Unreadable);
        SceneAssets::CollectIn(nullptr);
        if (!Pending->Contents) {
            Engine::RequestQuit();
            return Pending.reset();
        }
        Pending->State->Progress = ProgressWhenBuilt;
    }
    if (!Pending->State->AllowActivation)
        return;

    // The new scene's hooks may ask for the next one.
    PendingLoad load = *std::exchange(Pending, std::nullopt);
    Replace(load.Name, *load.Contents);
    // The old scene's objects went as the new one came.
    SceneAssets::LetGo(std::exchange(OnShow, std::move(load.Assets)));
    load.State->Progress = 1;
    load.State->IsDone = true;
}

void Scene::Replace(std::string name, SceneObject& contents) {
    detail::Closure::ReleaseOrphans();
    Clear(false);
    CurrentName = std::move(name);
    LoadedAt = Time::Now();
    OnChanging.Raise();

    // The roots start as one tree, so that all create hooks come first and can find each other.
    SceneObject& stage = SceneObject::Stage();
    std::vector<Component*> affected;
    for (SceneObject* root : std::exchange(contents.Below, {})) {
        root->Link(stage);
        root->Moved();
        if (root->Active)
            root->FlagActivation(true, affected);
    }
    DestroyNow(contents);
    SceneObject::RunActivationHooks(affected, 0);
}

void Scene::Clear(bool persistentToo) {
    const auto mustGo = [&](const SceneObject* root) { return persistentToo || !root->Persistent; };
    // What the last hooks spawn belongs to the old scene too.
    while (std::ranges::any_of(Roots(), mustGo)) {
        std::vector<Ref<SceneObject>> leaving;
        std::ranges::copy_if(Roots(), std::back_inserter(leaving), mustGo);
        // Every hook runs before any object expires, so that they can still reach each other.
        for (const Ref<SceneObject>& root : leaving)
            if (root)
                root->Leave();
        for (const Ref<SceneObject>& root : leaving)
            if (root)
                root->RunLastHooks();
        for (auto root = leaving.rbegin(); root != leaving.rend(); ++root)
            DestroyNow(*root);
    }
    Lifetimes::Collect();
}

SceneObject* Scene::FindTagged(std::string_view tag, Inactive inactive) {
    return FindFirst(SceneObject::Stage(), inactive, [&](const SceneObject& object) { return object.Tag == tag; });
}

SceneObject* Scene::FindNamed(std::string_view name, Inactive inactive) {
    return FindFirst(SceneObject::Stage(), inactive, [&](const SceneObject& object) { return object.Name == name; });
}

std::vector<Ref<SceneObject>> Scene::FindAllTagged(std::string_view tag, Inactive inactive) {
    std::vector<Ref<SceneObject>> found;
    SceneObject::Stage().Search(inactive, [&](SceneObject& object) {
        if (object.Tag == tag)
            found.push_back(object);
        return false;
    });
    return found;
}

} // namespace skerrow
