/*
 * Checks components that react to the ship's position, to contact or to time, and that they go
 * quiet or remove themselves when they are done. The contact tests spawn an object from scene
 * text, add a counting listener and let MoorAt put the ship inside or outside its collider. Others
 * call the component directly or just let time run. Many of the checks are about what must not
 * happen a second time, so the ship is often sent away and brought back before the counter is
 * read.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/hud/buttons/UIFollowButton.h"
#include "game/world/Interaction.h"
#include "game/world/PiratesCove.h"
#include "game/world/triggers/ContactComponents.h"
#include "game/world/triggers/Notifiers.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

class Triggers : public SeaTest {
protected:
    Triggers() { DropAnchor(); }

    // Puts the ship there in one jump, touching nothing on the way, then runs three frames so that
    // contacts can begin or end before the test looks.
    static void MoorAt(Vec3 position) {
        Player().Self().SetPosition(position);
        RunFrames(3);
    }
};

TEST_F(Triggers, AnInteractionHoldsOneButtonWhileTheShipIsInside) {
    SceneObject& place = Spawn(R"(
layer: PlayerSensor
position: [0, 0, 6]
components: {SphereCollider: {Radius: 1.5, IsTrigger: true}}
children: {Ring: {}}
)");
    auto& interaction = place.Add<Interaction>();
    interaction.TargetCircle = &place.Child(0);
    // The ring is spawned active; it is the interaction that hides it while the ship is outside.
    RunFrames(2);
    EXPECT_FALSE(place.Child(0).IsActive());

    // The second visit shows that leaving clears enough for a new button to be made, and the count
    // of one shows that the first button was not left behind.
    for (int visit = 0; visit < 2; ++visit) {
        MoorAt({0, 0, 6});
        ASSERT_TRUE(interaction.FollowButton) << "visit " << visit;
        EXPECT_TRUE(place.Child(0).IsActive());
        EXPECT_EQ(Scene::FindAll<UIFollowButton>().size(), 1u);
        MoorAt({0, 0, -6});
        EXPECT_FALSE(interaction.FollowButton);
        EXPECT_FALSE(place.Child(0).IsActive());
    }
    EXPECT_TRUE(Scene::FindAll<UIFollowButton>().empty());
}

TEST_F(Triggers, CovesAreFoundByTheirLocale) {
    // The list is static and shared by all coves, so it is emptied first for the lookup to find
    // none.
    PiratesCove::PirateCoves = {};
    EXPECT_FALSE(PiratesCove::GetPirateCoveByLocale(E_WORLD_LOCALE::HUMAN));
    auto& cove = SpawnAt<PiratesCove>("Places/PiratesCove", {40, 0, 40});
    // The cove can be found as soon as it is spawned, before it is activated.
    EXPECT_EQ(PiratesCove::GetPirateCoveByLocale(E_WORLD_LOCALE::HUMAN).Get(), &cove);
    EXPECT_FALSE(cove.IsActive()) << "asleep until the ship comes near";
    cove.Activate();
    EXPECT_TRUE(cove.IsActive());

    cove.ShouldShowStoryText = true;
    cove.OnClickCallback();
    EXPECT_FALSE(cove.ShouldShowStoryText) << "the story's word is for one visit";
}

TEST_F(Triggers, ContactListenersGoWithADisable) {
    SceneObject& body = Spawn(R"(
layer: Enemy
position: [0, 0, 8]
components: {Body: {IsKinematic: true}, SphereCollider: {Radius: 0.5, IsTrigger: true}, SendCollisionMessage: {}}
)");
    auto& messages = *body.Get<SendCollisionMessage>();
    int entered = 0;
    int damageable = 0;
    messages.OnEnteredTrigger.Add(Owner(), [&] { ++entered; });
    messages.OnDamageableEnteredTrigger.Add(Owner(), [&] { ++damageable; });
    MoorAt({0, 0, 8});
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(damageable, 1) << "the player's hull is fair game for an enemy's body";

    // Disabling drops both listeners, and enabling does not bring them back. The ship then leaves
    // and enters again, so that a count still at 1 comes from the lost listener and not from a
    // lack of contact.
    body.SetActive(false);
    body.SetActive(true);
    MoorAt({0, 0, -8});
    MoorAt({0, 0, 8});
    EXPECT_EQ(entered, 1) << "its users must listen again";
}

TEST_F(Triggers, HurtOnTouchStrikesAtMostEveryQuarterSecond) {
    SceneObject& spikes = Spawn(R"(
layer: Enemy
position: [0, 0, 3]
components: {Body: {IsKinematic: true}, SphereCollider: {Radius: 0.4}, HurtOnTouch: {}}
)");
    auto& hurt = *spikes.Get<HurtOnTouch>();
    // The spikes are a solid collider on a kinematic body, so the ship's body has to be dynamic
    // for the two to collide.
    Player().RigidbodyComponent()->IsKinematic = false;
    const int health = Player().Health();
    // Each bump takes six frames, three at the spikes and three away. At 60 frames a second the
    // second touch comes about 0.1 seconds after the first, well within the quarter second, and
    // CanHurt is still false when the loop ends.
    for (int bump = 0; bump < 2; ++bump) {
        MoorAt({0, 0, 2.5f});
        MoorAt({0, 0, -3});
    }
    EXPECT_EQ(Player().Health(), health - HurtOnTouch::Damage) << "the second bump came too soon";
    EXPECT_FALSE(hurt.CanHurt);
    RunSeconds(0.3f);
    EXPECT_TRUE(hurt.CanHurt);
}

TEST_F(Triggers, AnEntityTriggerIgnoresTheDeadAndFiresOnce) {
    SceneObject& gate = Spawn(R"(
layer: Enemy
position: [0, 0, 4]
components: {Body: {IsKinematic: true}, SphereCollider: {Radius: 0.6, IsTrigger: true}, EntityCollisionTrigger: {}}
)");
    int fired = 0;
    gate.Get<EntityCollisionTrigger>()->TriggeredEvent.Add(Owner(), [&] { ++fired; });
    Player().SetTargetable(false);
    MoorAt({0, 0, 4});
    MoorAt({0, 0, -4});
    EXPECT_EQ(fired, 0) << "not while the ship cannot be targeted";
    // The entry made while the ship could not be targeted must not have used up the single firing.
    Player().SetTargetable(true);
    MoorAt({0, 0, 4});
    MoorAt({0, 0, -4});
    MoorAt({0, 0, 4});
    EXPECT_EQ(fired, 1);
    // Having fired, the trigger removes itself from the gate, while the gate stays.
    EXPECT_FALSE(gate.Get<EntityCollisionTrigger>());
}

TEST_F(Triggers, HurtWhileTouchingAlternatesItsWindows) {
    auto& hurt = SpawnWith<HurtWhileTouching>();
    std::vector<bool> windows;
    for (int frame = 0; frame < 60; ++frame) {
        // Read before the frame runs, so windows[n] is the state after n frames.
        windows.push_back(hurt.CanDamage);
        RunFrames(1);
    }
    // Half an interval on, a full interval off, a full interval on.
    EXPECT_TRUE(windows[3]);
    // The probes fit an interval of 15 frames, a quarter second: on until about frame 7, off until
    // about 22, on until about 37, then off again.
    EXPECT_FALSE(windows[10]);
    EXPECT_FALSE(windows[20]);
    EXPECT_TRUE(windows[25]);
    EXPECT_TRUE(windows[35]);
    EXPECT_FALSE(windows[40]);
}

TEST_F(Triggers, ATriggeredEventThatTriggersOnceStaysHidden) {
    SceneObject& event = Spawn("children: {Shown: {active: false}}");
    auto& trigger = event.Add<BrinkoTriggeredEvent>();
    trigger.TriggersOnce = true;
    trigger.Activate();
    EXPECT_TRUE(trigger.IsActive());
    // Deactivate ends the one showing that TriggersOnce allows, so the next Activate leaves the
    // event inactive.
    trigger.Deactivate();
    trigger.Activate();
    EXPECT_FALSE(trigger.IsActive());
}

TEST_F(Triggers, AGrowingSphereDrawsItsCircle) {
    SceneObject& area = Spawn("components: {SphereCollider: {IsTrigger: true}, ScaleColliderOverTimeWithCircle: {}}");
    auto& grow = *area.Get<ScaleColliderOverTimeWithCircle>();
    RunSeconds(0.5f);
    EXPECT_NEAR(grow.SphereColliderComp->Radius, 0.55f, 0.05f);
    // By now the growth is over, and the radius must rest at exactly 1. The circle's scale is a
    // diameter, hence 2.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(grow.SphereColliderComp->Radius, 1);
    ASSERT_TRUE(grow.TargetCircle);
    EXPECT_FLOAT_EQ(grow.TargetCircle->LocalScale().x, 2);
}

TEST_F(Triggers, AScreenNotifierFiresOnceWhenItsPointComesInSight) {
    int seen = 0;
    NotifyOnScreen(&Player().Self(), {Owner(), [&] { ++seen; }}, 0);
    RunFrames(3);
    EXPECT_EQ(seen, 1);
    // The notifier was put on the ship itself and takes itself off after firing.
    EXPECT_FALSE(Player().Self().Get<BrinkoNotifyIsOnScreen>());

    auto& away = SceneObject::Create("Far").Add<BrinkoNotifyIsOnScreen>();
    away.ScreenCamera = InGameCamera::Instance()->CameraComp;
    // A fixed point far out of the camera's view; the component must stay, as it has not fired
    // yet.
    away.Position = {500, 0, 500};
    RunFrames(3);
    EXPECT_TRUE(away.Self().Get<BrinkoNotifyIsOnScreen>()) << "still waiting";
}

TEST_F(Triggers, ADistanceNotifierFiresOnceAndCountsALostTargetAsReached) {
    SceneObject& buoy = SceneObject::Create("Buoy");
    buoy.SetPosition({0, 0, 20});
    auto& near = SceneObject::Create("Near").Add<BrinkoNotifyDistanceToTarget>();
    auto& far = SceneObject::Create("Far").Add<BrinkoNotifyDistanceToTarget>();
    int arrived = 0;
    int left = 0;
    near.OnInRangeEvent.Add(Owner(), [&] { ++arrived; });
    far.OnInRangeEvent.Add(Owner(), [&] { ++left; });
    // The buoy is 20 away from both trackers: too far for the first, which waits for 5 or less,
    // and too close for the second, which waits for more than 50. Only the buoy's destruction can
    // set them off.
    near.TrackDistanceTo(&buoy, 5);
    far.TrackDistanceFrom(&buoy, 50);
    RunSeconds(2.5f);
    EXPECT_EQ(arrived + left, 0) << "neither is there yet";

    Destroy(&buoy);
    RunSeconds(1.5f);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(left, 1);
    RunSeconds(2);
    EXPECT_EQ(arrived + left, 2) << "once each";

    auto& lost = SceneObject::Create("Lost").Add<BrinkoNotifyDistanceToTarget>();
    int reached = 0;
    // The listener has to be added before tracking starts, because with a null target the event is
    // raised inside the call.
    lost.OnInRangeEvent.Add(Owner(), [&] { ++reached; });
    lost.TrackDistanceTo(nullptr, 5);
    EXPECT_EQ(reached, 1) << "at once, inside the call";
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                  testing::HasSubstr("BrinkoNotifyDistanceToTarget.TrackDistanceTo. target is NULL!")));
}
} // namespace
} // namespace skerrow
