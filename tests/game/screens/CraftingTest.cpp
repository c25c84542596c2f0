/*
 * Drives the forge's crafting menu through the same calls and clicks that a player causes, and
 * reads the result back from labels, cards, the hold and the structure's saved state. A test
 * builds a forge with some levels owned, opens its menu and presses a level's card to reach the
 * anvil. Items laid there decide which recipe is previewed, which cards stay shown and whether the
 * craft button works. The helpers for cards, places and messages read the live scene, so they need
 * the menu opened first and enough frames run for windows to appear or go.
 */
#include "game/screens/shop/UICraftingMenu.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/hud/cards/BrinkoItemCard.h"
#include "game/hud/cards/UIBrinkoDragDropKinds.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/TradeWindows.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/Blueprint.h"
#include "game/screens/shop/UICraftingCost.h"
#include "game/screens/shop/UICraftingDropArea.h"
#include "game/screens/structures/UIStructureMenuWidgets.h"
#include "game/structures/StructureKinds.h"
#include "game/structures/StructureService.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

// Shared by the first build and by the rebuild from a saved record, so the restored forge stands
// where the old one stood.
constexpr Vec3 Site{30, 0, 40};

/// A forge built and researched as the game does, its menu open on the forge's view, and a hold of items to lay on the
/// anvil. The clock stands still.
class Crafting : public SeaTest {
protected:
    // The clock is set before anything is built, so timers end through CompleteBuildTime and not
    // by time passing. Structures are cleared here and again in the destructor, because the list
    // outlives a single test. The 5000 gold and 500 goods are the sums that the forging test
    // subtracts from; building and researching leave them untouched there.
    Crafting() {
        Clock::Set(DateTime::Of({2030, 6, 3, 12}));
        Structure::ResetCurrentStructures();
        Inventory& hold = Profile().PlayerInventory;
        hold.InitCurrency({.Gold = 5000});
        hold.PlayerGoods = 500;
        for (const char* id : {"Cannon", "Cannon", "long_gun", "crossbow", "cutlass", "rifle", "twin_cannon",
                               "swivel_gun", "chain_shot", "Armor_Oak"})
            hold.GiveItem(id, 1);
    }
    ~Crafting() override {
        Structure::ResetCurrentStructures();
        Clock::Release();
    }

    /// Levels owned are researched in turn; the forge stands at the level that the last one needs.
    Structure_Blacksmith& Forge(int levelsOwned = 1) {
        // The first CompleteBuildTime finishes the building itself; after it the same call
        // finishes whichever timer was started last, an upgrade's or a service's.
        Ref<Structure> forge = Structure::BuildStructure("blacksmith_1", Site);
        forge->CompleteBuildTime();
        for (int i = 0; i < levelsOwned; ++i) {
            // Upgrade hands back the structure to go on with, so the handle has to be replaced on
            // each pass. A service can need several levels more than the one before, hence a loop
            // and not a single test; it runs no pass when the forge already stands high enough.
            while (forge->Level < forge->GetServices()[i]->LevelRequirement) {
                forge = forge->Upgrade();
                forge->CompleteBuildTime();
            }
            // Start, complete, collect: a level counts as owned once its finished research is
            // collected, and the next service is started only after that. The index i must stay
            // below the number of services, as nothing here checks it.
            forge->StartServiceTimer(i);
            forge->CompleteBuildTime();
            forge->CollectResource();
        }
        RunFrames();
        // A cast to a reference throws std::bad_cast if the built structure is of another class,
        // so a wrong id ends the test here and not in a later check.
        return dynamic_cast<Structure_Blacksmith&>(*forge);
    }

    // The menu is looked up after frames have run, and throwing when there is none spares the
    // other helpers a null check, since they use the stored pointer directly.
    UICraftingMenu& Open(Structure& forge) {
        forge.OpenBuildMenu();
        RunFrames();
        menu = Scene::Find<UICraftingMenu>();
        if (!menu)
            throw std::runtime_error("the forge opened no crafting menu");
        return *menu;
    }

    /// Presses the card of the forge level, which opens the forge's view for an owned one.
    void PressLevel(int index) {
        // Buttons are matched by their place among their siblings, because the grid leaves some
        // services out. With levels 1 and 2 shown, service 1 is the button at place 0.
        for (UIStructureServiceButton* button : menu->ButtonGrid->Self().GetAllInChildren<UIStructureServiceButton>())
            if (button->Self().SiblingIndex() == ShownIndex(index))
                button->ButtonComp->Click();
        RunFrames(20);
    }
    // A service that is not shown gives the size of the list, a place that no button has when the
    // grid holds one button for each shown service, so pressing it does nothing. The list is kept
    // in a local so that both iterators come from the same one.
    int ShownIndex(int service) const {
        const auto shown = menu->ShownServiceIndices();
        return static_cast<int>(std::ranges::find(shown, service) - shown.begin());
    }

    // Inactive objects are searched too, so the anvil can be reached while the forge's view is
    // closed. It must exist, as the result is dereferenced unchecked.
    UICraftingDropArea& Anvil() { return *menu->Self().GetInChildren<UICraftingDropArea>(Inactive::Include); }

    // Ids come in the order of the menu's cards, which the tests compare exactly. Empty handles
    // and cards without an item are passed over.
    std::vector<std::string> ShownCards() const {
        std::vector<std::string> ids;
        for (const Ref<BrinkoCraftingCard>& card : menu->Cards)
            if (card && card->Self().IsActive() && card->Item())
                ids.push_back(card->Item()->ID);
        return ids;
    }

    /// The empty places shown, by the sprite that tells what kind of item each still needs.
    std::vector<std::string> EmptyPlaces() {
        std::vector<std::string> sprites;
        for (const Ref<UIBrinkoDragDropCraftingItem>& slot : Anvil().Slots())
            if (slot->Self().IsActive() && !slot->Item)
                sprites.push_back(slot->Self().Get<Sprite>()->Image);
        return sprites;
    }

    // Reads the hit box and not the button's state: what is tested is whether a pointer could
    // press it.
    static bool Available(const Button& button) { return button.Self().Get<HitBox>()->IsEnabled(); }
    // An empty text stands for no window at all, so comparing with "" checks that nothing was
    // refused.
    static std::string Message() { return UIModalWindow::Window ? UIModalWindow::Window->ConfirmationText->Text : ""; }
    // The frames give the confirmed window time to go; without them the next Message() could still
    // read the old text.
    static void Dismiss() {
        if (UIModalWindow::Window)
            UIModalWindow::Window->Confirm();
        RunFrames(30);
    }

    // Null until Open, and a plain pointer: it does not turn null when the menu is closed and
    // destroyed.
    UICraftingMenu* menu = nullptr;
};

TEST_F(Crafting, TheAnvilPreviewsWhatIsMissingAndForgesOnlyAnExactRecipe) {
    Open(Forge());
    PressLevel(0);
    ASSERT_TRUE(menu->IsCrafting());
    UICraftingDropArea& anvil = Anvil();
    EXPECT_EQ(EmptyPlaces().size(), 6u) << "the anvil starts empty";

    // The anvil is read straight after each call with no frames run, so adding or removing an item
    // has to refresh recipe, places, cards and price at once. One cannon is half of the two-item
    // recipe: no blueprint yet, and one place still empty.
    anvil.TryAddItem("Cannon");
    EXPECT_FALSE(anvil.currBlueprint);
    EXPECT_FALSE(Available(*anvil.CraftButton));
    EXPECT_EQ(EmptyPlaces(), std::vector<std::string>{"Item_Slot_Passive"}) << "one place for the long gun";
    EXPECT_EQ(ShownCards(), (std::vector<std::string>{"Cannon", "long_gun"})) << "only the cards that recipe uses";

    anvil.TryAddItem("long_gun");
    ASSERT_TRUE(anvil.currBlueprint);
    EXPECT_EQ(anvil.currBlueprint->BlueprintID(), "forge_twin_cannon");
    EXPECT_TRUE(Available(*anvil.CraftButton));
    EXPECT_EQ(anvil.ResultNameText->Text, "The Twins");
    EXPECT_TRUE(anvil.GlowHolder->IsActive());
    EXPECT_EQ(anvil.CostManager->GoldCost.CostText->Text, "<sprite=2> 300");

    // A second cannon is more than any recipe holds: the result goes, and every card of the level comes back.
    anvil.TryAddItem("Cannon");
    EXPECT_FALSE(anvil.currBlueprint);
    EXPECT_FALSE(Available(*anvil.CraftButton));
    EXPECT_EQ(anvil.ResultNameText->Text, "New Item");
    EXPECT_GT(ShownCards().size(), 2u);
    anvil.TryRemoveItem("Cannon");
    EXPECT_TRUE(anvil.currBlueprint) << "lifting the extra cannon off meets the recipe again";
}

TEST_F(Crafting, TheRightStickStepsOnlyOverTheCardsThatTheAnvilLeavesShown) {
    Open(Forge());
    PressLevel(0);
    Anvil().TryAddItem("Cannon");
    RunSeconds(1);
    ASSERT_EQ(ShownCards(), (std::vector<std::string>{"Cannon", "long_gun"}));
    // The cards that no recipe of the cannon uses wait hidden ahead of it in the row.
    std::vector<std::string> centred;
    // The walk starts on the cannon with two cards shown. The first -1 has nowhere to go, 1
    // reaches the long gun, the next 1 stays there, -1 returns to the cannon and the last -1
    // stays. Both ends hold, without wrapping round or landing on a hidden card.
    for (const int step : {-1, 1, 1, -1, -1}) {
        menu->OnScrollHorizontal(step);
        RunFrames(2);
        const Ref<ShipItem> item = menu->GetCenteredItem();
        centred.push_back(item ? item->ID : "a hidden card");
    }
    EXPECT_EQ(centred, (std::vector<std::string>{"Cannon", "long_gun", "long_gun", "Cannon", "Cannon"}));
}

TEST_F(Crafting, TheLargerRecipeThatHoldsTheItemsIsChosenFirst) {
    // Three owned levels are needed because both recipes are looked for on the third service,
    // index 2.
    Open(Forge(3));
    PressLevel(2);
    UICraftingDropArea& anvil = Anvil();
    // The swivel gun goes into the double barrel with chain shot, and into the broadside with two more.
    anvil.TryAddItem("swivel_gun");
    EXPECT_EQ(EmptyPlaces().size(), 2u) << "the broadside's two missing items are shown, not the double barrel's one";
    anvil.TryAddItem("chain_shot");
    EXPECT_TRUE(anvil.currBlueprint) << "no larger recipe holds both, so the double barrel is met";
    EXPECT_EQ(anvil.currBlueprint->RewardItemId(), "double_barrel");
}

TEST_F(Crafting, ItemsThatForgeNothingAndASeventhItemAreRefused) {
    Open(Forge());
    PressLevel(0);
    UICraftingDropArea& anvil = Anvil();
    anvil.TryAddItem("Armor_Oak");
    EXPECT_EQ(Message(), "Oak Planking is not used to Forge new items.");
    EXPECT_TRUE(anvil.CraftingTableItemIds.empty());
    Dismiss();

    // Six cannons fill the anvil without a word; the seventh item brings the message and leaves
    // the six as they were. Taking one off makes 5, so the long gun then fits as the sixth.
    for (int i = 0; i < UICraftingDropArea::MAX_NUM_ITEMS_ON_BOARD; ++i)
        anvil.TryAddItem("Cannon");
    EXPECT_EQ(Message(), "");
    anvil.TryAddItem("long_gun");
    EXPECT_EQ(Message(), "You cannot more than 6 items on the anvil at one time.");
    EXPECT_EQ(anvil.GetNumberItemsOnArea("Cannon"), 6);
    Dismiss();
    anvil.TryRemoveItem("Cannon");
    anvil.TryAddItem("long_gun");
    EXPECT_EQ(anvil.GetNumberItemsOnArea("long_gun"), 1);
    EXPECT_EQ(Message(), "");
}

TEST_F(Crafting, AForgingTakesItsItemsAndPriceRunsOnTheFirstServiceAndGivesTheItemOnCollection) {
    Structure_Blacksmith& forge = Forge(2);
    Open(forge);
    PressLevel(1);
    UICraftingDropArea& anvil = Anvil();
    Inventory& hold = Profile().PlayerInventory;
    // Counts are taken before the forging and compared by difference, so the test doesn't depend
    // on what else the hold contains.
    const int cannons = hold.GetTotalItemCount("Cannon"), guns = hold.GetTotalItemCount("long_gun");
    anvil.TryAddItem("Cannon");
    anvil.TryAddItem("long_gun");
    // The craft button only opens the confirmation; items, gold and goods are taken once that
    // window is confirmed.
    anvil.CraftButton->Click();
    RunFrames();
    auto* window = Scene::Find<UIConfirmationWindow_Crafting>();
    ASSERT_TRUE(window);
    window->Btn_Confirm->Click();
    RunFrames(30);

    EXPECT_EQ(hold.GetTotalItemCount("Cannon"), cannons - 1);
    EXPECT_EQ(hold.GetTotalItemCount("long_gun"), guns - 1);
    EXPECT_EQ(hold.PlayerCurrency.Gold, 5000 - 300);
    EXPECT_EQ(hold.PlayerGoods, 500 - 30);
    EXPECT_FALSE(menu->IsCrafting());
    EXPECT_TRUE(anvil.CraftingTableItemIds.empty());
    EXPECT_EQ(forge.SaveInfo, "twin_cannon");
    EXPECT_EQ(forge.GetProgressState(), E_STRUCTURE_PROGRESS_STATE::PREPARING_SERVICE);
    EXPECT_EQ(forge.GetSelectedService(), forge.GetServices()[0]) << "whichever level's card opened the forge";
    ASSERT_TRUE(menu->Countdown);
    EXPECT_EQ(menu->Countdown->NameText->Text, "Collect The Twins");

    // A restart keeps the job running.
    const SavedStructureData record = forge.GenerateSaveData();
    forge.DestroyStructure(true);
    RunFrames();
    auto& restored = dynamic_cast<Structure_Blacksmith&>(*Structure::BuildStructure(record, Site));
    EXPECT_EQ(restored.SaveInfo, "twin_cannon");
    EXPECT_EQ(restored.GetProgressState(), E_STRUCTURE_PROGRESS_STATE::PREPARING_SERVICE);
    const int twins = hold.GetTotalItemCount("twin_cannon");
    restored.CompleteBuildTime();
    restored.CollectResource();
    EXPECT_EQ(hold.GetTotalItemCount("twin_cannon"), twins + 1);
    EXPECT_EQ(restored.SaveInfo, "");
}

TEST_F(Crafting, TheForgeOffersItsHighestLevelAndTheItemsUpToItsRarity) {
    Open(Forge(2));
    // With services 0 and 1 owned, the menu shows the highest owned level and the next one to
    // research; level 0 gives up its card.
    EXPECT_EQ(menu->ShownServiceIndices(), (std::vector<int>{1, 2}));
    EXPECT_EQ(menu->ButtonGrid->Self().GetAllInChildren<UIStructureServiceButton>().size(), 2u);
    PressLevel(1);
    const std::vector<std::string> cards = ShownCards();
    EXPECT_TRUE(std::ranges::find(cards, "twin_cannon") != cards.end()) << "an uncommon item";
    EXPECT_TRUE(std::ranges::find(cards, "Cannon") != cards.end());
    for (const std::string& id : cards)
        EXPECT_LE(ShipItem::GetItemById(id)->ItemRarity, E_ITEM_RARITY::UNCOMMON) << id;

    // The close button leaves the forge's view first, and saves; the second closes the menu.
    menu->CloseButton->Click();
    RunFrames();
    EXPECT_FALSE(menu->IsCrafting());
    EXPECT_TRUE(menu->ButtonHolderGo->IsActive());
    // A Ref tests false once its object is gone, which the plain menu pointer cannot tell, so the
    // handle is taken before the second click.
    const Ref<UICraftingMenu> kept = menu;
    menu->CloseButton->Click();
    RunFrames();
    EXPECT_FALSE(kept);
}

} // namespace
} // namespace skerrow
