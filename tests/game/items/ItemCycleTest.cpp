/*
 * Drives items through their cycle of cooldown, target search, optional delay and shot, and checks
 * what each stage waits for. The tests set public fields, let game time run, then read
 * CooldownTimer and the shot count. Items are either begun straight from YAML text or equipped
 * through the profile, which is the way taken where slots and neighbouring items matter. Modifiers
 * set on the player feed into the cooldown and the damage.
 */
#include "engine/scene/Reflect.h"
#include "game/items/ItemRangeIndicator.h"
#include "tests/game/items/ItemTest.h"

#include <set>

namespace skerrow {
namespace {

using testing::ElementsAre;

/// Counts its firings, and has targets when it is told to.
class CountingItem : public ShipItem {
    REFLECTED(CountingItem);

public:
    bool HasTargets = true;
    int Shots = 0;

    bool GetTargets() override { return HasTargets; }
    void Fire() override {
        ShipItem::Fire();
        ++Shots;
        // The cooldown stands still while IsFiring is set, so without this reset the item would
        // never get to a second shot.
        IsFiring = false;
    }
};

REFLECT(CountingItem, ShipItem, FIELDS(HasTargets));

using ItemCycle = ItemTest;

TEST_F(ItemCycle, FiresByItselfOrByItsButtonOnceTheModifiedCooldownIsOver) {
    struct Case {
        std::string_view Type;
        int ByItself, WithPress;
    };
    Player().CooldownModifier = 0.2f;
    for (const auto& [type, byItself, withPress] : {Case{"PASSIVE_ITEM", 1, 1}, Case{"PASSIVE_WEAPON", 1, 1},
                                                    Case{"ACTIVE_ITEM", 0, 1}, Case{"CONSUMABLE", 0, 0}}) {
        SCOPED_TRACE(type);
        auto& item = Begin<CountingItem>(fmt::format("{{ItemType: {}, BaseCooldownTime: 10}}", type));
        // A modifier of 0.2 takes a fifth off the 10 seconds, leaving 8. At 7.9 even a press must
        // do nothing, and at 8.1 the wait is over.
        RunSeconds(7.9f);
        item.OnOwningSlotPressed(true);
        EXPECT_EQ(item.Shots, 0);
        RunSeconds(0.2f);
        EXPECT_EQ(item.Shots, byItself);
        item.OnOwningSlotPressed(true);
        item.OnOwningSlotPressed(false);
        EXPECT_EQ(item.Shots, withPress);
        // A passive item fired up to 0.1 seconds ago and so reads about 7.9, hence the tolerance.
        // The consumable has not fired and rests at -1.
        EXPECT_NEAR(item.CooldownTimer, withPress ? 8 : -1, 0.15f);
    }
}

TEST_F(ItemCycle, StandsStillWhilePausedHiddenOrFiring) {
    auto& item = Begin<CountingItem>("{BaseCooldownTime: 1}");
    const std::function<void(bool)> holds[] = {[](bool on) { GameManager::TogglePause(on); },
                                               [](bool on) { Player().SetTargetable(!on); },
                                               [&](bool on) { item.IsFiring = on; }};
    for (const auto& hold : holds) {
        const float before = item.CooldownTimer;
        hold(true);
        // Longer than the whole cooldown, so a hold that did not work would show up as a shot as
        // well.
        RunSeconds(1.5f);
        EXPECT_EQ(item.CooldownTimer, before);
        hold(false);
        RunFrames(3);
        EXPECT_LT(item.CooldownTimer, before);
    }
    EXPECT_EQ(item.Shots, 0);
}

TEST_F(ItemCycle, WaitsReadyUntilThereIsATarget) {
    auto& item = Begin<CountingItem>("{BaseCooldownTime: 0.5, HasTargets: false}");
    RunSeconds(2);
    EXPECT_EQ(item.CooldownTimer, -1);
    item.HasTargets = true;
    RunFrames();
    EXPECT_EQ(item.Shots, 1);
}

TEST_F(ItemCycle, AFiringThatIsStillToComeEndsWithTheItem) {
    const Held<CountingItem> item = &Begin<CountingItem>("{BaseCooldownTime: 0}");
    item->DynamicFireDelay = 0.5f;
    RunFrames(2);
    ASSERT_TRUE(item->IsFiring);
    item->OnItemEnd();
    RunSeconds(1);
    EXPECT_EQ(item->Shots, 0);
}

TEST_F(ItemCycle, OnlyItemsOfOneRhythmAreStaggered) {
    EXPECT_EQ(Equip("Cannon", 0).DynamicFireDelay, 0);
    EXPECT_EQ(Equip("crossbow", 1).DynamicFireDelay, 0);
    EXPECT_FLOAT_EQ(Equip("Cannon", 1).DynamicFireDelay, 0.1f);

    auto& sameCooldown = BuildAsset<CountingItem>("{}");
    // Set before OnItemBegin, which works out the delay. Sharing the Cannon's cooldown is enough
    // to be staggered, whatever the item's ID: 0.1 seconds at index 1, 0.2 at index 2.
    sameCooldown.BaseCooldownTime = ShipItem::GetItemById("Cannon")->BaseCooldownTime;
    sameCooldown.OnItemBegin(2);
    EXPECT_FLOAT_EQ(sameCooldown.DynamicFireDelay, 0.2f);
}

TEST_F(ItemCycle, DamageIsRolledThenModifiedAndRoundedUp) {
    Player().DamageModifier = 1.25f;
    const auto& item = Begin<CountingItem>("{DamageRange: [20, 30]}");
    std::set<int> rolls;
    for (int i = 0; i < 500; ++i)
        rolls.insert(item.Damage());
    // Whole rolls from 20 to 30 times 1.25, rounded up: 20 gives 25, 21 gives 26.25 and so 27.
    // That is why 26, 31 and 36 cannot occur.
    EXPECT_THAT(rolls, ElementsAre(25, 27, 28, 29, 30, 32, 33, 34, 35, 37, 38));
}

TEST_F(ItemCycle, OnlyTheNewItemsExclusionsCount) {
    Equip("Cannon");
    EXPECT_TRUE(BuildAsset<CountingItem>("{ExcludedItemIds: [crossbow]}").CanEquip());
    // The equipped crossbow now excludes the newcomer, yet CanEquip reads just the list of the
    // item being asked.
    Equip("crossbow", 1).ExcludedItemIds = {"newcomer"};
    EXPECT_TRUE(BuildAsset<CountingItem>("{ID: newcomer}").CanEquip());
    EXPECT_FALSE(BuildAsset<CountingItem>("{ExcludedItemIds: [crossbow]}").CanEquip());
}

TEST_F(ItemCycle, TheRangeRingShowsWhileTheButtonIsHeldAndGoesWithTheItem) {
    ShipItem& cannon = Equip("Cannon");
    cannon.OnOwningSlotPressed(true);
    const Ref<ItemRangeIndicator> ring = cannon.RangeIndicator;
    ASSERT_TRUE(ring && ring->IsLive());
    EXPECT_EQ(ring->Self().Child(0).LocalScale(), Vec3(cannon.MaxRange()));
    cannon.OnOwningSlotPressed(false);
    EXPECT_FALSE(ring->IsLive());

    cannon.OnOwningSlotPressed(true);
    // The same ring comes back to life on the second press. This time the item is removed with the
    // button still down, so no release hides it.
    ASSERT_TRUE(ring->IsLive());
    Unequip();
    EXPECT_FALSE(ring->IsLive());
}

} // namespace
} // namespace skerrow
