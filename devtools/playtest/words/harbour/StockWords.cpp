#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/assets/Resources.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/items/ShipItem.h"
#include "game/screens/shop/ShopInventoryData.h"

// To set a harbour's wares, whose draw changes whenever the catalogue grows.
namespace skerrow::playtest {
namespace {

/// The harbours' stock, shared by all of them.
constexpr std::string_view StockPath = "Shops/Stock";

void Stock(Playthrough& play, Arguments& arguments) {
    const std::string list = arguments.Text();
    if (list != "standard" && list != "special")
        throw Failure(fmt::format("'{}' is neither standard nor special", list));
    ShopInventoryData::Names items;
    while (!arguments.AtEnd()) {
        items.push_back(arguments.Text());
        if (!ShipItem::DoesExist(items.back()))
            throw Failure(fmt::format("there is no item '{}'", items.back()));
    }
    ShopInventoryData& stock = Resources::Require<ShopInventoryData>(StockPath);
    const DateTime later = Clock::Now() + TimeSpan::Days(1);
    if (list == "standard") {
        stock.StandardItems = items;
        BrinkoPlayerPrefs::SetStandardShopRefreshDate(later);
    } else {
        stock.SpecialItems = items;
        BrinkoPlayerPrefs::SetSpecialShopRefreshDate(later);
    }
    play.Frame();
}

const Command stock("stock standard|special ITEM...",
                    "Puts these items on one of the harbours' lists until a day has passed.", Stock);

} // namespace
} // namespace skerrow::playtest
