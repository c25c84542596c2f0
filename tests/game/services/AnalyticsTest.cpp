/*
 * Checks the summary of the player that accompanies analytics events and the JSON text that the
 * events leave in the log file, using the profile and ship of the shared fixture.
 */
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

using testing::HasSubstr;

using Analytics = SeaTest;

// Keeps the order of the fields, so the comparison also fixes the order in which they are written.
std::vector<std::string> KeysOf(const AnalyticsLog::Fields& fields) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : fields)
        keys.push_back(key);
    return keys;
}

TEST_F(Analytics, ThePlayersSummaryNamesTheShipAndWhatItCarries) {
    const AnalyticsLog::Fields info = BrinkoAnalyticsManager::GetBasicPlayerInfo();
    EXPECT_THAT(KeysOf(info),
                testing::ElementsAre("ship", "currency", "goods", "level", "ownedItems", "ownedShips",
                                     "equipped Active Items", "equipped Passive Items", "equipped Summon Items"));
    // The first field holds the ship's name, not its ID. std::get throws if the value is not
    // stored as a string.
    EXPECT_EQ(std::get<std::string>(info[0].second), Player().ShipName);
    EXPECT_EQ(BrinkoAnalyticsManager::GetEquippedItems(E_SLOT_TYPE::PASSIVE), "Cannon, Scattergun");
    EXPECT_EQ(BrinkoAnalyticsManager::InventoryItemsToString(), "Cannon, Scattergun");

    // An item that the catalogue no longer has is left out, and leaves the comma before it.
    Profile().PlayerInventory.PlayerItems.push_back({.ID = "withdrawn", .Count = 1});
    EXPECT_EQ(BrinkoAnalyticsManager::InventoryItemsToString(), "Cannon, Scattergun, ");
}

TEST_F(Analytics, EventsAreWrittenWithTheirValues) {
    BrinkoAnalyticsManager::LocaleAcquired(E_WORLD_LOCALE::ELF);
    BrinkoAnalyticsManager::ScreenVisit(E_STANDARD_SCREEN::Map);
    // The value-initialised boss type has the value 0, which the log writes as BROADSIDE.
    BrinkoAnalyticsManager::BossDefeated(E_BOSS_TYPE{});
    const std::string log = *Files::Read(AnalyticsLog::File());
    EXPECT_THAT(log, HasSubstr(R"("event":"locale_acquired",)"));
    // The closing brace in the pattern shows that the locale is the last field of the event.
    EXPECT_THAT(log, HasSubstr(R"("locale":"ELF"})"));
    EXPECT_THAT(log, HasSubstr(R"("screenName":"Map","standard":true})"));
    EXPECT_THAT(log, HasSubstr(R"("equipped Summon Items":"","bossType":"BROADSIDE"})"));
}

} // namespace
} // namespace skerrow
