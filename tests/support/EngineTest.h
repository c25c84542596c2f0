#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

namespace skerrow {

/// Gives a test a freshly launched engine, the real content and an empty data folder of its own. Any logged error
/// that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1, float frameSeconds = Time::PhysicsStep);
    static void RunSeconds(float seconds);

    /// Runs frames until the condition holds; false if it does not within the time.
    template <class Condition>
    static bool RunUntil(Condition condition, float seconds = 10) {
        for (float left = seconds; left > 0 && !condition(); left -= Time::PhysicsStep)
            RunFrames();
        return static_cast<bool>(condition());
    }

    /// Puts an object in the scene, written as in a template file.
    static SceneObject& Spawn(std::string_view yaml, SceneObject* parent = nullptr);

    template <class T>
    static T& SpawnWith(std::string_view name = "Object") {
        return SceneObject::Create(name).Add<T>();
    }

    /// An asset written as in its file.
    template <class T>
    static T& BuildAsset(std::string_view yaml) {
        return dynamic_cast<T&>(Resources::BuildAsset(DataNode::Parse(yaml, "test.yaml"), &T::StaticType()));
    }

    /// An owner for the test's own listeners and callbacks: `event.Add(Owner(), [&] { ... })`.
    SceneObject* Owner();

    /// The errors logged since the last call, which no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(Errors, {}); }

    /// Replaces the real content, for this test, with the files written through this call and the real settings.
    void WriteContent(std::string_view path, std::string_view text);

    /// Deleted with the test.
    const Files::Path TemporaryFolder;
    /// Everything logged that is not an error.
    std::vector<std::string> Messages;

private:
    std::vector<std::string> Errors;
    Ref<SceneObject> ListenerOwner;
};

} // namespace skerrow
