#include "game/core/managers/GameManager.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/SeaTest.h"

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

namespace skerrow {
namespace {

/// In the menus: a profile, but no run, ship, HUD, world or missions.
class CheatsInTheMenus : public SeaTest {
protected:
    CheatsInTheMenus() : SeaTest(Launch::Later) {}
};

TEST_F(CheatsInTheMenus, ProfileCommandsWorkAndTheRestDoNothingButSayWhatIsMissing) {
    BrinkoCheats::CommandSet commands;
    Messages.clear();
    for (const BrinkoCheats::Command& command : commands.Commands()) {
        SCOPED_TRACE(command.Caption);
        command.Invoke();
        RunFrames(2);
        EXPECT_TRUE(TakeErrors().empty());
    }
    const Held<PlayerProfile> disk = PlayerProfile::XmlToProfile(
        fmt::format("{}{}.brnk", PlayerProfile::InternalProfilePath(), Profile().PlayerName));
    // With no ship to sink, a level is only set and saved; the last one listed is 30.
    EXPECT_EQ(disk->PlayerLevel, 30);
    EXPECT_EQ(disk->PlayerInventory.PlayerCurrency.Gold, 5000);
    EXPECT_EQ(disk->PlayerInventory.PlayerGoods, 5000);
    EXPECT_TRUE(disk->IsLocaleUnlocked(E_WORLD_LOCALE::VIKING));
    // The rank goes straight to the record, which the next save writes.
    EXPECT_EQ(Profile().SavedBattlePass.Rank, 1111);
    EXPECT_THAT(Messages, testing::IsSupersetOf({"Game manager is null", "Battle pass menu is null",
                                                 "Ingamehud instance is null", "Quality Settings 3"}));
    EXPECT_THAT(Messages, testing::Not(testing::Contains("Loaded profile is null")));
    EXPECT_FALSE(GameManager::Instance());
}

} // namespace
} // namespace skerrow
