/*
 * Checks controllers driven by weapon animations, along with sinking and following motion. Tests
 * spawn objects from text or a template, call the animation events by hand where no clip does, and
 * run frames until the effect shows. For the shark the path is EnableTrigger, which opens the
 * mouth, then a Target on contact, then KillTarget; the shark's removal finishes a target that is
 * still alive.
 */
#include "engine/physics/Collider.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/items/ShipItem.h"
#include "game/weapons/animation/SharkBiteAnimController.h"
#include "game/weapons/animation/UndeadIslandAnimController.h"
#include "game/weapons/effects/MotionComponents.h"
#include "game/world/pickups/CollectableItem_Chest.h"
#include "tests/support/WeaponsTest.h"

namespace skerrow {
namespace {

using testing::Contains;
using testing::SizeIs;
using AnimControllers = WeaponsTest;

// A missing reward becomes an empty id, so it still counts in the size checks.
std::vector<std::string> Ids(const std::vector<Ref<ShipItem>>& items) {
    std::vector<std::string> ids;
    for (const Ref<ShipItem>& item : items)
        ids.push_back(item ? item->ID : "");
    return ids;
}

TEST_F(AnimControllers, TheUndeadIslandsChestsHoldTheGemCharmsAndTheMagicArmour) {
    SceneObject& island = Spawn("{components: {UndeadIslandAnimController: {ChestSpawnTransforms: [./Pink, ./Black], "
                                "BlackHoleParticleGo: ./Hole}}, children: {Pink: {position: [2, 1, 0]}, "
                                "Black: {position: [-2, 1, 0]}, Hole: {base: Effects/Portal}}}");
    island.SetPosition(Butts);
    RunFrames(2);
    auto& controller = island.Require<UndeadIslandAnimController>();
    controller.GameEvent_StartSinkProcess();
    controller.AnimEvent_SpawnChestPinkGem();
    controller.AnimEvent_SpawnChestBlackGem();

    std::vector<Ref<CollectableItem_Chest>> chests;
    // The events return nothing, so the chests are looked for among the living objects. Sorting by
    // x then tells them apart: Black at -2 comes first, Pink at 2 second.
    for (Object* object : Lifetimes::Living())
        if (auto* chest = As<CollectableItem_Chest>(object); chest && chest->IsLive())
            chests.push_back(chest);
    ASSERT_THAT(chests, SizeIs(2));
    std::ranges::sort(chests, {}, [](const auto& chest) { return chest->Self().Position().x; });
    // The marker hangs at height 1, but the chest is put down at 0.
    EXPECT_FLOAT_EQ(chests[1]->Self().Position().y, 0);
    const std::vector<std::string> pink = Ids(chests[1]->RewardsToGive);
    const std::vector<std::string> black = Ids(chests[0]->RewardsToGive);
    EXPECT_THAT(pink, SizeIs(3));
    EXPECT_THAT(pink, Contains(ShipItem::COOLDOWN_MODIFIER_ID));
    EXPECT_THAT(black, SizeIs(3));
    EXPECT_THAT(black, Contains(ShipItem::DAMAGE_MODIFIER_ID));
    EXPECT_THAT(black, Contains(ShipItem::MAGIC_ARMOR_ID));
    // Without a clip to sink by, the black hole stays open.
    RunSeconds(6);
    EXPECT_TRUE(controller.BlackHoleParticleGo);
}

using Motion = WeaponsTest;

TEST_F(Motion, ASunkDrownedShipGoesBackDownAtHalfAUnitASecond) {
    BrinkoEnemy& sloop = SpawnAt<BrinkoEnemy>("Units/Story/UndeadSloop", Butts);
    sloop.Activate();
    RunSeconds(0.5f);
    EXPECT_FALSE(sloop.Self().Get<SinkOverTime>()) << "afloat while she fights";
    sloop.Kill();
    RunFrames(1);
    // Measured a frame after the kill, so that the next second's drop can be compared with 0.5
    // alone.
    const float sunk = sloop.Self().Position().y;
    RunSeconds(1);
    ASSERT_FALSE(sloop.IsDestroyed());
    EXPECT_NEAR(sloop.Self().Position().y, sunk - 0.5f, 0.05f);
}

TEST_F(Motion, AFollowerWithoutASmoothingTimeStillGlidesAfterTheShipOnTheWater) {
    // No target is named in the text, and the glow still closes in on the player's ship.
    SceneObject& glow = Spawn("{components: {SmoothFollowTarget: {}}}");
    glow.SetPosition({6, 1, 6});
    RunFrames(2);
    EXPECT_GT(DistanceTo(glow, Player().Self()), 4) << "it glides rather than jumps";
    RunSeconds(3);
    EXPECT_NEAR(glow.Position().y, WaterHeight, 1e-3f);
    EXPECT_LT(DistanceTo(glow.Position(), Player().GetDamageTargetPosition()), 0.05f);
}

class SharkBite : public WeaponsTest {
protected:
    // Has no clip, so the mouth stays shut and nothing bites until a test calls the events.
    static SharkBiteAnimController& Shark() {
        SceneObject& shark =
            Spawn("{layer: Player, components: {SharkBiteAnimController: {MouthTrigger: ./Mouth}, "
                  "Body: {IsKinematic: true}}, "
                  "children: {Mouth: {components: {SphereCollider: {Radius: 0.6, IsTrigger: true}}}}}");
        shark.SetPosition(Butts);
        RunFrames(1);
        return shark.Require<SharkBiteAnimController>();
    }

    static BrinkoEnemy& Prey() {
        // An offset of 0.2 lies inside the mouth's radius of 0.6, so the two touch once the
        // trigger is on, without either having to move.
        BrinkoEnemy& unit = SpawnAt<BrinkoEnemy>("Units/Human/Ship_Small", Butts + Vec3(0, 0, 0.2f));
        unit.Activate();
        RunFrames(1);
        return unit;
    }
};

TEST_F(SharkBite, AShieldedPreyThatSurvivesTheBiteIsKilledWhenTheSharkGoes) {
    SharkBiteAnimController& shark = Shark();
    // Goes empty when the shark is destroyed, where the plain reference would dangle.
    const Ref<SharkBiteAnimController> kept = &shark;
    BrinkoEnemy& prey = Prey();
    // Enough to outlast the bite, so the kill counted below has to come from the shark's leaving.
    prey.SetShield(100000);
    int kills = 0;
    prey.OnKill().Add(Owner(), [&] { ++kills; });
    RunSeconds(0.2f);
    EXPECT_FALSE(shark.Target) << "the mouth is still shut";
    shark.EnableTrigger();
    EXPECT_TRUE(RunUntil([&] { return shark.Target != nullptr; }, 1));
    shark.KillTarget();
    EXPECT_FALSE(prey.IsDead());
    EXPECT_TRUE(RunUntil([&] { return kills == 1; }, SharkBiteAnimController::SecondsAfterBite + 1));
    RunFrames(2);
    EXPECT_FALSE(kept);
}

TEST_F(SharkBite, APreyCaughtAfterTheKillingEventDiesWhenItsItemTakesTheSharkAway) {
    SharkBiteAnimController& shark = Shark();
    // The killing event passes with no target to strike, so the death of the prey caught later
    // rests on Remove, which kills it at once, without another frame.
    shark.KillTarget();
    shark.EnableTrigger();
    BrinkoEnemy& prey = Prey();
    EXPECT_TRUE(RunUntil([&] { return shark.Target != nullptr; }, 1));
    shark.Remove();
    EXPECT_TRUE(prey.IsDead());
}

// The shark of the shark call, from its own template, rising where its marker lay: under the ship, or with her at the
// edge of the marker's ring.
TEST_F(SharkBite, TheCalledSharkTakesAShipUnderItsMarker) {
    for (const float aside : {0.f, 0.8f, -0.8f}) {
        BrinkoEnemy& prey = Prey();
        const Ref<BrinkoEnemy> kept = &prey;
        SharkBiteAnimController& shark =
            SpawnAt<SharkBiteAnimController>("Weapons/SharkBite", WaterLevel(Butts) + Vec3(aside, 0, 0));
        shark.Self().SetLayerOfTree(LAYER_PLAYER);
        // A killed ship may be destroyed before the next look, so the Ref is tested before the
        // reference is used.
        EXPECT_TRUE(RunUntil([&] { return !kept || prey.IsDead(); }, 3)) << aside << " aside";
        // Lets this shark finish before the next case puts a new prey in the same place.
        RunSeconds(SharkBiteAnimController::SecondsAfterBite + 1);
    }
}

} // namespace
} // namespace skerrow
