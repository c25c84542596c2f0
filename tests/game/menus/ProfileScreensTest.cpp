/*
 * Exercises the main menu's list of captains: naming a new one, showing those on disk, and telling
 * the player when a file cannot be written or read. A name is entered by SetInputFocus, a few
 * frames, SetValue and then NameProfile, in that order. Profiles are real files, and a FaultyDisk
 * makes the disk fail for as long as it is in scope. LoadedProfile is static, so the tests that
 * change or save a captain call LoadProfile first.
 */
#include "game/menus/mainmenu/ProfileScreens.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Bars.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/items/ShipItem.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/save/BrinkoSecurity.h"
#include "game/profile/save/SaveTrouble.h"
#include "game/ship/Ship.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FaultyDisk.h"

namespace skerrow {
namespace {

using namespace testing;

/// The list of captains on its own, as the main menu shows it.
class ProfileList : public EngineTest {
protected:
    ProfileList() {
        // Static, so it is set before the controller is spawned; it names the child that Menus
        // lists below.
        MainMenuController::StartingMenu = "ProfileSelect";
        SceneObject& menus = Spawn("components: {MainMenuController: {Menus: [./ProfileSelect]}}\n"
                                   "children: {ProfileSelect: {base: UI/Menus/ProfileSelect}}",
                                   &Spawn("base: UI/Kit/Screen"));
        List = menus.GetInChildren<UIProfileSelect>();
        // Loaded before the disk fails, as it would be by any earlier message.
        Resources::Load<UIModalWindow>("UI/Screens/Screen_ModalWindow");
    }

    // The lookup's result is dereferenced, so the grid must hold a create entry when this is
    // called.
    UICreateProfileButton& CreateEntry() const { return *List->ButtonGrid->GetInChildren<UICreateProfileButton>(); }

    /// Presses the create entry and types the name into the field it opens.
    void StartNaming(std::string_view name) const {
        UICreateProfileButton& entry = CreateEntry();
        entry.SetInputFocus();
        RunFrames(5);
        // A failed ASSERT returns from this helper only: the failure is recorded, but the calling
        // test goes on.
        ASSERT_TRUE(entry.InputComponenet->IsEditing());
        // No captain's card is listed until the name is submitted.
        ASSERT_FALSE(List->ButtonGrid->GetInChildren<UIProfileButton>());
        entry.InputComponenet->SetValue(std::string(name));
    }

    static std::string Refusal() { return UIModalWindow::Window ? UIModalWindow::Window->ConfirmationText->Text : ""; }

    // Goes through the whole naming without StartNaming's check that no captain's card is listed,
    // so it also serves when a profile exists already or the name will be refused.
    void Create(std::string_view name) const {
        UICreateProfileButton& entry = CreateEntry();
        entry.SetInputFocus();
        RunFrames(5);
        entry.InputComponenet->SetValue(std::string(name));
        entry.NameProfile();
        RunFrames(5);
    }

    /// The notices of failed saves on show, by their text.
    static std::vector<std::string> SaveNotices() {
        std::vector<std::string> texts;
        for (const Ref<UIModalWindow_Glow>& window : Scene::FindAll<UIModalWindow_Glow>())
            texts.push_back(window->ConfirmationText->Text);
        return texts;
    }

    // Writes the bytes straight to the profile's path without going through SaveProfile, so they
    // need not form a profile. WriteAtomically's result tests false on success, hence
    // ASSERT_FALSE.
    static void StoreDamaged(std::string_view name, std::string_view bytes) {
        ASSERT_FALSE(Files::WriteAtomically(PlayerProfile::ProfileFilePath(name), bytes));
    }

    Ref<UIProfileSelect> List;
};

TEST_F(ProfileList, AFailedWriteIsRefusedWithWhyAndTheNextTryCreates) {
    ASSERT_TRUE(List);
    StartNaming("Bert");
    EXPECT_TRUE(UiInput::IgnoreKeys);
    {
        // The fault ends with this block: the naming and the frames after it meet the failing
        // disk, the second try further down a working one.
        const FaultyDisk disk(FaultyDisk::Fault::Open);
        CreateEntry().NameProfile();
        RunFrames(3);
    }
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(Refusal(), fmt::format("The profile could not be made: the game is not allowed to write in the saves "
                                     "folder {}.",
                                     PlayerProfile::InternalProfilePath()));
    EXPECT_EQ(PlayerProfile::GetNumProfiles(), 0);
    // The keys work again while the refusal is up, so a gamepad can answer it.
    EXPECT_FALSE(UiInput::IgnoreKeys);

    // Its confirm starts the naming over, with a new placeholder.
    UIModalWindow::Window->Confirm();
    RunFrames(5);
    EXPECT_FALSE(UIModalWindow::Window);
    EXPECT_TRUE(UiInput::IgnoreKeys);
    // Confirming the refusal has reopened the field, so the name is set without another
    // SetInputFocus.
    CreateEntry().InputComponenet->SetValue("Bert");
    CreateEntry().NameProfile();
    RunFrames(5);
    EXPECT_EQ(PlayerProfile::GetNumProfiles(), 1);
    EXPECT_FALSE(UiInput::IgnoreKeys);
    EXPECT_EQ(Refusal(), "");
}

TEST_F(ProfileList, AnEntryOffersItsChestsOnlyWhereAChestScreenCanOpenThem) {
    StartNaming("Bert");
    CreateEntry().NameProfile();
    RunFrames(5);
    PlayerProfile::LoadProfile("Bert");
    PlayerProfile::LoadedProfile->PlayerInventory.GiveGameChest(E_ITEM_RARITY::RARE, 1);
    PlayerProfile::SaveProfile();
    // Refreshes the list before it looks, so each call tells what the entry offers at that moment.
    const auto chestButton = [this] {
        List->RefreshButtons(false);
        return List->ButtonGrid->GetInChildren<UIProfileButton>()->ChestButtonComponent->Self().IsActive();
    };
    // The captain already holds a rare chest, so it is the lack of a chest screen that keeps the
    // button hidden.
    EXPECT_FALSE(chestButton());

    MainMenuController& controller = *MainMenuController::Instance;
    // Objects with a name and no components are enough here: the button goes by what the
    // controller's Menus hold.
    for (const char* name : {"OpenChestMenu_IAP", "OpenChestMenu_Game"})
        controller.Menus.emplace_back(&Spawn(fmt::format("name: {}", name), &controller.Self()));
    EXPECT_TRUE(chestButton());
}

// Completion counts the whole catalogue, so a captain who has come by everything, read back from her file, is shown
// wholly complete: no item or ship that she holds is lost on the way, and none that counts is out of reach.
TEST_F(ProfileList, ACaptainWhoOwnsEveryItemAndShipIsShownWhollyComplete) {
    Create("Bert");
    PlayerProfile::LoadProfile("Bert");
    PlayerProfile& bert = *PlayerProfile::LoadedProfile;
    bert.IsFirstPlay = false;
    // Saves before it refreshes, so the entry reflects the profile as it stands now. Text and bar
    // are returned together, so both have to agree.
    const auto shown = [this] {
        PlayerProfile::SaveProfile();
        List->RefreshButtons(false);
        const UIProfileButton& entry = *List->ButtonGrid->GetInChildren<UIProfileButton>();
        return std::pair(entry.PercentText->Text, entry.PercentCompleteBar->GetValue());
    };
    EXPECT_NE(shown().first, "100%");

    // Consumables are not given, and the entry must still reach 100%, so they cannot count towards
    // completion.
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (!item->IsConsumable())
            bert.PlayerInventory.GiveItem(item->ID, 1);
    // Ships she already owns are passed over, so none is given twice.
    for (const Ref<Ship>& ship : Ship::AllShips())
        if (!bert.OwnsShip(ship->ID))
            bert.GiveShip(ship.Get());
    EXPECT_EQ(shown(), std::pair(std::string("100%"), 1.f));
}

TEST_F(ProfileList, AFailedSaveIsShownOnceForEachKindOfFailureUntilASaveWorks) {
    using enum FaultyDisk::Fault;
    Create("Bert");
    PlayerProfile::LoadProfile("Bert");
    Resources::Load<UIModalWindow_Glow>("UI/Screens/Screen_SaveNotice");
    // The disk fails for one save only, since the fault goes out of scope on return. The result is
    // -1 for a failed save and 0 for one that worked.
    const auto saveWith = [](FaultyDisk::Fault fault) {
        const FaultyDisk disk(fault);
        return PlayerProfile::SaveProfile();
    };
    EXPECT_EQ(saveWith(FullDisk), -1);
    EXPECT_EQ(saveWith(FullDisk), -1);
    EXPECT_THAT(SaveNotices(), ElementsAre(HasSubstr("could not be saved: the disk is full")));
    EXPECT_EQ(SaveTrouble::LastFailure(), "the disk is full");

    EXPECT_EQ(saveWith(Open), -1);
    // A full disk was reported before, and the different failure in between does not make it news
    // again: four failed saves, two notices.
    EXPECT_EQ(saveWith(FullDisk), -1);
    EXPECT_THAT(SaveNotices(), SizeIs(2));
    EXPECT_THAT(SaveNotices(), Contains(HasSubstr("is not allowed to write in the saves folder")));

    // Once a save has worked, the same failure is news again.
    EXPECT_EQ(saveWith(None), 0);
    EXPECT_EQ(SaveTrouble::LastFailure(), "");
    // The same failure as the first, but the save that worked has cleared what was already told,
    // so a third notice joins the two still on show.
    EXPECT_EQ(saveWith(FullDisk), -1);
    EXPECT_THAT(SaveNotices(), SizeIs(3));
    // Every failed save logs its error, whether or not a notice is shown: four before the save
    // that worked and one after it.
    EXPECT_THAT(TakeErrors(), SizeIs(5));
}

TEST_F(ProfileList, ADamagedFileIsListedWithWhereItIsButCannotBeChosenNorNamedAgain) {
    Create("Bert");
    // The text stops inside the Gold element before it is encrypted, so it is the XML that is cut
    // short, not the encrypted bytes.
    const std::string cut = BrinkoSecurity::EncryptToBytes("<?xml version=\"1.0\"?><GameSave name=\"Cut\"><Gold>5");
    StoreDamaged("Cut", cut);
    List->RefreshButtons(false);
    List->RefreshButtons(false);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cut.brnk"))) << "logged once, however often the list is shown";

    const std::vector<Ref<UIDamagedProfileEntry>> damaged = List->ButtonGrid->GetAllInChildren<UIDamagedProfileEntry>();
    ASSERT_THAT(damaged, SizeIs(1));
    EXPECT_EQ(damaged[0]->NameText->Text, "Cut");
    EXPECT_EQ(damaged[0]->ReasonText->Text, "Damaged: it is cut short");
    EXPECT_EQ(damaged[0]->PathText->Text, PlayerProfile::ProfileFilePath("Cut"));
    // Hidden buttons are searched too, so the entry must have no button at all, not merely one
    // switched off.
    EXPECT_FALSE(damaged[0]->Self().GetInChildren<Button>(Inactive::Include));
    EXPECT_THAT(List->ButtonGrid->GetAllInChildren<UIProfileButton>(), SizeIs(1));
    // It takes none of the three places.
    EXPECT_TRUE(List->ButtonGrid->GetInChildren<UICreateProfileButton>());

    // The unreadable file keeps its name taken. Creating over it would destroy whatever is left of
    // that save, so the bytes on disk must stay exactly as they were stored.
    Create("Cut");
    EXPECT_THAT(Refusal(), AllOf(HasSubstr(PlayerProfile::ProfileFilePath("Cut")), HasSubstr("it is cut short")));
    EXPECT_EQ(Files::Read(PlayerProfile::ProfileFilePath("Cut")), cut);
}

} // namespace
} // namespace skerrow
