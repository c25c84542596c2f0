/*
 * Takes five kinds of structure from first level to last, running their services on the way, then
 * saves, rebuilds and resets each one. Upgrading, restoring and resetting all replace the
 * structure object, so the code moves on to the new one each time instead of keeping the old. The
 * purse and the list of structures are shared by the kinds in turn: gains are compared with counts
 * taken beforehand, and the last fort is removed before the next kind is built.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "game/hud/radar/RadarController.h"
#include "game/menus/confirmations/UIConfirmationWindow_Structure.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/screens/structures/UIStructureMenu.h"
#include "game/structures/StructureKinds.h"
#include "game/structures/StructureService.h"
#include "game/structures/Structure_Stronghold.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

// Structures are built here, and the fort left by a reset must stand on the same spot.
constexpr Vec3 Site{30, 0, 40};

/// Each kind of structure taken from its first level to its top, with every service bought and collected twice on
/// the way: once to research it, once for its reward.
class StructureFamilies : public SeaTest {
protected:
    StructureFamilies() {
        // The clock and the structure list are global, so the destructor gives both back for the
        // tests that follow.
        Clock::Set(DateTime::Of({2030, 6, 3, 12}));
        Structure::ResetCurrentStructures();
    }
    ~StructureFamilies() override {
        Structure::ResetCurrentStructures();
        Clock::Release();
    }

    /// Every service that the structure's level allows, researched and then run once.
    static void RunEveryService(Structure& structure) {
        for (int i = 0; i < std::ssize(structure.GetServices()); ++i) {
            // A service above the present level is passed over now and gets its turn when this
            // runs again after an upgrade.
            if (structure.Level < structure.GetServices()[i]->LevelRequirement || !structure.CanPurchaseService(i))
                continue;
            // The first pass researches the service and the second earns its reward. The condition
            // is asked again in between, so a service that can no longer be bought stops after one
            // pass.
            for (int pass = 0; pass < 2 && structure.CanPurchaseService(i); ++pass) {
                // A blacksmith needs to know which item to forge before its timer starts, so the
                // id is set on each pass.
                if (auto* forge = dynamic_cast<Structure_Blacksmith*>(&structure))
                    forge->SaveInfo = "Cannon";
                structure.StartServiceTimer(i);
                structure.CompleteBuildTime();
                ASSERT_TRUE(structure.IsReadyToCollectService()) << structure.ID << " service " << i;
                structure.CollectResource();
            }
            EXPECT_TRUE(structure.OwnsService(i)) << structure.ID << " service " << i;
        }
    }

    /// Up to its top level, running every service at each.
    static Structure& RaiseToTheTop(std::string_view firstLevel) {
        // Held as a Ref that is pointed at the next structure after each upgrade, because Upgrade
        // returns a different object.
        Ref<Structure> structure = Structure::BuildStructure(firstLevel, Site);
        while (true) {
            // A new level begins with building time, which has to be finished before its services
            // can run.
            structure->CompleteBuildTime();
            RunEveryService(*structure);
            if (!structure->GetUpgrade() || !structure->CanUpgrade())
                return *structure;
            structure = structure->Upgrade();
            RunFrames(20);
        }
    }

    /// Through its menu's reset button, the warning and the price, as a player does.
    static void ResetToAFort(Structure& structure) {
        structure.OpenBuildMenu();
        // Each window appears as frames run, so the steps wait before looking for the next one.
        RunFrames();
        UIStructureMenu* menu = Scene::Find<UIStructureMenu>();
        ASSERT_TRUE(menu);
        menu->DestroyStructureButton->Click();
        RunFrames(30);
        const Ref<UIModalWindow_Important> warning = UIModalWindow_Important::Window;
        ASSERT_TRUE(warning);
        for (const Ref<Toggle>& box : warning->Toggles)
            box->SetValue(true);
        warning->ConfirmButton->Click();
        RunFrames(30);
        const Ref<UIConfirmationWindow_Structure> price = UIConfirmationWindow_Structure::Window();
        ASSERT_TRUE(price);
        EXPECT_EQ(price->CurrencyCost.Gold, UIStructureMenu::ResetPrice);
        price->ConfirmButton->Click();
        // The second click checks that an impatient player is not charged twice; the caller counts
        // the gold.
        price->ConfirmButton->Click();
        RunFrames(30);
    }
};

TEST_F(StructureFamilies, EveryKindClimbsToItsTopGivesEachRewardComesBackWithItsInfoAndResetsToAFort) {
    struct Case {
        const char* FirstLevel;
        const char* TopLevel;
    };
    const Case cases[] = {{"harbor_1", "harbor_3"},
                          {"blacksmith_1", "blacksmith_3"},
                          {"stronghold_1", "stronghold_3"},
                          {"bank_1", "bank_3"},
                          {"lighthouse_1", "lighthouse_2"}};
    Inventory& purse = Profile().PlayerInventory;
    for (const Case& test : cases) {
        // Noted before the climb, as the purse still holds what earlier kinds have earned.
        const int gold = purse.PlayerCurrency.Gold, emeralds = purse.PlayerCurrency.Emerald;
        const int goods = purse.PlayerGoods, cannons = purse.GetTotalItemCount("Cannon");
        const size_t friends = Profile().SavedFriendlyAI.size();

        Structure& top = RaiseToTheTop(test.FirstLevel);
        EXPECT_EQ(top.ID, test.TopLevel);
        const std::string kind = Structure::FamilyWord(top.ID);
        if (kind == "bank") {
            // The bank must leave the purse at least 3700 gold richer when the climb is over.
            EXPECT_GE(purse.PlayerCurrency.Gold, gold + 300 + 900 + 2500);
            EXPECT_GT(purse.PlayerCurrency.Emerald, emeralds);
        } else if (kind == "harbor") {
            EXPECT_GT(purse.PlayerGoods, goods);
            EXPECT_GT(Profile().SavedFriendlyAI.size(), friends) << "the harbour's ships sail with the captain";
        } else if (kind == "blacksmith") {
            EXPECT_GT(purse.GetTotalItemCount("Cannon"), cannons) << "each forging gives its item";
        } else if (kind == "stronghold") {
            // A cast to a reference throws if the top level is of another class, so a wrong kind
            // cannot slip through.
            auto& stronghold = dynamic_cast<Structure_Stronghold&>(top);
            for (const E_STRONGHOLD_AMMO_TYPE type : EnumValues<E_STRONGHOLD_AMMO_TYPE>())
                EXPECT_GT(stronghold.GetAmmoByType(type), 0) << EnumName(type);
        } else if (kind == "lighthouse") {
            auto& lighthouse = dynamic_cast<Structure_Lighthouse&>(top);
            ASSERT_TRUE(lighthouse.RadarController);
            EXPECT_TRUE(lighthouse.RadarController->Radar.CanMarkGoldBoats) << "the upgrade's sharper radar";
            EXPECT_TRUE(lighthouse.CurrentRepairShip);
        }

        // The record must be taken before the structure is destroyed, since the reference is not
        // to be used after that.
        const SavedStructureData record = top.GenerateSaveData();
        top.DestroyStructure(true);
        RunFrames();
        const Ref<Structure> restored = Structure::BuildStructure(record, Site);
        ASSERT_TRUE(restored) << test.TopLevel;
        // Service progress and owned services are compared separately, so that losing either one
        // on the way through the save shows up.
        EXPECT_EQ(restored->GenerateSaveData().StructureInfo, record.StructureInfo) << test.TopLevel;
        EXPECT_EQ(restored->OwnedData, record.OwnedData) << test.TopLevel;

        // Sets a known sum whatever the climb earned, so the reset's charge can be checked
        // exactly: 1500 - 1000 = 500.
        purse.InitCurrency({.Gold = 1500});
        ResetToAFort(*restored);
        EXPECT_EQ(purse.PlayerCurrency.Gold, 500) << test.TopLevel << ": the reset costs 1000 gold, once";
        EXPECT_FALSE(restored) << test.TopLevel;
        ASSERT_EQ(Structure::CurrentStructures.size(), 1u) << test.TopLevel;
        const Ref<Structure> fort = Structure::CurrentStructures.front();
        ASSERT_TRUE(fort);
        EXPECT_TRUE(fort->IsEmptyStructure());
        EXPECT_LT(Distance(fort->Self().Position(), Site), 0.01f) << "the fort stands where the structure stood";
        // The next kind goes up on the same spot and also expects a single structure in the list
        // after its reset.
        fort->DestroyStructure(false);
        RunFrames();
    }
}

} // namespace
} // namespace skerrow
