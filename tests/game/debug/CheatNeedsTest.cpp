#include "game/debug/cheats/BrinkoCheats.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/EngineTest.h"

#include <map>

namespace skerrow {
namespace {

class CheatNeeds : public EngineTest {};

// With no profile, game manager, ship, HUD, world, missions or season, every command does nothing; only these lines
// are logged, and nothing is an error.
TEST_F(CheatNeeds, EveryCommandWithNothingToActOnDoesNothingQuietly) {
    const std::map<std::string, std::vector<std::string>> expected = {
        {"Get Game State", {"Game manager is null"}},
        {"Add Rank1", {"Loaded profile is null"}},
        {"Add Rank10", {"Loaded profile is null"}},
        {"Add Rank100", {"Loaded profile is null"}},
        {"Add Rank1000", {"Loaded profile is null"}},
        {"Show Battle Pass Button", {"Ingamehud instance is null"}},
        // The quality commands need nothing, and say what they did.
        {"Quality Low", {"Quality Settings 0"}},
        {"Quality Medium", {"Quality Settings 1"}},
        {"Quality High", {"Quality Settings 2"}},
        {"Quality Ultra", {"Quality Settings 3"}},
    };
    BrinkoCheats::CommandSet commands;
    for (const BrinkoCheats::Command& command : commands.Commands()) {
        SCOPED_TRACE(command.Caption);
        Messages.clear();
        command.Invoke();
        RunFrames(2);
        const auto found = expected.find(command.Caption);
        const std::vector<std::string> wanted = found == expected.end() ? std::vector<std::string>() : found->second;
        std::erase_if(Messages, [](const std::string& line) { return !line.empty() && line.starts_with("Loading"); });
        EXPECT_EQ(Messages, wanted);
        EXPECT_TRUE(TakeErrors().empty());
    }
    EXPECT_EQ(PlayerProfile::LoadedProfile, nullptr);
}

} // namespace
} // namespace skerrow
