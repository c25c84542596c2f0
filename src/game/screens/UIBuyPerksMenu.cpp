/*
 * Runs the perk shop: a shelf of cards, a panel that confirms a purchase, and rows that count down
 * the perks already running. The shelf's centred card and the keys' focus follow each other,
 * through FollowFocus one way and OnCenterCallback the other. Opening the panel fixes the choice
 * in PerkToPurchase, and confirming buys that perk. The OnPerkPurchased event then closes the
 * panel and rebuilds the rows.
 */
#include "game/screens/UIBuyPerksMenu.h"

#include "engine/animation/ClipMachine.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/Navigable.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/statics/Menus.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/UICenterOnChild.h"
#include "game/hud/controller/UIControllerScroll.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "game/ship/PlayerPerk.h"

namespace skerrow {
namespace {

// Shared by the shop's music coming in and the theme's return, so both changes take equally long.
constexpr float MusicTransition = 1;

void RefuseShortPurse() {
    UIModalWindow::OpenWindow("You don't have enough to purchase this perk!", false, true);
}

} // namespace

REFLECT(UIBuyPerksMenu, Component,
        FIELDS(CloseButton, PurchaseButton, CancelPurchaseButton, ConfirmPurchaseButton, ButtonGrid, PerkTimeGrid,
               PerkInfoPanel, PerkNameText, PlayerNameText, PerkDescriptionText, PerkIcon, PerkAnimatorComp,
               PerkTimeToSpawn, PurchaseButtonGlow, CenterOnChild, ControllerScroll),
        OPERATIONS(OpenPerkInfoPanelFromCenter, ClosePerkInfoPanel, PurchaseCenteredPerk, CloseMenu));
REFLECT(UIBuyPerkButton, Component,
        FIELDS(NameText, DescriptionText, Icon, GlowSprite, GlowSpriteAnimated, SelectedColor, UnselectedColor, CostGO,
               CostGrid, GoldText, EmeraldText, SapphireText, RubyText, DiamondText, PriceText),
        OPERATIONS(OpenPerkMenu, PurchasePerk));
REFLECT(UIPlayerPerk_TimeRemaining, Component, FIELDS(PerkSprite, PerkText));

// The screen.

void UIBuyPerksMenu::OpenMenu() {
    PlayButtonPush();
    // The keys' focus goes to the card that the shelf centres on its first frame.
    if (const Ref<UIBuyPerksMenu> menu = BrinkoStatics::OpenMenuOnce(BuyPerksMenu, "Screen_BuyPerks"))
        menu->ShowTimeRemaining();
}

void UIBuyPerksMenu::OnCreate() {
    // The cards are gathered and filled before the centring callback is attached, because that
    // callback walks BuyPerkButtons.
    SetButtonPerks();
    // A carousel set on the screen wins; the search is only a fallback.
    if (!CenterOnChild)
        CenterOnChild = Self().GetInChildren<UICenterOnChild>(Inactive::Include);
    if (CenterOnChild)
        CenterOnChild->onCenter = {this, &UIBuyPerksMenu::OnCenterCallback};
    if (ControllerScroll)
        ControllerScroll->OnScrollHorizontal.Add(this, &UIBuyPerksMenu::OnScrollHorizontal);
    UiInput::OnFocusChanged.Add(this, &UIBuyPerksMenu::FollowFocus);
    PurchaseButton->Clicked.Set(this, &UIBuyPerksMenu::OpenPerkInfoPanelFromCenter);
    ConfirmPurchaseButton->Clicked.Set(this, &UIBuyPerksMenu::PurchaseCenteredPerk);
    CancelPurchaseButton->Clicked.Set(this, &UIBuyPerksMenu::ClosePerkInfoPanel);
    CloseButton->Clicked.Set(this, &UIBuyPerksMenu::CloseMenu);
    // Listening to the event, instead of refreshing in PurchaseCenteredPerk, also covers a perk
    // bought straight from its card.
    OnPerkPurchased.Add(this, [this] {
        ClosePerkInfoPanel();
        ShowTimeRemaining();
    });
}

void UIBuyPerksMenu::OnEnable() {
    if (const Ref<BrinkoBGMManager> music = BrinkoAudioManager::BGMManager) {
        music->PlayBGM(E_GAME_MUSIC::SHOP, MusicTransition, true, true);
        music->SetAudioMixerGroup(E_MIXER_TYPE::DEFAULT);
    }
}

// The carousel picks its own first card, the one nearest the middle of the shelf, so that the shelf opens full.
void UIBuyPerksMenu::OnFirstFrame() {
    // Hidden before the focus moves, since FocusedCard finds no card while the panel shows and
    // FollowFocus would then do nothing.
    PerkInfoPanel->SetActive(false);
    FocusCentredCard();
}

void UIBuyPerksMenu::FollowFocus() {
    const UIBuyPerkButton* focused = IsEnabled() && Self().IsActiveInScene() ? FocusedCard() : nullptr;
    // The comparison ends the circle: centring a card can move the focus, which calls this again,
    // and by then the card is already centred.
    if (focused && CenterOnChild && CenterOnChild->centeredObject() != &focused->Self())
        CenterOnChild->CenterOn(&focused->Self());
}

// The card that holds the focus, or null. While the panel shows the answer is null, so the shelf
// does not turn behind it.
UIBuyPerkButton* UIBuyPerksMenu::FocusedCard() const {
    const Ref<SceneObject> focus = UiInput::Focused();
    if (!focus || IsPanelShown())
        return nullptr;
    for (const Ref<UIBuyPerkButton>& button : BuyPerkButtons)
        if (button && focus->IsWithin(button->Self()))
            return button.Get();
    return nullptr;
}

void UIBuyPerksMenu::FocusCentredCard() {
    const Ref<SceneObject> centred = CenterOnChild ? CenterOnChild->centeredObject() : nullptr;
    // Takes a control inside the card, because the focus needs something navigable. With no
    // centred card, or none with such a control, the focus stays put.
    if (const Navigable* button = centred ? centred->GetInChildren<Navigable>() : nullptr)
        UiInput::SetHovered(&button->Self());
}

// Pairs cards and perks by position, and the shorter list sets how many are filled: with six cards
// and four perks, the last two cards are left as they are.
void UIBuyPerksMenu::SetButtonPerks() {
    BuyPerkButtons.clear();
    for (const Ref<UIBuyPerkButton>& button : ButtonGrid->Self().GetAllInChildren<UIBuyPerkButton>(Inactive::Include))
        BuyPerkButtons.push_back(button);
    const auto& perks = PlayerPerkUtility::AllPerks();
    for (size_t i = 0; i < BuyPerkButtons.size() && i < perks.size(); ++i)
        BuyPerkButtons[i]->SetPerk(perks[i]);
    ButtonGrid->Reposition();
}

// Null when nothing is centred or the centred object is not a card, so callers must check.
Ref<PlayerPerk> UIBuyPerksMenu::CenteredPerk() const {
    if (!CenterOnChild || !CenterOnChild->centeredObject())
        return nullptr;
    const UIBuyPerkButton* button = CenterOnChild->centeredObject()->Get<UIBuyPerkButton>();
    return button ? button->PerkToPurchase : nullptr;
}

// Throws away the old rows and spawns one for each active perk. It runs when the menu opens and
// again after each purchase.
void UIBuyPerksMenu::ShowTimeRemaining() {
    SceneObject& rows = PerkTimeGrid->Self();
    for (int i = 0; i < rows.ChildCount(); ++i)
        Destroy(rows.Child(i));
    int count = 0;
    if (PlayerProfile::LoadedProfile && PerkTimeToSpawn)
        for (const Held<PlayerPerk>& perk : PlayerProfile::LoadedProfile->CurrentPerks) {
            // Perks that have run out may still be in the profile's list; they get no row and are
            // not counted.
            if (!perk || !perk->IsActive())
                continue;
            UIPlayerPerk_TimeRemaining& row = SpawnCopy(*PerkTimeToSpawn, &rows);
            row.Self().Name = "Perk_" + FirstLetterUppercase(perk->PerkType);
            row.Self().SetLayerOfTree(Self().Layer());
            row.Init(perk.Get());
            ++count;
        }
    PerkTimeGrid->Reposition();
    // Set even when the count is zero, so the animator also learns that no perk is running.
    if (PerkAnimatorComp)
        PerkAnimatorComp->SetInt("PerkCount", count);
}

void UIBuyPerksMenu::OnScrollHorizontal(int step) {
    if (CenterOnChild)
        CenterOnChild->Step(step);
}

void UIBuyPerksMenu::OnCenterCallback(SceneObject& centered) {
    // A turn by the stick or the wheel takes the focus along when it was on a card, or on nothing shown on this page
    // (on the panel's hidden button, when the page opens).
    const Ref<SceneObject> focus = UiInput::Focused();
    // The focus stays where it is while the panel or a modal window is open, and also when it is
    // on a visible control of this page that is not a card, such as a close button.
    if (!IsPanelShown() && !ModalWindows::IsOpen(UIModalWindow::Window.Get()) &&
        (!focus || !focus->IsActiveInScene() || !focus->IsWithin(Self()) || FocusedCard()))
        FocusCentredCard();
    // Every card is coloured again on each turn, so the one that was centred before loses its glow
    // without having to be remembered.
    for (const Ref<UIBuyPerkButton>& button : BuyPerkButtons) {
        if (!button)
            continue;
        if (&button->Self() == &centered)
            button->SetColorSelected();
        else
            button->SetColorUnselected();
    }
}

// A missing panel counts as hidden.
bool UIBuyPerksMenu::IsPanelShown() const {
    return PerkInfoPanel && PerkInfoPanel->IsActive();
}

void UIBuyPerksMenu::ShowPanelFor(const PlayerPerk& perk) {
    // Checked before anything is shown, so a player who cannot pay never sees the confirmation.
    // Having no loaded profile ends in the same refusal.
    if (!PlayerProfile::LoadedProfile ||
        !PlayerProfile::LoadedProfile->PlayerInventory.HasEnoughCurrencyToPurchase(perk.Cost)) {
        PlaySoundEffect(E_GAME_SFX::NOT_ENOUGH_MONEY, 1, false, true);
        RefuseShortPurse();
        // PerkToPurchase is already set by now, but PurchaseCenteredPerk also demands a visible
        // panel, so the refused perk cannot be confirmed.
        return;
    }
    PerkNameText->Text = perk.GetPerkName();
    PerkDescriptionText->Text = perk.GetLongDescription();
    PerkIcon->Image = perk.GetIconName();
    PlayerNameText->Text = PlayerProfile::LoadedProfile->PlayerName;
    PerkInfoPanel->SetActive(true);
    if (PurchaseButtonGlow)
        PurchaseButtonGlow->SetActive(false);
    // Keys and stick now move within the panel; ClosePerkInfoPanel hands navigation back to the
    // page and brings the glow back.
    BrinkoStatics::EnableMenuNavigation(PerkInfoPanel.Get());
}

void UIBuyPerksMenu::OpenPerkInfoPanelFromCenter() {
    PlayButtonPush();
    const Ref<PlayerPerk> perk = CenteredPerk();
    if (IsPanelShown() || !perk)
        return;
    // Fixed at this moment, so the purchase is for the perk the panel describes even if the shelf
    // turns afterwards.
    PerkToPurchase = perk;
    ShowPanelFor(*perk);
}

// The same panel, opened from a card's own button instead of from the centre. While it is shown, a
// second request changes nothing, so the text and the remembered perk stay in step.
void UIBuyPerksMenu::OpenPerkInfoPanel(Ref<PlayerPerk> perk) {
    PlayButtonPush();
    if (IsPanelShown())
        return;
    PerkToPurchase = perk;
    if (perk)
        ShowPanelFor(*perk);
}

// Serves the cancel button and the purchase event alike, so the push sound plays in both cases.
void UIBuyPerksMenu::ClosePerkInfoPanel() {
    PlayButtonPush();
    if (PerkInfoPanel)
        PerkInfoPanel->SetActive(false);
    if (PurchaseButtonGlow)
        PurchaseButtonGlow->SetActive(true);
    BrinkoStatics::EnableMenuNavigation(&Self());
}

void UIBuyPerksMenu::PurchaseCenteredPerk() {
    PlayButtonPush();
    // The panel stays open until the receipt is acknowledged, so a second press here would pay again.
    if (!PerkToPurchase || !IsPanelShown() || ModalWindows::IsOpen(UIModalWindow::Window.Get()))
        return;
    // Buys the perk remembered when the panel opened, not whichever card is centred now.
    PerkToPurchase->Purchase();
}

void UIBuyPerksMenu::CloseMenu() {
    PlayButtonPush();
    const Ref<BrinkoBGMManager> music = BrinkoAudioManager::BGMManager;
    // Reached from the main menu, the page gives way to the theme and the store menu, and the
    // store opens even without a music manager. During a game it only resumes the music.
    if (MainMenuController::Instance) {
        if (music)
            music->PlayBGM(E_GAME_MUSIC::THEME, MusicTransition, false, true);
        MainMenuController::Instance->GoToStoreMenu();
    } else if (InGameHUD::Instance && music) {
        music->UnPauseBGM(false);
    }
    // The shared reference is dropped and navigation returned before the page is destroyed, so
    // neither is left to a page that is going away.
    BuyPerksMenu = nullptr;
    ModalWindows::ReturnNavigation();
    Destroy(Self());
}

// A boost's button.

void UIBuyPerkButton::FindMenu() {
    // Looked up once and kept. Both SetPerk and OpenPerkMenu ask for it, so neither depends on the
    // other having run.
    if (!PerkMenu)
        PerkMenu = Self().GetInParents<UIBuyPerksMenu>(Inactive::Include);
}

void UIBuyPerkButton::SetPerk(Ref<PlayerPerk> perk) {
    FindMenu();
    // A null perk leaves the card exactly as it was, including any perk it held.
    if (!perk) {
        Log::Warning("The perk is null!");
        return;
    }
    PerkToPurchase = perk;
    if (CostGO)
        CostGO->SetActive(true);
    SetCostText(GoldText, perk->Cost.Gold);
    SetCostText(EmeraldText, perk->Cost.Emerald);
    SetCostText(SapphireText, perk->Cost.Sapphire);
    SetCostText(RubyText, perk->Cost.Ruby);
    SetCostText(DiamondText, perk->Cost.Diamond);
    if (GoldText) {
        // The gold label must sit under a parent, because it is the whole row that moves, not the
        // label.
        SceneObject& row = *GoldText->Self().Parent();
        Vec3 place = row.LocalPosition();
        // A price in gold alone places its row at GoldOnlyRowHeight; with any other currency in
        // the price the row goes to 0. Both cases are written, so a card given a new perk does not
        // keep the old height.
        place.y = perk->Cost.HasOnlyGold() ? GoldOnlyRowHeight : 0;
        row.SetLocalPosition(place);
    }
    if (CostGrid)
        CostGrid->Reposition();
    if (PriceText)
        PriceText->Self().SetActive(false);
    // The icon and the two texts are used without a check, so a card must have all three, unlike
    // the optional cost fields above.
    Icon->Image = perk->GetIconName();
    NameText->Text = perk->GetShortDescription();
    DescriptionText->Text = perk->GetLongDescription();
    // Turn and scale are set outright, not added, so filling the same card twice gives the same
    // pose.
    Self().SetLocalEuler({0, 180, 0});
    Self().SetLocalScale(Vec3(ShownScale));
}

void UIBuyPerkButton::SetCostText(Label* label, int amount) {
    ShowAmountInRow(label, amount);
}

void UIBuyPerkButton::SetColorSelected() {
    if (GlowSprite)
        GlowSprite->Tint = SelectedColor;
    // The animated glow is switched on here and off in SetColorUnselected, so it shows on the
    // centred card alone.
    if (GlowSpriteAnimated) {
        GlowSpriteAnimated->Tint = SelectedColor;
        GlowSpriteAnimated->Self().SetActive(true);
    }
}

void UIBuyPerkButton::SetColorUnselected() {
    if (GlowSprite)
        GlowSprite->Tint = UnselectedColor;
    if (GlowSpriteAnimated) {
        GlowSpriteAnimated->Tint = UnselectedColor;
        GlowSpriteAnimated->Self().SetActive(false);
    }
}

void UIBuyPerkButton::OpenPerkMenu() {
    PlayButtonPush();
    FindMenu();
    // The menu plays the purse check and fills the panel; the card only says which perk is meant.
    if (PerkMenu)
        PerkMenu->OpenPerkInfoPanel(PerkToPurchase);
}

// Buys at once, without the panel that OpenPerkMenu goes through.
void UIBuyPerkButton::PurchasePerk() {
    PlayButtonPush();
    if (!PerkToPurchase) {
        Log::Warning("Perk to purchase is null!");
        return;
    }
    PerkToPurchase->Purchase();
}

// A running boost.

void UIPlayerPerk_TimeRemaining::Init(Ref<PlayerPerk> perk) {
    Perk = perk;
    if (perk && PerkSprite)
        PerkSprite->Text = perk->GetIconFromSpriteSheet();
}

void UIPlayerPerk_TimeRemaining::OnEnable() {
    // The routine may start before Init has supplied a perk, as ShowTimeRemaining spawns the row
    // first; CountDown waits for it.
    StartRoutine(CountDown());
}

// Days, hours, minutes and seconds, each at least two digits: 1 day, 2 hours, 3 minutes and 4
// seconds give "01:02:03:04". Time that has run out gives all zeros, never negative parts.
std::string UIPlayerPerk_TimeRemaining::FormatTimeRemaining(const PlayerPerk& perk) {
    const TimeSpan left = perk.GetTimeRemaining();
    const TimeSpan::Parts parts = left > TimeSpan() ? left.Split() : TimeSpan::Parts{};
    return fmt::format("{:02}:{:02}:{:02}:{:02}", parts.Days, parts.Hours, parts.Minutes, parts.Seconds);
}

Routine UIPlayerPerk_TimeRemaining::CountDown() {
    while (true) {
        // Checks frame by frame, so the first text appears as soon as the perk is set instead of
        // up to a second later.
        while (!Perk)
            co_await NextFrame();
        PerkText->Text = FormatTimeRemaining(*Perk);
        co_await Seconds(1);
    }
}

} // namespace skerrow
