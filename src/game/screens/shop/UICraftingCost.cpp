/*
 * Shows a forging price as separate gold, goods and gem parts. SetCost fills the three parts, each
 * of which hides itself when it has nothing to charge, and then schedules the two layouts. Reset
 * hides everything and runs whenever the component is enabled or disabled, so a price must be set
 * after enabling.
 */
#include "game/screens/shop/UICraftingCost.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/data/TimedActions.h"
#include "game/core/statics/Texts.h"

namespace skerrow {

namespace {

// The rows are laid out once their texts have been measured.
constexpr float MainGridDelay = 0.1f;
// Longer than the main grid's delay, so the inner line is laid out second.
constexpr float GemsGridDelay = 0.15f;

} // namespace

REFLECT_RECORD(CostData, FIELDS(Parent, CostText));
REFLECT(UICraftingCost, Component, FIELDS(MainGrid, GoldGemsGrid, GoldCost, GoodsCost, GemsCost), OPERATIONS(Reset));

void CostData::SetActive(bool isActive) const {
    if (Parent)
        Parent->SetActive(isActive);
}

void CostData::SetGoldCost(int amount) const {
    // The text is written even for 0, but its row is hidden then.
    SetActive(amount > 0);
    if (CostText)
        CostText->Text = BrinkoStatics::GetCurrencyIcon(E_CURRENCY_TYPE::GOLD, std::to_string(amount), true);
}

void CostData::SetGoodsCost(int amount) const {
    SetActive(amount > 0);
    if (CostText)
        CostText->Text = BrinkoStatics::GetGoodsIcon(std::to_string(amount), false);
}

void CostData::SetGemsCost(Currency currency) const {
    SetActive(currency.HasAnyGems());
    // Gold has a row of its own, so it is taken out of this text. The currency is a copy, and the
    // caller's price keeps its gold.
    currency.Gold = 0;
    if (!CostText)
        return;
    std::string text = BrinkoStatics::GetWholeCurrencyWithIcons(currency, false);
    // Trims blanks at the end, which would widen the row. For a text of blanks alone the search
    // gives npos, and npos + 1 wraps to 0, so the whole text is erased.
    text.erase(text.find_last_not_of(" \t") + 1);
    CostText->Text = std::move(text);
}

void UICraftingCost::SetCost(Currency currency, int goods) {
    if (MainGrid)
        MainGrid->Self().SetActive(true);
    GoldCost.SetGoldCost(currency.Gold);
    GoodsCost.SetGoodsCost(goods);
    GemsCost.SetGemsCost(currency);
    // Both callbacks run later, so each tests its grid again at that time.
    InvokeUnpauseable(
        this,
        [this] {
            if (MainGrid)
                MainGrid->Reposition();
        },
        MainGridDelay);
    InvokeUnpauseable(
        this,
        [this] {
            if (GoldGemsGrid)
                GoldGemsGrid->Reposition();
        },
        GemsGridDelay);
}

// Leaves the texts as they are and does not call off a layout already scheduled.
void UICraftingCost::Reset() {
    if (MainGrid)
        MainGrid->Self().SetActive(false);
    GoldCost.SetActive(false);
    GoodsCost.SetActive(false);
    GemsCost.SetActive(false);
}

} // namespace skerrow
