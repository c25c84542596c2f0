#include "game/menus/mainmenu/ProfileScreens.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FaultyDisk.h"

namespace skerrow {
namespace {

using testing::SizeIs;

/// The list of captains on its own, as the main menu shows it.
class ProfileList : public EngineTest {
protected:
    ProfileList() {
        MainMenuController::StartingMenu = "ProfileSelect";
        SceneObject& menus = Spawn("components: {MainMenuController: {Menus: [./ProfileSelect]}}\n"
                                   "children: {ProfileSelect: {base: UI/Menus/ProfileSelect}}",
                                   &Spawn("base: UI/Kit/Screen"));
        List = menus.GetInChildren<UIProfileSelect>();
        // Loaded before the disk fails, as it would be by any earlier message.
        Resources::Load<UIModalWindow>("UI/Screens/Screen_ModalWindow");
    }

    UICreateProfileButton& CreateEntry() const { return *List->ButtonGrid->GetInChildren<UICreateProfileButton>(); }

    /// Presses the create entry and types the name into the field it opens.
    void StartNaming(std::string_view name) const {
        UICreateProfileButton& entry = CreateEntry();
        entry.SetInputFocus();
        RunFrames(5);
        ASSERT_TRUE(entry.InputComponenet->IsEditing());
        // No captain's card is listed until the name is submitted.
        ASSERT_FALSE(List->ButtonGrid->GetInChildren<UIProfileButton>());
        entry.InputComponenet->SetValue(std::string(name));
    }

    static std::string Refusal() { return UIModalWindow::Window ? UIModalWindow::Window->ConfirmationText->Text : ""; }

    Ref<UIProfileSelect> List;
};

TEST_F(ProfileList, AFailedWriteIsRefusedLikeABadNameAndTheNextTryCreates) {
    ASSERT_TRUE(List);
    StartNaming("Bert");
    EXPECT_TRUE(UiInput::IgnoreKeys);
    {
        const FaultyDisk disk(FaultyDisk::Fault::Open);
        CreateEntry().NameProfile();
        RunFrames(3);
    }
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(Refusal(), "Please choose a valid name.");
    EXPECT_EQ(PlayerProfile::GetNumProfiles(), 0);
    // The keys work again while the refusal is up, so a gamepad can answer it.
    EXPECT_FALSE(UiInput::IgnoreKeys);

    // Its confirm starts the naming over, with a new placeholder.
    UIModalWindow::Window->Confirm();
    RunFrames(5);
    EXPECT_FALSE(UIModalWindow::Window);
    EXPECT_TRUE(UiInput::IgnoreKeys);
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
    const auto chestButton = [this] {
        List->RefreshButtons(false);
        return List->ButtonGrid->GetInChildren<UIProfileButton>()->ChestButtonComponent->Self().IsActive();
    };
    EXPECT_FALSE(chestButton());

    MainMenuController& controller = *MainMenuController::Instance;
    for (const char* name : {"OpenChestMenu_IAP", "OpenChestMenu_Game"})
        controller.Menus.emplace_back(&Spawn(fmt::format("name: {}", name), &controller.Self()));
    EXPECT_TRUE(chestButton());
}

} // namespace
} // namespace skerrow
