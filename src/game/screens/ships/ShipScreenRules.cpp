/*
 * Checks the content that the ship and mercenary screens are built on, so that a badly assembled
 * prefab is reported by a rule instead of showing up as a broken screen. Each check function
 * fetches a resource, the ships or the components of a type, and states its demands through the
 * ContentCheck it is given. Where a later test would need the thing just found missing, the
 * function returns or moves on to the next item. The constants at the end tie each function to the
 * name of its rule.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "engine/ui/Label.h"
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/hud/cards/UICenterOnChild.h"
#include "game/menus/confirmations/UIConfirmationWindow_Locale.h"
#include "game/menus/confirmations/UIConfirmationWindow_Ship.h"
#include "game/screens/ships/ShipCards.h"
#include "game/screens/ships/UIBuyHelperMenu.h"
#include "game/screens/ships/UIHelperInspection.h"
#include "game/screens/ships/UIShipInspection.h"
#include "game/screens/ships/UIShipMenu.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

/// The screens hide a price's row by hiding the amount's parent, so each amount needs a parent of its own.
void ExpectOwnRows(ContentCheck& check, const Component& owner, std::initializer_list<const Label*> amounts) {
    // Collects the parents met so far; a missing label, a label without a parent and a parent met
    // before all fail. Suppose sapphire and ruby shared a row and the price were 3 sapphires and
    // no ruby: the sapphire would switch the row on, then the ruby would switch it off, and the
    // price would lose its sapphires. The first failure ends the check, so an owner gets one
    // report at most.
    std::vector<const SceneObject*> rows;
    for (const Label* amount : amounts) {
        const SceneObject* row = amount ? amount->Self().Parent() : nullptr;
        if (!check.Expect(row && !Contains(rows, row), owner, "each amount of a price needs a row of its own"))
            return;
        rows.push_back(row);
    }
}

void CheckShipPage(ContentCheck& check) {
    const UIShipMenu* menu = check.ExpectResource<UIShipMenu>("UI/Harbour/ShipMenu");
    if (!menu)
        return;
    check.Expect(menu->Screen_ShipCards && menu->Screen_ShipInspection && menu->TransactionButton && menu->CardTemplate,
                 *menu, "needs its two screens, its button and a card to copy");
    // Stops here on failure, because the loop below compares against the row of columns.
    if (!check.Expect(menu->HorCenterOnChild && CountOf(menu->VerCenterOnChilds) == ShipFrameData::NumBands, *menu,
                      "needs a row of columns, and one column for each band of levels"))
        return;
    for (const Ref<UIBrinkoCenterOnChild>& column : menu->VerCenterOnChilds) {
        const SceneObject* holder = column ? column->Self().Parent() : nullptr;
        // Climbs from the column to the ancestor that is a direct child of the row, since other
        // objects may lie between the two. A column outside the row runs off the top and leaves
        // holder null, which fails the test below. So does a column placed straight in the row, as
        // the climb then begins at the row itself.
        while (holder && holder->Parent() != &menu->HorCenterOnChild->Self())
            holder = holder->Parent();
        check.Expect(holder && holder->Get<UIShipFrame>() && holder->Get<UIShipFrame>()->FrameData, *menu,
                     "each column lies in the row, in a frame with its data");
    }
    check.Expect(CountOf(menu->Screen_ShipInspection->ShipFrames) == ShipFrameData::NumBands,
                 *menu->Screen_ShipInspection, "needs a frame for each band of levels");
    // Band 2 begins at level 20 and has no upper end, so a ship of level 25 meets this too. An
    // empty list of ships fails.
    check.Expect(
        std::ranges::any_of(Ship::AllShips(),
                            [](const Ref<Ship>& ship) { return ShipFrameData::BandOfLevel(ship->ShipLevel) == 2; }),
        "Ships/Player", "at least one ship must be of level 20");
}

void CheckMenuMeshes(ContentCheck& check) {
    for (const Ref<Ship>& ship : Ship::AllShips()) {
        const Ref<SceneObject> mesh = Ship::GetShipMesh(ship.Get());
        // A ship without a menu model is passed over here; the demands are for models that exist.
        if (!mesh)
            continue;
        // Inactive children are searched as well, so a clip player on a hidden part counts.
        const auto* player = mesh->GetInChildren<ClipPlayer>(Inactive::Include);
        check.Expect(player && player->GetClips().Containing("move"), *mesh, "a menu model needs a 'move' clip");
        check.Expect(mesh->ChildCount() > 0 && !FindAny(*mesh, "shield").empty(), *mesh,
                     "a menu model needs its shield parts, named with 'shield'");
    }
}

void CheckMercenaryShop(ContentCheck& check) {
    const UIBuyHelperMenu* shop = check.ExpectResource<UIBuyHelperMenu>("UI/Screens/Screen_BuyHelper");
    if (!shop || !check.Expect(shop->InspectionMenu && shop->CardToSpawn && shop->Grid, *shop,
                               "needs its inspection, a card to copy and a grid for the cards"))
        return;
    // The cards and the inspection follow the order of this list. The first child of the unit is
    // what a card copies as its model, so a unit without children would give a card with nothing
    // on it.
    for (E_POOL_ENTITY id : shop->Entities) {
        const Ref<BrinkoFriend> helper = BrinkoEntitySpawner::GetEntity<BrinkoFriend>(id);
        // Moving on after a failure also keeps the test of NumLives from reading a unit that was
        // not found.
        if (!check.Expect(helper && helper->Self().ChildCount() > 0, *shop,
                          fmt::format("{} needs a friendly unit whose first child is its model", EnumName(id))))
            continue;
        // The saved fleet only puts out again the units that have a life left.
        check.Expect(helper->NumLives >= 1, *helper, "a mercenary for hire needs NumLives of 1 or more");
    }
    const SceneObject* weapons = shop->InspectionMenu->WeaponDisplayHolder;
    // The counts are compared, which catches a mercenary added to the list without guns to show.
    // The order is not compared, so whoever reorders Entities has to reorder the displays to
    // match.
    check.Expect(weapons && weapons->ChildCount() == CountOf(shop->Entities), *shop->InspectionMenu,
                 "needs one display of guns for each mercenary, in the order of the cards");
}

// Three kinds of component lay out a price with the same five labels, and each is held to the same
// demand. A new screen with a price of its own needs a loop here as well.
void CheckPriceRows(ContentCheck& check) {
    for (const Ref<UIShipCostInfo>& cost : check.All<UIShipCostInfo>())
        ExpectOwnRows(check, *cost,
                      {cost->GoldCost, cost->EmeraldCost, cost->SapphireCost, cost->RubyCost, cost->DiamondCost});
    for (const Ref<UIShipInspection>& screen : check.All<UIShipInspection>())
        ExpectOwnRows(
            check, *screen,
            {screen->GoldText, screen->EmeraldText, screen->SapphireText, screen->RubyText, screen->DiamondText});
    for (const Ref<UIHelperInspection>& screen : check.All<UIHelperInspection>())
        ExpectOwnRows(
            check, *screen,
            {screen->GoldText, screen->EmeraldText, screen->SapphireText, screen->RubyText, screen->DiamondText});
}

void CheckWindows(ContentCheck& check) {
    // Nothing more is asked of these two windows than that each is found at its path with the
    // expected component.
    check.ExpectResource<UIConfirmationWindow_Ship>("UI/Screens/Screen_Transaction_Ship");
    check.ExpectResource<UIConfirmationWindow_Locale>("UI/Screens/Screen_Transaction_Locale");
}

// Nothing in this file calls the check functions; constructing these constants is what hands them
// over, each under its name. A new check needs a constant here to take part.
const ContentRule shipPage("Ship page", CheckShipPage);
const ContentRule menuMeshes("Ship menu models", CheckMenuMeshes);
const ContentRule mercenaryShop("Mercenary shop", CheckMercenaryShop);
const ContentRule priceRows("Price rows", CheckPriceRows);
const ContentRule shipWindows("Ship and locale windows", CheckWindows);

} // namespace
} // namespace skerrow
