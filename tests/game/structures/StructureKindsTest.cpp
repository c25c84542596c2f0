/*
 * Puts lighthouses, forges, banks, strongholds and a harbor through building, service timers,
 * collection, upgrade and restoring from a save record. A test takes a live structure from Build,
 * or from Restore fed by Record, runs its timer out with CompleteBuildTime and reads the outcome
 * from the structure, its save data or the player's inventory. The clock and the static list of
 * current structures are shared state, which the fixture resets around each test. Loops over saved
 * records destroy a structure and run frames before restoring the next at the same site.
 */
#include "game/structures/StructureKinds.h"
#include "engine/ui/Label.h"

#include "game/items/ShipItem.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/structures/StructureServiceKinds.h"
#include "game/structures/Structure_Stronghold.h"
#include "tests/support/SeaTest.h"
#include <climits>

namespace skerrow {
namespace {

constexpr Vec3 Site{30, 0, 40};
constexpr Vec3 OtherSite{-30, 0, 40};

/// Structures of each kind, built and restored as the game does, with the clock stopped.
class StructureKinds : public SeaTest {
protected:
    static inline const DateTime Noon = DateTime::Of({2030, 6, 3, 12});

    StructureKinds() {
        Clock::Set(Noon);
        Structure::ResetCurrentStructures();
    }
    // The clock and the list outlive the fixture, so both are put back here. A failed ASSERT
    // leaves just the test body and still comes through this destructor.
    ~StructureKinds() override {
        Structure::ResetCurrentStructures();
        Clock::Release();
    }

    // The local Ref ends with the call, so the returned reference counts on the structure being
    // held elsewhere while it stands. Callers must not use it once they have destroyed the
    // structure and run frames.
    template <class T = Structure>
    static T& Build(std::string_view id, Vec3 place = Site) {
        const Ref<Structure> built = Structure::BuildStructure(id, place);
        // A null Ref and a structure of the wrong class both give a null pointer here, so one
        // check covers both and the reference cast below cannot throw.
        if (!dynamic_cast<T*>(built.Get()))
            throw std::runtime_error(fmt::format("no {} to build", id));
        return dynamic_cast<T&>(*built);
    }

    /// The structure closed with the game and opened again.
    template <class T = Structure>
    static T& Restore(SavedStructureData record, Vec3 place = Site) {
        const Ref<Structure> rebuilt = Structure::BuildStructure(record, place);
        if (!dynamic_cast<T*>(rebuilt.Get()))
            throw std::runtime_error("the saved structure did not come back");
        return dynamic_cast<T&>(*rebuilt);
    }

    // SaveDate is the stopped clock's present, so restoring at once means no time away. The build
    // count keeps its default unless a test sets it on the record.
    static SavedStructureData Record(std::string id, std::string info, E_STRUCTURE_PROGRESS_STATE state,
                                     std::vector<OwnedAmountData> owned = {}, int index = 0) {
        SavedStructureData record;
        record.Id = std::move(id);
        record.SaveDate = Clock::Now();
        record.ProgressState = state;
        record.Index = index;
        record.OwnedData = std::move(owned);
        record.StructureInfo = std::move(info);
        return record;
    }

    static std::string Refusal() { return UIModalWindow::Window ? UIModalWindow::Window->ConfirmationText->Text : ""; }
    static void DismissRefusal() {
        if (UIModalWindow::Window)
            UIModalWindow::Window->Confirm();
        RunFrames();
    }
};

TEST_F(StructureKinds, EachNewLighthouseTakesTheFirstFreeColourAndAResetFreesItsOwn) {
    auto& first = Build<Structure_Lighthouse>("lighthouse_1");
    auto& second = Build<Structure_Lighthouse>("lighthouse_1", OtherSite);
    EXPECT_EQ(first.LighthouseType, E_LIGHTHOUSE_TYPE::BRICK);
    EXPECT_EQ(second.LighthouseType, E_LIGHTHOUSE_TYPE::WHITE);
    EXPECT_EQ(second.GetCurrentIconName(), "Fort_Lighthouse_Icon_Spiral");
    EXPECT_EQ(second.GenerateSaveData().StructureInfo, "WHITE");

    first.DestroyStructure(false);
    RunFrames();
    // Asks for the colour a new lighthouse would get, not the one this lighthouse has: the second
    // is WHITE with the Spiral icon, while GetIconName already shows Brick, freed by the first.
    EXPECT_EQ(second.GetNextLighthouseType(), E_LIGHTHOUSE_TYPE::BRICK);
    EXPECT_EQ(second.GetIconName(), "Fort_Lighthouse_Icon_Brick") << "the build menu shows the colour to come";
}

TEST_F(StructureKinds, ASavedLighthouseColourIsReadIgnoringCaseAndAnythingElseIsBrick) {
    // Lower-case blue still matches. The empty text and teal match no colour and fall back to
    // BRICK, but NONE is itself a name of the enum, so it is read as such and does not fall back.
    const std::pair<const char*, E_LIGHTHOUSE_TYPE> cases[] = {
        {"blue", E_LIGHTHOUSE_TYPE::BLUE},  {"RED", E_LIGHTHOUSE_TYPE::RED},   {"", E_LIGHTHOUSE_TYPE::BRICK},
        {"teal", E_LIGHTHOUSE_TYPE::BRICK}, {"NONE", E_LIGHTHOUSE_TYPE::NONE},
    };
    for (const auto& [text, type] : cases) {
        auto& lighthouse =
            Restore<Structure_Lighthouse>(Record("lighthouse_1", text, E_STRUCTURE_PROGRESS_STATE::IDLE));
        EXPECT_EQ(lighthouse.LighthouseType, type) << text;
        EXPECT_EQ(lighthouse.GetCurrentIconName(),
                  type == E_LIGHTHOUSE_TYPE::NONE ? lighthouse.IconName : lighthouse.GetLighthouseIconName(type))
            << text;
        lighthouse.DestroyStructure(true);
        RunFrames();
    }
}

TEST_F(StructureKinds, ALighthouseGivesEachServiceOnceAndBringsItsRadarBackAfterARestart) {
    auto& lighthouse = Build<Structure_Lighthouse>("lighthouse_1");
    lighthouse.CompleteBuildTime();
    ASSERT_TRUE(lighthouse.CanPurchaseService(0));
    // Setting Owned by hand skips the research run, so the timer started next prepares the service
    // itself and its collection gives the radar.
    lighthouse.OwnedData[0].Owned = true;
    lighthouse.StartServiceTimer(0);
    lighthouse.CompleteBuildTime();
    lighthouse.CollectResource();
    ASSERT_TRUE(lighthouse.RadarController);
    EXPECT_EQ(lighthouse.OwnedData[0].Amount, 1);
    EXPECT_FALSE(lighthouse.CanPurchaseService(0)) << "a given service is never sold again";

    const SavedStructureData record = lighthouse.GenerateSaveData();
    lighthouse.DestroyStructure(false);
    RunFrames();
    auto& restored = Restore<Structure_Lighthouse>(record);
    EXPECT_TRUE(restored.RadarController) << "the radar comes back with its lighthouse";
    EXPECT_EQ(restored.OwnedData[0].Amount, 1);
}

TEST_F(StructureKinds, AForgeUpgradesOnlyOnceItsLevelIsBuiltAndGivesItsItemOnce) {
    auto& forge = Build<Structure_Blacksmith>("blacksmith_1");
    forge.CompleteBuildTime();
    // CanUpgrade does not just answer: on refusal it opens a modal window with the reason, which
    // is dismissed before the test goes on. Owning service 0 is what lifts the refusal.
    EXPECT_FALSE(forge.CanUpgrade());
    EXPECT_EQ(Refusal(), "You must build Uncommon Forge before you can upgrade.");
    DismissRefusal();
    forge.OwnedData[0].Owned = true;
    EXPECT_TRUE(forge.CanUpgrade());

    const std::string item = "Cannon";
    ASSERT_TRUE(ShipItem::GetItemById(item));
    const int before = Profile().PlayerInventory.GetTotalItemCount(item);
    // SaveInfo names the item being forged. It goes into the save as StructureInfo, and collecting
    // the item empties it, which is why the direct call of GiveResource further down has nothing
    // left to give.
    forge.SaveInfo = item;
    forge.StartServiceTimer(0);
    EXPECT_EQ(forge.GenerateSaveData().StructureInfo, item);
    forge.CompleteBuildTime();
    forge.CollectResource();
    EXPECT_EQ(Profile().PlayerInventory.GetTotalItemCount(item), before + 1);
    EXPECT_TRUE(forge.SaveInfo.empty());
    forge.GetServices()[0]->GiveResource(forge);
    EXPECT_EQ(Profile().PlayerInventory.GetTotalItemCount(item), before + 1) << "a second collection gives nothing";
}

TEST_F(StructureKinds, ForgeSavesThatCouldLoseAJobAreMendedOnRestore) {
    // A later level owned without the first: forging would run the research timer and lose the item.
    auto& forge = Restore<Structure_Blacksmith>(
        Record("blacksmith_2", "Cannon", E_STRUCTURE_PROGRESS_STATE::IDLE, {{false, 0}, {true, 0}}));
    // The saved list marks service 1 as owned but not service 0, and the restore marks the first
    // as owned too. Were it still unowned, the timer below would go to BUYING_SERVICE.
    EXPECT_TRUE(forge.OwnsService(0));
    EXPECT_EQ(forge.OwnedData.size(), forge.Services.size()) << "a short list is fitted to the services";
    forge.StartServiceTimer(0);
    EXPECT_EQ(forge.GetProgressState(), E_STRUCTURE_PROGRESS_STATE::PREPARING_SERVICE);
}

TEST_F(StructureKinds, ARecordWhoseServiceIsGoneRestoresIdleRatherThanStuck) {
    struct Case {
        int Index;
        E_STRUCTURE_PROGRESS_STATE Saved, Restored;
    };
    // Indexes 7 and -1 point at no service of the bank, so a state that needs one falls back to
    // IDLE. Index 1 is valid and its ready service is kept. Index 9 is as far out as 7, but a
    // structure still BUILDING uses no service, so its state stands.
    const Case cases[] = {
        {7, E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT, E_STRUCTURE_PROGRESS_STATE::IDLE},
        {-1, E_STRUCTURE_PROGRESS_STATE::PREPARING_SERVICE, E_STRUCTURE_PROGRESS_STATE::IDLE},
        {1, E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT, E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT},
        {9, E_STRUCTURE_PROGRESS_STATE::BUILDING, E_STRUCTURE_PROGRESS_STATE::BUILDING},
    };
    for (const Case& test : cases) {
        Structure& bank = Restore(Record("bank_1", "", test.Saved, {}, test.Index));
        EXPECT_EQ(bank.GetProgressState(), test.Restored) << test.Index;
        EXPECT_EQ(bank.OwnedData.size(), bank.Services.size());
        bank.DestroyStructure(true);
        RunFrames();
    }
}

TEST_F(StructureKinds, StrongholdStoresRefillToTheirAmountAndRestoreWithinTheirCapacity) {
    auto& stronghold = Build<Structure_Stronghold>("stronghold_1");
    stronghold.AmmoData[0].MaxAmmo = 20;
    stronghold.AmmoData[1].MaxAmmo = 10;
    // A refill above the capacity raises the capacity with it: 30 into a store of 20 makes it 30
    // of 30. Growth ends at 1000, so asking for 1500 gives a capacity of 1000.
    stronghold.RefillAmmoByType(E_STRONGHOLD_AMMO_TYPE::BOTTOM, 30);
    EXPECT_EQ(stronghold.AmmoData[0].CurrentAmmo, 30);
    EXPECT_EQ(stronghold.AmmoData[0].MaxAmmo, 30);
    stronghold.RefillAmmoByType(E_STRONGHOLD_AMMO_TYPE::BOTTOM, 1500);
    EXPECT_EQ(stronghold.AmmoData[0].MaxAmmo, 1000);

    stronghold.CompleteBuildTime();
    std::string reason;
    EXPECT_FALSE(stronghold.CanPurchaseService(0, reason));
    EXPECT_EQ(reason, "Ammo is full, can't build while full.");

    // Capacity is the template's after a restart: 20 and 30 for stronghold_1, whatever was saved.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"30,5,1", {20, 5, 1}}, {"7", {7, 0, 0}}, {"x,12,,9", {0, 12, 0}}, {"", {0, 0, 0}}};
    // In the first text 30 is cut to the capacity of 20. A missing, empty or unreadable field
    // counts as 0 and keeps its place: in "x,12,,9" the third store gets 0 from the empty field,
    // not the 9 after it.
    for (const auto& [text, ammo] : cases) {
        auto& restored = Restore<Structure_Stronghold>(Record("stronghold_1", text, E_STRUCTURE_PROGRESS_STATE::IDLE));
        for (size_t i = 0; i < ammo.size(); ++i)
            EXPECT_EQ(restored.AmmoData.at(i).CurrentAmmo, ammo[i]) << text << " store " << i;
        restored.DestroyStructure(true);
        RunFrames();
    }
}

TEST_F(StructureKinds, AStrongholdUpgradeStartsEmptyAndResearchesItsAmmunitionAgain) {
    auto& stronghold = Build<Structure_Stronghold>("stronghold_1");
    stronghold.CompleteBuildTime();
    // The old stronghold owns its first service and holds ammunition, so the zero and the unowned
    // service below show that the upgrade does not carry them over.
    stronghold.OwnedData[0].Owned = true;
    stronghold.RefillAmmoByType(E_STRONGHOLD_AMMO_TYPE::BOTTOM, 20);
    auto* upgrade = dynamic_cast<Structure_Stronghold*>(stronghold.Upgrade().Get());
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->GetAmmoByType(E_STRONGHOLD_AMMO_TYPE::BOTTOM), 0);
    EXPECT_FALSE(upgrade->OwnsService(0));
    EXPECT_EQ(upgrade->GenerateSaveData().StructureInfo, "0,0,0");
}

TEST_F(StructureKinds, ServiceTextsNameTheirRewardAndTime) {
    const auto& small = *Resources::Load<StructureService_Currency>("StructureServices/Gold_Bank_Small");
    const auto& medium = *Resources::Load<StructureService_Currency>("StructureServices/Gold_Bank_Medium");
    const auto& emeralds = *Resources::Load<StructureService_Currency>("StructureServices/Emerald_Delivery");
    EXPECT_THAT(small.GetUnownedDescription(), testing::StartsWith("The Bank will deliver a small payout"));
    EXPECT_THAT(medium.GetUnownedDescription(), testing::StartsWith("The Bank will deliver a medium payout"));
    EXPECT_THAT(emeralds.GetUnownedDescription(), testing::StartsWith("Hire a small vessel to deliver 2 Emeralds"));

    auto& currency = BuildAsset<StructureService_Currency>("{CurrencyType: RUBY, CurrencyAmount: 5}");
    EXPECT_THAT(currency.GetRewardText(), testing::StartsWith("5 Rubies "));
    currency.CurrencyAmount = 1;
    EXPECT_THAT(currency.GetRewardText(), testing::StartsWith("1 Ruby "));
    currency.CurrencyType = E_CURRENCY_TYPE::GOLD;
    EXPECT_THAT(currency.GetRewardText(), testing::StartsWith("1 Gold "));

    // Hours and minutes are left out when they are zero, and the comma belongs to the minutes:
    // 1800 seconds give the minutes part alone, 45 seconds just the full stop, and 5400 give one
    // hour and 30 minutes.
    const std::pair<int, const char*> times[] = {
        {1800, ", 30 Mins."}, {3600, "1 Hrs."}, {45, "."}, {5400, "1 Hrs, 30 Mins."}};
    for (const auto& [seconds, text] : times) {
        currency.UnownedProperties.BuildTime = seconds;
        EXPECT_EQ(currency.GetUnownedFormattedBuildTime(), text) << seconds;
    }
}

TEST_F(StructureKinds, PayoutsAndDeliveriesArriveWhenCollectedNotWhenResearched) {
    Structure& bank = Build("bank_1");
    bank.CompleteBuildTime();
    const int gold = Profile().PlayerInventory.PlayerCurrency.Gold;
    // The first run of an unowned service is its research: collecting it sets ownership and pays
    // nothing. The same call on the owned service then starts PREPARING_SERVICE, and that
    // collection pays.
    bank.StartServiceTimer(0);
    bank.CompleteBuildTime();
    bank.CollectResource();
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, gold) << "the research only makes it owned";
    bank.StartServiceTimer(0);
    EXPECT_EQ(bank.GetProgressState(), E_STRUCTURE_PROGRESS_STATE::PREPARING_SERVICE);
    bank.CompleteBuildTime();
    bank.CollectResource();
    EXPECT_GE(Profile().PlayerInventory.PlayerCurrency.Gold, gold + 300);
}

TEST_F(StructureKinds, EveryShapeOfSavedRecordComesBackPlayable) {
    struct Case {
        const char* Name;
        SavedStructureData Record;
        E_STRUCTURE_PROGRESS_STATE State;
    };
    const auto record = [](std::string id, std::string info, E_STRUCTURE_PROGRESS_STATE state,
                           std::vector<OwnedAmountData> owned, int index, DateTime saved, int counted) {
        SavedStructureData made = Record(std::move(id), std::move(info), state, std::move(owned), index);
        made.SaveDate = saved;
        made.CurrentBuildTime = counted;
        return made;
    };
    // Two hours away are 7200 seconds, which added to INT_MAX - 5 would pass the top of an int;
    // the timer must end and not wrap to a negative count. The harbor record claims to prepare
    // service 2 but owns nothing, so it comes back as research, BUYING_SERVICE.
    const Case cases[] = {
        {"a date that did not parse finishes the timer",
         record("bank_2", "", E_STRUCTURE_PROGRESS_STATE::BUILDING, {}, 0, DateTime(), 10),
         E_STRUCTURE_PROGRESS_STATE::IDLE},
        {"a count near the top of an int",
         record("bank_2", "", E_STRUCTURE_PROGRESS_STATE::BUILDING, {}, 0, Clock::Now() - TimeSpan::Hours(2),
                INT_MAX - 5),
         E_STRUCTURE_PROGRESS_STATE::IDLE},
        {"a forging whose item the game no longer has",
         record("blacksmith_1", "NoSuchItem", E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT, {{true, 0}}, 0,
                Clock::Now(), 0),
         E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT},
        {"an empty text of owned services",
         record("harbor_1", "", E_STRUCTURE_PROGRESS_STATE::PREPARING_SERVICE, {}, 2, Clock::Now(), 4),
         E_STRUCTURE_PROGRESS_STATE::BUYING_SERVICE},
    };
    for (const Case& test : cases) {
        Structure& structure = Restore(test.Record);
        EXPECT_EQ(structure.GetProgressState(), test.State) << test.Name;
        EXPECT_GE(structure.GetCurrentBuildTime(), 0) << test.Name;
        EXPECT_EQ(structure.OwnedData.size(), structure.GetServices().size()) << test.Name;
        // Whatever was ready can be collected, and collecting a missing item gives nothing and loses nothing.
        const auto items = Profile().PlayerInventory.PlayerItems.size();
        // Of these cases only the forging is ready. Its item is unknown, yet collecting must still
        // end the ready state, or the forge would stay in it for good.
        if (structure.IsReadyToCollectService())
            structure.CollectResource();
        EXPECT_EQ(Profile().PlayerInventory.PlayerItems.size(), items) << test.Name;
        EXPECT_FALSE(structure.IsReadyToCollectService()) << test.Name;
        structure.DestroyStructure(true);
        RunFrames();
    }
}

} // namespace
} // namespace skerrow
