/*
 * Follows a structure through its timers, from building through buying and preparing a service to
 * collecting it, and across pauses, restarts and changes of the clock. Build and WithService give
 * a fresh harbor; Close copies its record out of the profile and removes it, and Reopen builds it
 * again from that record. Time passes in two ways: RunSeconds makes the timers tick, while moving
 * the stopped Clock between Close and Reopen is time away.
 */
#include "game/structures/StateMachine_Structure.h"
#include "game/structures/Structure.h"
#include "game/structures/StructureService.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

constexpr Vec3 Site{30, 0, 40};

/// A run with the clock stopped, and the test structure's template at hand.
class Structures : public SeaTest {
protected:
    static inline const DateTime Noon = DateTime::Of({2030, 6, 3, 12});

    Structures() {
        Clock::Set(Noon);
        Structure::ResetCurrentStructures();
    }
    ~Structures() override {
        Structure::ResetCurrentStructures();
        Clock::Release();
    }

    static Structure& Build() {
        const Ref<Structure> built = Structure::BuildStructure("harbor_1", Site);
        if (!built)
            throw std::runtime_error("the test structure is missing");
        return *built;
    }

    /// Closes the game: the structure is written into the profile, and the scene loses it.
    static SavedStructureData Close(Structure& structure) {
        Structure::SaveStructures(true);
        // Copied out before the structure is destroyed, so whatever that does to the profile's
        // list cannot change it. Index 0 is the right one as long as a single structure is saved.
        SavedStructureData record = Profile().SavedStructures.at(0);
        structure.DestroyStructure(true);
        RunFrames();
        return record;
    }

    /// Opens it again later, as the world builder does.
    static Structure& Reopen(const SavedStructureData& record) {
        Structure::ResetCurrentStructures();
        const Ref<Structure> rebuilt = Structure::BuildStructure(record, Site);
        if (!rebuilt)
            throw std::runtime_error("the saved structure did not come back");
        return *rebuilt;
    }

    /// A structure that sells one service of the given times.
    Structure& WithService(int researchSeconds, int serviceSeconds) {
        Structure& structure = Build();
        auto& service = BuildAsset<StructureService>(fmt::format(
            "{{UnownedProperties: {{BuildTime: {}, CollectName: Charts}}, OwnedProperties: {{BuildTime: {}}}}}",
            researchSeconds, serviceSeconds));
        // Both lists are replaced together because ownership is looked up by service index; the
        // single new entry starts unowned. The harbor is still BUILDING when it is returned, so a
        // test finishes that timer before it starts the service.
        structure.Services = {&service};
        structure.OwnedData.assign(1, {});
        return structure;
    }
};

TEST_F(Structures, ABuildCountsOneAtOnceThenOncePerSecondAndIsSaved) {
    Structure& structure = Build();
    EXPECT_EQ(structure.GetProgressState(), E_STRUCTURE_PROGRESS_STATE::BUILDING);
    EXPECT_EQ(structure.GetCurrentBuildTime(), 1);
    EXPECT_EQ(structure.GetTargetBuildTime(), 7200);
    ASSERT_EQ(Profile().SavedStructures.size(), 1u);
    EXPECT_EQ(Profile().SavedStructures[0].Id, "harbor_1");
    EXPECT_EQ(Profile().SavedStructures[0].ProgressState, E_STRUCTURE_PROGRESS_STATE::BUILDING);

    RunSeconds(5.01f);
    EXPECT_EQ(structure.GetCurrentBuildTime(), 6);
    GameManager::TogglePause(true);
    RunSeconds(3.01f);
    EXPECT_EQ(structure.GetCurrentBuildTime(), 9) << "timers run while the game is paused";
    GameManager::TogglePause(false);
}

TEST_F(Structures, AReopenedTimerGoesOnByExactlyTheTimeAwayAndNeverBelowZero) {
    // Time away counts in whole seconds, so 7.9 adds 7. Five hours back would give 1 - 18000,
    // which is held at 0 before the first new second. Two days exceed the 7200 of the build, so it
    // is finished and its count reads 0.
    struct Case {
        const char* Name;
        TimeSpan Away;
        int Count;
        E_STRUCTURE_PROGRESS_STATE State;
    };
    // The saved count is 1, and a resumed timer counts its first second at once.
    const Case cases[] = {
        {"an hour away", TimeSpan::Hours(1), 1 + 3600 + 1, E_STRUCTURE_PROGRESS_STATE::BUILDING},
        {"a few seconds away", TimeSpan::Seconds(7.9), 1 + 7 + 1, E_STRUCTURE_PROGRESS_STATE::BUILDING},
        {"the clock set back", -TimeSpan::Hours(5), 0 + 1, E_STRUCTURE_PROGRESS_STATE::BUILDING},
        {"longer than the build", TimeSpan::Days(2), 0, E_STRUCTURE_PROGRESS_STATE::IDLE},
    };
    for (const Case& test : cases) {
        // The previous case moved the clock, and the record has to be stamped at noon again before
        // the next time away is added.
        Clock::Set(Noon);
        const SavedStructureData record = Close(Build());
        EXPECT_EQ(record.CurrentBuildTime, 1) << test.Name;
        Clock::Advance(test.Away);
        Structure& reopened = Reopen(record);
        EXPECT_EQ(reopened.GetProgressState(), test.State) << test.Name;
        EXPECT_EQ(reopened.GetCurrentBuildTime(), test.Count) << test.Name;
        EXPECT_GE(reopened.GetCurrentBuildTime(), 0) << test.Name;
        reopened.DestroyStructure(true);
        RunFrames();
    }
}

TEST_F(Structures, TimeAwayFromTheApplicationIsAddedAndClampedToTheTarget) {
    Structure& structure = Build();
    // From the starting 1 the steps give 1001, then 0 instead of -3999, then 7200 instead of
    // 99999. After the call with true the profile's record holds the new count as well.
    structure.AddTime(1000, false);
    EXPECT_EQ(structure.GetCurrentBuildTime(), 1001);
    structure.AddTime(-5000, false);
    EXPECT_EQ(structure.GetCurrentBuildTime(), 0);
    structure.AddTime(99999, true);
    EXPECT_EQ(structure.GetCurrentBuildTime(), 7200);
    EXPECT_EQ(Profile().SavedStructures.at(0).CurrentBuildTime, 7200);
    // AddTime moves just the count, so a full timer keeps its old state until a tick sees it; a
    // little over a second lets one pass.
    RunSeconds(1.01f);
    EXPECT_EQ(structure.GetProgressState(), E_STRUCTURE_PROGRESS_STATE::IDLE) << "the tick switches at its next pass";
}

TEST_F(Structures, TheBuildTimeShowsTotalHoursAndMinutes) {
    Structure& structure = Build();
    // Hours are not turned into days: 90000 seconds are 25 hours, and 94200 are 26 hours and 10
    // minutes. Seconds are not shown, so 45 gives no time at all. The count already made is not
    // taken off, or 3600 would read as 59 minutes.
    const std::pair<int, const char*> cases[] = {
        {3600, "Build Time: 1 Hrs"}, {5400, "Build Time: 1 Hrs, 30 Mins"}, {1800, "Build Time: , 30 Mins"},
        {45, "Build Time: "},        {90000, "Build Time: 25 Hrs"},        {93600 + 600, "Build Time: 26 Hrs, 10 Mins"},
    };
    for (const auto& [seconds, text] : cases) {
        structure.TargetBuildTime = seconds;
        EXPECT_EQ(structure.GetBuildTimeFormatted("Build"), text) << seconds;
    }
}

TEST_F(Structures, AFinishedServiceStaysReadyWhenItIsFinishedAgain) {
    Structure& structure = WithService(30, 40);
    structure.CompleteBuildTime();
    ASSERT_EQ(structure.GetProgressState(), E_STRUCTURE_PROGRESS_STATE::IDLE);

    // While unowned, the service runs its research time of 30; once collection has made it owned,
    // the same call runs the 40 of the owned times.
    structure.StartServiceTimer(0);
    EXPECT_EQ(structure.GetProgressState(), E_STRUCTURE_PROGRESS_STATE::BUYING_SERVICE);
    EXPECT_EQ(structure.GetTargetBuildTime(), 30);
    structure.CompleteBuildTime();
    EXPECT_EQ(structure.GetProgressState(), E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT);
    EXPECT_TRUE(structure.NotifyCaptainsLog);

    structure.CompleteBuildTime();
    EXPECT_EQ(structure.GetProgressState(), E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT)
        << "finishing an ended timer again must not throw the service away";
    EXPECT_EQ(Profile().SavedStructures.at(0).ProgressState, E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT);

    structure.CollectResource();
    EXPECT_EQ(structure.GetProgressState(), E_STRUCTURE_PROGRESS_STATE::IDLE);
    EXPECT_TRUE(structure.OwnsService(0));

    structure.StartServiceTimer(0);
    EXPECT_EQ(structure.GetProgressState(), E_STRUCTURE_PROGRESS_STATE::PREPARING_SERVICE);
    EXPECT_EQ(structure.GetTargetBuildTime(), 40);
    RunSeconds(41.5f);
    EXPECT_EQ(structure.GetProgressState(), E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT);
}

TEST_F(Structures, AReadyServiceIsStillReadyAfterARestart) {
    Structure& structure = WithService(30, 40);
    structure.CompleteBuildTime();
    structure.StartServiceTimer(0);
    structure.CompleteBuildTime();
    Structure::SaveStructures(true);
    SavedStructureData record = Profile().SavedStructures.at(0);
    EXPECT_EQ(record.ProgressState, E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT);
    structure.DestroyStructure(true);
    RunFrames();
    // The reopened harbor has its template's services again, not the one from WithService; the
    // saved index 0 exists there too, so the ready state holds.
    EXPECT_EQ(Reopen(record).GetProgressState(), E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT);
}

TEST_F(Structures, FinishingAtOnceCostsWhatIsLeftOfTheTimer) {
    Structure& structure = Build();
    structure.TargetBuildTime = 100;
    structure.InstantBuildData.Amount = 10;
    structure.StartBuildTimer();
    // The seconds add up from a count of 1, and the price is the share of the timer left, out of
    // 10. At 25 of 100 that is 7.5 and costs 8; at 35 it is 6.5 and costs 6, as halves go to the
    // even number. At 95 and 100 the share rounds to 0, but a running timer costs at least 1.
    const std::pair<int, int> cases[] = {{24, 8}, {10, 6}, {60, 1}, {5, 1}};
    for (const auto& [seconds, price] : cases) {
        structure.AddTime(seconds, false);
        EXPECT_EQ(structure.GetInstantBuildAmount(), price) << structure.GetCurrentBuildTime();
    }
    structure.CompleteBuildTime();
    EXPECT_EQ(structure.GetInstantBuildAmount(), 0) << "an idle structure has nothing to finish";
}

TEST_F(Structures, AnUpgradeKeepsTheOwnedServicesAlsoInTheSave) {
    Structure& structure = WithService(30, 40);
    structure.OwnedData[0].Owned = true;
    structure.UpgradeID = "harbor_1";
    // The harbor is made its own upgrade, and the upgrade is built from the template, so the
    // template needs the same service for ownership of index 0 to carry over.
    Structure::GetStructureByID("harbor_1")->Services = structure.Services;
    const Ref<Structure> upgrade = structure.Upgrade();
    ASSERT_TRUE(upgrade);
    EXPECT_TRUE(upgrade->OwnsService(0));
    ASSERT_EQ(Profile().SavedStructures.size(), 1u);
    ASSERT_EQ(Profile().SavedStructures[0].OwnedData.size(), 1u);
    EXPECT_TRUE(Profile().SavedStructures[0].OwnedData[0].Owned);
    EXPECT_EQ(Profile().SavedStructures[0].ProgressState, E_STRUCTURE_PROGRESS_STATE::BUILDING);
    RunSeconds(0.3f);
    EXPECT_EQ(Structure::CurrentStructures, std::vector{upgrade});
}

TEST_F(Structures, OwnedStructuresCountByFamilyWhateverTheCase) {
    Structure& structure = Build();
    Profile().SavedStructures.push_back({.Id = "HARBOR_2"});
    Profile().SavedStructures.push_back({.Id = "bank_1"});
    // Counts saved records, not standing structures: harbor_1 and HARBOR_2 are one family and make
    // 2, while bank_1 is left out.
    EXPECT_EQ(structure.GetNumOwned(), 2);
    EXPECT_FALSE(structure.CanPurchase());
    EXPECT_FALSE(Structure::BuildStructure("no_such_1", Site));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Couldn't find structure with ID: no_such_1")));
}

} // namespace
} // namespace skerrow
