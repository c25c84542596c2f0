/*
 * Shows what a trade does to the player's purse and passes the answer on to whoever opened the
 * window. Opening it fills rows of currency labels with the purse, the price and the result, then
 * gives all the rows one column width and scale. The free functions do this arithmetic and layout
 * on rows and labels passed to them, so they do not depend on the window class. Confirm and cancel
 * share one answered flag, and the first of them to run wins. No currency moves here: the OnWindow
 * handler has to do that.
 */
#include "game/menus/confirmations/UIConfirmationWindow.h"

#include "engine/animation/ClipMachine.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/core/statics/Menus.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/effects/RewardParticles.h"

#include <limits>
#include <ranges>

namespace skerrow {

REFLECT(UICurrencyLayout, Component, FIELDS(GoldText, EmeraldText, SapphireText, RubyText, DiamondText));
REFLECT(UICurrencyLayout_WithGoods, UICurrencyLayout, FIELDS(GoodsText));
REFLECT(UIConfirmationWindow, Component,
        FIELDS(Icon, ProductNameText, PlayerNameText, CurrencyLayout, PlayerLayout, ProdutLayout, EqualsLayout,
               CurrencyLayoutTotal, TotalLayout, CurrencyBGAnimator, CurrencySpawn, Btn_Cancel, Btn_Confirm),
        OPERATIONS(ConfirmChoice, CancelChoice, HideWindow, ShowWindow));

// A row of amounts.

namespace {

/// Between the widest amount of a column and the next column's.
constexpr float ColumnGap = 24;

} // namespace

// The template's cell width is remembered before SpaceColumns can overwrite it, and serves as the
// floor from then on. The type is written skerrow::Grid because the member Grid hides that name
// inside the class.
void UICurrencyLayout::OnCreate() {
    Grid = Self().Get<Arrangement>();
    if (const skerrow::Grid* cells = Self().Get<skerrow::Grid>())
        LeastColumnWidth = cells->CellWidth;
}

// Measures rendered text, so the labels must hold their final values first. A row without an
// Arrangement measures 0, and cells without a Label are passed over.
float UICurrencyLayout::WidestShown() const {
    float widest = 0;
    if (Grid)
        for (SceneObject* cell : Grid->Cells())
            if (Label* amount = cell->Get<Label>())
                widest = std::max(widest, amount->RenderedSize().x);
    return widest;
}

int UICurrencyLayout::CountShown() const {
    return Grid ? CountOf(Grid->Cells()) : 0;
}

// The floor is the width the row was made with, not its present one, so a row widened for a long
// amount can narrow again later. With a floor of 100, a width of 80 gives 100 and a width of 120
// gives 120.
void UICurrencyLayout::SpaceColumns(float width) {
    if (skerrow::Grid* cells = Self().Get<skerrow::Grid>()) {
        cells->CellWidth = std::max(LeastColumnWidth, width);
        cells->Reposition();
    }
}

// The order is a contract: callers cast an index into this array to E_CURRENCY_TYPE, so each label
// must stand at its currency's value. Entries may be null, and callers check for that.
std::array<Label*, 5> UICurrencyLayout::Texts() const {
    return {GoldText, EmeraldText, SapphireText, RubyText, DiamondText};
}

void UICurrencyLayout::LayOut() {
    if (Grid)
        Grid->Reposition();
}

void UICurrencyLayout::ToggleTextFromCurrency(const Currency& currency, bool canHideCurrency) {
    const std::array<Label*, 5> texts = Texts();
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i])
            texts[i]->Self().SetActive(currency.GetCurrencyAmount(static_cast<E_CURRENCY_TYPE>(i)) > 0 ||
                                       !canHideCurrency);
    LayOut();
}

// Writes the hidden labels too, not just those on show. ShowPurseBesidePrice and ShowPurseAfter
// depend on it: they toggle the row again by another currency set, and a label revealed that way
// must already hold its amount. Without a textColor the labels go back to white, which clears a
// tint from an earlier call.
void UICurrencyLayout::PopulateText(const Currency& currency, bool canHideCurrency, std::string_view prefix,
                                    std::optional<Color> textColor) {
    ToggleTextFromCurrency(currency, canHideCurrency);
    const std::array<Label*, 5> texts = Texts();
    for (size_t i = 0; i < texts.size(); ++i)
        SetTextValueAndColor(texts[i],
                             fmt::format("{}{}", prefix, currency.GetCurrencyAmount(static_cast<E_CURRENCY_TYPE>(i))),
                             textColor.value_or(Color::White));
    // The toggle above has already laid the row out, but with the old texts; the new ones may be
    // wider or narrower.
    LayOut();
}

void UICurrencyLayout::SetTextValueAndColor(Label* label, std::string_view value, Color color) {
    if (!label)
        return;
    label->Text = value;
    label->Tint = color;
}

// The goods follow the same rule as the currencies: 0 goods are hidden when hiding is allowed. The
// base call lays the row out before the goods label changes, hence the second layout.
void UICurrencyLayout_WithGoods::ToggleTextFromCurrency(const Currency& currency, int goods, bool canHideCurrency) {
    UICurrencyLayout::ToggleTextFromCurrency(currency, canHideCurrency);
    if (GoodsText)
        GoodsText->Self().SetActive(goods >= 1 || !canHideCurrency);
    LayOut();
}

// The base version toggles the five currencies alone, so the goods label needs its own toggle and
// text afterwards.
void UICurrencyLayout_WithGoods::PopulateText(const Currency& currency, int goods, bool canHideCurrency,
                                              std::string_view prefix, std::optional<Color> textColor) {
    UICurrencyLayout::PopulateText(currency, canHideCurrency, prefix, textColor);
    ToggleTextFromCurrency(currency, goods, canHideCurrency);
    SetTextValueAndColor(GoodsText, fmt::format("{}{}", prefix, goods), textColor.value_or(Color::White));
    LayOut();
}

// The window.

Ref<UIConfirmationWindow> UIConfirmationWindow::Open(std::string_view productName, const Sprite& sprite, Currency cost,
                                                     bool isBuying, E_DEDICATED_GAME_SFX purchaseSound) {
    // The shared part of the three OpenWindow overloads. It sets the icon's atlas but not its
    // image or size, which each overload chooses for itself. Null means that the menu could not be
    // had, and the overloads pass that on to their callers.
    const Ref<UIConfirmationWindow> window = BrinkoStatics::GetMenu<UIConfirmationWindow>("Screen_Transaction_Basic");
    if (!window)
        return nullptr;
    window->PurchaseSound = purchaseSound;
    window->Icon->Atlas = sprite.Atlas;
    window->PopulateTextValues(productName, cost, isBuying);
    BrinkoStatics::EnableMenuNavigation(&window->Self());
    return window;
}

Ref<UIConfirmationWindow> UIConfirmationWindow::OpenWindow(std::string_view productName, const Sprite& sprite,
                                                           std::string_view iconName, Currency cost, bool isBuying,
                                                           E_DEDICATED_GAME_SFX purchaseSound) {
    const Ref<UIConfirmationWindow> window = Open(productName, sprite, cost, isBuying, purchaseSound);
    if (!window)
        return nullptr;
    window->Icon->Image = iconName;
    const Vec2 size = window->Icon->NativeSize();
    // Scales the picture to IconHeight and keeps its proportions: a native 100 by 50 becomes 440
    // by 220. A native height of 0 would divide by zero, so it gives a 220 square instead.
    window->Icon->Size = size.y > 0 ? Vec2(size.x * IconHeight / size.y, IconHeight) : Vec2(IconHeight);
    return window;
}

Ref<UIConfirmationWindow> UIConfirmationWindow::OpenWindow(std::string_view productName, const Sprite& sprite,
                                                           Currency cost, bool isBuying,
                                                           E_DEDICATED_GAME_SFX purchaseSound) {
    return OpenWindow(productName, sprite, sprite.Image, cost, isBuying, purchaseSound);
}

Ref<UIConfirmationWindow> UIConfirmationWindow::OpenWindow(std::string_view productName, const Sprite& sprite,
                                                           int width, int height, Currency cost, bool isBuying,
                                                           E_DEDICATED_GAME_SFX purchaseSound) {
    const Ref<UIConfirmationWindow> window = Open(productName, sprite, cost, isBuying, purchaseSound);
    if (!window)
        return nullptr;
    window->Icon->Image = sprite.Image;
    // The caller's width and height are taken as they are, even when they do not match the
    // picture's proportions.
    window->Icon->KeepAspect = false;
    window->Icon->Size = Vec2(static_cast<float>(width), static_cast<float>(height));
    return window;
}

void UIConfirmationWindow::OnCreate() {
    Btn_Confirm->Clicked.Set(this, &UIConfirmationWindow::ConfirmChoice);
    Btn_Cancel->Clicked.Set(this, &UIConfirmationWindow::CancelChoice);
}

Ref<PlayerProfile> UIConfirmationWindow::CurrentProfile() const {
    return PlayerProfile::LoadedProfile.Get();
}

Inventory* UIConfirmationWindow::PlayerInventory() const {
    return PlayerProfile::LoadedInventory();
}

// Stores the trade first, because the three row updates below read IsBuying and DisplayCurrency.
// It can be called again to show another trade in the same window. With no profile loaded, the
// name label keeps its text.
void UIConfirmationWindow::PopulateTextValues(std::string_view productName, Currency curr, bool isBuying) {
    IsBuying = isBuying;
    DisplayCurrency = curr;
    ProductNameText->Text = productName;
    if (const Ref<PlayerProfile> profile = CurrentProfile())
        PlayerNameText->Text = profile->PlayerName;
    // A purchase needs a loaded inventory that covers the price; without one the button is
    // unavailable. A sale costs the player nothing, so its button is just made active.
    if (isBuying)
        Btn_Confirm->SetAvailable(PlayerInventory() && PlayerInventory()->HasEnoughCurrencyToPurchase(curr));
    else
        Btn_Confirm->Self().SetActive(true);
    if (Label* caption = Btn_Confirm->Self().GetInChildren<Label>(Inactive::Include))
        caption->Text = isBuying ? "Pay" : "Sell";
    PopulatePlayerCurrency();
    UpdateCostInfoText();
    UpdateNewGoldAmtText();
    // Comes last, since it measures the texts that the calls above have written.
    FitCurrencyColumns({CurrencyLayout.Get(), PlayerLayout.Get(), ProdutLayout.Get(), EqualsLayout.Get(),
                        CurrencyLayoutTotal.Get(), TotalLayout.Get()});
}

// The purse row is toggled twice on purpose. PopulateText hides what the purse lacks, then the
// second toggle shows the price's currencies instead. For a price of 50 gold and 2 rubies and a
// purse of 80 gold and 5 emeralds, the row ends up with 80 gold and 0 rubies, and the emeralds are
// hidden. The price row's texts are not written here, just shown or hidden.
void ShowPurseBesidePrice(const Inventory* inventory, const Currency& price, UICurrencyLayout& priceRow,
                          UICurrencyLayout& purseRow, ClipMachine* background) {
    if (!inventory) {
        Log::Error("There is no loaded profile!");
        return;
    }
    priceRow.ToggleTextFromCurrency(price, true);
    purseRow.PopulateText(inventory->PlayerCurrency, true, "");
    purseRow.ToggleTextFromCurrency(price, true);
    if (background)
        background->SetInt("NumCurrency", price.GetNumValuesAboveZero());
}

void ShowPrice(const Currency& price, bool isBuying, UICurrencyLayout& priceRow, UICurrencyLayout& equalsRow) {
    priceRow.PopulateText(price, true, isBuying ? "- " : "+ ", isBuying ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1));
    equalsRow.ToggleTextFromCurrency(price, true);
}

// With 80 gold and a price of 50, a purchase shows 30 and a sale shows 130. The last toggle goes
// by the price, so a currency that is spent down to 0 stays on show as 0.
void ShowPurseAfter(const Inventory* inventory, const Currency& price, bool isBuying, UICurrencyLayout& iconsRow,
                    UICurrencyLayout& totalRow) {
    if (!inventory)
        return;
    iconsRow.ToggleTextFromCurrency(price, true);
    totalRow.PopulateText(isBuying ? inventory->PlayerCurrency - price : inventory->PlayerCurrency + price, true, "");
    totalRow.ToggleTextFromCurrency(price, true);
}

// Works in two passes, because no row can be spaced until all have been measured. Null rows are
// skipped. A row without a Widget, or with a width of 0, sets no limit on the room.
void FitCurrencyColumns(std::initializer_list<UICurrencyLayout*> rows) {
    float widest = 0;
    int columns = 0;
    float room = std::numeric_limits<float>::max();
    for (const UICurrencyLayout* row : rows) {
        if (!row)
            continue;
        widest = std::max(widest, row->WidestShown());
        columns = std::max(columns, row->CountShown());
        if (const Widget* frame = row->Self().Get<Widget>(); frame && frame->Size.x > 0)
            room = std::min(room, frame->Size.x);
    }
    const float width = widest + ColumnGap;
    // With a widest amount of 96, a column is 120 wide and five take 600; in a room of 480 the
    // scale is 0.8. Rows that fit keep a scale of 1, and so do rows with no columns, which avoids
    // dividing by zero.
    const float scale = columns > 0 && width * columns > room ? room / (width * columns) : 1;
    for (UICurrencyLayout* row : std::views::filter(rows, [](const UICurrencyLayout* row) { return row; })) {
        row->SpaceColumns(width);
        row->Self().SetLocalScale(Vec3(scale));
    }
}

// Counts the purse as 0 gold when no inventory is loaded. With 120 gold and a cost of 150 it
// returns -30 and tints the rest red; exactly 0 left stays white. The caller decides from the
// result whether the offer can be bought.
int ShowGoldBill(int cost, Label& costText, Label& goldText, Label& leftText) {
    const Inventory* inventory = PlayerProfile::LoadedInventory();
    const int gold = inventory ? inventory->PlayerCurrency.Gold : 0;
    const int left = gold - cost;
    costText.Text = fmt::format("- {}", cost);
    goldText.Text = std::to_string(gold);
    leftText.Text = std::to_string(left);
    const float shade = left < 0 ? 0.0f : 1.0f;
    leftText.Tint = Color(1, shade, shade, 1);
    return left;
}

void NameGoldOffer(std::string_view name, std::string_view description, Label& nameText, Label& descriptionText,
                   Label& profileNameText) {
    nameText.Text = name;
    descriptionText.Text = description;
    if (PlayerProfile::LoadedProfile)
        profileNameText.Text = PlayerProfile::LoadedProfile->PlayerName;
}

// The exchange sets the flag and yields its old value, so the first call alone gets past it.
// UiInput::IgnoreAll stays on after the return: the caller must switch it off again, as HideWindow
// does.
bool AcceptPurchase(bool& hasAnswered, E_DEDICATED_GAME_SFX purchaseSound) {
    if (std::exchange(hasAnswered, true))
        return false;
    UiInput::IgnoreAll = true;
    PlayButtonPush();
    PlayDedicatedSound(purchaseSound);
    return true;
}

void UIConfirmationWindow::PopulatePlayerCurrency() {
    ShowPurseBesidePrice(PlayerInventory(), DisplayCurrency, *CurrencyLayout, *PlayerLayout, CurrencyBGAnimator.Get());
}

void UIConfirmationWindow::UpdateCostInfoText() {
    ShowPrice(DisplayCurrency, IsBuying, *ProdutLayout, *EqualsLayout);
}

void UIConfirmationWindow::UpdateNewGoldAmtText() {
    ShowPurseAfter(PlayerInventory(), DisplayCurrency, IsBuying, *CurrencyLayoutTotal, *TotalLayout);
}

// A purchase closes at once, so input is already released when its handler runs. A sale leaves the
// window up for its particles and holds the input until CloseAfterSale ends. The handlers are
// cleared after the call, so an answer reaches them once.
void UIConfirmationWindow::ConfirmChoice() {
    if (!AcceptPurchase(HasAnswered, PurchaseSound))
        return;
    if (IsBuying) {
        HideWindow();
    } else {
        PlaySaleParticles();
        StartRoutine(CloseAfterSale());
    }
    OnWindow.Raise();
    OnWindow.Clear();
}

Routine UIConfirmationWindow::CloseAfterSale() {
    co_await RealSeconds(SaleCloseDelay);
    HideWindow();
}

// The sound plays even when there is no object manager or spawn point; just the particles are left
// out.
void UIConfirmationWindow::PlaySaleParticles() {
    PlaySoundEffect(E_GAME_SFX::CURRENCY_REWARD, 1, false, true);
    if (!GameManager::OBJECT_MANAGER || !CurrencySpawn)
        return;
    for (const Ref<CurrencyParticle>& particle : GameManager::OBJECT_MANAGER->GetCurrencyParticles(DisplayCurrency))
        particle->PlayOver(*CurrencySpawn, SaleParticleLifetime);
}

// Shares HasAnswered with ConfirmChoice, so cancelling does nothing while a sale is closing.
void UIConfirmationWindow::CancelChoice() {
    if (std::exchange(HasAnswered, true))
        return;
    PlayButtonPush();
    UiInput::IgnoreAll = true;
    HideWindow();
    OnCancel.Raise();
    OnCancel.Clear();
}

// Despite its name it destroys the window, so ShowWindow cannot bring it back. Called directly, it
// raises neither OnWindow nor OnCancel.
void UIConfirmationWindow::HideWindow() {
    UiInput::IgnoreAll = false;
    ModalWindows::ReturnNavigation();
    Destroy(Self());
}

void UIConfirmationWindow::ShowWindow() {
    Self().SetActive(true);
}

} // namespace skerrow
