// What the story's opening needs of the island, the upgrades and the story givers' screen.

#include "engine/assets/ContentCheck.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/kinds/BrinkoLootEntity.h"
#include "game/profile/Blueprint.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/story/UIStoryMissionMenu.h"
#include "game/world/chunks/Island.h"
#include "game/world/chunks/Placeholders.h"
#include "game/world/pickups/SpawnCollectableOnDeath.h"

namespace skerrow {

namespace {

// Checks that the story's opening can be played: upgrades at the right price, an island with its
// smoke, its chest and its enemies, and pictures for the givers' menu. Each rule goes through one
// kind of content and reports what falls short, without depending on the others. A starting item
// with no upgrade fails the same check as one with the wrong price.
const ContentRule startingItemsUpgradeForOneDabloon("Starting items' upgrades", [](ContentCheck& check) {
    for (const std::string_view id : PlayerProfile::StartingItemIds) {
        const Ref<Blueprint> upgrade = Blueprint::IsItemUpgradeable(id);
        check.Expect(upgrade && upgrade->DabloonsPrice() == 1, fmt::format("the starting item {}", id),
                     "the first chapter pays one dabloon, which must buy an upgrade of each starting item");
    }
});

bool CarriesTheTutorialChest(const Dummy_Single& single) {
    if (!single.DynamicTemplate)
        return false;
    const auto* chest = single.DynamicTemplate->GetInChildren<SpawnCollectableOnDeath_Chest>(Inactive::Include);
    // All of this must hold for one dummy: a loot boat without the chest, or the chest on another
    // kind of entity, is not enough.
    return single.StandsFor<BrinkoLootEntity>() && chest && chest->Chest == E_COLLECTABLE_ITEM::CHEST_TUTORIAL;
}

const ContentRule dabloonIslandHoldsItsChapter("Dabloon island", [](ContentCheck& check) {
    for (const Ref<Island_Special>& island : check.All<Island_Special>()) {
        if (island->IslandModifier != E_ISLAND_MODIFIER::DABLOON_ISLAND)
            continue;
        const SceneObject& root = island->Self();
        // Each count is tested before a child is fetched, so a bare island fails the check instead
        // of being asked for a child it lacks. The order of children matters: smoke in second
        // place is not found.
        const bool smokes =
            root.ChildCount() > 0 && root.Child(0).ChildCount() > 0 && root.Child(0).Child(0).Get<ParticleEmitter>();
        check.Expect(smokes, *island, "its first child's first child must be the smoke that the necromancer leaves in");
        const auto singles = root.GetAllInChildren<Dummy_Single>(Inactive::Include);
        check.Expect(
            std::ranges::any_of(singles, [](const Dummy_Single* one) { return CarriesTheTutorialChest(*one); }),
            *island, "the first chapter needs a gold boat that drops the tutorial chest");
        check.Expect(
            std::ranges::any_of(singles, [](const Dummy_Single* one) { return one->StandsFor<BrinkoEnemy>(); }),
            *island, "the first chapter needs enemies to clear");
    }
});

// Goes through the enum's own values, so a new background kind asks every menu for a picture
// without a change here.
const ContentRule storyGiversHaveEveryBackground("Story backgrounds", [](ContentCheck& check) {
    for (const Ref<UIStoryMissionMenu>& menu : check.All<UIStoryMissionMenu>())
        for (const E_BACKGROUND_TYPE kind : EnumValues<E_BACKGROUND_TYPE>())
            check.Expect(std::ranges::any_of(menu->Background,
                                             [&](const UIStoryMissionMenu::BackgroundData& data) {
                                                 // An entry without a texture does not count, but
                                                 // another entry of the same kind may still supply
                                                 // one.
                                                 return data.Background == kind && data.BackgroundTexture;
                                             }),
                         *menu, fmt::format("a {} giver would show no picture", kind));
});

} // namespace

} // namespace skerrow
