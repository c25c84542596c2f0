/*
 * Builds the captain's profile menus: a list of saves, an entry that names a new one, and the
 * screen of the loaded profile. The list clones templates into a grid and hands each clone a
 * pointer back to itself, so that creating or deleting a profile ends in a rebuild of the list,
 * which destroys the entry that asked for it. PlayerProfile holds the shared state: an entry loads
 * by name, then the profile screen reads LoadedProfile. Typing a name switches the menu keys off
 * through UiInput, and each way out of the field has to switch them on again.
 */
#include "game/menus/mainmenu/ProfileScreens.h"

#include "engine/animation/Tweens.h"
#include "engine/base/Math.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Bars.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "engine/ui/layout/ScrollView.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Menus.h"
#include "game/debug/DebugProfile.h"
#include "game/menus/mainmenu/MainMenuButtons.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/menus/mainmenu/ShipPreview.h"
#include "game/menus/modals/RewardCounters.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/NameContainer.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/save/SaveTrouble.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/BrinkoServicesManager.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

void PlayRefusal() {
    PlaySoundEffect(E_GAME_SFX::NOT_ENOUGH_MONEY, 1, false, true);
}

void PlayTheme() {
    PlayMusicTrack(E_GAME_MUSIC::THEME, 1);
}

void SetMixer(E_MIXER_TYPE mixer) {
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->SetAudioMixerGroup(mixer);
}

// Labels and bars written through these helpers may be left unbound in a template and are then
// skipped. NameText is written directly, so it must be bound.
void SetText(const Ref<Label>& label, std::string text) {
    if (label)
        label->Text = std::move(text);
}

// Clamped because callers pass raw ratios: 150 XP out of 100 gives 1.5 and shows as a full bar.
void SetBar(const Ref<ProgressBar>& bar, float value) {
    if (bar)
        bar->SetValue(Clamp01(value));
}

} // namespace

REFLECT(UIProfileSelect, Component,
        FIELDS(CreateProfileTemplate, ButtonTemplate, DamagedTemplate, ScrollView, ButtonGrid), OPERATIONS(CloseMenu));
REFLECT(UIDamagedProfileEntry, Component, FIELDS(NameText, ReasonText, PathText));
REFLECT(UICreateProfileButton, Component,
        FIELDS(ButtonComponent, InputComponenet, NameText, Glow, NamingHint, ProfileNames));
REFLECT(UIProfileButton, Component,
        FIELDS(ButtonComponent, NameText, DeleteProfileButton, ChestButtonComponent, NumChestsText, InstructionsText,
               GoodsText, GoldText, EmeraldText, SapphireText, RubyText, DiamondText, XPBar, XPText, PercentCompleteBar,
               PercentText));
REFLECT(UIProfile, Component,
        FIELDS(PlayButton, ShopButton, FadePanelUI, FadeTime, CaptainText, GoldText, ChestsButton),
        OPERATIONS(CloseMenu, PlayGame, GoToShopMenu));

// The list.

void UIProfileSelect::OnEnable() {
    PlayTheme();
    RefreshButtons(true);
    BrinkoAnalyticsManager::ScreenVisit("ProfileSelect");
}

// Lays the grid out in a fixed order: the create entry if there is room, then the profiles, then
// the damaged files. Callers that are themselves entries of the grid are doomed by this call and
// must not count on living past the frame.
void UIProfileSelect::RefreshButtons(bool resetScrollView) {
    for (const Ref<SceneObject>& child : ButtonGrid->ChildList()) {
        // Out of the layout at once, though the object lasts until the frame's end.
        child->SetActive(false);
        Destroy(*child);
    }
    const int count = PlayerProfile::GetNumProfiles();
    // With MaxProfiles at 3, two profiles still leave the create entry in the list and a third
    // removes it. SetInputFocus checks the same limit again when the entry is pressed.
    if (count < MaxProfiles) {
        auto& create = *Ref(AddWidgetChild(*ButtonGrid, CreateProfileTemplate->Self()).Get<UICreateProfileButton>());
        // The create entry glows just when there is no profile at all, to draw a new player to it.
        create.SetupButton(count == 0);
        create.ProfileScreen = this;
    }
    int index = 0;
    for (const Held<PlayerProfile>& profile : PlayerProfile::ProfilesOnSystem) {
        auto& entry = *Ref(AddWidgetChild(*ButtonGrid, ButtonTemplate->Self()).Get<UIProfileButton>());
        // Must come before SetupButton, which passes Index on to the ship preview. The preview
        // shifts its camera by that index, so entries 0, 1 and 2 film their ships at different
        // places instead of on top of each other.
        entry.SetIndex(index);
        entry.SetupButton(profile.Get(), index == 0);
        entry.ProfileScreen = this;
        // Menu navigation starts on the first profile. With no profiles it is given the whole grid
        // further down, so the create entry can still be reached.
        if (index == 0)
            BrinkoStatics::EnableMenuNavigation(&entry.Self());
        ++index;
    }
    for (const PlayerProfile::DamagedProfile& file : PlayerProfile::DamagedProfiles)
        Ref(AddWidgetChild(*ButtonGrid, DamagedTemplate->Self()).Get<UIDamagedProfileEntry>())
            ->Show(file.Name, file.Reason, file.Path);
    if (count == 0)
        BrinkoStatics::EnableMenuNavigation(ButtonGrid.Get());
    if (Arrangement* layout = ButtonGrid->Get<Arrangement>())
        layout->Reposition();
    // Skipped after a creation or deletion, which pass false, so that the rebuild itself does not
    // throw the view back to its start.
    if (resetScrollView)
        ScrollView->ResetPosition();
    ScrollView->UpdatePosition();
}

// The new entry gets neither a profile nor an index. While its Profile is null, pressing it does
// nothing: loading, deleting and opening chests each return early.
Ref<UIProfileButton> UIProfileSelect::AddProfileButton() {
    auto& entry = *Ref(AddWidgetChild(*ButtonGrid, ButtonTemplate->Self()).Get<UIProfileButton>());
    entry.SetupButtonWithDefaultInfo();
    entry.ProfileScreen = this;
    if (Arrangement* layout = ButtonGrid->Get<Arrangement>())
        layout->Reposition();
    ScrollView->ResetPosition();
    ScrollView->UpdatePosition();
    return &entry;
}

void UIProfileSelect::ScrollToBottom() {
    // Counts whatever hangs under the grid, not just profiles. With two children or fewer the view
    // is left where it is.
    if (ButtonGrid->ChildCount() <= 2)
        return;
    ScrollView->ResetPosition();
    ScrollView->ScrollTo({0, 1});
}

Ref<UIProfileButton> UIProfileSelect::GetLastButton() const {
    // Searches from the end, because create and damaged entries share the grid and have no
    // UIProfileButton. Destroyed entries stay among the children until the frame ends, so doomed
    // ones are passed over; otherwise a call straight after a rebuild could return an entry about
    // to vanish.
    for (int i = ButtonGrid->ChildCount() - 1; i >= 0; --i)
        if (auto* entry = ButtonGrid->Child(i).Get<UIProfileButton>(); entry && !entry->Self().IsDoomed())
            return entry;
    Log::Info("UIProfileSelect: There are no buttons under the button grid!");
    return nullptr;
}

void UIProfileSelect::CloseMenu() {
    PlayButtonPush();
    MainMenuController::Instance->GoToMainMenu();
    BrinkoAdManager::HideBannerAd();
}

// Creating a profile.

void UICreateProfileButton::OnCreate() {
    ButtonComponent->Clicked.Set(this, &UICreateProfileButton::SetInputFocus);
    InputComponenet->OnSubmit.Set(this, &UICreateProfileButton::NameProfile);
    // Leaving the field without a name must not leave the keys switched off, nor the proposed name on the entry as
    // if a captain of that name were being made.
    InputComponenet->OnCancel.Set(this, [this] {
        IsNaming = false;
        SetControllerInput(true);
        // Passes the glow's present state back in, so leaving the field keeps the highlight the
        // list chose for this entry.
        SetupButton(Glow && Glow->IsActive());
    });
    SetupButton(false);
}

void UICreateProfileButton::OnEnable() {
    // With the whole text selected on focus, the first key typed replaces the proposed name.
    InputComponenet->SelectAllOnFocus = true;
    InputComponenet->SetEnabled(false);
}

void UICreateProfileButton::OnDisable() {
    // Covers the entry being hidden or rebuilt in the middle of typing. The flag behind this is
    // global, so the keys would otherwise stay dead in whatever menu comes next.
    SetControllerInput(true);
}

void UICreateProfileButton::SetControllerInput(bool on) {
    UiInput::IgnoreKeys = !on;
}

// Returns the entry to its resting look: field off, button on, so that a press reaches
// SetInputFocus. It does not clear IsNaming; the cancel handler does that before calling here.
void UICreateProfileButton::SetupButton(bool glow) {
    Self().SetActive(true);
    InputComponenet->SetEnabled(false);
    ButtonComponent->SetEnabled(true);
    NameText->Text = "Create New Profile";
    InputComponenet->SetValue("Create New Profile");
    if (Glow)
        Glow->SetActive(glow);
    if (NamingHint)
        NamingHint->SetActive(false);
}

void UICreateProfileButton::SetInputFocus() {
    // A click on the entry while a name is being typed only keeps the typing going: proposing a fresh name then
    // would throw away what the player has written.
    if (IsCreating || (IsNaming && InputComponenet->IsEditing()))
        return;
    if (PlayerProfile::GetNumProfiles() >= UIProfileSelect::MaxProfiles) {
        PlayRefusal();
        UIModalWindow::OpenWindow(fmt::format("You can only create a new profile when there are LESS than {} profiles.",
                                              UIProfileSelect::MaxProfiles),
                                  false, true);
        return;
    }
    // Drops a focus routine still waiting for its frame, so that two quick presses open the field
    // once. The IsCreating test above has to come first: stopping a CreateProfile in flight would
    // leave IsCreating set and the entry deaf to presses.
    StopAllRoutines();
    StartRoutine(SetFocusCallback());
}

Routine UICreateProfileButton::SetFocusCallback() {
    // The keys go off before the wait, so the menu does not react to them in the frame between the
    // press and the field opening.
    SetControllerInput(false);
    PlayButtonPush();
    co_await NextFrame();
    InputComponenet->SetEnabled(true);
    // Without a name container the field opens empty, and submitting it unchanged is refused as a
    // blank name.
    InputComponenet->SetValue(ProfileNames ? ProfileNames->GetRandomName() : std::string());
    InputComponenet->BeginEditing();
    // Set last, once the field is open. NameProfile ignores any submit that arrives while this is
    // false.
    IsNaming = true;
    if (NamingHint)
        NamingHint->SetActive(true);
}

void UICreateProfileButton::NameProfile() {
    if (IsCreating || !IsNaming)
        return;
    std::string name = InputComponenet->GetValue();
    // Catches empty names and names made of blanks alone, such as three spaces, before IsValidName
    // is asked.
    if (name.find_first_not_of(" \t\n\r") == std::string::npos) {
        Log::Info("UICreateProfileButton.NameProfile: The input you are trying to read is NULL.");
        return Refuse("Please choose a valid name.");
    }
    if (!PlayerProfile::IsValidName(name))
        return Refuse("Please choose a valid name.");
    StartRoutine(CreateProfile(std::move(name)));
}

// Takes the name by value because the routine outlives the call that started it, and the name is
// needed again after the wait for the refusal messages.
Routine UICreateProfileButton::CreateProfile(std::string name) {
    // Held over the wait so that neither a second submit nor a press on the entry can start
    // another creation.
    IsCreating = true;
    const int result = co_await PlayerProfile::CreateProfile(name);
    IsCreating = false;
    IsNaming = false;
    switch (result) {
    case PlayerProfile::Created:
        InputComponenet->EndEditing();
        // Has to precede the rebuild, since RefreshButtons switches this entry off and dooms it.
        SetControllerInput(true);
        // The list is rebuilt, this entry with it.
        ProfileScreen->RefreshButtons(false);
        ProfileScreen->ScrollToBottom();
        break;
    case PlayerProfile::NameTaken:
        // A name can be taken by a file that is not shown as a playable profile. The player is
        // then told the reason and the path, since no entry of that name could be loaded or
        // deleted from the list.
        if (const PlayerProfile::DamagedProfile* damaged = PlayerProfile::FindDamaged(name))
            Refuse(fmt::format("The name {} is taken by a damaged file ({}), {}. Copy it away, or choose a "
                               "different name.",
                               name, damaged->Reason, damaged->Path));
        else
            Refuse(fmt::format("A profile with name {} already exists.  Please choose a different name.", name));
        break;
    default:
        // A recorded save failure is more telling than a complaint about the name, so it is shown
        // when there is one.
        if (const std::string& reason = SaveTrouble::LastFailure(); !reason.empty())
            Refuse(fmt::format("The profile could not be made: {}.", reason));
        else
            Refuse("Please choose a valid name.");
        break;
    }
}

void UICreateProfileButton::Refuse(std::string message) {
    InputComponenet->EndEditing();
    if (NamingHint)
        NamingHint->SetActive(false);
    // The keys return before the window opens, so the window can be answered with them. They also
    // stay on if no window could be opened, in which case nothing restarts the naming.
    SetControllerInput(true);
    const Ref<UIModalWindow> window = UIModalWindow::OpenWindow(message, false, true);
    if (!window)
        return;
    window->OnWindowConfirmResult.Add(this, [this] {
        PlayRefusal();
        // Goes through the usual entry point, so the profile limit is checked again and a fresh
        // random name replaces the refused one.
        SetInputFocus();
    });
}

// An entry.

void UIProfileButton::OnCreate() {
    ButtonComponent->Clicked.Set(this, &UIProfileButton::TryLoadProfile);
    DeleteProfileButton->Clicked.Set(this, &UIProfileButton::DeleteProfile);
    ChestButtonComponent->Clicked.Set(this, &UIProfileButton::OpenChestMenu);
}

std::string UIProfileButton::NameTextValue() const {
    return NameText->Text;
}

void UIProfileButton::SetNameTextValue(std::string_view name) {
    NameText->Text = name;
}

// Leaves NameText alone; the name of such an entry is set through SetNameTextValue.
void UIProfileButton::SetupButtonWithDefaultInfo() {
    Self().SetActive(true);
    ButtonComponent->SetEnabled(true);
    ChestButtonComponent->Self().SetActive(false);
    DeleteProfileButton->Self().SetActive(false);
    if (InstructionsText)
        InstructionsText->Self().SetActive(false);
    for (const Ref<Label>& label : {GoldText, EmeraldText, SapphireText, RubyText, DiamondText})
        SetText(label, "0");
    SetText(XPText, fmt::format("{}/{}", 0, 100));
    SetBar(XPBar, 0);
    SetText(PercentText, "0%");
    SetBar(PercentCompleteBar, 0);
}

// Fills the entry from the profile's current figures. Nothing here follows later changes, so the
// list has to be refreshed to show them.
void UIProfileButton::SetupButton(Ref<PlayerProfile> profile, bool showInstructions) {
    Self().SetActive(true);
    Profile = profile;
    ButtonComponent->SetEnabled(true);
    if (InstructionsText)
        InstructionsText->Self().SetActive(showInstructions);
    if (!profile) {
        // Returns with Profile already null, so the entry stays visible with its template's texts
        // but its actions do nothing.
        Log::Error("{}.SpawnShipMen: The profile is null!", ClassName());
        return;
    }
    const int chests = profile->GetNumChests();
    ChestButtonComponent->Self().SetActive(chests >= 1 && CanOpenChests());
    SetText(NumChestsText, std::to_string(chests));
    NameText->Text = profile->PlayerName;

    const Inventory& inventory = profile->PlayerInventory;
    SetText(GoodsText, std::to_string(inventory.PlayerGoods));
    const Currency& money = inventory.PlayerCurrency;
    SetText(GoldText, std::to_string(money.Gold));
    SetText(EmeraldText, std::to_string(money.Emerald));
    SetText(SapphireText, std::to_string(money.Sapphire));
    SetText(RubyText, std::to_string(money.Ruby));
    SetText(DiamondText, std::to_string(money.Diamond));

    SetText(XPText, fmt::format("{}/{}", profile->PlayerXP, profile->PlayerMaxXP));
    // The cast keeps the division from being a whole-number one: 30 of 120 gives 0.25, not 0. A
    // maximum of zero gives an empty bar instead of a division by zero.
    SetBar(XPBar, profile->PlayerMaxXP > 0 ? static_cast<float>(profile->PlayerXP) / profile->PlayerMaxXP : 0);

    // The share runs from 0 to 1, and the text shows it times 100, rounded: 0.456 reads as 46%
    // while the bar stands at 0.456. A profile not yet played counts as 0 without being asked.
    const float complete = profile->IsFirstPlay ? 0 : profile->GetPercentComplete();
    SetText(PercentText, fmt::format("{}%", RoundToInt(complete * 100)));
    SetBar(PercentCompleteBar, complete);
    ShowShip(*profile);
}

bool UIProfileButton::CanOpenChests() {
    // Only a main menu with both chest screens can open what the button offers.
    const Ref<MainMenuController> menu = MainMenuController::Instance;
    return menu && menu->GetMenu("OpenChestMenu_IAP") && menu->GetMenu("OpenChestMenu_Game");
}

void UIProfileButton::ShowShip(const PlayerProfile& profile) {
    std::string shipId = profile.NextShipID;
    if (shipId.empty()) {
        Log::Info("{}.SpawnShipMen: Next ship name was null. Displaying starter ship.", ClassName());
        shipId = "Starter";
    }
    Ref<Ship> ship;
    // The ship comes back through the second argument, and both the answer and the ship must hold.
    // Otherwise the preview is not touched.
    if (!profile.OwnsShip(shipId, ship) || !ship) {
        Log::Info("{}.SpawnShipMen: Ship is NULL. Couldn't find ship {}", ClassName(), shipId);
        return;
    }
    // Inactive children are searched too, so a preview that its template keeps hidden is still
    // found.
    if (UIShipRenderer* preview = Self().GetInChildren<UIShipRenderer>(Inactive::Include))
        preview->DisplayShip(&profile, Index);
}

void UIProfileButton::TryLoadProfile() {
    // The placeholder of a creation has nothing to load.
    if (!Profile)
        return;
    PlayButtonPush();
    // Copied first, so that the test after loading compares with the name that was asked for,
    // whatever the load does to this entry's Profile.
    const std::string name = Profile->PlayerName;
    PlayerProfile::LoadProfile(name);
    // The outcome is read from LoadedProfile. Comparing names as well catches a load that left an
    // earlier captain in place, which would otherwise open the wrong profile's screen.
    if (!PlayerProfile::LoadedProfile || PlayerProfile::LoadedProfile->PlayerName != name)
        return;
    MainMenuController::Instance->GoToMenu("Profile");
    GameManager::SpawnStartData.SetLocaleSpawn(E_WORLD_LOCALE::HUMAN);
}

void UIProfileButton::OpenChestMenu() {
    if (!Profile)
        return;
    PlayerProfile::LoadProfile(Profile->PlayerName);
    GameManager::SpawnStartData.SetLocaleSpawn(E_WORLD_LOCALE::HUMAN);
    MainMenuController::Instance->GoToOpenChestMenu();
}

void UIProfileButton::DeleteProfile() {
    if (!Profile)
        return;
    PlayButtonPush();
    const std::string name = Profile->PlayerName;
    const Ref<UIModalWindow_Important> window = UIModalWindow_Important::OpenWindow(
        fmt::format("Are you sure you want to delete profile {}?  This cannot be undone.", name));
    if (!window)
        return;
    // Owned by the list and capturing copies, not this entry: the refresh inside the handler
    // destroys the entry, and the list may also have been rebuilt before the player answers.
    window->OnWindowResult.Add(ProfileScreen.Get(), [screen = ProfileScreen, name] {
        PlayerProfile::DeleteProfile(name);
        screen->RefreshButtons(false);
        BrinkoStatics::EnableMenuNavigation(&screen->Self());
    });
}

// A damaged file.

void UIDamagedProfileEntry::Show(std::string_view name, std::string_view reason, std::string_view path) {
    Self().SetActive(true);
    NameText->Text = name;
    ReasonText->Text = fmt::format("Damaged: {}", reason);
    PathText->Text = path;
}

// The loaded profile.

void UIProfile::OnCreate() {
    // The panel is switched on but fully transparent, ready for the fade in CloseMenu.
    if (FadePanelUI) {
        FadePanelUI->Self().SetActive(true);
        FadePanelUI->Alpha = 0;
    }
    Inventory::OnCurrencyUpdated.Add(this, &UIProfile::ShowGold);
    Inventory::OnChestsChanged.Add(this, &UIProfile::ShowChests);
    DebugProfile::AddTo(Self());
}

void UIProfile::ShowGold() {
    if (GoldText && PlayerProfile::LoadedProfile)
        GoldText->Text = std::to_string(PlayerProfile::LoadedProfile->PlayerInventory.PlayerCurrency.Gold);
}

void UIProfile::OnEnable() {
    // Cleared on each opening, or Play would stay dead after the first launch from this screen.
    IsLaunching = false;
    PlayTheme();
    SetMixer(E_MIXER_TYPE::PROFILE);
    if (PlayerProfile::LoadedProfile) {
        PlayerProfile::LoadedProfile->SetLocaleUnlockState(E_WORLD_LOCALE::HUMAN, true);
        SetText(CaptainText, PlayerProfile::LoadedProfile->PlayerName);
    }
    // PlayButton must be bound, as it is used here and below without a test, while ShopButton may
    // be missing.
    if (Button* play = PlayButton->Self().GetInChildren<Button>())
        play->Clicked.Set(this, &UIProfile::PlayGame);
    if (ShopButton) {
        ShopButton->Clicked.Set(this, &UIProfile::GoToShopMenu);
        if (UIChestCounter* chests = ShopButton->Self().GetInChildren<UIChestCounter>(Inactive::Include))
            chests->UpdateChestCount();
    }
    ShowGold();
    // No real count is -1, so the call below cannot take its early return. Without this, a captain
    // with 0 chests opened after another with 0 would leave the button and its badge as they were.
    ShownChests = -1;
    ShowChests();
    BrinkoAnalyticsManager::ScreenVisit("Profile");
    BrinkoStatics::EnableMenuNavigation(&PlayButton->Self());
}

void UIProfile::OnDisable() {
    SetMixer(E_MIXER_TYPE::DEFAULT);
}

// Counted as the screen opens, for whichever captain is loaded, and again whenever a chest comes into store or is
// opened while it is up, as the prize wheel pays one.
void UIProfile::ShowChests() {
    const int chests = PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->GetNumChests() : 0;
    if (!ChestsButton || chests == ShownChests)
        return;
    ShownChests = chests;
    ChestsButton->SetAvailable(chests > 0);
    if (UIChestCounter* badge = ChestsButton->Self().GetInChildren<UIChestCounter>(Inactive::Include))
        badge->UpdateChestCount();
}

Routine UIProfile::WaitThenExecute(Callback<> action, float seconds) {
    co_await Seconds(seconds);
    // An empty action is allowed; the routine then just waits.
    if (action)
        action();
}

void UIProfile::CloseMenu() {
    SetMixer(E_MIXER_TYPE::DEFAULT);
    MainMenuController::Instance->GoToMenu("ProfileSelect");
    if (FadePanelUI)
        AlphaTween::Start(FadePanelUI->Self(), FadeTime, 1).Then({this, [this] {
                                                                      AlphaTween::Start(FadePanelUI->Self(), FadeTime,
                                                                                        0);
                                                                  }});
}

void UIProfile::PlayGame() {
    // The spin locks the input, but a second click can land in the same frame as the first.
    if (std::exchange(IsLaunching, true))
        return;
    UiInput::IgnoreAll = true;
    PlayButtonPush();
    PlayButton->PlaySpin();
    BrinkoAdManager::HideBannerAd();
    BrinkoServicesManager::SaveGame();
}

void UIProfile::GoToShopMenu() {
    PlayButtonPush();
    MainMenuController::Instance->GoToStoreMenu();
}

} // namespace skerrow
