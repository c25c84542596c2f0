#pragma once

#include "engine/scene/Component.h"
#include "game/profile/Currency.h"

namespace skerrow {

class Button;
class GoodsConversion;
class Label;
class PlayerProfile;

/// Trades the goods gathered at sea for gems at fixed rates. The player picks gems one at a time, each reserving its
/// price in goods, and the trade happens only on confirm; gems already owned are never sold back.
class UITradeGoodsMenu : public Component {
    REFLECTED(UITradeGoodsMenu);

public:
    /// The open screen; empty while none is.
    static inline Ref<UITradeGoodsMenu> GoodsMenu;

    static void OpenMenu();

    Ref<PlayerProfile> Profile() const;
    void TradeGoodsForCurrency(E_CURRENCY_TYPE type);
    void TradeCurrencyForGoods(E_CURRENCY_TYPE type);
    void Confirm();
    void Cancel();
    void LookupCurrencyConversion(Label& label, E_CURRENCY_TYPE type) const;
    static std::string GetTextWithGoods(int amount);
    void SpawnCurrencyParticles();
    void PlayCurrencySound();

    Ref<GoodsConversion> GoodsConversionLookup;
    Ref<Button> GoodsForEmeraldButton, GoodsForSapphireButton, GoodsForRubyButton, GoodsForDiamondButton;
    Ref<Button> EmeraldForGoodsButton, SapphireForGoodsButton, RubyForGoodsButton, DiamondForGoodsButton;
    Ref<Label> TotalGoodsText;
    Ref<Label> EmeraldGoodsConversionText, SapphireGoodsConversionText, RubyGoodsConversionText,
        DiamondGoodsConversionText;
    Ref<Label> EmeraldText, SapphireText, RubyText, DiamondText;
    Ref<SceneObject> CurrencySpawnTransform;
    Ref<Button> CancelButton, ConfirmButton;
    /// The pick; only the gems are used.
    Currency CurrencyToGive;
    int GoodsToTake = 0;

    static constexpr float CurrencySoundDelay = 1.1f;
    static constexpr float ParticleLifetime = 10;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ResetScreen();
    void RefreshPick();
    int RateOf(E_CURRENCY_TYPE type) const;
    int HeldGoods() const;
};

} // namespace skerrow
