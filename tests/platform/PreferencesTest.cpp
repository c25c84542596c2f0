/*
 * Writes settings through BrinkoPlayerPrefs and the Preferences store beneath it, then reads them
 * back, often after a simulated relaunch. Missing or unreadable values must give the defaults, and
 * a damaged file must give a warning as well.
 */
#include "platform/Preferences.h"

#include "engine/base/Statics.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using testing::HasSubstr;

class DevicePreferences : public EngineTest {
protected:
    // Resets the engine's state, so that the next read has to come from the file.
    static void Relaunch() { Engine::Reset(); }
};

TEST_F(DevicePreferences, AFreshInstallReadsTheDefaultsQuietly) {
    EXPECT_EQ(BrinkoPlayerPrefs::SFXVolume(), 1);
    EXPECT_TRUE(BrinkoPlayerPrefs::ShowDamageText());
    EXPECT_FALSE(BrinkoPlayerPrefs::HasConsented());
    EXPECT_EQ(BrinkoPlayerPrefs::SpecialShopRefreshDate(), DateTime::Earliest());
    EXPECT_THAT(Messages, testing::IsEmpty());
}

TEST_F(DevicePreferences, ValuesOutlastARelaunch) {
    const DateTime date = DateTime::Of({2031, 2, 3, 4, 5, 6});
    // Quotes, a colon, brackets, a line break, a backslash, a hash and a non-ASCII letter would
    // each break the file if written without escaping.
    const std::string awkward = "a \"b\": [c]\n\\ # \u00e9";
    BrinkoPlayerPrefs::SetBGMVolume(0.3f);
    BrinkoPlayerPrefs::SetShowDamageText(false);
    BrinkoPlayerPrefs::SetStandardShopRefreshDate(date);
    Preferences::SetText("odd: key", awkward);
    Preferences::SetText("empty", "");
    Relaunch();

    EXPECT_EQ(BrinkoPlayerPrefs::BGMVolume(), 0.3f);
    // The switch is stored as an integer; 0 rather than 7 shows that it was written.
    EXPECT_EQ(Preferences::GetInt("ShowDamage", 7), 0);
    EXPECT_EQ(BrinkoPlayerPrefs::StandardShopRefreshDate(), date);
    EXPECT_EQ(Preferences::GetText("odd: key", ""), awkward);
    EXPECT_EQ(Preferences::GetText("empty", "missing"), "");
}

TEST_F(DevicePreferences, OddValuesReadSafely) {
    // Only the stored form of true counts as true, so 2 reads as false, while text that is no
    // number or date gives the default.
    Preferences::SetInt("ShowDamage", 2);
    Preferences::SetText("SFXVolume", "nan");
    Preferences::SetText("StandardShopRefreshDate", "soon");

    EXPECT_FALSE(BrinkoPlayerPrefs::ShowDamageText());
    EXPECT_EQ(BrinkoPlayerPrefs::SFXVolume(), 1);
    EXPECT_EQ(BrinkoPlayerPrefs::StandardShopRefreshDate(), DateTime::Earliest());
}

TEST_F(DevicePreferences, ADamagedFileGivesDefaultsAndAWarningAndCanBeWrittenAgain) {
    for (const char* damaged : {"BGMVolume: 0.5\nSFXVolume: \"0.", "\xff\xfe\x01", "BGMVolume: [0.5]", "rubbish"}) {
        SCOPED_TRACE(damaged);
        // The result is an error, so false means that the write succeeded.
        ASSERT_FALSE(Files::WriteAtomically(Files::DataFolder() / "preferences.yaml", damaged));
        Relaunch();
        Messages.clear();
        EXPECT_EQ(BrinkoPlayerPrefs::BGMVolume(), 1);
        EXPECT_THAT(Messages, testing::ElementsAre(HasSubstr("damaged")));

        // The game's own records leave it for the player to mend; a change of setting replaces it.
        BrinkoPlayerPrefs::SetHasDiedOnce(false);
        // The file stays as it was, but the date is held in memory and goes out with the consent
        // below, as the last check shows.
        BrinkoPlayerPrefs::SetSpecialShopRefreshDate(DateTime::Of({2031, 1, 1}));
        EXPECT_EQ(Files::Read(Files::DataFolder() / "preferences.yaml"), damaged);
        BrinkoPlayerPrefs::SetHasConsented(true);
        Relaunch();
        EXPECT_TRUE(BrinkoPlayerPrefs::HasConsented());
        EXPECT_EQ(BrinkoPlayerPrefs::SpecialShopRefreshDate(), DateTime::Of({2031, 1, 1}));
    }
}

} // namespace
} // namespace skerrow
