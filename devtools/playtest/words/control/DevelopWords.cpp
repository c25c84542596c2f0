#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/core/BrinkoDebug.h"
#include "game/debug/DevelopmentRun.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"

#include <memory>

namespace skerrow::playtest {
namespace {

constexpr int MostStoryJumps = 40;
constexpr double ChapterPatience = 10;

/// The script's own front end: one instance of each command class for as long as the script runs.
BrinkoCheats::CommandSet& ScriptCommands() {
    static std::unique_ptr<BrinkoCheats::CommandSet> commands;
    if (!commands)
        commands = std::make_unique<BrinkoCheats::CommandSet>();
    return *commands;
}

const BrinkoCheats::Command& CommandCaptioned(const std::string& caption) {
    const BrinkoCheats::Command* command = ScriptCommands().Find(caption);
    if (!command)
        throw Failure(fmt::format("no cheat is captioned \"{}\"", caption));
    return *command;
}

std::string LoadedChapter() {
    const Ref<StoryMission> chapter =
        MissionManager::Instance ? MissionManager::Instance->GetLoadedStoryMission() : nullptr;
    return chapter ? chapter->ID : std::string();
}

const Command develop("develop", "Makes the run a development run, as `skerrow --develop` does. It comes first.",
                      [](Playthrough& play, Arguments&) {
                          if (play.IsRunning())
                              throw Failure("develop comes before any other command, start included");
                          play.OnEveryLaunch([] {
                              BrinkoDebug::IsDevelopmentRun = true;
                              DevelopmentRun::Begin();
                          });
                      });

const Command cheat("cheat \"CAPTION\"", "Runs the cheat of that caption, as its button in the console does.",
                    [](Playthrough& play, Arguments& arguments) {
                        const BrinkoCheats::Command& command = CommandCaptioned(arguments.Text());
                        command.Invoke();
                        play.Frame();
                    });

const Command storyJump(
    "story-jump ID", "Runs \"Next Story Mission\" until the chapter of that id is loaded, at most 40 times.",
    [](Playthrough& play, Arguments& arguments) {
        const std::string wanted = arguments.Text();
        const BrinkoCheats::Command& next = CommandCaptioned("Next Story Mission");
        play.WaitOut([] { return LoadedChapter().empty() ? std::string("no story chapter is loaded") : std::string(); },
                     ChapterPatience);
        for (int jumps = 0; LoadedChapter() != wanted; ++jumps) {
            if (jumps == MostStoryJumps)
                throw Failure(fmt::format("{} jumps did not reach {}; the story stands at {}", MostStoryJumps, wanted,
                                          LoadedChapter()));
            const std::string before = LoadedChapter();
            next.Invoke();
            // The next chapter may come a few frames later, behind its reward's screens.
            play.WaitOut(
                [&] {
                    const std::string now = LoadedChapter();
                    if (now.empty())
                        return fmt::format("the story ended after {} without reaching {}", before, wanted);
                    return now == before ? fmt::format("the story stays at {}", before) : std::string();
                },
                ChapterPatience);
        }
    });

} // namespace
} // namespace skerrow::playtest
