/*
 * Turns a gem type into goods through a table of rates kept in an asset, and has the content check
 * demand a positive rate for every gem.
 */
#include "game/profile/GoodsConversion.h"

#include "engine/assets/ContentCheck.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT_RECORD(ConversionLookup, FIELDS(Currency, Amount));
REFLECT(GoodsConversion, Asset, FIELDS(CurrencyLookups));

int GoodsConversion::GetConverted(E_CURRENCY_TYPE type) const {
    for (const ConversionLookup& lookup : CurrencyLookups)
        if (lookup.Currency == type)
            return lookup.Amount;
    Log::Error("GoodsConversion No currency found for {}", type);
    return 0;
}

// A gem without a row fails too, since GetConverted then gives 0. Gold is skipped, so its row may
// be absent.
const ContentRule everyGemHasARate("Goods conversion", [](ContentCheck& check) {
    for (const auto& rates : check.All<GoodsConversion>())
        for (E_CURRENCY_TYPE gem : EnumValues<E_CURRENCY_TYPE>())
            if (gem != E_CURRENCY_TYPE::GOLD)
                check.Expect(rates->GetConverted(gem) > 0, *rates, "every gem must be worth some goods");
});

} // namespace skerrow
