/*
 * Follows the trident from being fitted, through counting glow balls, to its strike on the final
 * boss. Balls arrive as events from the mission manager, the item keeps count, and a counter on
 * the HUD slot shows it. Once the count is full and the boss is down to half its health, the
 * trident is raised and charges, and a press then sets off the strike. The tests also check that
 * nothing stays behind after the item is spent or unequipped.
 */
#include "game/ai/BrinkoAIManager.h"
#include "game/bosses/BrinkoEnemy_FinalBoss.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/hud/slots/UIItemSlots.h"
#include "game/hud/trident/UITridentProgress.h"
#include "game/items/Item_Trident.h"
#include "game/missions/MissionManager.h"
#include "game/weapons/TridentWeapon.h"
#include "tests/game/items/ItemTest.h"

namespace skerrow {
namespace {

template <class T>
bool IsLive(Object* object) {
    // As gives null for an object of another type, so this can be run over a mixed list of living
    // objects.
    const T* found = As<T>(object);
    return found && found->IsLive();
}

class Trident : public ItemTest {
protected:
    /// The HUD's first active slot, as the hold's drop finds it.
    static UIBrinkoDragDropItem& ActiveSlot() {
        for (const Ref<UIBrinkoDragDropItem>& slot : InGameHUD::Instance->ItemSlots())
            if (slot->Slot.Type == E_SLOT_TYPE::ACTIVE && slot->ItemIndex == 0)
                return *slot;
        throw std::logic_error("the HUD has no active slot");
    }

    /// Dropped from the hold onto its slot, as a player fits it.
    static Item_Trident& Fit() {
        // The inventory must own the trident before the slot is given it, as it would when dragged
        // from the hold.
        Profile().PlayerInventory.GiveItem("trident", 1);
        ActiveSlot().SetItem("trident");
        RunSeconds(0.5f);
        return dynamic_cast<Item_Trident&>(*Player().GetItemByTag(E_SLOT_TYPE::ACTIVE, 0));
    }

    static void GatherBalls(int count) {
        for (int ball = 0; ball < count; ++ball)
            MissionManager::OnTridentGlowBallCollected.Raise(1);
    }

    static std::string CounterOnTheSlot() {
        const auto counter = TryGetComponentInChildren<UITridentProgress>(ActiveSlot().Self());
        // The fallback text lets a comparison fail with a readable message when the slot has no
        // counter.
        return counter ? counter->ProgressString() : "no counter";
    }

    // The tests use MissionManager::Instance and its events, so a manager has to be in the scene
    // before any test body runs.
    Trident() { Spawn("{components: {MissionManager: }}"); }

    /// The final boss, at the surface and ready to be struck.
    static BrinkoEnemy_FinalBoss& FinalBoss() {
        SceneObject& object =
            Spawn("{base: Units/Base/ShipLarge, components: {BrinkoEnemy_FinalBoss: {InitialHealth: 1000}}, "
                  "children: {Strike: {position: [0, 0.8, 0]}}}");
        object.SetPosition({0, 0, 6});
        auto& boss = object.Require<BrinkoEnemy_FinalBoss>();
        boss.TridentTransform = object.FindChild("Strike");
        // The boss is entered by hand as the AI manager's final boss. With 1000 health, a hit of
        // 500 brings it to exactly half.
        GameManager::AI_MANAGER->FinalBoss = boss;
        return boss;
    }
};

TEST_F(Trident, TheCounterStopsAtItsEndAndSaysSoAtEveryIncrementFromThen) {
    UITridentProgress& counter = SpawnWith<UITridentProgress>();
    int completions = 0;
    counter.OnProgressCompletedEvent.Add(Owner(), [&] { ++completions; });
    counter.Initialize(48, 50);
    // 48 and 5 would make 53, but the count stops at 50 and reports completion once.
    counter.Increment(5);
    EXPECT_EQ(counter.ProgressString(), "50 / 50");
    EXPECT_FLOAT_EQ(counter.ProgressValue(), 1);
    // Adding nothing to a full counter still reports completion, which makes two.
    counter.Increment(0);
    EXPECT_EQ(completions, 2);
    // A goal of zero must give 0 and not the undefined result of dividing zero by zero.
    counter.Initialize(0, 0);
    EXPECT_FLOAT_EQ(counter.ProgressValue(), 0);
}

TEST_F(Trident, ItsSlotCountsTheBallsWhateverTheBarsThatShowIt) {
    // Fitted by the drop, it counts from the first ball.
    Fit();
    GatherBalls(20);
    EXPECT_EQ(CounterOnTheSlot(), "20 / 50");

    // A bar made anew, as a ship changed or respawned gets, carries the count on.
    GameManager::OnShipPurchased.Raise();
    // Two frames let the new bar be built before more balls arrive.
    RunFrames(2);
    GatherBalls(5);
    EXPECT_EQ(CounterOnTheSlot(), "25 / 50");
}

TEST_F(Trident, BegunBeforeAnySlotShowsItItCountsAndShowsTheCountOnceOneDoes) {
    auto& trident = Equip<Item_Trident>("trident", 0);
    RunSeconds(0.5f);
    // Equipped through the profile and not by a drop, the item has no slot showing it yet. The
    // three balls must be counted without a counter, and the refresh below then shows them.
    EXPECT_FALSE(trident.ProgressTracker);
    GatherBalls(3);
    for (const Ref<UIItemSlots>& bar : Scene::FindAll<UIItemSlots>())
        bar->RefreshItemSlots();
    EXPECT_EQ(CounterOnTheSlot(), "3 / 50");
}

TEST_F(Trident, FiftyBallsAndAHalfBeatenBossRaiseItAndItsStrikeKillsTheBossAndSpendsIt) {
    BrinkoEnemy_FinalBoss& boss = FinalBoss();
    MissionManager& missions = *MissionManager::Instance;
    // The fight is already on when the trident is fitted.
    missions.OnFinalBossFightStarted.Raise();
    Item_Trident& trident = Fit();
    ASSERT_TRUE(trident.ProgressTracker);
    // Taken now, because the item will be gone by the time the slot is checked. The slot itself
    // may have been replaced too, so that check allows for null.
    const Ref<UIBrinkoDragDropItem> slot = trident.ItemSlot;

    GatherBalls(50);
    EXPECT_EQ(trident.ProgressTracker->ProgressString(), "50 / 50");
    RunSeconds(1.5f);
    EXPECT_FALSE(trident.Trident) << "the boss is still strong";

    boss.Hit(500, false, false, false);
    EXPECT_TRUE(RunUntil([&] { return trident.Trident != nullptr; }, 1.5f));
    int activations = 0;
    missions.OnTridentActivated.Add(Owner(), [&] { ++activations; });
    missions.CanActivateTrident = true;
    // With the cooldown cleared, the charge alone can be what holds back this press.
    trident.CooldownTimer = 0;
    trident.OnOwningSlotPressed(true);
    EXPECT_EQ(activations, 0) << "it is still charging";
    EXPECT_TRUE(RunUntil([&] { return trident.IsCharged; }, 6));

    trident.CooldownTimer = 0;
    trident.OnOwningSlotPressed(true);
    trident.OnOwningSlotPressed(false);
    EXPECT_EQ(activations, 1);
    // The activation uses up the permission that was set above.
    EXPECT_FALSE(missions.CanActivateTrident);
    EXPECT_TRUE(RunUntil([&] { return boss.IsDead(); }, 10));
    EXPECT_EQ(Profile().PlayerInventory.GetTotalItemCount("trident"), 0);
    EXPECT_FALSE(slot && slot->Item);
    // The ship's saved loadout must lose the trident as well as the inventory and the slot, or a
    // refresh from the profile would look for it again.
    EXPECT_THAT(Profile().GetPlayerShip(Profile().NextShipID).GetItemsBySlot(E_SLOT_TYPE::ACTIVE),
                testing::Not(testing::Contains("trident")));
    RunSeconds(1);
    EXPECT_TRUE(
        std::ranges::none_of(Lifetimes::Living(), [](Object* object) { return IsLive<TridentWeapon>(object); }));
    EXPECT_TRUE(
        std::ranges::none_of(Lifetimes::Living(), [](Object* object) { return IsLive<UITridentProgress>(object); }));
}

TEST_F(Trident, UnequippedItLeavesNeitherItsCounterNorARaisedTrident) {
    BrinkoEnemy_FinalBoss& boss = FinalBoss();
    // The boss is left with 400 of 1000, below half before the trident is fitted, so the fiftieth
    // ball is the last condition.
    boss.Hit(600, false, false, false);
    Fit();
    GatherBalls(50);
    // The raised trident has to be seen first, or the check that none is left would prove nothing.
    EXPECT_TRUE(RunUntil(
        [] {
            return std::ranges::any_of(Lifetimes::Living(),
                                       [](Object* object) { return IsLive<TridentWeapon>(object); });
        },
        1.5f));
    Unequip(E_SLOT_TYPE::ACTIVE);
    RunFrames(2);
    EXPECT_TRUE(
        std::ranges::none_of(Lifetimes::Living(), [](Object* object) { return IsLive<TridentWeapon>(object); }));
    EXPECT_TRUE(
        std::ranges::none_of(Lifetimes::Living(), [](Object* object) { return IsLive<UITridentProgress>(object); }));
}

} // namespace
} // namespace skerrow
