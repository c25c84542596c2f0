#pragma once

#include "engine/assets/Asset.h"
#include "game/profile/Currency.h"

namespace skerrow {

struct ConversionLookup {
    RECORD(ConversionLookup);

    E_CURRENCY_TYPE Currency{};
    int Amount = 0;
};

/// The exchange rates at which goods are traded for gems.
class GoodsConversion : public Asset {
    REFLECTED(GoodsConversion);

public:
    std::vector<ConversionLookup> CurrencyLookups;

    /// The goods that one unit of the currency is worth.
    int GetConverted(E_CURRENCY_TYPE type) const;
};

} // namespace skerrow
