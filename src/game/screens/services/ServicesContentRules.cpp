// What the harbour's services need of their content.
#include "engine/assets/ContentCheck.h"
#include "engine/ui/Label.h"
#include "engine/ui/images/Atlas.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/profile/GoodsConversion.h"
#include "game/screens/HealthWindowSettings.h"
#include "game/screens/UIBuyPerksMenu.h"
#include "game/screens/UIUnlockLocaleButton.h"
#include "game/screens/services/RepairButtons.h"
#include "game/screens/services/UIServicesMenu.h"
#include "game/screens/shop/UITradeGoodsMenu.h"
#include "game/ship/PlayerPerk.h"
#include "game/world/volumes/RepairAccessVolume.h"

namespace skerrow {
namespace {

void CheckServicesPage(ContentCheck& check) {
    const auto* page = check.ExpectResource<UIServicesMenu>("UI/Harbour/Services");
    if (!page)
        return;
    std::vector<E_REPAIR_TYPE> repairs;
    for (const Ref<UIBuyHealthButton>& button : page->HealthButtonsToSpawn) {
        // The outcome is kept because the lines below read the offer: a button without one is
        // reported and then passed over, and the remaining buttons are still checked.
        const bool offered = check.Expect(button && button->HealSettings, *page, "every repair button needs an offer");
        if (offered) {
            check.Expect(!button->HealSettings->FleetHeal(), *button->HealSettings,
                         "the services repair only the player's ship, so their offers are not fleet offers");
            repairs.push_back(button->HealSettings->RepairType());
        }
    }
    // Compares the whole list, so a missing, extra, repeated or misplaced level fails. A button
    // without an offer adds nothing to the list: SLIGHT and FULL alone fail here, besides the
    // report above. The order matters because UIServicesMenu adds the buttons in the order of this
    // list.
    check.Expect(repairs == std::vector{E_REPAIR_TYPE::SLIGHT, E_REPAIR_TYPE::STANDARD, E_REPAIR_TYPE::FULL}, *page,
                 "the services offer a slight, a standard and a full repair, in that order");
    // In play, a harbour repair without its offer or button simply does nothing when it is wanted,
    // so the gap is looked for here. Inactive objects are searched too, and a page with no such
    // component passes.
    for (const Ref<UIOpenHarborHealMenu>& harbour :
         page->Self().GetAllInChildren<UIOpenHarborHealMenu>(Inactive::Include))
        check.Expect(harbour->HealthConfig && harbour->HealButton, *harbour,
                     "the harbour repair needs its offer and button");
    check.Expect(page->Self().GetInChildren<UIFreeHeal>(Inactive::Include) != nullptr, *page,
                 "the services have a free repair");
}

// Asks for at least one fleet offer of each level. Order and repeats are free, unlike on the
// services page: FULL, SLIGHT, SLIGHT gives one report, for STANDARD.
void CheckFleetOffers(ContentCheck& check) {
    std::vector<E_REPAIR_TYPE> fleet;
    for (const auto& offer : check.All<HealthWindowSettings>())
        if (offer->FleetHeal())
            fleet.push_back(offer->RepairType());
    for (E_REPAIR_TYPE level : {E_REPAIR_TYPE::SLIGHT, E_REPAIR_TYPE::STANDARD, E_REPAIR_TYPE::FULL})
        check.Expect(std::ranges::count(fleet, level) > 0, "Shops/Repairs",
                     fmt::format("there is no {} fleet repair", level));
}

void CheckRepairShips(ContentCheck& check) {
    for (const auto& ship : check.All<RepairAccessVolume>())
        check.Expect(ship->HealSettings != nullptr, *ship, "a repair ship needs an offer to make");
}

void CheckPerkShop(ContentCheck& check) {
    const auto* shop = check.ExpectResource<UIBuyPerksMenu>("UI/Screens/Screen_BuyPerks");
    if (!shop || !shop->ButtonGrid)
        return;
    const auto buttons = shop->ButtonGrid->Self().GetAllInChildren<UIBuyPerkButton>(Inactive::Include);
    // Compares only the counts, so 5 buttons for 6 boosts fail; which boost each button sells is
    // not looked at.
    check.Expect(buttons.size() == PlayerPerkUtility::AllPerks().size(), *shop,
                 fmt::format("the shop has {} boost buttons for {} boosts", buttons.size(),
                             PlayerPerkUtility::AllPerks().size()));
    for (const Ref<UIBuyPerkButton>& button : buttons) {
        std::vector<const SceneObject*> rows;
        for (const Label* cost : {button->GoldText.Get(), button->EmeraldText.Get(), button->SapphireText.Get(),
                                  button->RubyText.Get(), button->DiamondText.Get()}) {
            // The row is the label's parent. It must not be the button itself, or hiding one
            // unused cost would hide the whole button. A label that fails is left out of the rows
            // and the loop goes on, so one run reports each bad label.
            if (!check.Expect(cost && cost->Self().Parent() && cost->Self().Parent() != &button->Self(), *button,
                              "each cost label needs a row of its own, which the button hides"))
                continue;
            rows.push_back(cost->Self().Parent());
        }
        // Sorting brings equal pointers together, which adjacent_find needs as it looks only at
        // neighbours: rows A, B, A become A, A, B and the pair is found. The order of the
        // addresses has no other meaning.
        std::ranges::sort(rows);
        check.Expect(std::ranges::adjacent_find(rows) == rows.end(), *button, "two cost labels share a row");
    }
}

void CheckTrader(ContentCheck& check) {
    if (const auto* trader = check.ExpectResource<UITradeGoodsMenu>("UI/Screens/Screen_Trade_Goods"))
        check.Expect(trader->GoodsConversionLookup != nullptr, *trader, "the trader needs its rates");
}

void CheckLocalePictures(ContentCheck& check) {
    // Each of the four names is looked up and reported by itself, so one button can give up to
    // four reports.
    for (const auto& button : check.All<UIUnlockLocaleButton>())
        for (const std::string* name :
             {&button->OrcSpriteName, &button->ElfSpriteName, &button->DwarfSpriteName, &button->VikingSpriteName})
            check.Expect(SpriteAtlas().Has(*name), *button, fmt::format("there is no locale picture '{}'", *name));
}

// Built at program start with the checks as its body. The functions above are local to this file,
// so a new one takes effect only once it is called here. They share nothing but the ContentCheck,
// so their order changes only the order of the reports.
const ContentRule services("Harbour services", [](ContentCheck& check) {
    CheckServicesPage(check);
    CheckFleetOffers(check);
    CheckRepairShips(check);
    CheckPerkShop(check);
    CheckTrader(check);
    CheckLocalePictures(check);
});

} // namespace
} // namespace skerrow
