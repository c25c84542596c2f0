/*
 * Drives the structure screens through their buttons and checks the effect on timer, purse and
 * structure. A test puts up a bank in a chosen state, opens its countdown from its own menu or
 * from the captain's log, presses a shortcut, then closes the screen and destroys the bank so that
 * the next case can build on the same site. One From value has to be carried through a case,
 * because the helpers look up different widgets for the two routes. Frames are run between the
 * steps so that the screens can open, react and go away.
 */
#include "engine/ui/controls/Button.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/tutorial/UICaptainsLog.h"
#include "game/menus/confirmations/UIConfirmationWindow_Structure.h"
#include "game/screens/structures/UIStructureMenu.h"
#include "game/screens/structures/UIStructureMenuWidgets.h"
#include "game/screens/structures/UIViewStructureProgress.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/structures/Structure.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

constexpr Vec3 Site{30, 0, 40};
/// The small payout of a first bank, once researched.
constexpr int Payout = 300;

/// A structure's own screen, and its row in the captain's log, where a timer is shortened or finished.
class StructureScreens : public SeaTest {
protected:
    enum class From { Menu, Log };

    StructureScreens() {
        // With the clock stopped a countdown moves only when a test moves it, which lets the cases
        // tell 3600 seconds from 3601.
        Clock::Set(DateTime::Of({2030, 6, 3, 12}));
        // The reset is static and so is what it clears; doing it before and after keeps structures
        // from passing between tests.
        Structure::ResetCurrentStructures();
    }
    ~StructureScreens() override {
        Structure::ResetCurrentStructures();
        Clock::Release();
    }

    /// A first bank still building, with this much of its build left.
    static Structure& Building(int secondsLeft) {
        Structure& bank = *Structure::BuildStructure("bank_1", Site);
        // AddTime moves the timer forward, so the surplus is added: with 7200 seconds to go and
        // 3601 wanted, 3599 are added. The wanted time should not exceed the full build time, or
        // the amount turns negative.
        bank.AddTime(bank.GetBuildTimeRemaining() - secondsLeft, false);
        return bank;
    }

    /// A first bank counting out its researched payout, the whole count still to run.
    static Structure& CountingAPayout() {
        Structure& bank = *Structure::BuildStructure("bank_1", Site);
        bank.CompleteBuildTime();
        // This first service run is finished and collected before the one under test, since the
        // payout counts only once researched. CompleteBuildTime ends a running service as well as
        // a build.
        bank.StartServiceTimer(0);
        bank.CompleteBuildTime();
        bank.CollectResource();
        // Left running, so the caller gets a bank that is neither idle nor ready to collect.
        bank.StartServiceTimer(0);
        return bank;
    }

    /// Opens the screen that shows the structure's countdown.
    static void Open(Structure& structure, From from) {
        if (from == From::Menu) {
            structure.OpenBuildMenu();
        } else {
            UICaptainsLog& log = *InGameHUD::Instance->CaptainsLog;
            InGameHUD::Instance->ToggleCaptainsLog();
            // The log's second page is opened up by hand before turning to it, because no test
            // here has earned it through play. The structure's progress row is looked up after
            // this.
            log.EnableNextPageButton();
            log.UnlockPage2Content();
            log.NextPage();
        }
        RunFrames(5);
    }

    static void Close(From from) {
        if (from == From::Menu) {
            // The menu may already be gone by now, so finding none is accepted.
            if (UIStructureMenu* menu = Scene::Find<UIStructureMenu>())
                menu->CloseMenu();
        } else {
            InGameHUD::Instance->CaptainsLog->CloseLog();
        }
        RunFrames(5);
    }

    /// The hour's shortcut, with an ad skip in the purse so that its reward comes at once.
    static void TakeOffAnHour(From from) {
        Profile().PlayerInventory.GiveRewardAdSkip(1);
        Button* shortcut = nullptr;
        if (from == From::Menu) {
            const UIStructureMenu* menu = Scene::Find<UIStructureMenu>();
            // A fatal assertion leaves only this helper, not the test that called it, so the
            // caller goes on and its own checks fail too.
            ASSERT_TRUE(menu && menu->Countdown);
            shortcut = menu->Countdown->DecreaseBuildTimeButton.Get();
        } else {
            const UIStructureProgress* row = Scene::Find<UIStructureProgress>();
            ASSERT_TRUE(row);
            shortcut = row->ReduceTimerButton.Get();
        }
        ASSERT_TRUE(shortcut);
        shortcut->Click();
        RunFrames(5);
    }

    /// Presses the price that finishes the timer at once, which opens its confirmation.
    static Ref<UIConfirmationWindow_Structure> AskToFinish(From from) {
        const UIStructureInstantBuildButton* finish = nullptr;
        if (from == From::Menu) {
            const UIStructureMenu* menu = Scene::Find<UIStructureMenu>();
            finish = menu && menu->Countdown ? menu->Countdown->InstantBuildButton.Get() : nullptr;
        } else {
            const UIStructureProgress* row = Scene::Find<UIStructureProgress>();
            finish = row ? row->InstantBuildButton.Get() : nullptr;
        }
        if (!finish || !finish->Self().Get<Button>())
            return nullptr;
        // The price widget and the clickable Button sit on the same object, so the click goes
        // through Self().
        finish->Self().Get<Button>()->Click();
        RunFrames(30);
        return UIConfirmationWindow_Structure::Window();
    }
};

TEST_F(StructureScreens, TheHoursShortcutTakesOffAnHourOrFinishesAndCollectsWhatIsReady) {
    struct Case {
        const char* Name;
        int SecondsLeft; // of a build; 0 for a payout being counted
        E_STRUCTURE_PROGRESS_STATE After;
        // Compared only when the structure is expected to be still building.
        int LeftAfter;
        int GoldGained;
    };
    // The cases stand on both sides of the limit: 3601 - 3600 leaves one second and the build goes
    // on, while 3600 - 3600 leaves none and it finishes. The payout has less than an hour to run,
    // so the shortcut ends it and its 300 gold is collected as well.
    const Case cases[] = {
        {"a build with an hour and a second left", 3601, E_STRUCTURE_PROGRESS_STATE::BUILDING, 1, 0},
        {"a build with exactly an hour left", 3600, E_STRUCTURE_PROGRESS_STATE::IDLE, 0, 0},
        {"a payout with less than an hour left", 0, E_STRUCTURE_PROGRESS_STATE::IDLE, 0, Payout},
    };
    for (const From from : {From::Menu, From::Log})
        for (const Case& test : cases) {
            const std::string where =
                std::string(test.Name) + (from == From::Menu ? ", from its menu" : ", from the log");
            Structure& structure = test.SecondsLeft > 0 ? Building(test.SecondsLeft) : CountingAPayout();
            // The Ref can be tested after the clicks, which the plain reference can't, should the
            // structure have been destroyed meanwhile.
            const Ref<Structure> kept = &structure;
            // Read after the bank is set up, because CountingAPayout already collects once and
            // that must not count as a gain.
            const int gold = Profile().PlayerInventory.PlayerCurrency.Gold;
            Open(structure, from);
            TakeOffAnHour(from);
            ASSERT_TRUE(kept) << where;
            EXPECT_EQ(kept->GetProgressState(), test.After) << where;
            if (test.After == E_STRUCTURE_PROGRESS_STATE::BUILDING)
                EXPECT_EQ(kept->GetBuildTimeRemaining(), test.LeftAfter) << where;
            EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, gold + test.GoldGained)
                << where << ": a payout finished by the shortcut is collected, once";
            Close(from);
            if (kept)
                kept->DestroyStructure(false);
            RunFrames();
        }
}

// Finished at once, a payout's price is paid once. When the timer runs out while the window stands open, the price
// goes back. Either way the payout is neither lost nor paid twice: the menu collects what it finishes, and the log
// leaves it ready for its Collect button.
TEST_F(StructureScreens, AFinishAtOnceIsPaidOnceOrGivenBackAndOnlyTheMenuCollects) {
    // Both routes are tried with the timer still running and with it run out, four combinations in
    // all.
    for (const bool runsOut : {false, true})
        for (const From from : {From::Menu, From::Log}) {
            const std::string where = std::string(runsOut ? "run out under the window" : "still running") +
                                      (from == From::Menu ? ", from its menu" : ", from the log");
            Structure& bank = CountingAPayout();
            const Ref<Structure> kept = &bank;
            Inventory& purse = Profile().PlayerInventory;
            // Set after CountingAPayout, so that its earlier collection can't disturb the round
            // sums checked below.
            purse.InitCurrency({.Gold = 1000, .Emerald = 10});
            const int price = bank.GetInstantBuildAmount();
            // A price of nothing would make paying and giving back look alike.
            ASSERT_GT(price, 0);
            Open(bank, from);
            const Ref<UIConfirmationWindow_Structure> window = AskToFinish(from);
            ASSERT_TRUE(window) << where;
            // The window must ask for the price read before it opened; the stopped clock keeps
            // that price from falling in between.
            EXPECT_EQ(window->CurrencyCost.Emerald, price) << where;
            if (runsOut) {
                // The timer ends behind the open window, so the confirmation that follows finds
                // nothing left to shorten.
                kept->CompleteBuildTime();
                RunFrames(5);
                ASSERT_TRUE(kept->IsReadyToCollectService()) << where;
            }
            // Two clicks with no frame between them: a second payment would leave 10 - 2 * price
            // emeralds, and a second collection would leave 1600 gold instead of 1300.
            window->ConfirmButton->Click();
            window->ConfirmButton->Click();
            RunFrames(30);

            ASSERT_TRUE(kept) << where;
            EXPECT_EQ(purse.PlayerCurrency.Emerald, runsOut ? 10 : 10 - price) << where;
            // These results hold whether or not the timer ran out first; only the emeralds differ.
            if (from == From::Menu) {
                EXPECT_EQ(kept->GetProgressState(), E_STRUCTURE_PROGRESS_STATE::IDLE) << where;
                EXPECT_EQ(purse.PlayerCurrency.Gold, 1000 + Payout) << where;
            } else {
                EXPECT_TRUE(kept->IsReadyToCollectService()) << where;
                EXPECT_EQ(purse.PlayerCurrency.Gold, 1000) << where;
            }
            Close(from);
            if (kept)
                kept->DestroyStructure(false);
            RunFrames();
        }
}

TEST_F(StructureScreens, TheRepairButtonShowsOnlyFromTheWorldOnceAFirstLevelIsBuilt) {
    struct Case {
        const char* Name;
        // Upgraded is set only together with Built, since the upgrade starts from a finished first
        // level.
        bool Built, Upgraded, FromTheLog;
        bool Shown;
    };
    // The third case shows that a second level under construction doesn't hide the button, and the
    // fourth differs from the second only in the route taken.
    const Case cases[] = {
        {"a first level building", false, false, false, false},
        {"a first level built", true, false, false, true},
        {"a second level building", true, true, false, true},
        {"a first level built, from the log", true, false, true, false},
    };
    for (const Case& test : cases) {
        Ref<Structure> structure = Structure::BuildStructure("bank_1", Site);
        if (test.Built)
            structure->CompleteBuildTime();
        if (test.Upgraded) {
            // Upgrade returns the structure that carries the next level, so the Ref is replaced
            // and the later steps work on the new one.
            structure = structure->Upgrade();
            RunFrames(20);
            ASSERT_TRUE(structure && structure->Level == 2) << test.Name;
        }
        if (test.FromTheLog)
            structure->OpenBuildMenuFromCaptainsLog();
        else
            structure->OpenBuildMenu();
        RunFrames(5);
        UIStructureMenu* menu = Scene::Find<UIStructureMenu>();
        ASSERT_TRUE(menu && menu->RepairButton) << test.Name;
        EXPECT_EQ(menu->RepairButton->Self().IsActive(), test.Shown) << test.Name;
        menu->CloseMenu();
        RunFrames(5);
        // Opening by way of the log can leave the log itself open after the menu closes, and it
        // would then stand in the way of the next case.
        if (InGameHUD::Instance->CaptainsLog->IsOpen())
            InGameHUD::Instance->CaptainsLog->CloseLog();
        if (structure)
            structure->DestroyStructure(false);
        RunFrames();
    }
}

} // namespace
} // namespace skerrow
