#pragma once

#include "engine/base/Statics.h"
#include "engine/scene/Component.h"
#include "game/profile/Currency.h"
#include "game/structures/StructureCost.h"

#include <optional>

namespace skerrow {

class Button;
class ClipMachine;
class Label;
class Sprite;
class UICurrencyLayout_WithGoods;

/// Asks before a purchase around structures: a build, a service, an upgrade, a reset to a fort or an instant finish.
/// It shows the price against the player's purse, takes it itself on confirmation, and only then runs the caller's
/// action. One is open at a time; a request meanwhile is dropped.
class UIConfirmationWindow_Structure : public Component {
    REFLECTED(UIConfirmationWindow_Structure);

public:
    static constexpr std::string_view TemplatePath = "UI/Screens/Screen_Transaction_Structure";

    Ref<ClipMachine> CurrencyBGAnimator;
    Ref<Sprite> Icon;
    Ref<Label> NameText, DescriptionText, ProfileNameText;
    Ref<UICurrencyLayout_WithGoods> CurrencyLayout, PlayerLayout, ProdutLayout, EqualsLayout, CurrencyLayoutTotal,
        TotalLayout;
    Ref<Button> ConfirmButton, CancelButton;
    Currency CurrencyCost;
    int GoodsCost = 0;
    Callback<> OnConfirm;

    /// The open window; none once it is destroyed.
    static Ref<UIConfirmationWindow_Structure> Window() { return OpenOne; }
    static void SetWindow(Ref<UIConfirmationWindow_Structure> window) { OpenOne = window; }

    /// A build, a service or an upgrade: gold and goods.
    static void OpenWindow(const StructureCost& cost, std::string_view iconName, std::string_view description,
                           std::string_view name, Callback<> onConfirm);
    /// A reset to a fort.
    static void OpenWindow(const Currency& cost, std::string_view iconName, std::string_view description,
                           std::string_view name, Callback<> onConfirm);
    /// An instant finish, with its picture sized and moved.
    static void OpenWindow(const Currency& cost, std::string_view iconName, int width, int height,
                           std::string_view description, std::string_view name, Callback<> onConfirm,
                           std::optional<float> xOffset = {}, std::optional<float> yOffset = {});

    void Setup(std::string_view iconName, std::string_view description, std::string_view name);
    void Setup(std::string_view iconName, int width, int height, std::string_view description, std::string_view name,
               std::optional<float> xOffset = {}, std::optional<float> yOffset = {});
    void Setup(const Currency& currency, int goods);
    void UpdateCostInfoText();
    void UpdateNewCostAmount();
    void ConfirmTransaction();
    void CloseWindow();

protected:
    void OnCreate() override;

private:
    static UIConfirmationWindow_Structure* Open(Currency cost, int goods, Callback<> onConfirm);
    void ShowTexts(std::string_view description, std::string_view name);
    void Refresh() { Setup(CurrencyCost, GoodsCost); }

    static inline Ref<UIConfirmationWindow_Structure> OpenOne = Resettable(OpenOne);
    bool HasAnswered = false;
};

} // namespace skerrow
