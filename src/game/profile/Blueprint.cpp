/*
 * Loads the recipes under one folder into three catalogues: all of them, those with a single
 * required item, and those with several. The static lookups search whichever catalogue fits the
 * question and compare lists of item ids, where a repeated id stands for a further piece. Two
 * methods go beyond looking up and change the loaded player profile: one finds a recipe by its
 * ingredients and carries it out whole, the other takes the price of a recipe already chosen. A
 * content rule checks the recipes against the item list, which the reward getters rely on.
 */
#include "game/profile/Blueprint.h"

#include "engine/assets/Catalogue.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/Reflect.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {

namespace {

// A recipe with no required id, or with a single empty one, counts neither as an upgrade nor as
// crafted, so it appears only in the full catalogue.
bool IsDabloonUpgrade(const Blueprint& blueprint) {
    return blueprint.RequiredIds().size() == 1 && !blueprint.RequiredIds().front().empty();
}

bool IsCrafted(const Blueprint& blueprint) {
    return blueprint.RequiredIds().size() > 1;
}

Catalogue<Blueprint> blueprints("Blueprints/");
Catalogue<Blueprint> dabloonBlueprints("Blueprints/", [](auto& all) {
    std::erase_if(all, [](auto b) { return !IsDabloonUpgrade(*b); });
});
Catalogue<Blueprint> craftingBlueprints("Blueprints/",
                                        [](auto& all) { std::erase_if(all, [](auto b) { return !IsCrafted(*b); }); });

// Compares counts, so duplicates matter: two of the same id match only a recipe that lists that id
// at least twice. An empty list matches every recipe, so callers must rule it out first.
bool NeedsAllOf(const Blueprint& blueprint, const Blueprint::Ids& itemIds) {
    return std::ranges::all_of(itemIds, [&](const std::string& id) {
        return std::ranges::count(blueprint.RequiredIds(), id) >= std::ranges::count(itemIds, id);
    });
}

bool NeedsAnActiveItem(const Blueprint& blueprint) {
    return std::ranges::any_of(blueprint.RequiredIds(), [](const std::string& id) {
        const auto item = ShipItem::GetItemById(id);
        return item && item->ItemType == E_ITEM_TYPE::ACTIVE_ITEM;
    });
}

const ContentRule blueprintsNameItems("Blueprints", [](ContentCheck& check) {
    for (const auto& blueprint : blueprints.All()) {
        // A copy, so that the reward can be checked along with the ingredients without changing
        // the recipe.
        Blueprint::Ids ids = blueprint->RequiredIds();
        ids.push_back(blueprint->RewardItemId());
        for (const std::string& id : ids)
            check.Expect(ShipItem::GetItemById(id), *blueprint, fmt::format("there is no item '{}'", id));
        check.Expect(!IsCrafted(*blueprint) || blueprint->DabloonsPrice() == 0, *blueprint,
                     "the anvil does not check for dabloons, so a crafted item may not cost any");
    }
});

} // namespace

REFLECT(Blueprint, Asset, FIELDS(ID, RewardID, RequiredItemIds, Cost, GoodsCost, DabloonCost));

const std::vector<Ref<Blueprint>>& Blueprint::AllBlueprints() {
    return blueprints.All();
}

const std::vector<Ref<Blueprint>>& Blueprint::AllDabloonBlueprints() {
    return dabloonBlueprints.All();
}

const std::vector<Ref<Blueprint>>& Blueprint::AllCraftingBlueprints() {
    return craftingBlueprints.All();
}

// Unlike the required items, a reward that several recipes share is listed once for each of them.
std::vector<Ref<ShipItem>> Blueprint::GetAllRewards() {
    std::vector<Ref<ShipItem>> rewards;
    for (const auto& blueprint : AllBlueprints())
        if (const Ref<ShipItem> item = blueprint->RewardItem())
            rewards.push_back(item);
    return rewards;
}

std::vector<Ref<ShipItem>> Blueprint::GetAllRequiredItems() {
    std::vector<Ref<ShipItem>> items;
    for (const auto& blueprint : AllBlueprints())
        for (const std::string& id : blueprint->RequiredItemIds)
            if (const Ref<ShipItem> item = ShipItem::GetItemById(id); item && !Contains(items, item))
                items.push_back(item);
    return items;
}

Ref<Blueprint> Blueprint::GetBlueprintById(std::string_view id) {
    if (id.empty())
        return nullptr;
    Blueprint* found = blueprints.Find([&](const Blueprint& blueprint) { return blueprint.ID == id; });
    if (!found)
        Log::Error("Blueprint.GetBlueprintById: Couldn't find blueprint with id: {}", id);
    return found;
}

// Recipes in this catalogue have just one required id, so containing the item means being its
// upgrade.
Ref<Blueprint> Blueprint::IsItemUpgradeable(std::string_view itemId) {
    return dabloonBlueprints.Find([&](const Blueprint& blueprint) { return blueprint.ContainsItem(itemId); });
}

std::vector<Ref<Blueprint>> Blueprint::FindAllMatchingBlueprints(const Ids& itemIds) {
    // Copied, since the filter and the sort below must not disturb the catalogue's own list.
    std::vector<Ref<Blueprint>> matches = AllCraftingBlueprints();
    std::erase_if(matches, [&](const auto& blueprint) { return itemIds.empty() || !NeedsAllOf(*blueprint, itemIds); });
    // Greater puts true before false, then the larger size first: recipes with an active item and
    // 2 or 3 pieces, and one without and 4 pieces, come out as active 3, active 2, then the 4.
    // Ties keep the catalogue's order.
    std::ranges::stable_sort(matches, std::greater(), [](const auto& blueprint) {
        return std::pair(NeedsAnActiveItem(*blueprint), blueprint->RequiredItemIds.size());
    });
    return matches;
}

Ref<Blueprint> Blueprint::FindAnyMatchingWithID(std::string_view itemId) {
    const auto matches = FindAllMatchingBlueprints({std::string(itemId)});
    return matches.empty() ? nullptr : matches.front().Get();
}

Ref<Blueprint> Blueprint::FindBlueprintFromItemIds(const Ids& itemIds) {
    return craftingBlueprints.Find([&](const Blueprint& blueprint) { return blueprint.RequirementsMet(itemIds); });
}

// Searches the full catalogue, so single-item upgrades match here too. Nothing changes when no
// recipe fits; when one does, a profile must be loaded.
bool Blueprint::CheckRequirements(const Ids& itemIds) {
    const Blueprint* recipe =
        blueprints.Find([&](const Blueprint& blueprint) { return blueprint.RequirementsMet(itemIds); });
    if (!recipe)
        return false;
    Inventory& inventory = PlayerProfile::LoadedProfile->PlayerInventory;
    inventory.GiveItem(recipe->RewardID, 1);
    for (const std::string& id : recipe->RequiredItemIds)
        inventory.TakeItem(id, 1);
    inventory.TakeCurreny(recipe->Cost);
    inventory.TakeGoods(recipe->GoodsCost);
    return true;
}

Ref<ShipItem> Blueprint::RewardItem() const {
    return ShipItem::GetItemById(RewardID);
}

// Like the icon and the name below, this needs a reward id that names an existing item, as the
// content rule demands; the pointer is not checked here.
E_ITEM_RARITY Blueprint::Rarity() const {
    return RewardItem()->ItemRarity;
}

std::string Blueprint::RewardIconName() const {
    return RewardItem()->IconName;
}

std::string Blueprint::RewardItemName() const {
    return RewardItem()->ItemName;
}

bool Blueprint::ContainsItem(std::string_view itemId) const {
    return !itemId.empty() && Contains(RequiredItemIds, itemId);
}

// Repeats count: A, A, B fits B, A, A but not A, B, B. An empty id among the items fails the match
// even if the recipe lists one as well.
bool Blueprint::RequirementsMet(const Ids& itemIds) const {
    return !Contains(itemIds, "") && std::ranges::is_permutation(itemIds, RequiredItemIds);
}

void Blueprint::PurchaseItem() const {
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    profile.PlayerInventory.TakeCurreny(Cost);
    profile.PlayerInventory.TakeGoods(GoodsCost);
    profile.TakeDabloons(DabloonCost);
    // One piece goes for each entry, so an id listed twice costs two.
    for (const std::string& id : RequiredItemIds)
        profile.PlayerInventory.TryTakeItem(id, 1);
    // Saved last, so that the stored profile has all the withdrawals above.
    PlayerProfile::SaveProfile();
}

} // namespace skerrow
