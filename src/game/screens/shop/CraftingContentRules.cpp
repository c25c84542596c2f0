/*
 * Checks the game's content for the forge: one rule tests the recipes against the items and the
 * levels that a blacksmith sells, the other tests that the forge's screen, anvils and prices have
 * their parts wired. A failed expectation is reported through ContentCheck with the recipe or
 * object it concerns, and checking goes on. The recipe rule gathers the forge levels once and
 * hands them to CheckRecipe, which uses a level's position in that list as the rarity it must
 * serve.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/images/Atlas.h"
#include "game/hud/cards/BrinkoItemCard.h"
#include "game/hud/cards/UIBrinkoDragDropKinds.h"
#include "game/hud/cards/UICenterOnChild.h"
#include "game/items/ShipItem.h"
#include "game/profile/Blueprint.h"
#include "game/screens/shop/UICraftingCost.h"
#include "game/screens/shop/UICraftingDropArea.h"
#include "game/screens/shop/UICraftingMenu.h"
#include "game/structures/StructureKinds.h"
#include "game/structures/StructureServiceKinds.h"

// What the forge's recipes and its screen need.
namespace skerrow {
namespace {

constexpr std::string_view EmptySlotSprites[] = {"Item_Slot_Passive", "Item_Slot_Active"};

/// Multiset containment: every id of the smaller as often in the larger.
bool IsWithin(const Blueprint::Ids& smaller, const Blueprint::Ids& larger) {
    // Counts matter: {a, a} is not within {a, b}, since a is needed twice and found once. An empty
    // list is within every list, and two equal lists are within each other, so of two recipes with
    // the same items both are reported.
    return std::ranges::all_of(smaller, [&](const std::string& id) {
        return std::ranges::count(larger, id) >= std::ranges::count(smaller, id);
    });
}

/// An item that a captain can come by before forging: from a shop or a chest, or from another recipe.
bool CanBeOwned(const ShipItem& item) {
    if (item.CanBeChestReward && item.ItemType != E_ITEM_TYPE::CONSUMABLE)
        return true;
    // Looks one step back and over all blueprints, not only the crafting ones; whether that
    // blueprint's own items can be had is left to the check of that blueprint's items, where it is
    // a crafting recipe.
    return std::ranges::any_of(Blueprint::AllBlueprints(),
                               [&](const Ref<Blueprint>& blueprint) { return blueprint->RewardItemId() == item.ID; });
}

/// The forge levels in service order, as the forge templates sell them.
std::vector<const StructureService_Blacksmith*> ForgeLevels() {
    // The first blacksmith structure found supplies the levels; any later one is not looked at.
    for (const Ref<Structure>& structure : Structure::AllStructures())
        if (const auto* forge = dynamic_cast<const Structure_Blacksmith*>(structure.Get())) {
            std::vector<const StructureService_Blacksmith*> levels;
            // A service of another kind is kept as null instead of being left out, so that each
            // level stays at its own position.
            for (const Ref<StructureService>& service : forge->Services)
                levels.push_back(dynamic_cast<const StructureService_Blacksmith*>(service.Get()));
            return levels;
        }
    return {};
}

void CheckRecipe(ContentCheck& check, const Blueprint& recipe,
                 const std::vector<const StructureService_Blacksmith*>& levels) {
    check.Expect(recipe.RequiredIds().size() > 1, recipe, "a recipe of the anvil needs more than one item");
    const Ref<ShipItem> reward = ShipItem::GetItemById(recipe.RewardItemId());
    // Stays at -1 when the recipe lists no items.
    int rarest = -1;
    for (const std::string& id : recipe.RequiredIds()) {
        const Ref<ShipItem> item = ShipItem::GetItemById(id);
        // An unknown id ends the check of this recipe without a report from here, as its rarest
        // item cannot be told.
        if (!item)
            return;
        rarest = std::max(rarest, static_cast<int>(item->ItemRarity));
        check.Expect(CanBeOwned(*item), recipe,
                     fmt::format("'{}' is sold nowhere, found in no chest and made by no recipe", id));
    }
    // Also keeps -1 from being used as a position in the levels below.
    if (!reward || rarest < 0)
        return;
    // Items of rarity 0 and 2 have 2 as their rarest, so the reward must be of rarity 3; a reward
    // of 2 or 4 is reported.
    check.Expect(static_cast<int>(reward->ItemRarity) == rarest + 1, recipe,
                 "a recipe forges an item one rarity above its rarest item");
    // The forge level i lays out the items up to rarity i.
    const bool forged = rarest < std::ssize(levels) && levels[rarest] &&
                        levels[rarest]->ForgeRarity == static_cast<E_ITEM_RARITY>(rarest);
    // For a rarest item of 2, the list needs an entry at position 2 that is not null and whose
    // ForgeRarity is 2. A forge with two levels has positions 0 and 1 only, so the recipe is
    // reported.
    check.Expect(forged, recipe, fmt::format("no forge level takes items of rarity {}", rarest));
}

const ContentRule forgeRecipes("Forge recipes", [](ContentCheck& check) {
    const auto& recipes = Blueprint::AllCraftingBlueprints();
    const auto levels = ForgeLevels();
    // An empty list does not stop the rule: each recipe that gets as far as the level test is then
    // reported as well.
    check.Expect(!levels.empty(), "Structures/", "no forge sells the levels that the recipes need");
    for (const Ref<Blueprint>& recipe : recipes)
        CheckRecipe(check, *recipe, levels);
    // Only the first recipe that holds the laid items is looked at, so a recipe held in another is never met.
    for (const Ref<Blueprint>& recipe : recipes)
        for (const Ref<Blueprint>& other : recipes)
            if (recipe != other)
                check.Expect(
                    !IsWithin(recipe->RequiredIds(), other->RequiredIds()), *recipe,
                    fmt::format("its items are all in '{}', so it could never be forged", other->BlueprintID()));
    // Covers every blueprint, for which one item is enough; CheckRecipe asks more than one of the
    // crafting recipes.
    for (const Ref<Blueprint>& blueprint : Blueprint::AllBlueprints())
        check.Expect(!blueprint->RequiredIds().empty(), *blueprint, "a blueprint needs at least one item");
});

const ContentRule forgeScreen("Forge screen", [](ContentCheck& check) {
    for (const std::string_view sprite : EmptySlotSprites)
        check.Expect(SpriteAtlas().Has(sprite), sprite, "the anvil shows an empty place with this sprite");
    for (const Ref<UICraftingMenu>& menu : check.All<UICraftingMenu>()) {
        check.Expect(menu->CraftingOverlay && menu->CardTemplate && menu->ScaleButtonTemplate && menu->CenterOnChild,
                     *menu, "the forge's screen needs its forge view, card, centred-card button and carousel");
        // Inactive objects are searched too, so an anvil in a view that starts hidden is still
        // counted. None and two are both reported.
        const auto anvils = menu->Self().GetAllInChildren<UICraftingDropArea>(Inactive::Include);
        check.Expect(anvils.size() == 1, *menu, "the forge's view holds one anvil");
        // A missing card is already reported above; the test keeps its icon from being read
        // through null.
        if (menu->CardTemplate)
            check.Expect(menu->CardTemplate->DragIcon &&
                             menu->CardTemplate->DragIcon->Self().Get<UIBrinkoDragDropCraftingCard>(),
                         *menu->CardTemplate, "a forge card is dragged to the anvil by its crafting icon");
    }
    for (const Ref<UICraftingDropArea>& anvil : check.All<UICraftingDropArea>()) {
        // ResultIcon is tested before its children are counted, and the mark on the result is
        // expected to be such a child.
        const bool wired = anvil->SlotTemplate && anvil->CraftingTable && anvil->ResultIcon &&
                           anvil->ResultIcon->Self().ChildCount() > 0 && anvil->NameSpriteBG && anvil->ResultNameText &&
                           anvil->CraftButton && anvil->ShowItemInfoButton && anvil->GlowHolder && anvil->DroppedClip &&
                           anvil->BlueprintMetClip;
        check.Expect(wired, *anvil,
                     "the anvil needs its place, table, result with its mark, name plate, two buttons, glow and "
                     "two sounds");
        // Either direction will do, so the price may sit on the anvil's parents or among its
        // children.
        const bool priced = anvil->Self().GetInParents<UICraftingCost>(Inactive::Include) ||
                            anvil->Self().GetInChildren<UICraftingCost>(Inactive::Include);
        check.Expect(priced, *anvil, "the anvil shows its price in a UICraftingCost above or below it");
    }
    for (const Ref<UICraftingCost>& price : check.All<UICraftingCost>())
        check.Expect(price->MainGrid && price->GoldGemsGrid && price->GoldCost.CostText && price->GoodsCost.CostText &&
                         price->GemsCost.CostText,
                     *price, "a price needs its two grids and its gold, goods and gems texts");
});

} // namespace
} // namespace skerrow
