#pragma once

#include "engine/scene/Component.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/Currency.h"
#include "game/services/audio/SoundIds.h"

#include <initializer_list>

namespace skerrow {

class Arrangement;
class ClipMachine;
class Inventory;
class Label;
class PlayerProfile;
class Sprite;

/// A row of the five currencies' amounts; a hidden amount leaves no gap.
class UICurrencyLayout : public Component {
    REFLECTED(UICurrencyLayout);

public:
    /// Shows an amount above 0, or every amount when the currencies may not hide.
    void ToggleTextFromCurrency(const Currency& currency, bool canHideCurrency);
    void PopulateText(const Currency& currency, bool canHideCurrency, std::string_view prefix,
                      std::optional<Color> textColor = {});
    static void SetTextValueAndColor(Label* label, std::string_view value, Color color);

    /// The widest of the amounts on show, and how many there are.
    float WidestShown() const;
    int CountShown() const;
    /// Spaces the amounts so far apart, or at the least as far as the row was made with.
    void SpaceColumns(float width);

    Ref<Label> GoldText, EmeraldText, SapphireText, RubyText, DiamondText;

protected:
    void OnCreate() override;
    std::array<Label*, 5> Texts() const;
    void LayOut();

    Ref<Arrangement> Grid;
    float LeastColumnWidth = 0;
};

/// The same row with an amount of goods after it.
class UICurrencyLayout_WithGoods : public UICurrencyLayout {
    REFLECTED(UICurrencyLayout_WithGoods);

public:
    using UICurrencyLayout::PopulateText;
    using UICurrencyLayout::ToggleTextFromCurrency;
    void ToggleTextFromCurrency(const Currency& currency, int goods, bool canHideCurrency);
    void PopulateText(const Currency& currency, int goods, bool canHideCurrency, std::string_view prefix,
                      std::optional<Color> textColor = {});

    Ref<Label> GoodsText;
};

/// Gives rows that stand one above another, such as a purse over a price over what is left, columns as wide as their
/// widest amount, the same in every row so that each currency's column stays straight. Rows too narrow for them all are
/// drawn smaller.
void FitCurrencyColumns(std::initializer_list<UICurrencyLayout*> rows);

/// The player's purse beside a price, in the currencies that the price uses, with a background framing as many. Logs
/// an error when no profile is loaded.
void ShowPurseBesidePrice(const Inventory* inventory, const Currency& price, UICurrencyLayout& priceRow,
                          UICurrencyLayout& purseRow, ClipMachine* background);

/// The price in its rows, less for a purchase in red or more for a sale in green, with the icons of the row between it
/// and the total.
void ShowPrice(const Currency& price, bool isBuying, UICurrencyLayout& priceRow, UICurrencyLayout& equalsRow);

/// What the purse would hold once the price is paid, or a sale's proceeds are taken in, in the currencies of the price.
/// Shows nothing when no profile is loaded.
void ShowPurseAfter(const Inventory* inventory, const Currency& price, bool isBuying, UICurrencyLayout& iconsRow,
                    UICurrencyLayout& totalRow);

/// Writes a price in gold, the player's gold and what would be left, which turns red when the gold is short. Returns
/// what would be left.
int ShowGoldBill(int cost, Label& costText, Label& goldText, Label& leftText);

/// Names an offer paid in gold alone, and the captain who would pay for it.
void NameGoldOffer(std::string_view name, std::string_view description, Label& nameText, Label& descriptionText,
                   Label& profileNameText);

/// Takes the first press of a trade window's confirm button: the input is held while the window closes, and the
/// purchase sound plays. False for every later press, which does nothing.
bool AcceptPurchase(bool& hasAnswered, E_DEDICATED_GAME_SFX purchaseSound);

/// Shows a price or proceeds against the player's purse before a purchase or a sale. The caller's OnWindow handler
/// moves the currency; a purchase the player cannot afford cannot be confirmed.
class UIConfirmationWindow : public Component {
    REFLECTED(UIConfirmationWindow);

public:
    static constexpr float IconHeight = 220;
    static constexpr float SaleCloseDelay = 3.5f;
    static constexpr float SaleParticleLifetime = 10;

    static Ref<UIConfirmationWindow> OpenWindow(std::string_view productName, const Sprite& sprite,
                                                std::string_view iconName, Currency cost, bool isBuying,
                                                E_DEDICATED_GAME_SFX purchaseSound);
    static Ref<UIConfirmationWindow> OpenWindow(std::string_view productName, const Sprite& sprite, Currency cost,
                                                bool isBuying, E_DEDICATED_GAME_SFX purchaseSound);
    static Ref<UIConfirmationWindow> OpenWindow(std::string_view productName, const Sprite& sprite, int width,
                                                int height, Currency cost, bool isBuying,
                                                E_DEDICATED_GAME_SFX purchaseSound);

    void PopulateTextValues(std::string_view productName, Currency curr, bool isBuying);
    void PopulatePlayerCurrency();
    void UpdateCostInfoText();
    void UpdateNewGoldAmtText();
    void ConfirmChoice();
    void CancelChoice();
    void HideWindow();
    void ShowWindow();

    Ref<PlayerProfile> CurrentProfile() const;
    Inventory* PlayerInventory() const;

    Ref<Sprite> Icon;
    Ref<Label> ProductNameText, PlayerNameText;
    Ref<UICurrencyLayout> CurrencyLayout, PlayerLayout, ProdutLayout, EqualsLayout, CurrencyLayoutTotal, TotalLayout;
    Ref<ClipMachine> CurrencyBGAnimator;
    Ref<SceneObject> CurrencySpawn;
    Ref<Button> Btn_Cancel, Btn_Confirm;
    Currency DisplayCurrency;
    bool IsBuying = true;
    E_DEDICATED_GAME_SFX PurchaseSound = E_DEDICATED_GAME_SFX::NONE;
    ConfirmationWindowResult OnWindow, OnCancel;

protected:
    void OnCreate() override;

private:
    static Ref<UIConfirmationWindow> Open(std::string_view productName, const Sprite& sprite, Currency cost,
                                          bool isBuying, E_DEDICATED_GAME_SFX purchaseSound);
    void PlaySaleParticles();
    Routine CloseAfterSale();

    /// Set by the first answer, so that a second click in the same frame, or during a sale's close, does nothing.
    bool HasAnswered = false;
};

} // namespace skerrow
