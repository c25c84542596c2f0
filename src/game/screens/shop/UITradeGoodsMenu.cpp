/*
 * Lets the player build up a pick of gems paid for in goods, and changes the inventory only when
 * the pick is confirmed. CurrencyToGive and GoodsToTake describe the pick together: each button
 * press moves both by one gem and its rate, then RefreshPick redraws the amounts. Confirm checks
 * the pick against the inventory again, carries out the trade, saves and starts an empty pick.
 * Cancel closes the screen and leaves the inventory as it was.
 */
#include "game/screens/shop/UITradeGoodsMenu.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/core/statics/Menus.h"
#include "game/core/statics/Texts.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/GoodsConversion.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/effects/RewardParticles.h"

namespace skerrow {
namespace {

// A currency holding a single gem of one type, used to add to or subtract from the pick.
Currency OneOf(E_CURRENCY_TYPE type) {
    Currency one;
    one.SetCurrencyAmount(type, 1);
    return one;
}

} // namespace

REFLECT(UITradeGoodsMenu, Component,
        FIELDS(GoodsConversionLookup, GoodsForEmeraldButton, GoodsForSapphireButton, GoodsForRubyButton,
               GoodsForDiamondButton, EmeraldForGoodsButton, SapphireForGoodsButton, RubyForGoodsButton,
               DiamondForGoodsButton, TotalGoodsText, EmeraldGoodsConversionText, SapphireGoodsConversionText,
               RubyGoodsConversionText, DiamondGoodsConversionText, EmeraldText, SapphireText, RubyText, DiamondText,
               CurrencySpawnTransform, CancelButton, ConfirmButton),
        OPERATIONS(Confirm, Cancel, PlayCurrencySound));

void UITradeGoodsMenu::OpenMenu() {
    PlayButtonPush();
    if (const Ref<UITradeGoodsMenu> menu = BrinkoStatics::OpenMenuOnce(GoodsMenu, "Screen_Trade_Goods")) {
        menu->ResetScreen();
        BrinkoStatics::EnableMenuNavigation(&menu->Self());
    }
}

void UITradeGoodsMenu::OnCreate() {
    // The method and the gem type are captured by value, because the click comes long after this
    // helper has returned. An unset gem button is skipped.
    const auto bind = [this](Button* button, auto method, E_CURRENCY_TYPE type) {
        if (button)
            button->Clicked.Set(this, [this, method, type] { (this->*method)(type); });
    };
    bind(GoodsForEmeraldButton, &UITradeGoodsMenu::TradeGoodsForCurrency, E_CURRENCY_TYPE::EMERALD);
    bind(GoodsForSapphireButton, &UITradeGoodsMenu::TradeGoodsForCurrency, E_CURRENCY_TYPE::SAPPHIRE);
    bind(GoodsForRubyButton, &UITradeGoodsMenu::TradeGoodsForCurrency, E_CURRENCY_TYPE::RUBY);
    bind(GoodsForDiamondButton, &UITradeGoodsMenu::TradeGoodsForCurrency, E_CURRENCY_TYPE::DIAMOND);
    bind(EmeraldForGoodsButton, &UITradeGoodsMenu::TradeCurrencyForGoods, E_CURRENCY_TYPE::EMERALD);
    bind(SapphireForGoodsButton, &UITradeGoodsMenu::TradeCurrencyForGoods, E_CURRENCY_TYPE::SAPPHIRE);
    bind(RubyForGoodsButton, &UITradeGoodsMenu::TradeCurrencyForGoods, E_CURRENCY_TYPE::RUBY);
    bind(DiamondForGoodsButton, &UITradeGoodsMenu::TradeCurrencyForGoods, E_CURRENCY_TYPE::DIAMOND);
    // These two buttons are used without a null check, so they must be set before the component is
    // created.
    ConfirmButton->Clicked.Set(this, &UITradeGoodsMenu::Confirm);
    CancelButton->Clicked.Set(this, &UITradeGoodsMenu::Cancel);
}

void UITradeGoodsMenu::OnEnable() {
    BrinkoAnalyticsManager::ScreenVisit("GoodsMenu");
}

Ref<PlayerProfile> UITradeGoodsMenu::Profile() const {
    return PlayerProfile::LoadedProfile.Get();
}

int UITradeGoodsMenu::HeldGoods() const {
    return Profile() ? Profile()->PlayerInventory.PlayerGoods : 0;
}

// Without a lookup each rate is 0, so GoodsToTake stays at 0 and Confirm does nothing.
int UITradeGoodsMenu::RateOf(E_CURRENCY_TYPE type) const {
    return GoodsConversionLookup ? GoodsConversionLookup->GetConverted(type) : 0;
}

std::string UITradeGoodsMenu::GetTextWithGoods(int amount) {
    return BrinkoStatics::GetCurrencyIcon(E_SPRITE_INDEX::GOODS_BIG, std::to_string(amount), true);
}

void UITradeGoodsMenu::LookupCurrencyConversion(Label& label, E_CURRENCY_TYPE type) const {
    label.Text = GetTextWithGoods(RateOf(type));
}

// Empties the pick before the labels are redrawn, so that the total shows the full holding again.
// It runs on opening, after a trade and after a refused one.
void UITradeGoodsMenu::ResetScreen() {
    CurrencyToGive = {};
    GoodsToTake = 0;
    LookupCurrencyConversion(*EmeraldGoodsConversionText, E_CURRENCY_TYPE::EMERALD);
    LookupCurrencyConversion(*SapphireGoodsConversionText, E_CURRENCY_TYPE::SAPPHIRE);
    LookupCurrencyConversion(*RubyGoodsConversionText, E_CURRENCY_TYPE::RUBY);
    LookupCurrencyConversion(*DiamondGoodsConversionText, E_CURRENCY_TYPE::DIAMOND);
    RefreshPick();
}

void UITradeGoodsMenu::RefreshPick() {
    // Shows what would be left after the trade, not what is held: with 250 goods and 100 reserved
    // it reads 150. The inventory itself is untouched until Confirm.
    TotalGoodsText->Text = std::to_string(HeldGoods() - GoodsToTake);
    EmeraldText->Text = std::to_string(CurrencyToGive.Emerald);
    SapphireText->Text = std::to_string(CurrencyToGive.Sapphire);
    RubyText->Text = std::to_string(CurrencyToGive.Ruby);
    DiamondText->Text = std::to_string(CurrencyToGive.Diamond);
}

void UITradeGoodsMenu::TradeGoodsForCurrency(E_CURRENCY_TYPE type) {
    PlayButtonPush();
    const int rate = RateOf(type);
    // Tests the price of the whole pick, not just of the new gem. With 250 goods and a rate of
    // 100, two gems fit, and the third is refused because it would need 300.
    if (!Profile() || !Profile()->PlayerInventory.HasEnoughGoods(GoodsToTake + rate))
        return;
    CurrencyToGive = CurrencyToGive + OneOf(type);
    GoodsToTake += rate;
    RefreshPick();
}

void UITradeGoodsMenu::TradeCurrencyForGoods(E_CURRENCY_TYPE type) {
    PlayButtonPush();
    // Only gems in the current pick can be put back, so those the player already owns are never
    // touched.
    if (CurrencyToGive.GetCurrencyAmount(type) < 1)
        return;
    const int rate = RateOf(type);
    // Keeps the reserved goods from going below zero; a press that would do so changes nothing.
    if (GoodsToTake - rate < 0)
        return;
    CurrencyToGive = CurrencyToGive - OneOf(type);
    GoodsToTake -= rate;
    RefreshPick();
}

void UITradeGoodsMenu::Confirm() {
    PlayButtonPush();
    // An empty pick, one that costs nothing or a missing profile ends here, with only the button
    // sound played.
    if (GoodsToTake <= 0 || !CurrencyToGive.HasOneCurrencyAboveZero() || !Profile())
        return;
    Inventory& inventory = Profile()->PlayerInventory;
    // The goods may have changed since the pick was made; a pick they no longer cover is refused whole.
    if (!inventory.HasEnoughGoods(GoodsToTake)) {
        PlaySoundEffect(E_GAME_SFX::NOT_ENOUGH_MONEY, 1, false, true);
        ResetScreen();
        return;
    }
    // The jingle plays at once, and the currency sound follows after CurrencySoundDelay, 1.1
    // seconds later.
    PlaySoundEffect(E_GAME_SFX::JINGLE, 1, false, true);
    CallAfter(CurrencySoundDelay, {this, &UITradeGoodsMenu::PlayCurrencySound});
    inventory.TakeGoods(GoodsToTake);
    // Not a reward: the gold boost has nothing to add, and the gems come as they are.
    inventory.GiveWholeCurrency(CurrencyToGive);
    // Saved only after the goods are taken and the gems given, so that both halves of the trade
    // are in the same save.
    PlayerProfile::SaveProfile();
    // The particles are made from CurrencyToGive, so they must be spawned before ResetScreen
    // empties it.
    SpawnCurrencyParticles();
    ResetScreen();
}

// Purely visual: without the object manager or a spawn point it does nothing, and the trade still
// stands.
void UITradeGoodsMenu::SpawnCurrencyParticles() {
    if (!BrinkoObjectManager::Instance || !CurrencySpawnTransform)
        return;
    for (const Ref<CurrencyParticle>& particle : BrinkoObjectManager::Instance->GetCurrencyParticles(CurrencyToGive))
        particle->PlayOver(*CurrencySpawnTransform, ParticleLifetime);
}

void UITradeGoodsMenu::PlayCurrencySound() {
    PlaySoundEffect(E_GAME_SFX::CURRENCY_REWARD, 1, false, true);
}

void UITradeGoodsMenu::Cancel() {
    PlayButtonPush();
    // The static reference is cleared by hand, to keep the rule that it is empty while no screen
    // is open. The object is destroyed last, once navigation has been handed back.
    GoodsMenu = nullptr;
    ModalWindows::ReturnNavigation();
    Destroy(Self());
}

} // namespace skerrow
