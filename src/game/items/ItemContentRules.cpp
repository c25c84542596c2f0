/*
 * Checks the game's items and what they depend on, and reports each mismatch with the item or path
 * it concerns. Every rule is a constant that pairs a name with a function; the function walks the
 * loaded content and calls Expect with a condition that must hold. The rules share no state, so
 * their order does not matter. They run from the catalogue and rarities through consumables,
 * shields and upgrades to the weapon bodies that each kind of item needs.
 */
#include "game/items/ItemContentRules.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/images/Atlas.h"
#include "game/items/ItemRangeIndicator.h"
#include "game/items/kinds/Consumables.h"
#include "game/items/kinds/HomingItems.h"
#include "game/items/kinds/Item_BasicProjectile.h"
#include "game/items/kinds/Item_Harpoon.h"
#include "game/items/kinds/Item_MachineGun.h"
#include "game/items/kinds/Item_Particle.h"
#include "game/items/kinds/Item_Shotgun.h"
#include "game/items/kinds/Item_Torpedo.h"
#include "game/items/kinds/RepairShots.h"
#include "game/items/kinds/RewardItems.h"
#include "game/items/kinds/ShieldItem.h"
#include "game/items/kinds/SplashItems.h"
#include "game/profile/Blueprint.h"
#include "game/ship/PlayerPerk.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/ProjectileSmart.h"
#include "game/weapons/ProjectileSmartKinds.h"
#include "game/weapons/Projectile_Particle.h"
#include "game/weapons/Projectile_TechMissile.h"
#include "game/weapons/TbombProjectile.h"
#include "game/weapons/VerrinSmartProjectile.h"
#include "game/weapons/WinchController.h"

#include <set>

namespace skerrow {

namespace {

/// A shop shows four standard items and three special ones, and a chest deals three cards.
constexpr int ItemsForShop = 7;
constexpr int ConsumablesForChest = 3;
/// How far a ship looks for targets.
constexpr float LongestUsefulRange = 5;

// Counts what a chest could hold of one rarity, either consumables or lasting items. Scrap is left
// out even when it is marked as a chest reward, so it cannot make a thin rarity look well stocked.
int CountChestRewards(E_ITEM_RARITY rarity, bool consumable) {
    return static_cast<int>(std::ranges::count_if(ShipItem::AllItems(), [&](const ShipItem* item) {
        return item->CanBeChestReward && item->ItemRarity == rarity && item->IsConsumable() == consumable &&
               !As<const Item_Scrap>(item);
    }));
}

const ContentRule itemsAreListed("Item catalogue", [](ContentCheck& check) {
    // Seeding the set with the empty id and "empty" reserves both: an item that uses either is
    // reported as if the id were taken.
    std::set<std::string> ids{"", "empty"};
    for (const ShipItem* item : ShipItem::AllItems()) {
        check.Expect(ids.insert(item->ID).second, *item, "its id is taken");
        check.Expect(SpriteAtlas().Has(item->IconName), *item, "its icon is not in the atlas");
        check.Expect(item->MaxRange() <= LongestUsefulRange, *item, "no target is ever found that far away");
        // An excluded id must name a real item, so a misspelt one is reported here.
        for (const std::string& id : item->ExcludedItemIds)
            check.Expect(ShipItem::DoesExist(id), *item, fmt::format("it excludes '{}', which is no item", id));
    }
    // These ids must exist whatever else the catalogue holds, so renaming one of these items means
    // changing this list and the code that uses the id.
    for (const char* id : {"Cannon", "Shotgun_Tutorial", "ShipRepair_Tutorial", "tutorial_blinky", "gold_tutorial",
                           "perk_xp_common", "perk_gold_common", "perk_goods_common", "Armor_Magic"})
        check.Expect(ShipItem::DoesExist(id), "Items/", fmt::format("the game needs the item '{}'", id));
    check.Expect(ShipItem::GetItemSlotType("Cannon") == E_SLOT_TYPE::PASSIVE, "Items/", "the cannon must be passive");
});

const ContentRule enoughOfEachRarity("Item rarities", [](ContentCheck& check) {
    using enum E_ITEM_RARITY;
    // Lasting items are counted for each of the four rarities, consumables only for COMMON.
    for (const E_ITEM_RARITY rarity : {COMMON, UNCOMMON, RARE, LEGENDARY})
        check.Expect(CountChestRewards(rarity, false) >= ItemsForShop, "Items/",
                     fmt::format("too few {} items to stock a shop", EnumName(rarity)));
    check.Expect(CountChestRewards(COMMON, true) >= ConsumablesForChest, "Items/",
                 "too few COMMON consumables to fill a chest");
});

const ContentRule rewardsGiveSomething("Consumables", [](ContentCheck& check) {
    for (const ConsumableItem* item : check.All<ConsumableItem>()) {
        check.Expect(item->IsConsumable(), *item, "its ItemType must be CONSUMABLE");
        // Rounding can bring an amount of up to half the step down to 0. With RoundToNearest at 10
        // the limit is 5, so 5 is reported and 6 passes; without rounding anything above 0 will
        // do.
        const int roundedAway = item->ShouldRound ? item->RoundToNearest / 2 : 0;
        check.Expect(item->AmountToGiveRange > roundedAway, *item, "its amount can come out as 0");
    }
    for (const Item_Perk* item : check.All<Item_Perk>())
        check.Expect(item->IsConsumable() && item->PerkToGive, *item, "it must be CONSUMABLE and name a perk");
    for (const Item_PirateRankReward* item : check.All<Item_PirateRankReward>())
        check.Expect(item->RewardToGive.Get() != nullptr, *item, "it names no reward");
});

const ContentRule oneShieldAtATime("Shields", [](ContentCheck& check) {
    const auto shields = check.All<ShieldItem>();
    for (const ShieldItem* shield : shields) {
        check.Expect(shield->MaxEquipCount == 1, *shield, "only one shield absorbs, so MaxEquipCount must be 1");
        // Each shield takes its turn in the outer loop, so two shields of different types must
        // exclude each other both ways. Shields of the same runtime type, the shield itself among
        // them, are not asked to.
        for (const ShieldItem* other : shields)
            check.Expect(&other->RuntimeType() == &shield->RuntimeType() ||
                             Contains(shield->ExcludedItemIds, other->ID),
                         *shield, fmt::format("it must exclude '{}'", other->ID));
    }
});

const ContentRule itemsHaveWeapons("Item weapons", [](ContentCheck& check) {
    // The two tests are separate, so an item that answers to both kinds must satisfy both.
    for (const Ref<ShipItem>& item : ShipItem::AllItems()) {
        if (As<Item_BasicProjectile>(item))
            ExpectWeapon<Projectile_Smart>(check, *item);
        if (As<Item_Particle>(item) || As<Item_MachineGun>(item))
            ExpectWeapon<Projectile_Particle>(check, *item);
    }
    // The speed is looked at only when the weapon was found with a ParticleEmitter. A range from 8
    // to 10 is reported, since aiming ahead needs one speed that holds for all pellets.
    for (const Item_Shotgun* gun : check.All<Item_Shotgun>())
        if (const auto* pellets = ExpectWeapon<ParticleEmitter>(check, *gun))
            check.Expect(pellets->Speed.Min > 0 && pellets->Speed.Min == pellets->Speed.Max, *gun,
                         "it aims ahead by its pellets' speed, which must be positive and the same for each");
    // An aura has to burn on until it is put away, so its emitter must loop and the item must not
    // stash it by itself.
    for (const Item_StElmoFire* aura : check.All<Item_StElmoFire>())
        if (const auto* flames = ExpectWeapon<ParticleEmitter>(check, *aura))
            check.Expect(flames->Loop && !aura->AutoStash, *aura, "an aura must loop, with AutoStash off");
});

// Only the number of children is checked, not which is the outer and which the inner.
const ContentRule ringsHaveTwoEdges("Range rings", [](ContentCheck& check) {
    for (const ItemRangeIndicator* ring : check.All<ItemRangeIndicator>())
        check.Expect(ring->Self().ChildCount() >= 2, *ring, "it needs an outer and an inner child");
});

const ContentRule upgradesCostOnlyDabloons("Dabloon upgrades", [](ContentCheck& check) {
    // A price equal to a default Currency counts as no price.
    for (const Ref<Blueprint>& upgrade : Blueprint::AllDabloonBlueprints()) {
        check.Expect(upgrade->Price() == Currency() && upgrade->GoodsPrice() == 0, *upgrade,
                     "only its dabloons are checked for, so it may cost nothing else");
        // Looking up the item by the first required id must lead back to this very blueprint. When
        // two upgrades name the same item, the lookup can return only one, and the other is
        // reported.
        check.Expect(Blueprint::IsItemUpgradeable(upgrade->RequiredIds().at(0)) == upgrade, *upgrade,
                     "its item has another upgrade");
    }
});

// Shots that burst, steer or mend need the body their kind drives, and a burst needs a radius.
const ContentRule firedItemsHaveTheirBodies("Fired items", [](ContentCheck& check) {
    for (const Item_AOEProjectile* item : check.All<Item_AOEProjectile>()) {
        // The status entry is tested first, so an item without a SPLASH entry is reported like one
        // whose radius is 0.
        const auto splash = StatusEffect::GetEffectByType(item->StatusEffects, E_STATUS_EFFECT::SPLASH);
        check.Expect(splash && splash->Radius > 0, *item, "a splash kind needs a SPLASH entry with a radius");
    }
    for (const Item_AOEProjectile_ChainReaction* item : check.All<Item_AOEProjectile_ChainReaction>()) {
        // Follows the weapons from one reaction to the next until one starts no further reaction
        // or one turns up twice. A to B to a plain shot ends with next empty and passes; A to B to
        // A stops with next still at A and is reported. The set starts with the item itself, so a
        // shot that sets itself off is caught at once.
        std::set<const Item_BasicProjectile*> seen{item};
        const Item_BasicProjectile* next = item->ChainReactionWeapon.Get();
        while (next && seen.insert(next).second) {
            const auto* chain = As<const Item_AOEProjectile_ChainReaction>(next);
            next = chain ? chain->ChainReactionWeapon.Get() : nullptr;
        }
        // An item with no reaction weapon also leaves next empty, so the weapon is asked for
        // separately.
        check.Expect(item->ChainReactionWeapon && !next, *item, "its chain of reactions must end");
    }
    // Whole steps need an even division: 30 gives 3 a step, while 25 would leave 5 over.
    for (const Item_BasicProjectile_Heal* item : check.All<Item_BasicProjectile_Heal>())
        check.Expect(item->HealAmount % Item_BasicProjectile_Heal::NUM_HEAL_STEPS == 0, *item,
                     "its repair is given in ten steps, so HealAmount must be a multiple of 10");
    // The tests are not alternatives: an item that belongs to several kinds must have the body for
    // each of them.
    for (const Ref<ShipItem>& item : ShipItem::AllItems()) {
        if (As<Item_Homing>(item) || As<Item_HomingProjectile>(item))
            ExpectWeapon<Projectile_Follow>(check, *item);
        if (As<Item_Missle>(item))
            ExpectWeapon<VerrinSmartProjectile>(check, *item);
        if (As<Item_TechMissile>(item))
            ExpectWeapon<Projectile_TechMissile>(check, *item);
        if (As<Item_Torpedo>(item))
            ExpectWeapon<Projectile_Torpedo>(check, *item);
        if (As<Item_Harpoon>(item))
            ExpectWeapon<Projectile_Harpoon>(check, *item);
        if (As<Item_Mine>(item))
            ExpectWeapon<Projectile_Mine>(check, *item);
        if (As<Item_StickyBomb>(item))
            ExpectWeapon<Projectile_Sticky>(check, *item);
        if (As<Item_RepairShot>(item))
            ExpectWeapon<ProjectileSmart_SameLayer>(check, *item);
        // Chosen by the weapon the item fires rather than by its type, so any item that fires the
        // T-bomb is checked.
        if (item->WeaponToFire == E_POOL_WEAPON::TBOMB)
            if (const auto* bomb = ExpectWeapon<TbombProjectile>(check, *item))
                check.Expect(bomb->TbombMesh && bomb->ParticleParent && bomb->fireProjectile && bomb->fireCollider,
                             *bomb, "a T-bomb needs its mesh, its burst and its fire trigger");
    }
    check.ExpectResource<WinchController_Advanced>("Pools/WEAPON/WINCH_CONTROLLER_WITH_ROPE");
    // The mark is loaded as a plain scene object because only its tag matters here; the tag must
    // match letter for letter.
    const auto* lockOn = Resources::Load<SceneObject>("Pools/WEAPON_VFX/RADAR_LOCKED_ON");
    check.Expect(lockOn && lockOn->Tag == "Radar_Locked_On", "Pools/WEAPON_VFX/RADAR_LOCKED_ON",
                 "missiles find the lock-on marks they take away by the tag Radar_Locked_On");
});

} // namespace

} // namespace skerrow
