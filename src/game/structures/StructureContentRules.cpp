/*
 * Checks the structure templates, their screens and the units that a radar marks, and reports each
 * broken rule through ContentCheck::Expect. Three ContentRule objects hold the entry points, and
 * the functions above them do the work. The template rule first looks at the whole set, for ids
 * and upgrade chains, then at each structure alone, and last at what its kind needs. Where a later
 * step would read through a missing object, the result of Expect or a null test stops the check
 * first.
 */
#include "engine/animation/ClipMachine.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Text.h"
#include "engine/physics/Collider.h"
#include "engine/ui/images/Atlas.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/kinds/BrinkoLootEntity.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/menus/confirmations/UIConfirmationWindow_Structure.h"
#include "game/menus/modals/TradeWindows.h"
#include "game/screens/shop/UICraftingMenu.h"
#include "game/screens/structures/UIStructureMenu.h"
#include "game/structures/Structure.h"
#include "game/structures/StructureKinds.h"
#include "game/structures/StructureService.h"
#include "game/structures/StructureServiceKinds.h"
#include "game/structures/Structure_Stronghold.h"
#include "game/world/map/UpdateMapPosition.h"

#include <cctype>
#include <set>

// What the structure templates need.
namespace skerrow {
namespace {

/// Where the water that was held to take a site lies, from the middle of its island, where the structure stands.
constexpr Vec3 ZoneSpot{3, 0, -3};
// Both ends are allowed: a range of 30 or 50 passes, 29.9 does not.
constexpr float RadarReachNear = 30, RadarReachFar = 50;

// Lower case on both sides lets families be compared whatever the case of the id, as in the "bank"
// test of the template rule.
std::string Family(std::string_view id) {
    return ToLower(Structure::FamilyWord(id));
}

/// The first run of digits in an id, which the build menu reads as the level.
std::optional<int> FirstNumber(std::string_view id) {
    // The cast matters: std::isdigit is undefined for a negative char, which a non-ASCII letter
    // may be.
    const auto start = std::ranges::find_if(id, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (start == id.end())
        return std::nullopt;
    // The run ends at the first character that is no digit, so "Bank_12b3" gives 12 and the 3 is
    // ignored.
    const auto end = std::find_if(start, id.end(), [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
    return ParseInt(std::string_view(start, end));
}

// Works in two passes, because an id may contain a family word that is met only later in the list.
// The second pass needs the full set of families.
void CheckIds(ContentCheck& check) {
    std::set<std::string> ids;
    std::set<std::string> families;
    for (const Ref<Structure>& structure : Structure::AllStructures()) {
        check.Expect(ids.insert(structure->ID).second, *structure, "structure ids are unique");
        check.Expect(structure->ID.find('_') != std::string::npos, *structure,
                     "a structure id is a family word, \"_\" and a level number");
        // An empty structure adds no family word and needs no level in its id, but the second pass
        // still tests its id against the other families.
        if (structure->IsEmptyStructure())
            continue;
        families.insert(Family(structure->ID));
        // An id without digits gives no number, which equals no level, so it fails here too. A
        // digit in the family word would be read first: "Dock2_1" counts as level 2.
        check.Expect(FirstNumber(structure->ID) == structure->Level, *structure,
                     "the first number in a structure's id is its level: the build menu offers those whose first "
                     "number is 1");
        if (dynamic_cast<const Structure_Lighthouse*>(structure.Get()))
            check.Expect(ContainsText(ToLower(structure->ID), "lighthouse"), *structure,
                         "a lighthouse's id holds \"lighthouse\", by which its saved records are found");
    }
    // Owned structures are counted by the family word found anywhere in a saved id.
    for (const Ref<Structure>& structure : Structure::AllStructures())
        for (const std::string& family : families)
            check.Expect(family == Family(structure->ID) || !ToLowerContains(structure->ID, family), *structure,
                         "no family word may occur in another family's id");
}

// Follows the upgrade chain from every structure, not just from the lowest level. A fault high in
// a chain is therefore met once for each structure below it: with 1 to 2 to 3, the step from 2 to
// 3 is checked from both 1 and 2.
void CheckUpgrades(ContentCheck& check) {
    for (const Ref<Structure>& structure : Structure::AllStructures()) {
        // Holding the starting id from the outset catches a structure that names itself as its
        // upgrade.
        std::set<std::string> seen{structure->ID};
        const Structure* step = structure.Get();
        while (step && !step->UpgradeID.empty()) {
            const auto next = std::ranges::find(Structure::AllStructures(), step->UpgradeID,
                                                [](const Ref<Structure>& s) { return s->ID; });
            // The walk has to stop here, as the iterator is dereferenced just below.
            if (!check.Expect(next != Structure::AllStructures().end(), *step,
                              "UpgradeID names no structure; leave it empty at the top level"))
                break;
            // Without this break a ring would keep the loop running for ever.
            if (!check.Expect(seen.insert((*next)->ID).second, *structure, "the upgrades of a structure run in a ring"))
                break;
            const Structure& upgrade = **next;
            check.Expect(upgrade.Level == step->Level + 1, upgrade, "an upgrade is one level above what it upgrades");
            // The upgrade's texts name the service that the new level unlocks.
            const int services = static_cast<int>(step->Services.size());
            // The place is the upgrade's level less one, held to the last service of the lower
            // step. With three services, level 2 gives min(1, 2) = 1, the second one; with two
            // services, level 4 gives min(3, 1) = 1, the last one. With no services it comes to
            // -1, which the next test refuses before it indexes the list.
            const int shown = std::min(upgrade.Level - 1, services - 1);
            check.Expect(shown >= 0 && shown < services && step->Services[shown], *step,
                         "an upgrade's texts name the service at its level's place, which is missing");
            step = &upgrade;
        }
    }
}

// Runs for every template, empty structures included, so a fort too needs the trigger, the bar's
// child, the target circle and a build time above 0.
void CheckReach(ContentCheck& check, const Structure& structure) {
    const SceneObject& object = structure.Self();
    const auto* trigger = object.Get<SphereCollider>();
    // The radius is scaled by the object's own x scale. ZoneSpot lies about 4.24 from the middle,
    // so the reach must exceed about 5.24: radius 5 at scale 1 fails, radius 3 at scale 2 gives 6
    // and passes. Without a sphere collider the reach is 0.
    const float reach = trigger ? trigger->Radius * object.LocalScale().x : 0;
    check.Expect(trigger && trigger->IsTrigger && reach > Length(ZoneSpot) + 1, structure,
                 "a structure stands at its island's middle: its interaction trigger must reach past the shore into "
                 "the water at [3, 0, -3]");
    check.Expect(structure.Self().FindChild("BarTransform") != nullptr, structure,
                 "a structure needs a child \"BarTransform\" for its bar while it builds");
    check.Expect(structure.TargetCircle != nullptr, structure, "a structure needs its target circle");
    check.Expect(structure.TargetBuildTime > 0, structure, "a build time of 0 never ends");
    // Both sets of properties carry their own time, so both are tested. An empty slot in the list
    // fails as well, and the && keeps it from being read.
    for (const Ref<StructureService>& service : structure.Services)
        check.Expect(service && service->UnownedProperties.BuildTime > 0 && service->OwnedProperties.BuildTime > 0,
                     structure, "every service needs a time above 0, or its timer never ends");
}

// The order of the services is the rule here: the one at index 2 must ask for level 3. A service
// of another type casts to null and fails the same test.
void CheckForge(ContentCheck& check, const Structure_Blacksmith& forge) {
    for (int i = 0; i < std::ssize(forge.Services); ++i) {
        const auto* service = dynamic_cast<const StructureService_Blacksmith*>(forge.Services[i].Get());
        check.Expect(service && service->LevelRequirement == i + 1, forge,
                     "a forge's service i is a forge level that the structure's level i + 1 unlocks");
    }
}

void CheckLighthouse(ContentCheck& check, const Structure_Lighthouse& lighthouse) {
    // SwapMesh uses the type's number as an index into this list, so the order decides which model
    // a lighthouse gets. The test covers only the count; a wrong order or an empty entry passes
    // it.
    check.Expect(lighthouse.LighthouseMeshPrefabs.size() == 4, lighthouse,
                 "a lighthouse has four models, in the order BRICK, WHITE, BLUE, RED");
    // Services that are no radar, and empty slots, are passed over by the cast.
    for (const Ref<StructureService>& service : lighthouse.Services)
        if (const auto* radar = dynamic_cast<const StructureService_Radar*>(service.Get())) {
            const RadarSettings& settings = radar->Radar;
            check.Expect(settings.MarkEnemyRange >= RadarReachNear && settings.MarkEnemyRange <= RadarReachFar, *radar,
                         "a lighthouse's radar reaches about 40");
            check.Expect(settings.CircleRangeSprite && settings.CircleSize && settings.EnemyIconSpriteName &&
                             settings.EnemyIconSpriteSize,
                         *radar, "a radar needs its marks' and its circle's sprites and sizes");
            check.Expect(settings.EnemyIconColor.A > 0 && settings.GoldBoatIconColor.A > 0 &&
                             settings.KeyBoatIconColor.A > 0 && settings.CircleColor.A > 0,
                         *radar, "a radar's colours must not be clear, or its marks do not show");
        }
}

void CheckStronghold(ContentCheck& check, const Structure_Stronghold& stronghold) {
    // Collects the kinds seen so far; a second store of the same kind fails to insert and is
    // reported.
    std::set<E_STRONGHOLD_AMMO_TYPE> types;
    for (const WeaponAmmoData& store : stronghold.AmmoData)
        check.Expect(types.insert(store.AmmoType).second, stronghold, "a stronghold has one store of each kind");
    for (int i = 0; i < std::ssize(stronghold.Services); ++i) {
        const auto* ammo = dynamic_cast<const StructureService_Ammo*>(stronghold.Services[i].Get());
        // The index is compared with the number of stores before AmmoData is read, so a stronghold
        // with more services than stores is reported and not read out of range.
        check.Expect(ammo && i < std::ssize(stronghold.AmmoData) && stronghold.AmmoData[i].AmmoType == ammo->AmmoType,
                     stronghold, "a stronghold's store i is the one that its service i refills");
        if (ammo && ammo->AmmoType == E_STRONGHOLD_AMMO_TYPE::SPECIAL)
            check.Expect(ammo->AmmoCount == 1, *ammo,
                         "the special weapon's reach is watched again only after a refill: sell one charge at a time");
    }
    const auto* entity = stronghold.Self().Get<BrinkoAIEntity>();
    // The layer tested is that of the stronghold's own object, the one that also carries the AI
    // entity.
    check.Expect(entity && !ENEMY_LAYER_MASK.Has(stronghold.Self().Layer()), stronghold,
                 "a stronghold fires through an AI entity of its own, which is on no enemy layer");
    for (const Stronghold_Weapon& weapon : stronghold.Weapons)
        check.Expect(weapon.AttackBehavior && weapon.AttackTransform, stronghold,
                     "every turret needs its attack and its muzzle");
}

// Walks the currency services in list order and sorts them by asset name into payouts and
// deliveries. Services of other types count as neither.
void CheckBank(ContentCheck& check, const Structure& bank) {
    int payouts = 0;
    for (const Ref<StructureService>& service : bank.Services) {
        const auto* currency = dynamic_cast<const StructureService_Currency*>(service.Get());
        if (!currency)
            continue;
        // The case of the name does not matter, so "Gold" and "gold" both mark a payout.
        const bool isPayout = ToLowerContains(currency->AssetName(), "gold");
        // The counter goes up before the comparison, so the first payout is held against level 1,
        // the next against 2. Payouts listed with levels 1, 3, 2 fail twice, though their count is
        // still right. Deliveries in between do not move the counter.
        if (isPayout)
            check.Expect(currency->LevelRequirement == ++payouts, *currency,
                         "a bank's payouts, named with \"gold\", come at levels 1, 2 and 3 in turn");
        else
            check.Expect(currency->CurrencyType != E_CURRENCY_TYPE::GOLD, *currency,
                         "a delivery is told from a payout by its name: name a gold service with \"gold\"");
    }
    check.Expect(payouts == 3, bank, "a bank has a small, a medium and a large payout");
}

/// Each kind opens its own screen; the forge's is the one with the anvil.
void CheckMenu(ContentCheck& check, const Structure& structure) {
    // An empty structure opens the build menu of the HUD instead, so it needs no screen of its
    // own.
    if (structure.IsEmptyStructure())
        return;
    // A missing prefab and a prefab without the menu component both end as null and give the same
    // report.
    const UIStructureMenu* menu = structure.MenuToSpawn ? structure.MenuToSpawn->Get<UIStructureMenu>() : nullptr;
    if (!check.Expect(menu != nullptr, structure, "a structure needs a MenuToSpawn that holds a UIStructureMenu"))
        return;
    const bool isForge = dynamic_cast<const Structure_Blacksmith*>(&structure) != nullptr;
    // Comparing the two answers catches both mistakes: a forge with an ordinary menu, and another
    // kind with the crafting menu.
    check.Expect(isForge == (dynamic_cast<const UICraftingMenu*>(menu) != nullptr), structure,
                 "a forge opens a UICraftingMenu, and no other kind does");
}

/// Every sprite that the structures and their screens name.
void CheckSprites(ContentCheck& check, const Structure& structure) {
    // Gathers the names first and looks them all up in one loop, so a new sprite needs only to be
    // added to the list.
    const SpriteAtlas ui;
    std::vector<std::string> sprites{structure.IconName};
    // A fort has no timer to finish.
    if (!structure.IsEmptyStructure())
        sprites.push_back(structure.InstantBuildData.SpriteName());
    // Empty slots are skipped here because CheckReach already reports them.
    for (const Ref<StructureService>& service : structure.Services)
        if (service) {
            sprites.push_back(service->UnownedProperties.SpriteName);
            sprites.push_back(service->OwnedProperties.SpriteName);
        }
    // Every type of the enum is asked for. One without an icon of its own falls back to IconName,
    // which is already in the list, so it adds no new demand.
    if (const auto* lighthouse = dynamic_cast<const Structure_Lighthouse*>(&structure))
        for (const E_LIGHTHOUSE_TYPE type : EnumValues<E_LIGHTHOUSE_TYPE>())
            sprites.push_back(lighthouse->GetLighthouseIconName(type));
    for (const std::string& sprite : sprites)
        check.Expect(ui.Has(sprite), structure, fmt::format("the ui atlas has no sprite '{}'", sprite));
    // The map sprite is looked up in a different atlas from the rest, and so stays out of the
    // shared list.
    if (!structure.IsEmptyStructure())
        check.Expect(SpriteAtlas("map").Has(structure.MapSpriteName), structure,
                     fmt::format("the map atlas has no sprite '{}'", structure.MapSpriteName));
}

// A radar takes over a unit's map marks by get-or-add, and destroys them when the ship sails off.
const ContentRule radarMarks("Radar marks", [](ContentCheck& check) {
    // Enemies and loot boats share this one test, so the rule cannot drift apart between them.
    const auto checkUnit = [&](const SceneObject& unit) {
        check.Expect(!unit.Get<UpdateMapPosition>(), unit,
                     "a unit that a lighthouse's radar marks may carry no map mark of its own: the radar would take it "
                     "over and destroy it");
    };
    for (const Ref<BrinkoEnemy>& enemy : check.All<BrinkoEnemy>())
        checkUnit(enemy->Self());
    for (const Ref<BrinkoLootEntity>& boat : check.All<BrinkoLootEntity>())
        checkUnit(boat->Self());
});

const ContentRule structureScreens("Structure screens", [](ContentCheck& check) {
    // These icons belong to the menu and to no single structure, so the sprite's name itself is
    // given as the subject of the report.
    for (const std::string_view sprite :
         {UIStructureMenu::UPGRADE_STRUCTURE_ICON, UIStructureMenu::RUSH_ICON, UIStructureMenu::REBUILD_ICON})
        check.Expect(SpriteAtlas().Has(sprite), sprite, "a structure's menu shows this sprite");
    check.ExpectResource<UIConfirmationWindow_Crafting>("UI/Screens/Screen_Transaction_Crafting");
    // The animator is examined only if the window was found. Its graph must have the parameter
    // among its initial ones; the && order keeps a missing animator or graph from being read.
    if (const auto* window =
            check.ExpectResource<UIConfirmationWindow_Structure>("UI/Screens/Screen_Transaction_Structure"))
        check.Expect(window->CurrencyBGAnimator && window->CurrencyBGAnimator->GetGraph() &&
                         window->CurrencyBGAnimator->GetGraph()->InitialParameters().contains("NumCurrency"),
                     *window, "the window widens its sums by the animator's \"NumCurrency\"");
    for (const Ref<Structure>& structure : Structure::AllStructures()) {
        CheckMenu(check, *structure);
        CheckSprites(check, *structure);
    }
});

// The two checks over the whole set come first, as they compare structures with each other; the
// loop then takes each one alone.
const ContentRule structureTemplates("Structure templates", [](ContentCheck& check) {
    CheckIds(check);
    CheckUpgrades(check);
    for (const Ref<Structure>& structure : Structure::AllStructures()) {
        CheckReach(check, *structure);
        // The kind is told by its class, except for the bank, which is known by its family word. A
        // structure that matches no branch, such as a harbour, gets the common checks only.
        if (const auto* forge = dynamic_cast<const Structure_Blacksmith*>(structure.Get()))
            CheckForge(check, *forge);
        else if (const auto* lighthouse = dynamic_cast<const Structure_Lighthouse*>(structure.Get()))
            CheckLighthouse(check, *lighthouse);
        else if (const auto* stronghold = dynamic_cast<const Structure_Stronghold*>(structure.Get()))
            CheckStronghold(check, *stronghold);
        else if (Family(structure->ID) == "bank")
            CheckBank(check, *structure);
    }
});

} // namespace
} // namespace skerrow
