/*
 * Deals every ship onto a card in a column per band of levels and keeps the page's header and
 * button in step with the card in the middle. A scroll step or a drag moves a carousel; the
 * carousels then call back, or a delayed UpdateMenu runs, and both paths read the centred column
 * and card again. That refresh stores CenteredCard, which the button's press later acts on, so the
 * card must be refreshed before a press can mean anything. The profile's NextShipID decides which
 * ship counts as the one being sailed. IsRefreshing keeps the refresh from starting itself again
 * through the carousels' callbacks.
 */
#include "game/screens/ships/UIShipMenu.h"

#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/managers/BrinkoLightManager.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/cards/UICenterOnChild.h"
#include "game/hud/controller/UIControllerScroll.h"
#include "game/hud/layout/SmallLayout.h"
#include "game/menus/mainmenu/ShipPreview.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/ships/ShipCards.h"
#include "game/screens/ships/UIShipInspection.h"
#include "game/screens/widgets/UITransactionButton.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"

namespace skerrow {

REFLECT_RECORD(UIShipMenu::TransactionStateInfo, FIELDS(GlowColor, SmokeColor));
REFLECT(UIShipMenu, Component,
        FIELDS(Screen_ShipCards, Screen_ShipInspection, CurrentShipSprite, TransactionButton, GlowSprite, SmokeSprite,
               CurrentShipColor, CanPurchaseColor, CannotPurchaseColor, HorCenterOnChild, FrameHeaderSprite,
               FrameHeaderText, FrameInfoText, FrameSprite, VerCenterOnChilds, CardTemplate, Panel),
        OPERATIONS(Deactivate, UpdateMenu, TransactionPushCallback, OpenInspectionMenu, FocusOnFirstCard,
                   ResetDragStrength));

// Life of the page.

void UIShipMenu::OnCreate() {
    if (!Panel)
        Panel = Self().Get<skerrow::Panel>();
    ControllerScroll = Self().Get<UIControllerScroll>();
    if (ControllerScroll) {
        ControllerScroll->OnScrollHorizontal.Add(this, &UIShipMenu::OnScrollHorizontal);
        ControllerScroll->OnScrollVertical.Add(this, &UIShipMenu::OnScrollVertical);
    }
    DealCards();
    ShowCards();
    if (HorCenterOnChild)
        HorCenterOnChild->onCenter = {this, &UIShipMenu::OnHorizontalCentered};
    // A card dragged to the middle of its column changes the button as much as a column does.
    for (const Ref<UIBrinkoCenterOnChild>& column : VerCenterOnChilds)
        if (column)
            column->onCenter = {this, &UIShipMenu::OnHorizontalCentered};
    // The button's own parts are found in its OnCreate, which may come after this one.
    if (Button* button = TransactionButton ? TransactionButton->Self().Get<Button>() : nullptr)
        button->Clicked.Set(this, &UIShipMenu::TransactionPushCallback);
}

void UIShipMenu::DealCards() {
    if (!CardTemplate)
        return;
    // Cheapest first within a column, as a captain climbs.
    std::vector<Ref<Ship>> ships = Ship::AllShips();
    // Level decides first and gold only breaks ties: a level 3 ship at 900 gold is dealt before a
    // level 5 ship at 200. The sort works on a local list, so the order of the ships elsewhere is
    // untouched.
    std::ranges::stable_sort(ships, {},
                             [](const Ref<Ship>& ship) { return std::pair(ship->ShipLevel, ship->ShipCost.Gold); });
    int index = 0;
    // The index runs on across the columns: with three ships in the first column and two in the
    // second, the second holds cards 3 and 4. OpenInspectionMenu is given this number, so it must
    // stay unique over the whole page.
    for (int band = 0; band < CountOf(VerCenterOnChilds); ++band) {
        UIBrinkoCenterOnChild* column = VerCenterOnChilds[band];
        // A null entry still uses up its band, because the band is the position in the list.
        if (!column)
            continue;
        // A column past the last band is clamped to the last band. If NumBands were 3, a column at
        // position 3 would take band 2 again and give its ships further cards with indices of
        // their own.
        for (const Ref<Ship>& ship : ships)
            if (ShipFrameData::BandOfLevel(ship->ShipLevel) == std::min(band, ShipFrameData::NumBands - 1))
                SpawnCopy(*CardTemplate, &column->Self()).Setup(*ship, index++);
        // A band without ships has no column.
        if (SceneObject* holder = column->Self().Parent(); holder && column->Self().ChildCount() == 0)
            holder->SetActive(false);
    }
}

void UIShipMenu::OnEnable() {
    Activate();
    BrinkoLightManager::OnLightToggledEvent.Raise(E_LIGHT_TYPE::SHIP);
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->TryShowToolTip(ToolTipType::SHIP);
    BrinkoAnalyticsManager::ScreenVisit("ShipMenu");
    BrinkoAnalyticsManager::StoreOpened("ShipMenu");
}

void UIShipMenu::OnFirstFrame() {
    // The carousels find their views as they come into the scene, after this page.
    CenterOnCurrentShip();
    UpdateMenu();
}

void UIShipMenu::OnDisable() {
    ShowCards();
    BrinkoLightManager::OnLightToggledEvent.Raise(E_LIGHT_TYPE::NONE);
}

void UIShipMenu::OnUpdate() {
    // Asked every frame, so the controller's scrolling follows whichever screen is showing, no
    // matter which method switched them.
    if (ControllerScroll)
        ControllerScroll->SetEnabled(IsShowingCards());
}

bool UIShipMenu::IsShowingCards() const {
    return Screen_ShipCards && Screen_ShipCards->IsActive();
}

void UIShipMenu::ShowCards() {
    if (Screen_ShipInspection)
        Screen_ShipInspection->Self().SetActive(false);
    if (Screen_ShipCards)
        Screen_ShipCards->SetActive(true);
}

void UIShipMenu::Activate(bool /*unused*/) {
    // OnEnable calls this method too, with the object already active; the test keeps that call
    // from switching it on again.
    if (!Self().IsActive())
        Self().SetActive(true);
    if (!Panel)
        Panel = Self().Get<skerrow::Panel>();
    ShowCards();
    // OnHorizontalCentered ignores the carousels while the panel is below full alpha, so a page
    // left faded would stop following them.
    if (Panel)
        Panel->Alpha = 1;
    CenterOnCurrentShip();
    UpdateMenu();
    // The carousels may still be moving when the first update reads them; the second, 0.2 later,
    // picks up where they came to rest.
    CallAfter(ScrollSettleDelay, {this, &UIShipMenu::UpdateMenu});
}

void UIShipMenu::CenterOnCurrentShip() {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    for (const Ref<UIBrinkoCenterOnChild>& column : VerCenterOnChilds) {
        if (!column || column->Self().ChildCount() == 0)
            continue;
        const std::vector<Ref<ShipCard>> cards = column->Self().GetAllInChildren<ShipCard>(Inactive::Include);
        // Without a profile, or when no card matches, nothing is found: each column then opens on
        // its first child and the horizontal carousel is left where it is.
        const auto sailed = std::ranges::find_if(cards, [profile](const Ref<ShipCard>& card) {
            return profile && card->OwnedShip && card->OwnedShip->ID == profile->NextShipID;
        });
        column->CenterOn(sailed != cards.end() ? &(*sailed)->Self() : &column->Self().Child(0));
        if (sailed != cards.end() && HorCenterOnChild)
            HorCenterOnChild->CenterOnHolderOf(column->Self());
    }
}

void UIShipMenu::Deactivate() {
    PlayButtonPush();
    // Only goes back from the inspection to the cards; the page itself stays active.
    ShowCards();
}

// Scrolling.

void UIShipMenu::OnScrollHorizontal(int step) {
    if (!HorCenterOnChild)
        return;
    HorCenterOnChild->Step(step);
    CallAfter(ScrollSettleDelay, {this, &UIShipMenu::UpdateMenu});
}

void UIShipMenu::OnScrollVertical(int step) {
    if (!HorCenterOnChild || !HorCenterOnChild->centeredObject())
        return;
    auto* column = HorCenterOnChild->centeredObject()->GetInChildren<UICenterOnChild>(Inactive::Include);
    // A step is dropped while the column is not centred, so quick presses do not pile up.
    // Horizontal steps have no such limit.
    if (!column || !column->IsCentered() || !column->centeredObject())
        return;
    column->Step(step);
    CallAfter(ScrollSettleDelay, {this, &UIShipMenu::UpdateMenu});
}

void UIShipMenu::UpdateMenu() {
    // The frame and the button are refreshed before the hover is set, so the button that gets it
    // already shows the centred ship.
    ChangeShipFrame();
    DisplayTransactionButtonInfo();
    // This method also runs from delayed calls, which can arrive after the inspection has opened;
    // the hover must not be pulled to a button on the hidden screen.
    if (TransactionButton && IsShowingCards())
        UiInput::SetHovered(&TransactionButton->Self());
}

void UIShipMenu::OnHorizontalCentered(SceneObject& /*centered*/) {
    // The horizontal carousel and every column report here. IsRefreshing drops the reports that
    // DisplayCentredShip causes itself; the other tests drop those that come while the cards are
    // hidden, the page is disabled or the panel is still faded.
    if (IsRefreshing || !IsShowingCards() || !IsEnabled() || (Panel && Panel->Alpha < 1))
        return;
    ChangeShipFrame();
    DisplayTransactionButtonInfo();
}

void UIShipMenu::ChangeShipFrame() {
    if (!HorCenterOnChild || !HorCenterOnChild->centeredObject())
        return;
    UIShipFrame* frame = HorCenterOnChild->centeredObject()->Get<UIShipFrame>();
    // A centred holder without a frame leaves the header and CenteredFrame as they were for the
    // previous column.
    if (!frame)
        return;
    CenteredFrame = frame;
    if (FrameHeaderSprite)
        FrameHeaderSprite->Image = frame->FrameSpriteName();
    if (FrameHeaderText)
        FrameHeaderText->Text = frame->FrameHeaderText();
    if (FrameInfoText)
        FrameInfoText->Text = frame->FrameInfoText();
    if (FrameSprite)
        FrameSprite->Image = frame->FrameSprite();
}

bool UIShipMenu::AllCentered() const {
    if (!HorCenterOnChild || !HorCenterOnChild->IsCentered())
        return false;
    // Null columns count as centred, and so does an empty list, but a missing horizontal carousel
    // makes the answer false.
    return std::ranges::all_of(
        VerCenterOnChilds, [](const Ref<UIBrinkoCenterOnChild>& column) { return !column || column->IsCentered(); });
}

void UIShipMenu::FocusOnFirstCard() {
    if (!HorCenterOnChild)
        return;
    const float strength = HorCenterOnChild->CenterStrength() * FocusSpringFactor;
    // The stronger spring is set before the move is asked for. The columns get the horizontal
    // carousel's strength, not their own doubled: if it is 8, all of them pull with 16 until
    // ResetDragStrength runs.
    HorCenterOnChild->springStrength = strength;
    HorCenterOnChild->CenterOnFirst();
    for (const Ref<UIBrinkoCenterOnChild>& column : VerCenterOnChilds)
        if (column) {
            column->springStrength = strength;
            column->CenterOnFirst();
        }
    CallAfter(FocusSpringTime, {this, &UIShipMenu::ResetDragStrength});
}

void UIShipMenu::ResetDragStrength() {
    for (const Ref<UIBrinkoCenterOnChild>& column : VerCenterOnChilds)
        if (column)
            column->ResetDragStrength();
    if (HorCenterOnChild)
        HorCenterOnChild->ResetDragStrength();
}

// The button under the carousel.

void UIShipMenu::DisplayTransactionButtonInfo() {
    if (VerCenterOnChilds.empty())
        return;
    // Re-centring the columns below tells this page again.
    const bool wasRefreshing = std::exchange(IsRefreshing, true);
    DisplayCentredShip();
    // The earlier value is put back instead of false, so a nested call cannot lift the guard while
    // the outer one is still at work.
    IsRefreshing = wasRefreshing;
}

void UIShipMenu::DisplayCentredShip() {
    const SceneObject* centredColumn = HorCenterOnChild ? HorCenterOnChild->centeredObject().Get() : nullptr;
    for (const Ref<UIBrinkoCenterOnChild>& column : VerCenterOnChilds) {
        if (!column)
            continue;
        // CenteredCard is written only for a column inside the centred holder. If that column has
        // nothing centred, it becomes null and the button keeps its last look; if no column
        // matches, the earlier card stays.
        if (centredColumn && column->Self().IsWithin(*centredColumn)) {
            column->ShouldScale = true;
            const Ref<SceneObject> centred = column->centeredObject();
            CenteredCard = centred ? centred->Get<ShipCard>() : nullptr;
        } else {
            column->ShouldScale = false;
        }
    }
    // A second pass, so that every column has its ShouldScale before any is centred again. Each is
    // centred on the child it already has, so the choice of card does not change.
    for (const Ref<UIBrinkoCenterOnChild>& column : VerCenterOnChilds)
        if (column && column->centeredObject())
            column->CenterOn(column->centeredObject().Get());
    if (!CenteredCard || !CenteredCard->OwnedShip)
        return;

    const Ship& ship = *CenteredCard->OwnedShip;
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    const bool owned = OwnsShip(&ship);
    const bool levelReached = CanPurchaseShipAtLevel(ship.ShipLevel);
    // The order matters: a ship being sailed that is also owned would otherwise read "Select". An
    // owned ship whose level is not reached reads "Unlock" in the colours of one that cannot be
    // bought, and having it never brings up the price.
    if (profile && ship.ID == profile->NextShipID)
        ShowButtonState("Current Ship", CurrentShipColor, false, 0, true);
    else if (owned && levelReached)
        ShowButtonState("Select", CurrentShipColor, true, 1, false);
    else if (owned)
        ShowButtonState("Unlock", CannotPurchaseColor, true, 1, false);
    else if (levelReached && HasEnoughGoldToPurchase(ship.ShipCost) && HasEnoughCurrencyToPurchase(ship.ShipCost))
        ShowButtonState("Unlock", CanPurchaseColor, true, 1, false);
    else
        ShowButtonState("Unlock", CannotPurchaseColor, true, 1, false);
}

// Sets text, tints, alpha and the current-ship mark together, so nothing of the previous ship's
// state is left behind when the centred card changes.
void UIShipMenu::ShowButtonState(std::string_view text, const TransactionStateInfo& colours, bool showEffects,
                                 float alpha, bool isCurrentShip) {
    if (TransactionButton)
        TransactionButton->SetText(text);
    SetSpriteColor(GlowSprite, colours.GlowColor, showEffects);
    SetSpriteColor(SmokeSprite, colours.SmokeColor, showEffects);
    if (TransactionButton)
        TransactionButton->SetAlpha(alpha);
    if (CurrentShipSprite)
        CurrentShipSprite->Self().SetActive(isCurrentShip);
    // On the current ship the button is only made transparent: pressing it sails the same ship again.
    SetTransactionButtonState(true);
}

void UIShipMenu::TransactionPushCallback() {
    PlayButtonPush();
    if (!CenteredCard || !CenteredCard->OwnedShip)
        return;
    const Ship& ship = *CenteredCard->OwnedShip;
    // The same two tests that give "Select" on the button. Any other ship only opens its
    // inspection, even one the player can afford: no gold is spent from this page.
    if (OwnsShip(&ship) && CanPurchaseShipAtLevel(ship.ShipLevel))
        SelectShip(ship);
    else
        OpenInspectionMenu(CenteredCard->Index);
    UISetLayer::OnSetLayer.Raise();
    if (HorCenterOnChild && HorCenterOnChild->centeredObject())
        HorCenterOnChild->CenterOn(HorCenterOnChild->centeredObject().Get());
    // SelectShip may have changed the profile, so the button is worked out again from it.
    DisplayTransactionButtonInfo();
}

void UIShipMenu::SelectShip(const Ship& ship) {
    const Ref<PlayerProfile> profile = PlayerProfile::LoadedProfile.Get();
    if (!profile)
        return;
    PlaySoundEffect(E_GAME_SFX::EQUIP_SAIL);
    profile->ChangeShip(&ship);
    if (GameManager::Instance())
        GameManager::ChangeShips();
    // Saved after ChangeShip, so that the stored profile includes the change.
    PlayerProfile::SaveProfile();
    // Only the first root that is not null is searched; the loop ends there even if it holds no
    // preview.
    for (const Ref<WidgetRoot>& root : WidgetRoot::All()) {
        if (!root)
            continue;
        if (UIShipRenderer* preview = root->Self().GetInChildren<UIShipRenderer>())
            preview->DisplayShip(profile.Get(), 0);
        break;
    }
}

void UIShipMenu::OpenInspectionMenu(int index) {
    PlayButtonPush();
    // With the cards hidden, IsShowingCards turns false: carousel reports are ignored and OnUpdate
    // switches the controller's scrolling off.
    if (Screen_ShipCards)
        Screen_ShipCards->SetActive(false);
    if (Screen_ShipInspection)
        Screen_ShipInspection->Init(index);
}

std::vector<Ref<ShipCard>> UIShipMenu::Cards() const {
    std::vector<Ref<ShipCard>> cards;
    for (const Ref<UIBrinkoCenterOnChild>& column : VerCenterOnChilds)
        if (column)
            for (const Ref<ShipCard>& card : column->Self().GetAllInChildren<ShipCard>(Inactive::Include))
                cards.push_back(card);
    std::ranges::stable_sort(cards, {}, [](const Ref<ShipCard>& card) { return card->Index; });
    return cards;
}

// Questions of the profile.

bool UIShipMenu::OwnsShip(const Ship* ship) {
    // With no profile loaded, this and the three questions below answer false, so every ship reads
    // "Unlock" in the colours of one that cannot be bought.
    return ship && PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->OwnsShip(ship->ID);
}

bool UIShipMenu::CanPurchaseShipAtLevel(int level) {
    return PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->CanPurchaseShipAtLevel(level);
}

bool UIShipMenu::HasEnoughGoldToPurchase(Currency cost) {
    return PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->PlayerInventory.HasEnoughGoldToPurchase(cost);
}

bool UIShipMenu::HasEnoughCurrencyToPurchase(Currency cost) {
    return PlayerProfile::LoadedProfile &&
           PlayerProfile::LoadedProfile->PlayerInventory.HasEnoughCurrencyToPurchase(cost);
}

void UIShipMenu::SetSpriteColor(Sprite* sprite, Color color, bool active) {
    if (!sprite)
        return;
    sprite->Self().SetActive(active);
    sprite->Tint = color;
}

void UIShipMenu::SetTransactionButtonState(bool active) {
    if (!TransactionButton)
        return;
    // The look and the collider are switched together, so that a button shown as disabled does not
    // keep an active collider.
    TransactionButton->SetButtonState(active ? ButtonState::Normal : ButtonState::Disabled);
    TransactionButton->SetColliderState(active);
}

} // namespace skerrow
