/*
 * Breaks props by ramming them with the ship or by calling Kill, then checks what the break costs,
 * pays and leaves behind. The fixture listens to the static OnDestructableDestroyed event and
 * keeps two counters, so a test only has to cause a break, run some frames and read them. The last
 * two tests turn to the DestructableInformation group, which fills placeholders with props and
 * looks them up by name.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Body.h"
#include "game/world/chunks/Placeholders.h"
#include "game/world/pickups/CollectableItem_MoveToPlayer.h"
#include "game/world/props/DestructableObject.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

class Props : public SeaTest {
protected:
    Props() {
        DropAnchor();
        GameManager::OnDestructableDestroyed.Add(Owner(), [this](IDestructable&, bool rewards) {
            ++Broken;
            Rewarded += rewards ? 1 : 0;
        });
    }

    /// Awake, as the activation trigger leaves it.
    static DestructableObject& Prop(std::string_view name, Vec3 position) {
        auto& prop = SpawnAt<DestructableObject>(fmt::format("Props/{}", name), position);
        prop.Activate();
        RunFrames(1);
        return prop;
    }

    /// Sails the ship north into whatever lies ahead, until something breaks or a second and a half is up.
    void Ram(float speed) const {
        Body& hull = *Player().RigidbodyComponent();
        hull.IsKinematic = false;
        for (int i = 0; i < 90 && Broken == 0; ++i) {
            // Set again before each frame, so whatever a collision did to the velocity in the last
            // one is overwritten and the ship keeps pushing at full speed.
            hull.Velocity = Vec3(0, 0, speed);
            RunFrames(1);
        }
    }

    int Broken = 0;
    int Rewarded = 0;
};

TEST_F(Props, AFastRamBreaksAPropAtOnceAndPaysForIt) {
    auto& boat = Prop("Boat_Small", {0, 0, 1.2f});
    const int health = Player().Health();
    const int xp = Profile().PlayerXP;
    // The Ref turns false once the prop is destroyed, which the plain reference cannot show; boat
    // must not be used after the three seconds below.
    const Ref<DestructableObject> kept = &boat;
    EXPECT_TRUE(boat.IsActive()) << "awake, with its model";

    Ram(3);
    EXPECT_EQ(Broken, 1);
    EXPECT_EQ(Rewarded, 1);
    EXPECT_EQ(Player().Health(), health - boat.DamageOnHit);
    EXPECT_GT(Profile().PlayerXP, xp);
    EXPECT_EQ(Scene::FindAll<CollectableItem_Goods>().size(), 1u);
    RunSeconds(3);
    EXPECT_FALSE(kept) << "gone after its death clip";
}

TEST_F(Props, ASmallerShipBouncesOffALargerProp) {
    Prop("Dock_Large", {0, 0, 1.6f});
    Ram(3);
    EXPECT_EQ(Broken, 0);
}

TEST_F(Props, AShotBreaksAPropOnceWithoutReward) {
    auto& buoy = Prop("Buoy_Large", {4, 0, 4});
    buoy.Kill();
    // The second call must change nothing: one break is counted and one goods item lies in the
    // scene, not two.
    buoy.Kill();
    RunFrames(2);
    EXPECT_EQ(Broken, 1);
    EXPECT_EQ(Rewarded, 0);
    EXPECT_TRUE(buoy.DidHit);
    EXPECT_EQ(Scene::FindAll<CollectableItem_Goods>().size(), 1u) << "its goods come all the same";
}

TEST_F(Props, ASleepingPropBrokenGoesAfterFiveSeconds) {
    auto& dock = SpawnAt<DestructableObject>("Props/Dock_Small", {5, 0, 5});
    const Ref<DestructableObject> kept = &dock;
    EXPECT_FALSE(dock.IsActive());
    dock.Kill();
    // The two waits bracket the five seconds: still there at 4.5, gone by 5.5.
    RunSeconds(4.5f);
    EXPECT_TRUE(kept);
    RunSeconds(1);
    EXPECT_FALSE(kept);
}

TEST_F(Props, AGroupFillsItsPlaceholdersOrLeavesThemEmpty) {
    auto& group = Resources::Require<DestructableInformation>("Props/Harbour");
    SceneObject& placeholders = Spawn(R"(
active: false
children: {A: {components: {Dummy_Single: {}}}, B: {components: {Dummy_Single: {}}}, C: {}}
)");
    int filled = 0;
    int empty = 0;
    // Forty rounds over two children give 80 draws, so with a quarter left empty about 60 are
    // filled and 20 are not. C has no Dummy_Single and is not counted.
    for (int i = 0; i < 40; ++i) {
        group.GenerateNewDestructables(placeholders, E_ENTITY_SIZE::MEDIUM);
        for (const char* name : {"A", "B"}) {
            const SceneObject& child = *placeholders.FindChild(name);
            (child.Get<Dummy_Single>()->DynamicTemplate ? filled : empty) += 1;
            // A prop may face either way along its line, and a half turn may read as 180 or -180,
            // so the sign is dropped before comparing.
            const float turn = child.LocalEuler().y;
            EXPECT_TRUE(std::abs(turn) < 0.01f || std::abs(std::abs(turn) - 180) < 0.01f) << turn;
        }
    }
    EXPECT_GT(filled, empty) << "a quarter are left empty";
    EXPECT_GT(empty, 0);
}

TEST_F(Props, AGroupFindsItsPropsByName) {
    const auto& harbour = Resources::Require<DestructableInformation>("Props/Harbour");
    // The odd capitals show that the lookup ignores case. An unknown name gives null and logs an
    // error.
    ASSERT_TRUE(harbour.GetDestructable("DOCK_small"));
    EXPECT_EQ(harbour.GetDestructable("DOCK_small")->DestructableType, E_DYNAMIC_ENT_TYPE::DOCK);
    EXPECT_FALSE(harbour.GetDestructable("ketch"));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Couldn't find Destructable object with name ketch")));
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(harbour.GetRandomDestructable()->Get<DestructableObject>());
}

} // namespace
} // namespace skerrow
