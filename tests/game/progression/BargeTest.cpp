/*
 * Tests the chain of barges that the player's ship tows, by checking the order of Barge::Barges()
 * and the body that each rope is tied to. The fixture adds barges from one template, and the tests
 * then remove or destroy them, shift the world or kill the ship. A Ref that turns false shows that
 * its object is gone, which is looked for after two frames have run.
 */
#include "game/progression/barges/Barge.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Barges : public SeaTest {
protected:
    Barges() { DropAnchor(); }

    static const Barge& Template() { return Resources::Require<Barge>("Barges/TowerBarge"); }

    // With true, AddBarge makes a new barge from the template and ties it; with false, as in the
    // test with the loose barge, it takes the one it is given and leaves it untied.
    static Ref<Barge> Tow() { return Barge::AddBarge(Template(), true); }

    /// The body that a barge's rope is tied to.
    static Body* TiedTo(const Barge& barge) { return barge.ChainJoint->ConnectedBody.Get(); }

    static Body* HullOf(const Barge& barge) { return barge.BargeJoint->Self().Get<Body>(); }
};

TEST_F(Barges, EachTiesBehindTheLastAndTheRestTieUpAgainWhenTheHeadGoes) {
    const Ref<Barge> first = Tow(), second = Tow(), third = Tow();
    EXPECT_THAT(Barge::Barges(), ElementsAre(first, second, third));
    EXPECT_EQ(TiedTo(*first), Player().RigidbodyComponent().Get());
    EXPECT_EQ(TiedTo(*second), HullOf(*first));
    EXPECT_EQ(TiedTo(*third), HullOf(*second));
    RunSeconds(1);

    Barge::RemoveBarge(first.Get());
    RunFrames(2);
    EXPECT_FALSE(first);
    EXPECT_THAT(Barge::Barges(), ElementsAre(second, third));
    // The second barge's rope moves from the removed barge's hull to the ship, while the third
    // keeps its tie to the second.
    EXPECT_EQ(TiedTo(*second), Player().RigidbodyComponent().Get());
    EXPECT_EQ(TiedTo(*third), HullOf(*second));
}

TEST_F(Barges, RemovingOneThatIsNotInTheChainChangesNothingAndAnExistingOneIsAppendedUntied) {
    SceneObject& loose = SpawnCopy(Template().Self(), Vec3(5, 0, 5), Quat());
    loose.SetActive(true);
    const Ref<SceneObject> kept = &loose;
    Barge::RemoveBarge(&loose.Require<Barge>());
    RunFrames(2);
    EXPECT_TRUE(kept);
    EXPECT_THAT(Barge::Barges(), IsEmpty());

    EXPECT_EQ(Barge::AddBarge(loose.Require<Barge>(), false), &loose.Require<Barge>());
    EXPECT_EQ(TiedTo(loose.Require<Barge>()), nullptr);
}

// A barge that went with its scene, or any other way, was left in the chain, and the next one tied behind it.
TEST_F(Barges, ADestroyedBargeLeavesTheChainAndTheNextTiesBehindTheOneBeforeIt) {
    const Ref<Barge> first = Tow(), second = Tow();
    Destroy(second->Self());
    RunFrames(2);
    EXPECT_THAT(Barge::Barges(), ElementsAre(first));
    const Ref<Barge> third = Tow();
    EXPECT_EQ(TiedTo(*third), HullOf(*first));
    // The second barge has already left the chain through its destruction, so removing it now must
    // change nothing.
    Barge::RemoveBarge(second.Get());
    EXPECT_THAT(Barge::Barges(), ElementsAre(first, third));
}

TEST_F(Barges, AWrapOfTheWorldCarriesEveryBargeTwiceTheEventsOffset) {
    Tow();
    const Ref<Barge> second = Tow();
    const Vec3 before = second->Self().Position();
    // The offset's x and y land on the world's x and z, each doubled: (20, -10) moves the barge by
    // (40, 0, -20).
    GameManager::OnPlayerTeleported.Raise(Vec2(20, -10));
    EXPECT_EQ(second->Self().Position(), before + Vec3(40, 0, -20));
}

TEST_F(Barges, TheShipsDeathForgetsTheChainAndLeavesTheBargesAfloat) {
    const Ref<Barge> first = Tow();
    GameManager::OnPlayerKilled.Raise();
    EXPECT_THAT(Barge::Barges(), IsEmpty());
    RunFrames(2);
    EXPECT_TRUE(first);
}

TEST_F(Barges, ADamageableBargeAnswersNeutrallyAndFiresFromItsBall) {
    const auto& crystal = Resources::Require<Barge_Damageable>("Barges/CrystalBarge");
    const Ref<Barge> towed = Barge::AddBarge(crystal, true);
    auto& barge = dynamic_cast<Barge_Damageable&>(*towed);
    IDamageable& face = barge;
    // Neither a hit nor a kill reaches the barge: after 500 damage and Kill its health still reads
    // 1.
    face.Hit(500);
    face.Kill();
    face.AddForce(Vec3(1, 0, 0), Vec3(0));
    EXPECT_EQ(face.Health(), 1);
    EXPECT_FALSE(face.IsDead());
    EXPECT_FALSE(face.IsTargetable());
    EXPECT_EQ(face.BaseGoldValue(), 0);
    EXPECT_EQ(face.InstanceID(), barge.Self().InstanceId());
    EXPECT_EQ(face.GetDamageTargetPosition(), barge.DamageCollider->Self().Position());
}

} // namespace
} // namespace skerrow
