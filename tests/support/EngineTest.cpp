#include "tests/support/EngineTest.h"

#include "engine/base/DateTime.h"

namespace skerrow {
namespace {

namespace fs = std::filesystem;

} // namespace

EngineTest::EngineTest() : TemporaryFolder(Files::MakeTemporaryFolder("skerrow-test")) {
    Files::SetDataFolder(TemporaryFolder / "data");
    // A stopped clock outlasts the game's reset, as it must for a play script's restart; here it would carry one
    // test's moment into the next that the same process runs.
    Clock::Release();
    Engine::Reset();
    Log::SetSink([this](Log::Level level, std::string_view message) {
        (level == Log::Level::Error ? Errors : Messages).emplace_back(message);
    });
}

EngineTest::~EngineTest() {
    // A test that shows its frames does so for itself alone, since a reset keeps what the driver chose.
    Engine::SetFramesShown(false);
    Engine::Reset();
    Log::SetSink({});
    Files::SetContentFolder({});
    for (const std::string& error : Errors)
        ADD_FAILURE() << "logged error: " << error;
    std::error_code ignored;
    fs::remove_all(TemporaryFolder, ignored);
}

void EngineTest::RunFrames(int count, float frameSeconds) {
    while (count-- > 0)
        Engine::RunFrame(frameSeconds);
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / Time::PhysicsStep));
}

SceneObject& EngineTest::Spawn(std::string_view yaml, SceneObject* parent) {
    return SpawnCopy(Resources::BuildTemplate(DataNode::Parse(yaml, "test.yaml")), parent);
}

SceneObject* EngineTest::Owner() {
    if (!ListenerOwner) {
        ListenerOwner = SceneObject::Create("Test");
        ListenerOwner->KeepAcrossScenes();
    }
    return ListenerOwner;
}

void EngineTest::WriteContent(std::string_view path, std::string_view text) {
    const Files::Path content = TemporaryFolder / "content";
    if (Files::ContentFolder() != content) {
        fs::create_directories(content);
        fs::copy(Files::ContentFolder() / "settings", content / "settings", fs::copy_options::recursive);
        Files::SetContentFolder(content);
    }
    ASSERT_FALSE(Files::WriteAtomically(content / path, text));
}

} // namespace skerrow
