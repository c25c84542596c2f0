/*
 * Walks through the story's menus in a running game: the upgrade menu with its drop slot, the
 * mission giver's menu and the cove menu. The screens are reached through the HUD, which opens
 * them. The giver and the cove hide themselves when they open the upgrades and return when those
 * close, so pause, music and drawing order have to survive that detour and be restored when the
 * outer menu closes. Text and card checks run a few frames first, since a menu fills in after it
 * is opened.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/core/helpers/ColorExtensions.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/BrinkoItemCard.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/TradeWindows.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/missions/MissionManager.h"
#include "game/screens/story/UIDabloonDragDropArea.h"
#include "game/screens/story/UIDabloonUpgradeMenu.h"
#include "game/screens/story/UIMissionMenu.h"
#include "game/screens/story/UIPiratesCoveMenu.h"
#include "game/screens/story/UIStoryMissionMenu.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

/// A run in open water with the story's screens at hand.
class StoryScreens : public SeaTest {
protected:
    static InGameHUD& Hud() { return *InGameHUD::Instance; }
    static UIDabloonUpgradeMenu& Upgrades() { return *Hud().Panel_DabloonMenu; }
    // Inactive children are included, so the slot is found even while the part of the menu that
    // holds it is hidden.
    static UIDabloonDragDropArea& Slot() {
        return *Upgrades().Self().GetInChildren<UIDabloonDragDropArea>(Inactive::Include);
    }

    // Searches the visible labels of the whole scene for a part of their text, for messages whose
    // label the test has no direct path to.
    static bool Shows(std::string_view text) {
        return std::ranges::any_of(Scene::FindAll<Label>(), [&](const Ref<Label>& label) {
            return label->Self().IsActiveInScene() && label->Text.find(text) != std::string::npos;
        });
    }

    // Lists the shown items in card order. The list may hold empty entries and cards without an
    // item, and both are skipped.
    static std::vector<std::string> CardIds() {
        std::vector<std::string> ids;
        for (const Ref<BrinkoCraftingCard>& card : Upgrades().cards)
            if (card && card->Item())
                ids.push_back(card->Item()->ID);
        return ids;
    }

    static void OpenUpgrades() {
        Hud().OpenDabloonMenu({});
        RunFrames(3);
    }
};

TEST_F(StoryScreens, AnItemWithoutAnUpgradeIsRefusedAndTheSlotKeepsWhatItHeld) {
    OpenUpgrades();
    EXPECT_THAT(CardIds(), testing::ElementsAre("Cannon", "Shotgun_Tutorial")) << "by rarity, then by name";
    ASSERT_TRUE(Slot().TryAddItem("Cannon"));
    EXPECT_EQ(Slot().CurrItemText->Text, "Cannon");
    EXPECT_EQ(Slot().NewItemText->Text, "Brass Cannon");
    // The drop itself is accepted without a dabloon. The lack of one shows in the glow of the
    // button.
    EXPECT_EQ(Slot().ButtonGlow->Tint, ColorExtensions::Color_Cannot_Purchase) << "no dabloon yet";

    EXPECT_FALSE(Slot().TryAddItem("Cannon_Brass")) << "an upgrade's result has no upgrade of its own";
    // The refusal appears in a modal window, which gets two frames to come up before its text is
    // looked for.
    RunFrames(2);
    EXPECT_TRUE(Shows("This item cannot be upgraded."));
    EXPECT_EQ(Slot().CurrItemText->Text, "Cannon");
    // Dismisses the modal, so that the slot is used again without a window over it.
    UIModalWindow::Window->Confirm();

    Slot().RemoveItem();
    EXPECT_EQ(Slot().CurrItemText->Text, "Place Item Here");
    EXPECT_FALSE(Slot().CurrentBlueprint);
}

TEST_F(StoryScreens, AnUpgradedEquippedItemStaysInItsSlotAndTheHoldIsSavedAtOnce) {
    // One dabloon is the price of one upgrade, so the count must be back at 0 after the
    // confirmation.
    Profile().PlayerInventory.GiveDabloons(1);
    int upgrades = 0;
    UIDabloonDragDropArea::OnItemUpgraded.Add(Owner(), [&] { ++upgrades; });
    OpenUpgrades();
    ASSERT_TRUE(Slot().TryAddItem("Cannon"));
    Slot().UpgradeItem();
    RunFrames(2);
    EXPECT_EQ(Upgrades().BackButton->State(), ButtonState::Disabled) << "no way out mid-upgrade";
    const Ref<UIConfirmationWindow_Dabloon> window = Scene::Find<UIConfirmationWindow_Dabloon>();
    ASSERT_TRUE(window);
    window->Btn_Confirm->Click();
    // No frame has run since the click, so the event, the payment and the exchange of the items
    // all happen within it.
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(Profile().PlayerInventory.CollectedDabloons, 0);
    EXPECT_EQ(Profile().PlayerInventory.GetTotalItemCount("Cannon"), 0);
    EXPECT_EQ(Profile().PlayerInventory.GetTotalItemCount("Cannon_Brass"), 1);
    EXPECT_TRUE(Profile().IsItemSavedInLoadout("Cannon_Brass")) << "the slot that held the cannon";
    // The profiles are read again here, so the check below sees the stored hold and not the one in
    // play.
    PlayerProfile::RefreshSystemProfiles();
    const Ref<PlayerProfile> saved = PlayerProfile::GetProfile(Profile().PlayerName);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->PlayerInventory.GetTotalItemCount("Cannon_Brass"), 1) << "saved before the window ends";

    // Seven seconds let the upgrade window run to its end, after which the cards are built anew
    // and the slot is empty.
    RunSeconds(7);
    // The brass cannon now comes after the shotgun although its name sorts first, because the
    // order goes by rarity before name.
    EXPECT_THAT(CardIds(), testing::ElementsAre("Shotgun_Tutorial", "Cannon_Brass"));
    EXPECT_EQ(Slot().CurrItemText->Text, "Place Item Here");
}

TEST_F(StoryScreens, WithNothingUpgradeableTheMenuSaysSoAndOffersNoneOfTheLastVisitsCards) {
    OpenUpgrades();
    // The first visit must really leave two cards behind, or the empty list on the second visit
    // would prove nothing.
    ASSERT_EQ(CardIds().size(), 2u);
    Upgrades().CloseMenu();
    Profile().PlayerInventory.PlayerItems.clear();
    OpenUpgrades();
    EXPECT_TRUE(CardIds().empty());
    EXPECT_TRUE(Shows("You Have No Upgradeable Items In Your Inventory."));
}

TEST_F(StoryScreens, AFishingGiverOffersRepairsAndOnceTaughtUpgradesWhileTheOthersLowerTheBounty) {
    UIStoryMissionMenu& menu = *Hud().Panel_StoryMissionMenu;
    // Looks at the whole chain of parents, so a button inside a hidden panel does not count as
    // shown.
    const auto shown = [](const Ref<Button>& button) { return button->Self().IsActiveInScene(); };
    Hud().OpenStoryMenu("FirstMate_Avatar", E_BACKGROUND_TYPE::FISHING, false, "Ahoy");
    EXPECT_TRUE(shown(menu.RepairFleetButton));
    EXPECT_FALSE(shown(menu.UpgradeButton));
    EXPECT_FALSE(shown(menu.ReduceBountyButton));
    EXPECT_EQ(menu.InformationText->Text, "Ahoy") << "a message of the caller's stands";
    EXPECT_TRUE(GameManager::GameIsPaused());
    menu.CloseMenu();

    // The flag is set before the menu is opened again, as the buttons are chosen on opening.
    menu.ShowDabloonUpgradeButton = true;
    Hud().OpenStoryMenu("FirstMate_Avatar", E_BACKGROUND_TYPE::FISHING, false, "");
    ASSERT_TRUE(shown(menu.UpgradeButton));
    menu.OpenUpgradeMenu();
    EXPECT_TRUE(GameManager::GameIsPaused()) << "hidden for the upgrades, not closed";
    // Closing the upgrades brings the giver's menu back with a working close button. The pause
    // ends only with that menu's own CloseMenu.
    Upgrades().CloseMenu();
    EXPECT_TRUE(menu.Self().IsActiveInScene());
    EXPECT_NE(menu.CloseButton->State(), ButtonState::Disabled);
    menu.CloseMenu();
    EXPECT_FALSE(GameManager::GameIsPaused());

    Hud().OpenStoryMenu("FirstMate_Avatar", E_BACKGROUND_TYPE::MISSION, false, "");
    EXPECT_TRUE(shown(menu.ReduceBountyButton));
    EXPECT_FALSE(shown(menu.RepairFleetButton));
    EXPECT_EQ(menu.CurrBackground.Music, E_GAME_MUSIC::MISSION_HUT);
    menu.CloseMenu();
}

TEST_F(StoryScreens, TheWantedBarShowsOverAGiversMenuOnlyWhileItIsOpen) {
    UIStoryMissionMenu& menu = *Hud().Panel_StoryMissionMenu;
    const Widget& bar = *Hud().HUD_WantedBar->Get<Widget>();
    const Widget& picture = *menu.BGTexture->Self().Get<Widget>();
    Hud().OpenStoryMenu("FirstMate_Avatar", E_BACKGROUND_TYPE::SKULL, false, "");
    RunFrames(2);
    EXPECT_TRUE(bar.Self().IsActiveInScene());
    // A higher order is drawn in front. The bar is lifted above the giver's picture while the menu
    // is open and must drop below the upgrade menu later, so the lift has to be undone on closing.
    EXPECT_GT(bar.Order(), picture.Order()) << "the bounty that the menu lowers is in sight";
    menu.CloseMenu();
    Hud().OpenDabloonMenu({});
    RunFrames(2);
    EXPECT_LT(bar.Order(), Upgrades().Self().Get<Widget>()->Order()) << "and back in its place afterwards";
}

TEST_F(StoryScreens, TheCoveMenuShowsItsHintKeepsThePauseUnderTheUpgradesAndLiftsItOnlyWhenClosed) {
    UIPiratesCoveMenu& cove = *Hud().Panel_PiratesCoveMenu;
    int opened = 0;
    // The listener is added before the menu opens, since the event is counted right after the
    // call.
    cove.OnPirateCoveMenuOpened.Add(Owner(), [&] { ++opened; });
    cove.ShowDabloonUpgradeButton = true;
    Hud().OpenPiratesCoveMenu(true, "Mind the reefs");
    EXPECT_EQ(cove.hintText->Text, "Mind the reefs") << "without a chapter the hint stands";
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(cove.DabloonTutorialButton->Self().IsActive()) << "the test profile has seen every tutorial";
    EXPECT_TRUE(cove.DabloonUpgradeButton->Self().IsActive());

    cove.OpenDabloonUpgradeMenu();
    // The cove is hidden here but not closed, so the pause it started has to stay in force.
    EXPECT_FALSE(cove.Self().IsActive());
    EXPECT_TRUE(GameManager::GameIsPaused());
    Upgrades().CloseMenu();
    EXPECT_TRUE(cove.Self().IsActive()) << "back from the upgrades";
    EXPECT_EQ(cove.hintText->Text, "Mind the reefs");
    cove.SetupInfo(std::nullopt, std::nullopt);
    EXPECT_EQ(cove.hintText->Text, "Mind the reefs") << "no hint keeps the text";
    cove.CloseMenu(true);
    EXPECT_FALSE(GameManager::GameIsPaused());
}

TEST_F(StoryScreens, TheSeasMusicComesBackAfterATalkThatVisitedTheUpgrades) {
    BrinkoBGMManager& music = *BrinkoAudioManager::BGMManager;
    RunSeconds(2);
    // The sea's track is remembered instead of named, so the test holds whichever track the sea
    // plays. It must not be NONE, or a return to silence would pass as a return to the music.
    const E_GAME_MUSIC sea = music.CurrentSource.Music;
    ASSERT_NE(sea, E_GAME_MUSIC::NONE);
    // Calling this also moves the game on by three seconds, which gives a change of track time to
    // finish before it is read.
    const auto playing = [&] {
        RunSeconds(3);
        return music.CurrentSource.Music;
    };

    Hud().OpenPiratesCoveMenu(false, "Mind the reefs");
    EXPECT_EQ(playing(), E_GAME_MUSIC::STORY_GIVER_SKULL);
    Hud().Panel_PiratesCoveMenu->OpenDabloonUpgradeMenu();
    EXPECT_EQ(playing(), E_GAME_MUSIC::STRUCTURE);
    Upgrades().CloseMenu();
    // The tracks are nested: sea, cove, upgrades, then cove again and at last the sea. Closing the
    // upgrades must lead back one step and not straight to the sea.
    EXPECT_EQ(playing(), E_GAME_MUSIC::STORY_GIVER_SKULL);
    Hud().Panel_PiratesCoveMenu->CloseMenu(true);
    EXPECT_EQ(playing(), sea) << "after the cove";

    UIStoryMissionMenu& giver = *Hud().Panel_StoryMissionMenu;
    giver.ShowDabloonUpgradeButton = true;
    Hud().OpenStoryMenu("FirstMate_Avatar", E_BACKGROUND_TYPE::FISHING, false, "");
    // This track too is remembered, to be compared after the visit to the upgrades.
    const E_GAME_MUSIC fishing = playing();
    giver.OpenUpgradeMenu();
    EXPECT_EQ(playing(), E_GAME_MUSIC::STRUCTURE);
    Upgrades().CloseMenu();
    EXPECT_EQ(playing(), fishing);
    giver.CloseMenu();
    EXPECT_EQ(playing(), sea) << "after the fishing giver";
}

} // namespace
} // namespace skerrow
