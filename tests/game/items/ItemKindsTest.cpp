/*
 * Checks what the separate kinds of item do once they act: guns, shields and armour, rewards, and
 * the texts on item cards. Gun tests put dummies at known offsets, call GetTargets and then Fire
 * or let the cooldown do so, and read the hits and pushes the dummies record. Defence tests hit
 * the player and follow health, shield, armour and speed. Reward tests compare the profile before
 * and after giving an item. Card tests need no ship and compare strings, some of them over the
 * whole catalogue.
 */
#include "engine/animation/SplineMover.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/hud/PlayerHealthContainer.h"
#include "game/items/ItemStats.h"
#include "game/items/kinds/ArmorItems.h"
#include "game/items/kinds/Consumables.h"
#include "game/items/kinds/GunItems.h"
#include "game/items/kinds/HealingItems.h"
#include "game/items/kinds/Item_MachineGun.h"
#include "game/items/kinds/Item_Shotgun.h"
#include "game/items/kinds/ShieldItem.h"
#include "game/ship/BoatMotor.h"
#include "game/weapons/ProjectileSmart.h"
#include "game/weapons/Projectile_Particle.h"
#include "tests/game/items/ItemTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Guns = ItemTest;

TEST_F(Guns, SpreadOverTargetsNearestFirstAndThenShareTheNearest) {
    const TargetDummy &near = Enemy(2, 0), &middle = Enemy(-3, 0), &far = Enemy(0, 4);
    // The enemies are 2, 3 and 4 away. The first three guns take one each in that order, and the
    // fourth finds them all taken and goes back to the nearest, which makes the hits 2, 1 and 1.
    for (int gun = 0; gun < 4; ++gun) {
        auto& item = Begin<Item_BasicProjectile>("{WeaponToFire: CANNONBALL_PLAYER}");
        // GetTargets picks the target that Fire then uses, so the two are called as a pair before
        // the next gun chooses.
        ASSERT_TRUE(item.GetTargets());
        item.Fire();
    }
    RunSeconds(2);
    EXPECT_THAT(near.Hits, SizeIs(2));
    EXPECT_THAT(middle.Hits, SizeIs(1));
    EXPECT_THAT(far.Hits, SizeIs(1));
}

TEST_F(Guns, SkipTheLaunchWhenTheTargetHasGoneAndFireAgainLater) {
    for (const char* id : {"Cannon", "crossbow", "twin_cannon", "pepperbox", "Shotgun_Tutorial"}) {
        SCOPED_TRACE(id);
        ShipItem& item = Equip(id);
        item.CooldownTimer = 0;
        // The delay opens a gap between choosing a target and launching, in which the target can
        // be destroyed.
        item.DynamicFireDelay = 0.2f;
        TargetDummy& first = Enemy(1.5f, 0);
        RunFrames(2);
        ASSERT_TRUE(item.IsFiring);
        Destroy(&first.Self());
        RunSeconds(0.6f);
        // The flag has to drop even though nothing was launched. The cooldown does not run while
        // it is set, so the weapon would stay silent for good.
        EXPECT_FALSE(item.IsFiring);

        TargetDummy& second = Enemy(1.5f, 0);
        EXPECT_TRUE(RunUntil([&] { return !second.Hits.empty(); }));
        Unequip();
        Destroy(&second.Self());
        // Gives shots still in the air time to end, so that they cannot strike the next weapon's
        // dummies.
        RunSeconds(2);
    }
}

TEST_F(Guns, ABurstWaitsOutAPauseMovesOnFromASunkTargetAndOutlastsItsItem) {
    TargetDummy &first = Enemy(2, 0), &second = Enemy(-3, 0);
    auto& item = Begin<Item_BasicProjectile_MultiShot>(
        "{WeaponToFire: CANNONBALL_PLAYER, NumProjectiles: 3, DelayBetweenProjectiles: 1.5}");
    ASSERT_TRUE(item.GetTargets());
    item.Fire();
    // The item ends straight after the first shot, and the two shots still due must come all the
    // same.
    item.OnItemEnd();
    RunSeconds(1.2f);
    EXPECT_THAT(first.Hits, SizeIs(1));
    first.Kill();

    GameManager::TogglePause(true);
    // Longer than the 1.5 seconds between shots, so a burst that ignored the pause would have
    // fired again by now.
    RunSeconds(4);
    GameManager::TogglePause(false);
    // The burst has now run for 2.4 unpaused seconds. The shot due at 1.5 has landed on the second
    // enemy, while the one due at 3 is still to come.
    RunSeconds(1.2f);
    EXPECT_THAT(second.Hits, SizeIs(1));
    RunSeconds(4);
    EXPECT_THAT(second.Hits, SizeIs(2));
}

TEST_F(Guns, LeadABoatThatIsCarriedAlongItsPath) {
    // Its body stands still while the path carries it across the line of fire.
    const Vec3 start = Player().Self().Position() + Vec3(-2, 0, 3);
    SceneObject& route = Spawn("{components: {SplinePath: {Points: [[0, 0, 0], [40, 0, 0]]}}}");
    route.SetPosition(WithY(start, 0.1f));
    SceneObject& boat = Spawn("{layer: Enemy, components: {TargetDummy: {}, Body: {IsKinematic: true}}}");
    boat.SetPosition(route.Position());
    auto& carrier = boat.Add<SplineMover>();
    carrier.Path = route.Require<SplinePath>();
    // With the flight time fixed at 0.8 seconds, the boat moves 1.6 units while the ball is in the
    // air. A shot at the place where it was when fired would fall behind it.
    carrier.Speed = 2;
    carrier.StartMoving();
    RunSeconds(0.5f);

    // This boat is not made by Enemy(), which gathers targets itself, so the ship has to be told
    // to look again before the gun can choose it.
    Player().GatherTargets();
    auto& gun = Begin<Item_BasicProjectile>("{WeaponToFire: CANNONBALL_PLAYER, TravelTimeRange: [0.8, 0.8]}");
    ASSERT_TRUE(gun.GetTargets());
    gun.Fire();
    const TargetDummy& target = boat.Require<TargetDummy>();
    EXPECT_TRUE(RunUntil([&] { return !target.Hits.empty(); }, 2));
}

TEST_F(Guns, TheMaulShovesTheBystandersButNotTheShipItHits) {
    // The bystander lies 2 units from the struck ship along z, and the third enemy 6 units away on
    // the other side, out of the shove's reach.
    const TargetDummy &struck = Enemy(2, 0), &beside = Enemy(2, 2), &beyond = Enemy(-4, 0);
    Equip("wave_maul").CooldownTimer = 0;
    ASSERT_TRUE(RunUntil([&] { return !struck.Hits.empty(); }));
    EXPECT_THAT(struck.Pushes, IsEmpty());
    EXPECT_THAT(beyond.Pushes, IsEmpty());
    ASSERT_THAT(beside.Pushes, SizeIs(1));
    // The bystander is pushed along positive z, which is directly away from the struck ship.
    EXPECT_GT(beside.Pushes[0].z, 2);
}

TEST_F(Guns, FireForOtherCallersWithoutBeingEquipped) {
    TargetDummy& enemy = Enemy(2, 0);
    const Vec3 aim = enemy.GetDamageTargetPosition();
    SceneObject& mount = SceneObject::Create("Mount");
    // The muzzle sits 1.5 units short of the aim point and faces it, so that shots given just a
    // transform, such as the shotgun's, hit as well.
    mount.SetPosition(aim - Vec3(1.5f, 0, 0));
    mount.LookAt(aim);
    const auto* ball = Resources::Load<Projectile_Smart>("Pools/WEAPON/CANNONBALL_PLAYER");
    const auto* bullets = Resources::Load<Projectile_Particle>("Pools/WEAPON/SMG");
    // These items are built but not begun: firing for another caller must not depend on
    // OnItemBegin or on a slot.
    auto& gun = BuildAsset<Item_BasicProjectile>("{WeaponToFire: CANNONBALL_PLAYER, Accuracy: 1}");
    auto& machineGun = BuildAsset<Item_MachineGun>("{WeaponToFire: SMG, ParticleCount: 2}");
    auto& shotgun = BuildAsset<Item_Shotgun>("{WeaponToFire: PLAYER_SHOTGUN}");
    int reports = 0;
    gun.OnHit.Add(Owner(), [&] { ++reports; });

    const std::function<void()> shots[] = {
        [&] { gun.FireToPosition(mount, aim, false); },
        [&] { gun.FireToPosition(mount.Position(), aim, false); },
        [&] { gun.FireToPosition(ball, mount, aim, false); },
        [&] { gun.FireToTarget(mount.Position(), &enemy, false); },
        [&] { machineGun.FireTowardsPosition(mount, aim); },
        [&] { machineGun.FireTowardsPosition(bullets, mount, aim, ENEMY_LAYER_MASK); },
        [&] { machineGun.FireTowardsTarget(mount, &enemy); },
        [&] { shotgun.FireFromTransform(mount); },
    };
    for (const auto& shoot : shots) {
        SCOPED_TRACE(&shoot - shots);
        // Hits are cleared before each way of firing, so that one call cannot pass on the strength
        // of an earlier one.
        enemy.Hits.clear();
        shoot();
        RunSeconds(5);
        EXPECT_FALSE(enemy.Hits.empty());
        // Whatever a shot hangs on the mount must be gone again after the 5 seconds.
        EXPECT_EQ(mount.ChildCount(), 0);
    }
    // Four of the calls go through this gun, yet OnHit is raised for just one of them.
    EXPECT_EQ(reports, 1);
}

using Defences = ItemTest;

TEST_F(Defences, AShieldComesBackInStepsAndTheHudSeesItFull) {
    auto& shield = Equip<ShieldItem>("shield_glass_float");
    shield.ShieldHealth = shield.MaxShieldHealth = 20;
    shield.ShieldRegenDelay = shield.ShieldRegenTime = 1;
    shield.ShieldRegenStrength = 18;
    // The shield takes 20 of the 25 and breaks, and the remaining 5 come off the player's health.
    Player().Hit(25);
    EXPECT_EQ(Player().Health(), Player().MaxHealth() - 5);

    std::vector<int> shown;
    RunSeconds(1.25f);
    for (int step = 0; step < 5; ++step, RunSeconds(0.5f))
        shown.push_back(PlayerHealthContainer::Container().ShieldHealth);
    // Each half second adds 6, a third of the strength of 18. The last step would make 24 and is
    // cut to the maximum of 20.
    EXPECT_THAT(shown, ElementsAre(0, 6, 12, 18, 20));
}

TEST_F(Defences, TheLifeSaverTurnsLostHealthIntoAShieldThatStaysSpent) {
    auto& saver = Equip<Item_ShieldLifeSaver>("shield_life_ring");
    saver.CooldownTimer = 0;
    RunFrames(3);
    // Ready but idle: at full health there is no loss to turn into a shield.
    EXPECT_EQ(saver.ShieldHealth, 0);
    Player().Hit(410);
    RunFrames(2);
    EXPECT_EQ(saver.ShieldHealth, 410);
    Player().Hit(400);
    RunSeconds(5);
    // Of the 410 points 400 are used up. The 10 left neither grow back nor vanish in 5 seconds,
    // unlike the shield in the test above.
    EXPECT_EQ(saver.ShieldHealth, 10);
}

TEST_F(Defences, RemovingOnePieceOfArmourLeavesTheOther) {
    const float speed = Player().Speed();
    const float oak = Equip<ArmorItem>("Armor_Oak", 0).ArmorRating;
    const auto& scales = Equip<Item_ShipArmor_Legendary>("Armor_Serpent", 1);
    EXPECT_FLOAT_EQ(Player().Armor(), oak + scales.ArmorRating);
    EXPECT_FLOAT_EQ(Player().Speed(), speed + scales.SpeedBoost);
    // Taking off the second piece must remove its own armour and speed alone. The oak's rating was
    // copied into a local earlier, so it can still be compared here.
    Unequip(E_SLOT_TYPE::PASSIVE, 1);
    EXPECT_FLOAT_EQ(Player().Armor(), oak);
    EXPECT_FLOAT_EQ(Player().Speed(), speed);
    Unequip(E_SLOT_TYPE::PASSIVE, 0);
    EXPECT_EQ(Player().Armor(), 0);
}

TEST_F(Defences, APassiveBurstHealThatFoundNothingToMendStillFiresLater) {
    Begin<Item_BurstHeal>("{BaseCooldownTime: 0.5, NumSteps: 1}");
    // Twice the cooldown goes by at full health, so the heal comes due with nothing to mend. It
    // must stay ready and not get stuck or count as spent.
    RunSeconds(1);
    Player().Hit(100);
    EXPECT_TRUE(RunUntil([] { return Player().Health() == Player().MaxHealth(); }, 3));
}

using Rewards = ItemTest;

TEST_F(Rewards, ConsumablesGiveTheirAmountAndNeverReachTheInventory) {
    const Inventory& inventory = Profile().PlayerInventory;
    const std::pair<const char*, std::function<int()>> cases[] = {
        {"gold_common", [&] { return inventory.PlayerCurrency.Gold; }},
        {"ruby", [&] { return inventory.PlayerCurrency.Ruby; }},
        {"goods_common", [&] { return inventory.PlayerGoods; }},
        {"dabloons", [&] { return inventory.CollectedDabloons; }},
        {"blinky", [&] { return inventory.NumRewardAdSkips; }},
        {"xp_common", [] { return Profile().PlayerXP; }},
        {"key_rare", [] { return Profile().GetKey(E_ITEM_RARITY::RARE); }},
    };
    for (const auto& [id, held] : cases) {
        SCOPED_TRACE(id);
        const Ref<ShipItem> item = ShipItem::GetItemById(id);
        // The profile may already hold some of these, so the test compares the difference and not
        // the total.
        const int before = held();
        item->SetSaveData("3");
        // False does not mean failure here: the three units are credited all the same, as the next
        // check shows.
        EXPECT_FALSE(item->TryGiveAsReward(E_ITEM_SOURCE::CHEST));
        EXPECT_EQ(held(), before + 3);
        EXPECT_FALSE(inventory.OwnsItem(id));
    }
}

TEST_F(Rewards, AmountsRoundToEvenMultiplesAndUnreadableSaveTextRollsAnew) {
    auto& goods = BuildAsset<Item_Goods>("{ShouldRound: true, AmountToGiveRange: 35}");
    // Amounts go to the nearest ten, and a tie goes to the even multiple: 15 is 1.5 tens and
    // becomes 2, 25 is 2.5 tens and also becomes 2.
    EXPECT_EQ(goods.GetRandomAmount({15, 15}), 20);
    EXPECT_EQ(goods.GetRandomAmount({25, 25}), 20);
    goods.SetSaveData("lots");
    // The text is no number, so the amount is drawn from the range again: 35 is 3.5 tens, which
    // rounds to 4 and is saved as 40.
    EXPECT_EQ(goods.GenerateSaveData(), "40");
}

TEST_F(Rewards, ScrapMendsTheShipAndAPerkStartsItsBoost) {
    // The damage leaves more room than the 120 points the scrap mends, so the cap on health cannot
    // hide part of the repair.
    Player().Hit(200);
    const int health = Player().Health();
    EXPECT_TRUE(ShipItem::GetItemById("scrap")->TryGiveAsReward(E_ITEM_SOURCE::CHEST));
    RunSeconds(7);
    EXPECT_EQ(Player().Health(), health + 120);

    EXPECT_TRUE(ShipItem::GetItemById("perk_gold_common")->TryGiveAsReward(E_ITEM_SOURCE::CHEST));
    EXPECT_TRUE(Profile().HasActivePerk(E_PERK_TYPE::GOLD));
}

using ItemCards = EngineTest;

TEST_F(ItemCards, ShowTheFiguresOfTheirKind) {
    // The first card's damage comes from its status effect alone, 6 seconds at 7 per second making
    // 42. The cooldown of 0.25 is shown as 0.3, so halves go up. Ranges and armour figures not
    // given in the YAML are the classes' defaults.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{DamageRange: 0, BaseCooldownTime: 0.25, StatusEffects: [{Duration: 6, DamagePerSecond: 7}]}",
         "<line-height=1%><align=left>Damage</align>\n<line-height=90%><align=right>42</align>\n"
         "<line-height=1%><align=left>Cooldown</align>\n<line-height=90%><align=right>0.3</align>\n"
         "<line-height=1%><align=left>Range</align>\n<align=right>1.0 - 5.0</align>"},
        {"{type: Item_ShipArmor_Legendary}",
         "<line-height=1%><align=left>Damage Reduced</align>\n<line-height=90%><align=right>25%</line-height>\n"
         "<line-height=1%><align=left>Speed Boost</align>\n<align=right>2.0</align>"},
        {"{type: Item_Currency, CurrencyType: RUBY, Amount: 1}", "1 Ruby"},
        {"{type: Item_Currency, CurrencyType: RUBY, Amount: 3}", "3 Rubies"},
        {"{type: Item_Keys, ItemRarity: RARE, Amount: 2}", "2 Rare Keys\n5 Keys will earn a chest!"},
    };
    for (const auto& [yaml, text] : cases)
        EXPECT_EQ(BuildAsset<ShipItem>(yaml).GetItemStatsForCard(), text);
}

// A splash's radius, which the description carries, is shown as the last row of the stats.
TEST_F(ItemCards, SetTheFiguresOfADescriptionAmongTheStats) {
    const auto& grenade = BuildAsset<ShipItem>(
        "{type: Item_AOEProjectile, ItemDescription: Bursts among the crowd., DamageRange: [18, 24], "
        "BaseCooldownTime: 2.4, AttackRange: [0.5, 4.5], StatusEffects: [{Effect: SPLASH, Radius: 1.4}]}");
    const ItemStats::CardTexts texts =
        ItemStats::SplitForCard(grenade.GetItemDescriptionForCard(), grenade.GetItemStatsForCard());
    EXPECT_EQ(texts.Description, "Bursts among the crowd.");
    EXPECT_EQ(grenade.GetItemLongDescriptionForCaptainsLog(), "Bursts among the crowd.");
    // The last row of the item's own stats ends without a line height, so one is put in before the
    // moved row follows.
    EXPECT_EQ(texts.Stats,
              grenade.GetItemStatsForCard() + "<line-height=90%>\n" + ItemStats::LastRow("Splash Radius", "1.4"));

    // Nothing may be moved here: a line break alone does not make prose a row, and either text may
    // be empty.
    const std::pair<std::string_view, std::string_view> untouched[] = {
        {"Honest iron.", "<line-height=1%><align=left>Range</align>\n<align=right>5</align>"},
        {"Two lines\nof prose.", ""},
        {"", "1 Ruby"},
    };
    for (const auto& [description, stats] : untouched) {
        const ItemStats::CardTexts shown = ItemStats::SplitForCard(description, stats);
        EXPECT_EQ(shown.Description, description);
        EXPECT_EQ(shown.Stats, stats);
    }
}

// Every item of the catalogue: no row is left in the prose, on the card or in the captain's log, and none of the
// prose goes to the stats.
TEST_F(ItemCards, OfEveryItemKeepTheirRowsOutOfTheDescription) {
    for (const Ref<ShipItem>& item : ShipItem::AllItems()) {
        SCOPED_TRACE(item->ID);
        const ItemStats::CardTexts texts =
            ItemStats::SplitForCard(item->GetItemDescriptionForCard(), item->GetItemStatsForCard());
        EXPECT_EQ(texts.Description.find("<line-height"), std::string::npos);
        EXPECT_EQ(texts.Description.find("Radius"), std::string::npos);
        EXPECT_EQ(item->GetItemLongDescriptionForCaptainsLog().find("<line-height"), std::string::npos);
        // The item's own rows stay unchanged at the front, and whatever is taken from the
        // description can only follow them.
        EXPECT_TRUE(texts.Stats.starts_with(item->GetItemStatsForCard()));
    }
}

// A relic from the story is one of a kind: the reward popup and the log tell of it, and never show an amount, whether
// or not one was ever drawn for it.
TEST_F(ItemCards, OfAStoryRelicTellOfItWithNoAmount) {
    int relics = 0;
    for (const Ref<ShipItem>& item : ShipItem::AllItems()) {
        auto* relic = dynamic_cast<Item_StoryCollectable*>(item.Get());
        if (!relic)
            continue;
        SCOPED_TRACE(relic->ID);
        ++relics;
        // The undrawn case has to come first, because nothing here takes Init back.
        for (const bool drawn : {false, true}) {
            if (drawn)
                relic->Init();
            EXPECT_EQ(relic->GetItemLongDescriptionForCaptainsLog(), relic->ItemDescription);
            EXPECT_EQ(relic->GetItemShortDescriptionForCaptainsLog(), relic->ItemName);
            EXPECT_FALSE(relic->ItemDescription.empty());
        }
    }
    // The count also guards the loop, which would pass without checking anything if no item
    // matched the cast.
    EXPECT_EQ(relics, 5) << "the tablets, the wizard's book and the trident's three pieces";
}

// A card's cooldown is the item's own, even where the card is that of the item it fires.
TEST_F(ItemCards, OfEveryItemShowTheItemsOwnCooldown) {
    // The closing tag and line break belong to the search text, so the word in other text does not
    // pass for the row's label.
    constexpr std::string_view label = "Cooldown</align>\n";
    for (const Ref<ShipItem>& item : ShipItem::AllItems()) {
        SCOPED_TRACE(item->ID);
        const std::string stats = item->GetItemStatsForCard();
        const std::size_t row = stats.find(label);
        if (row == std::string::npos)
            continue;
        // Skips past the tag that opens the value, then reads up to the next tag: from
        // <align=right>0.3</align> it takes 0.3.
        const std::size_t value = stats.find('>', stats.find("<align=right>", row)) + 1;
        EXPECT_EQ(stats.substr(value, stats.find('<', value) - value), ItemStats::Tenths(item->BaseCooldownTime));
    }
}

} // namespace
} // namespace skerrow
