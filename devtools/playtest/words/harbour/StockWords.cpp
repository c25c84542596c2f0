/*
 * Replaces one row of wares in the shop data under "Shops/" and moves that row's renewal date
 * ahead. The item names are read and checked first, and only then is the data changed and the date
 * stored in the player prefs.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/assets/Resources.h"
#include "engine/base/DateTime.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/items/ShipItem.h"
#include "game/screens/shop/ShopInventoryData.h"

// Sets out a harbour's wares, so that a script about the shop does not hang on which of the catalogue's items a day's
// draw happens to choose.
namespace skerrow::playtest {
namespace {

const Command stock("stock standard|special ITEM...",
                    "Fills every harbour's standard or special row with these items until its stock is next renewed.",
                    [](Playthrough&, Arguments& arguments) {
                        const bool standard = arguments.Take("standard");
                        if (!standard)
                            arguments.Expect("special");
                        ShopInventoryData::Names items;
                        // Takes the remaining words as item names. An unknown one throws here,
                        // before any shop is touched, so a misspelt name cannot leave some
                        // harbours changed and others not. With no names the list stays empty, and
                        // so does the row.
                        while (!arguments.AtEnd()) {
                            items.push_back(arguments.Text());
                            if (!ShipItem::DoesExist(items.back()))
                                throw Failure(fmt::format("there is no item {}", items.back()));
                        }
                        for (const Ref<ShopInventoryData>& data : Resources::LoadAll<ShopInventoryData>("Shops/")) {
                            (standard ? data->StandardItems : data->SpecialItems) = items;
                            // Counted from the calendar clock by the row's own duration: at 10:00
                            // with 24 hours, the stock is next renewed at 10:00 the day after. As
                            // this is the clock that the `clock` word moves, a script can bring
                            // the renewal about by advancing it.
                            const DateTime renewal =
                                Clock::Now() + (standard ? data->StandardDuration : data->SpecialDuration).GetTime();
                            if (standard)
                                BrinkoPlayerPrefs::SetStandardShopRefreshDate(renewal);
                            else
                                BrinkoPlayerPrefs::SetSpecialShopRefreshDate(renewal);
                        }
                    });

} // namespace
} // namespace skerrow::playtest
