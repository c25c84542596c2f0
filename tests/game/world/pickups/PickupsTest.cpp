/*
 * Takes pickups from the pool, sets them on the water and checks their whole round: entrance,
 * collection, payment and return. Drop fills in a copy's fields before waking it, and a test then
 * either lets the ship draw the pickup in or calls OnCollected itself. Payment for coins and
 * creatures comes a moment after collection, so many tests run time on before they read the
 * result. The pool hands the same copy out again at once, and several tests use this to check that
 * nothing of one use leaks into the next.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/missions/MissionManager.h"
#include "game/progression/rewards/UIOpenChest_Game.h"
#include "game/world/pickups/CollectableItem_Chest.h"
#include "game/world/pickups/CollectableItem_MoveToPlayer.h"
#include "tests/support/SeaTest.h"

#include <set>

namespace skerrow {
namespace {

class Pickups : public SeaTest {
protected:
    Pickups() { DropAnchor(); }

    static int Gold() { return Profile().PlayerInventory.GetCurrencyAmount(E_CURRENCY_TYPE::GOLD); }

    /// Out of the pool, placed on the water that far ahead of the ship, and active.
    template <class T>
    static T& Drop(E_COLLECTABLE_ITEM id, float ahead, int amount = 10,
                   E_COLLECTABLE_SPAWN_TYPE entrance = E_COLLECTABLE_SPAWN_TYPE::INSTANT) {
        const Ref<T> pickup = BrinkoObjectManager::Instance->GetCollectable<T>(id);
        EXPECT_TRUE(pickup);
        // Place, amount and entrance are all set while the copy sleeps, because the entrance
        // begins when it is made active.
        pickup->Self().SetPosition({0, 0, ahead});
        // Other kinds, such as chests, compile without this line, and the amount passed for them
        // is ignored.
        if constexpr (std::derived_from<T, CollectableItem_MoveToPlayer>)
            pickup->Amount = amount;
        pickup->SpawnType = entrance;
        pickup->Self().SetActive(true);
        return *pickup;
    }

    // Judged by activity alone, so a copy that has been fetched but not yet woken also counts as
    // in the pool.
    static bool InPool(const CollectableItem& pickup) { return !pickup.Self().IsActiveInScene(); }
};

TEST_F(Pickups, ACoinFliesToTheShipAndPaysOnce) {
    const int before = Gold();
    // At 1.1 ahead the coin is near enough to be drawn in by a ship at anchor; tests that want it
    // left lying use 20 or more.
    auto& coin = Drop<CollectableItem_Coin>(E_COLLECTABLE_ITEM::GOLD_COIN_SMALL, 1.1f);
    int collected = 0;
    coin.OnCollectedEvent.Add(Owner(), [&] { ++collected; });

    ASSERT_TRUE(RunUntil([&] { return InPool(coin); }, 3));
    EXPECT_EQ(Gold(), before) << "the gold comes a moment later";
    RunSeconds(1);
    EXPECT_EQ(Gold(), before + 10);
    EXPECT_EQ(collected, 1);
}

TEST_F(Pickups, PastSixtyCoinsAfloatAKillsGoldGoesOntoTheCoinsLyingBesideIt) {
    std::vector<CollectableItem_Coin*> lying;
    for (int i = 0; i < 60; ++i)
        lying.push_back(&Drop<CollectableItem_Coin>(E_COLLECTABLE_ITEM::GOLD_COIN_SMALL, 40));
    // If this number stays the same after the kill, no new copy was made for its gold.
    const int made = BrinkoObjectManager::Instance->CopiesMade(E_OBJECT_CATERGORY::COLLECTABLE);
    auto& unit = SpawnAt<BrinkoEnemy>("Units/Human/Ship_Medium", {1, 0, 40});
    // Whole division drops the odd gold, as coins carry it in tens: a unit worth 47 would give 40.
    const int gold = unit.BaseGoldValue() / 10 * 10;
    ASSERT_GT(gold, 0);
    unit.Hit(unit.Shield() + unit.GetMaxHealth() * 10);
    RunSeconds(1);
    EXPECT_EQ(BrinkoObjectManager::Instance->CopiesMade(E_OBJECT_CATERGORY::COLLECTABLE), made);
    int afloat = 0;
    // Any one of the lying coins may have taken the gold, so only the sum is checked: 600 from the
    // sixty coins, plus the kill's share.
    for (const CollectableItem_Coin* coin : lying)
        afloat += coin->Amount;
    EXPECT_EQ(afloat, 60 * 10 + gold) << "no gold of the kill is lost";
}

TEST_F(Pickups, TheRewardIsTheOneOfTheCollection) {
    const int before = Gold();
    auto& coin = Drop<CollectableItem_Coin>(E_COLLECTABLE_ITEM::GOLD_COIN_SMALL, 40, 10);
    coin.OnCollected();
    // The same copy goes out again at once, worth more.
    auto& again = Drop<CollectableItem_Coin>(E_COLLECTABLE_ITEM::GOLD_COIN_SMALL, 40, 500);
    // Without the very same copy the test would prove nothing: the payment for 10 is still on its
    // way while the copy already says 500, and it must not read the new amount.
    ASSERT_EQ(&again, &coin);
    RunSeconds(0.5f);
    EXPECT_EQ(Gold(), before + 10);
}

TEST_F(Pickups, PausingHoldsTheRewardBack) {
    const int before = Gold();
    Drop<CollectableItem_Coin>(E_COLLECTABLE_ITEM::GOLD_COIN_SMALL, 40).OnCollected();
    GameManager::TogglePause(true);
    // Twice the half second that is enough once the game runs again, so a payment that ignored the
    // pause would show here.
    RunSeconds(1);
    EXPECT_EQ(Gold(), before);
    GameManager::TogglePause(false);
    RunSeconds(0.5f);
    EXPECT_EQ(Gold(), before + 10);
}

TEST_F(Pickups, ACoinCollectedJustBeforeTheRunIsLeftFromThePauseIsPaidAndSaved) {
    const int before = Gold();
    // Kept from before the quit, since the file is looked up by this name afterwards.
    const std::string name = Profile().PlayerName;
    Drop<CollectableItem_Coin>(E_COLLECTABLE_ITEM::GOLD_COIN_SMALL, 40).OnCollected();
    GameManager::TogglePause(true);
    // The payment is still held back by the pause at this point, so quitting has to settle it
    // before the profile is written.
    Game().QuitGame();
    // Read back from the file, because the profile in memory would not show whether the gold was
    // saved.
    const Held<PlayerProfile> saved =
        PlayerProfile::XmlToProfile(fmt::format("{}{}.brnk", PlayerProfile::InternalProfilePath(), name));
    EXPECT_EQ(saved->PlayerInventory.GetCurrencyAmount(E_CURRENCY_TYPE::GOLD), before + 10);
}

TEST_F(Pickups, EntrancesLandWhereTheyShould) {
    auto& still =
        Drop<CollectableItem_Coin>(E_COLLECTABLE_ITEM::GOLD_COIN_SMALL, 30, 10, E_COLLECTABLE_SPAWN_TYPE::NONE);
    int landings = 0;
    still.OnLandedEvent.Add(Owner(), [&] { ++landings; });

    // Fetched by hand, since Drop would wake the coin before its target could be set.
    const Ref<CollectableItem_Coin> thrown =
        BrinkoObjectManager::Instance->GetCollectable<CollectableItem_Coin>(E_COLLECTABLE_ITEM::GOLD_COIN_SMALL);
    thrown->Self().SetPosition({20, 0, 20});
    thrown->SpawnType = E_COLLECTABLE_SPAWN_TYPE::ARC_TO_POSITION;
    // The target's height of 5 is not kept: the coin is expected to come down at height 0.
    thrown->SetTargetPosition({23, 5, 21});
    thrown->Self().SetActive(true);
    RunFrames(5);
    EXPECT_GT(thrown->Self().Position().y, 0) << "in the air";
    // While its collider is off the coin cannot be touched, so it is not picked up as it leaves.
    EXPECT_FALSE(thrown->SphereColliderComp->IsEnabled()) << "not in the first half of the arc";

    RunSeconds(2);
    EXPECT_NEAR(thrown->Self().Position().x, 23, 0.05f) << "within the last frame's step";
    EXPECT_NEAR(thrown->Self().Position().z, 21, 0.05f);
    EXPECT_EQ(thrown->Self().Position().y, 0);
    EXPECT_TRUE(thrown->SphereColliderComp->IsEnabled());
    // Two seconds have passed by now, so a landing that was merely late would have been counted.
    EXPECT_EQ(landings, 0) << "a pickup that makes no entrance never lands by itself";
    EXPECT_FALSE(still.SphereColliderComp->IsEnabled());
}

TEST_F(Pickups, AnArcTowardsTheShipStopsShortOfAnIsland) {
    Spawn(R"(
layer: StaticObstacles
position: [0, 0, 10]
components: {BoxCollider: {Size: [6, 4, 2]}}
)");
    RunFrames(1);
    // Thrown twenty times, since one good landing could be luck. The box is 2 deep around z 10, so
    // its far shore lies at 11, and each coin thrown from 14 must come to rest between 10.95 and
    // 11.6.
    for (int i = 0; i < 20; ++i) {
        const Ref<CollectableItem_Coin> coin =
            BrinkoObjectManager::Instance->GetCollectable<CollectableItem_Coin>(E_COLLECTABLE_ITEM::GOLD_COIN_SMALL);
        coin->Self().SetPosition({0, 0, 14});
        coin->SpawnType = E_COLLECTABLE_SPAWN_TYPE::ARC_TOWARDS_PLAYER;
        coin->SetSpawnRadius(0.2f);
        coin->Self().SetActive(true);
        RunSeconds(1.6f);
        // Without the island it would come down about 13 along.
        EXPECT_GT(coin->Self().Position().z, 10.95f) << "outside the island";
        EXPECT_LT(coin->Self().Position().z, 11.6f) << "at its shore, pulled back a little";
        // Puts the coin away, so that the throws do not pile up on the water.
        Stash(*coin);
    }
}

TEST_F(Pickups, APausedArcHangsInTheAir) {
    auto& coin = Drop<CollectableItem_Coin>(E_COLLECTABLE_ITEM::GOLD_COIN_SMALL, 30, 10,
                                            E_COLLECTABLE_SPAWN_TYPE::INSTANT_BOUNCE);
    // Ten frames put the coin in mid-bounce, so the pause catches it off the water.
    RunFrames(10);
    GameManager::TogglePause(true);
    const Vec3 held = coin.Self().Position();
    RunSeconds(2);
    // Compared exactly: even a small drift during the pause fails.
    EXPECT_EQ(coin.Self().Position(), held);
    GameManager::TogglePause(false);
    RunSeconds(2);
    EXPECT_EQ(coin.Self().Position().y, 0);
}

TEST_F(Pickups, AWakeStaysWhereThePickupLandedUntilItFades) {
    auto& coin = Drop<CollectableItem_Coin>(E_COLLECTABLE_ITEM::GOLD_COIN_SMALL, 30);
    const auto wakes = Scene::FindAll<CollectableItemWake>();
    // Other wakes may be in the scene, so this coin's own is found by its owner.
    const auto mine = std::ranges::find_if(wakes, [&](const auto& found) { return found->Owner.Get() == &coin; });
    ASSERT_NE(mine, wakes.end());
    CollectableItemWake& wake = **mine;
    EXPECT_EQ(wake.Self().Parent(), nullptr) << "left on the water";
    EXPECT_FLOAT_EQ(wake.Self().Position().y, 0.01f);

    coin.OnCollected();
    // Dropped again before the first wake has faded. The fade begun by the collection must not
    // fetch the wake back to a coin that has landed anew at z 20.
    auto& again = Drop<CollectableItem_Coin>(E_COLLECTABLE_ITEM::GOLD_COIN_SMALL, 20);
    ASSERT_EQ(&again, &coin);
    RunSeconds(1.5f);
    EXPECT_EQ(wake.Self().Parent(), nullptr) << "the copy landed again, so its wake stays out";
    EXPECT_NEAR(wake.Self().Position().z, 20, 1e-3f);

    coin.OnCollected();
    RunSeconds(1.5f);
    // With no second landing to interrupt it, the fade runs out, and the wake goes back under its
    // coin, asleep, ready for the next use.
    EXPECT_EQ(wake.Self().Parent(), &coin.Self());
    EXPECT_FALSE(wake.Self().IsActive());
}

TEST_F(Pickups, ACopyIsSeenAgainAfterABlinkCutShort) {
    auto& coin = Drop<CollectableItem_Coin>(E_COLLECTABLE_ITEM::GOLD_COIN_SMALL, 30);
    Drawable& model = *coin.Self().Child(0).Get<Drawable>();
    // Stands in for a blink stopped at the moment when the model is hidden; waking the copy has to
    // show it again.
    model.SetEnabled(false);
    Stash(coin);
    EXPECT_EQ(&Drop<CollectableItem_Coin>(E_COLLECTABLE_ITEM::GOLD_COIN_SMALL, 30), &coin);
    EXPECT_TRUE(model.IsEnabled());
}

TEST_F(Pickups, HealthWaitsForADamagedShip) {
    auto& scrap = Drop<CollectableItem_Health>(E_COLLECTABLE_ITEM::HEALTH_SMALL, 1.1f, 100);
    // The scrap lies as near as the coin that flew to the ship by itself, so only her full health
    // can keep it on the water.
    RunSeconds(6);
    EXPECT_FALSE(InPool(scrap)) << "a ship at full health leaves it lying";

    Player().Hit(200, false, false, false);
    const int hurt = Player().Health();
    // Back round for it.
    Player().Self().SetPosition({0, 0, -5});
    RunFrames(3);
    Player().Self().SetPosition({0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return InPool(scrap); }, 3));
    RunSeconds(11);
    // The gain stops at full health: a ship 60 short of it gets 60 from a scrap worth 100.
    EXPECT_EQ(Player().Health(), std::min(hurt + 100, Player().MaxHealth()));
}

TEST_F(Pickups, ACreatureGoneFromTheSceneStillCountsForItsMission) {
    // Creatures are placed in the scene, not pooled, so taking one destroys it before it pays.
    SceneObject& object = Spawn("components: {Body: {IsKinematic: true}, SphereCollider: {Radius: 0.5}, "
                                "CollectableItem_Creature: {CreatureType: SNAIL, SpawnType: NONE}}");
    const Ref<CollectableItem_Creature> creature = object.Get<CollectableItem_Creature>();
    ASSERT_TRUE(creature);
    std::vector<std::pair<E_MISSION_COLLECT_TYPE, int>> steps;
    MissionManager::OnCollected.Add(Owner(),
                                    [&](E_MISSION_COLLECT_TYPE type, int amount) { steps.emplace_back(type, amount); });

    // The creature's object is destroyed before the step is reported, so the report cannot depend
    // on anything that dies with it.
    creature->OnCollected();
    RunFrames(2);
    EXPECT_FALSE(creature) << "gone at once";
    EXPECT_TRUE(steps.empty()) << "the step comes a moment later";
    RunSeconds(0.5f);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].first, E_MISSION_COLLECT_TYPE::SNAIL);
    EXPECT_EQ(steps[0].second, 1);
}

TEST_F(Pickups, AChestGivesItselfAndKeepsItsListenersToOneUse) {
    auto& chest = Drop<CollectableItem_Chest>(E_COLLECTABLE_ITEM::CHEST_RARE, 30);
    int firstShown = 0;
    int secondShown = 0;
    int collected = 0;
    chest.OnChestCollectedEvent.Add(Owner(), [&] { ++collected; });
    // This event belongs to one use of the chest. The first use's screen opens only after the copy
    // is out again, and must still tell this listener and not the one added later.
    chest.OnChestRewardsShownEvent->Add(Owner(), [&] { ++firstShown; });
    const int chests = Profile().TotalChestsCollected;

    chest.OnCollected();
    // Counted at once, with no time run, unlike a coin's gold.
    EXPECT_EQ(Profile().TotalChestsCollected, chests + 1);
    EXPECT_EQ(collected, 1);
    auto& again = Drop<CollectableItem_Chest>(E_COLLECTABLE_ITEM::CHEST_RARE, 30);
    ASSERT_EQ(&again, &chest);
    again.OnChestRewardsShownEvent->Add(Owner(), [&] { ++secondShown; });
    // The chest's screen holds the run until its cards are turned and collected.
    RunFrames(3);
    auto* screen = Scene::Find<UIOpenChest_Game>();
    ASSERT_TRUE(screen);
    // Opened and emptied by hand, because the run stands still behind this screen and the rewards
    // would never count as shown.
    screen->OpenChest();
    TurnAndCollectCards(*screen);
    RunSeconds(1.5f);
    EXPECT_EQ(firstShown, 1);
    EXPECT_EQ(secondShown, 0);

    again.OnCollected();
    EXPECT_EQ(collected, 1) << "the first use's listeners went with it";
}

TEST_F(Pickups, KeysFollowThePlayersLevel) {
    struct Case {
        int Level;
        std::set<E_ITEM_RARITY> Allowed;
    };
    for (const Case& test : {Case{5, {E_ITEM_RARITY::COMMON}},
                             Case{11, {E_ITEM_RARITY::COMMON, E_ITEM_RARITY::UNCOMMON, E_ITEM_RARITY::RARE}}}) {
        Profile().PlayerLevel = test.Level;
        std::set<E_ITEM_RARITY> seen;
        // The rarity is drawn anew for each key, so sixty draws give every allowed one ample
        // chance to turn up. Comparing whole sets then fails both for a rarity that is missing and
        // for one that is not allowed.
        for (int i = 0; i < 60; ++i) {
            auto& key = Drop<CollectableItem_Key>(E_COLLECTABLE_ITEM::KEY, 30);
            seen.insert(key.KeyRarity);
            // The holder's children stand in the order of the rarity's numbers, so moving one
            // would show the wrong key.
            EXPECT_TRUE(key.MeshHolder->Child(ToInt(key.KeyRarity)).IsActive());
            Stash(key);
        }
        EXPECT_EQ(seen, test.Allowed) << "level " << test.Level;
    }
}

} // namespace
} // namespace skerrow
