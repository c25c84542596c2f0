/*
 * Plays items aimed by touch, drag or gamepad, and the mutiny, nuke and storm, in a running sea
 * scene. AimedItems gives the tests their common tools: it places crews relative to the player,
 * lists active components, and checks that the camera, HUD, input and music are back as they were.
 * An equipped item is usually driven in one order: clear its cooldown, step two frames, press its
 * slot, aim, then let time run until the effect lands. World input, the pause, the time scale and
 * the camera are shared by the whole game, so many tests also look at what an item leaves behind
 * when it is removed or its ship is lost midway.
 */
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/SunLight.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/buttons/UIWorldDragButton.h"
#include "game/hud/controller/CycleTargets.h"
#include "game/items/kinds/BombardmentItems.h"
#include "game/items/kinds/DraggableItems.h"
#include "game/items/kinds/Item_Mutiny.h"
#include "game/items/kinds/Item_Nuke.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/CrosshairTimer.h"
#include "game/weapons/ProjectileSmart.h"
#include "game/weapons/Projectile_Particle.h"
#include "game/weapons/WorldDraggable.h"
#include "game/world/volumes/EntityActivationTrigger.h"
#include "tests/game/items/ItemTest.h"

namespace skerrow {

/// The game has no kind of drag item; this one notes where its crosshair came down.
class Item_TestDrag : public DragItem {
    REFLECTED(Item_TestDrag);

public:
    // One entry for each shot, so the size also tells how often the item has fired.
    std::vector<Vec3> Strikes;

protected:
    void OnItemFire(DragCrosshairTimer& timer) override {
        // Noted before the base class handles the shot, so that nothing it does to the timer can
        // alter the place.
        Strikes.push_back(timer.Self().Position());
        DragItem::OnItemFire(timer);
    }
};

REFLECT(Item_TestDrag, DragItem);

namespace {

using testing::SizeIs;

class AimedItems : public ItemTest {
protected:
    // The offset is taken from where the player is at the call. The unit gets two frames in the
    // scene before it is roused, so it may have moved a little by the time it is returned.
    static BrinkoAIEntity& Crew(std::string_view kind, Vec3 offset) {
        auto& unit = SpawnAt<BrinkoAIEntity>(kind, Player().Self().Position() + offset);
        RunFrames(2);
        unit.Aggro();
        return unit;
    }

    /// What a nuke or a storm takes from the player while it runs.
    void ExpectTheSeaGivenBack(float timeScale = 1) const {
        // A parameter, because a run that has ended by sinking keeps a slow time scale of its own.
        EXPECT_EQ(Time::Scale(), timeScale);
        EXPECT_TRUE(InGameHUD::Instance->UICam->IsEnabled());
        EXPECT_FALSE(UiInput::IgnoreAll);
        const InGameCamera& camera = *InGameCamera::Instance();
        EXPECT_FALSE(camera.IsLocked);
        // The camera must hang on a parent again, not be left loose in the scene.
        EXPECT_NE(camera.Self().Parent(), nullptr);
        EXPECT_NEAR(camera.CameraComp->FieldOfView, FieldOfView, 0.01f);
        EXPECT_TRUE(GameManager::ACTIVATION_TRIGGER->ShouldFollow);
        // The source may be missing, and then there is no volume to check.
        if (const Ref<AudioSource> music = BrinkoAudioManager::BGMManager->MAIN_SOURCE())
            EXPECT_GT(music->Volume, 0);
        EXPECT_TRUE(GameManager::CanDetectWorldInput);
    }

    // The base class goes first, so that there is a camera to read. The field of view is kept
    // before an item can change it, for ExpectTheSeaGivenBack to compare with.
    void SetUp() override {
        ItemTest::SetUp();
        FieldOfView = InGameCamera::Instance()->CameraComp->FieldOfView;
    }

    float FieldOfView = 0;

    // Walks the living objects and keeps those of the type that are active in the scene, so a
    // pooled object that has been put away is left out. The list holds Refs, which turn false if
    // an object goes while a test still has the list.
    template <class T>
    static std::vector<Ref<T>> Active() {
        std::vector<Ref<T>> found;
        for (Object* object : Lifetimes::Living())
            if (T* match = As<T>(object); match && match->Self().IsActiveInScene())
                found.push_back(match);
        return found;
    }
};

// Listening for a touch.

TEST_F(AimedItems, AnItemLeftWhileItListensGivesTheWorldItsInputBackAndTakesNoPausedTouch) {
    auto& mortar = Equip<Item_ScreenToPosition>("spotters_mortar");
    TargetDummy& enemy = Enemy(0, 2);
    enemy.Self().Add<SphereCollider>().Radius = 0.3f;
    mortar.CooldownTimer = 0;
    RunFrames(2);
    mortar.OnOwningSlotPressed(true);
    RunSeconds(0.5f);
    ASSERT_TRUE(mortar.IsListening());
    EXPECT_FALSE(GameManager::CanDetectWorldInput);

    GameManager::TogglePause(true);
    // The tap is aimed at the enemy's place on the screen, so that it would have a target if the
    // item heard it.
    const Vec2 at(InGameCamera::Instance()->CameraComp->WorldToScreen(enemy.Self().Position()));
    Input::Post(device::PointerDown{.Position = at});
    RunFrames(2);
    Input::Post(device::PointerUp{.Position = at});
    RunFrames(2);
    GameManager::TogglePause(false);
    RunFrames(2);
    // A whole tap, press and release, passed during the pause without firing the item or ending
    // its wait.
    EXPECT_TRUE(mortar.IsListening());

    Unequip(E_SLOT_TYPE::ACTIVE);
    RunFrames(2);
    // No shot was fired, so it is the removal itself that must turn world input on again and clear
    // away the object used for cycling.
    EXPECT_TRUE(GameManager::CanDetectWorldInput);
    EXPECT_FALSE(Scene::FindTagged("Cycle"));
}

// A shell fired at a touched unit strikes it, whether it sails or stands on a rock, near or at the end of its reach,
// ahead or astern, and also when the game plays its longest frames, as a crowded machine does.
struct TouchedUnit {
    std::string_view Kind;
    // Measured from the player: x to the side and z ahead, so a negative z lies astern.
    Vec3 Offset;
    // False leaves the unit as it was spawned, without the call that rouses it.
    bool Awake = true;
    // Seconds for each frame of the shell's flight; the aiming before it runs at the default
    // length.
    float Frame = Time::PhysicsStep;
};

class TouchedShells : public AimedItems, public testing::WithParamInterface<TouchedUnit> {};

TEST_P(TouchedShells, StrikeTheUnitUnderTheTouch) {
    auto& mortar = Equip<Item_ScreenToPosition>("spotters_mortar");
    BrinkoAIEntity& unit =
        GetParam().Awake ? Crew(GetParam().Kind, GetParam().Offset)
                         : SpawnAt<BrinkoAIEntity>(GetParam().Kind, Player().Self().Position() + GetParam().Offset);
    RunFrames(2);
    const float before = unit.Health();
    mortar.CooldownTimer = 0;
    RunFrames(2);
    mortar.OnOwningSlotPressed(true);
    RunSeconds(0.5f);
    ASSERT_TRUE(mortar.IsListening());
    // Taken just before the touch, since a ship under way changes its place on the screen.
    const Vec2 at(InGameCamera::Instance()->CameraComp->WorldToScreen(unit.GetDamageTargetPosition()));
    Input::Post(device::PointerDown{.Position = at});
    RunFrames(2);
    Input::Post(device::PointerUp{.Position = at});
    RunFrames(2);
    EXPECT_FALSE(mortar.IsListening());
    // Two seconds of flight whatever the frame length: at 0.05 seconds a frame that is 40 frames.
    RunFrames(static_cast<int>(2 / GetParam().Frame), GetParam().Frame);
    // A bound, not an exact loss: a unit that began at 100 must be at 66 or less.
    EXPECT_LE(unit.Health(), before - 34) << before;
}

// Rows that stop after the offset keep the defaults, roused and at the physics step. One tower is
// left unroused, and the last rows repeat ships and a tower at longer frames, where a shell covers
// more water between two steps.
INSTANTIATE_TEST_SUITE_P(
    AimedItems, TouchedShells,
    testing::Values(
        TouchedUnit{"Units/Bandit/Ship_Small", {1, 0, 3}}, TouchedUnit{"Units/Bandit/Ship_Large", {-2, 0, 4}},
        TouchedUnit{"Units/Bandit/Tower_Small", {1, 0, 3}}, TouchedUnit{"Units/Bandit/Tower_Small", {3, 0, 3.5f}},
        TouchedUnit{"Units/Bandit/Tower_Small", {2, 0, -3.5f}}, TouchedUnit{"Units/Bandit/Tower_Small", {-2, 0.5f, 4}},
        TouchedUnit{"Units/Bandit/Tower_Small", {1.5f, 0, 3}, false},
        TouchedUnit{"Units/Bandit/Tower_Medium", {-3, 0, 3}}, TouchedUnit{"Units/Bandit/Tower_Large", {0, 0, 4.5f}},
        TouchedUnit{"Units/Bandit/Ship_Small", {1, 0, 1}, true, Time::LongestFrame},
        TouchedUnit{"Units/Bandit/Ship_Small", {2, 0, 3}, true, Time::LongestFrame},
        TouchedUnit{"Units/Bandit/Ship_Small", {0, 0, 4.5f}, true, Time::LongestFrame},
        TouchedUnit{"Units/Bandit/Ship_Large", {3, 0, 0}, true, Time::LongestFrame},
        TouchedUnit{"Units/Bandit/Tower_Small", {-2, 0.3f, 4}, true, Time::LongestFrame},
        TouchedUnit{"Units/Bandit/Ship_Small", {2, 0, 3}, true, 0.05f},
        TouchedUnit{"Units/Bandit/Ship_Large", {3, 0, 0}, true, 0.05f}));

// A mortar shell after a skiff under way strikes her however long the game's frames run, as a crowded machine plays
// them: each skiff, near or far, ahead, abeam or astern, takes shells of a short, middling and long flight.
class ShellsAtSkiffs : public AimedItems, public testing::WithParamInterface<float> {};

TEST_P(ShellsAtSkiffs, StrikeEverySkiffTheyFollow) {
    const float frame = GetParam();
    int fired = 0;
    int struck = 0;
    // Eight offsets with three flight times each make 24 shells for one frame length.
    for (const Vec3 offset : {Vec3{1, 0, 1}, Vec3{2, 0, 3}, Vec3{0, 0, 4.5f}, Vec3{3, 0, 0}, Vec3{-2, 0, 3},
                              Vec3{-3, 0, -1}, Vec3{1, 0, -4}, Vec3{-1, 0, 2}})
        for (const float travel : {0.5f, 0.7f, 0.9f}) {
            BrinkoAIEntity& skiff = Crew("Units/Bandit/Ship_Small", offset);
            const float before = skiff.Health();
            // The shell comes straight from the pool with no item to prepare it, so its layer,
            // damage and active state are set here before it is sent after the skiff.
            auto& shell = *BrinkoObjectManager::Instance->GetWeapon<Projectile_Smart>(E_POOL_WEAPON::MORTAR_PLAYER);
            shell.Self().SetLayerOfTree(LAYER_PLAYER);
            shell.SetDamage(10);
            shell.Self().SetActive(true);
            shell.FollowTargetSinWave(Player().GetFirePosition(), &skiff, 1.2f, travel, 0.95f);
            // One and a half seconds outlast the longest flight of 0.9; at 0.05 seconds a frame
            // that is 30 frames.
            RunFrames(static_cast<int>(1.5f / frame), frame);
            ++fired;
            // The comparison adds 1 for a hit and 0 for a miss. Hits are summed and compared at
            // the end, so one miss does not stop the other shells from being tried.
            struck += skiff.Health() < before;
            // Removed before the next round, so that a later shell cannot meet a skiff left from
            // this one.
            Destroy(skiff.Self());
            RunFrames(2);
        }
    EXPECT_EQ(struck, fired);
}

INSTANTIATE_TEST_SUITE_P(AimedItems, ShellsAtSkiffs, testing::Values(Time::PhysicsStep, 0.05f, Time::LongestFrame));

// With a gamepad the shoulder starts the pick, the right stick steps the reticle past a ship that has gone meanwhile
// and a nearer one beside the shell's path onto a tower, and the shoulder again fires at the tower alone.
TEST_F(AimedItems, AGamepadReticleSteppedOntoATowerFiresTheShellAtIt) {
    constexpr int Pad = 1;
    // One full press: down for two frames, then up, with 0.3 seconds before whatever follows.
    const auto press = [](Key key) {
        Input::Post(device::KeyMoved{key, 1, Pad});
        RunFrames(2);
        Input::Post(device::KeyMoved{key, 0, Pad});
        RunSeconds(0.3f);
    };
    auto& mortar = Equip<Item_ScreenToPosition>("spotters_mortar");
    BrinkoAIEntity& sunk = Crew("Units/Bandit/Ship_Small", {-1.5f, 0, 2});
    // On a pad of its island, as the towers of a camp stand.
    BrinkoAIEntity& tower = Crew("Units/Bandit/Tower_Small", {1, 0.3f, 4.2f});
    // At anchor, nearer than the tower and half a length off the shell's line.
    auto& nearer = SpawnAt<BrinkoAIEntity>("Units/Bandit/Ship_Small", Player().Self().Position() + Vec3(1.1f, 0, 2.5f));
    Input::Post(device::GamepadConnected{Pad, "Pad"});
    mortar.CooldownTimer = 0;
    RunFrames(2);

    press(Key::LeftShoulder);
    ASSERT_TRUE(mortar.IsListening());
    const Ref<SceneObject> holder = Scene::FindNamed("Cycle");
    ASSERT_TRUE(holder);
    const Ref<CycleTargets> cycle = holder->Get<CycleTargets>();
    // The ship about to go, the tower and the nearer ship. The first is destroyed after the list
    // is made, so the steps below must drop it and leave two.
    ASSERT_THAT(cycle->Targets, SizeIs(3));
    Destroy(sunk.Self());
    RunFrames(2);

    const auto underReticle = [&] { return cycle->GetTargetAtIndex(cycle->CurrentIndex); };
    // Stops after four steps, so a reticle that never reaches the tower fails the check below
    // instead of stepping for ever.
    for (int step = 0; step < 4 && underReticle().Get() != &tower; ++step)
        press(Key::RightStickRight);
    ASSERT_EQ(underReticle().Get(), &tower);
    EXPECT_THAT(cycle->Targets, SizeIs(2));
    // Height is left out here and checked by itself on the next line, since the reticle must be
    // over the tower yet above the ground it stands on.
    EXPECT_LT(Distance(Flat(cycle->GetPosition()), Flat(tower.GetDamageTargetPosition())), 0.1f);
    EXPECT_GT(cycle->GetPosition().y, tower.Self().Position().y) << "buried in the island";

    const float towerBefore = tower.Health();
    const float nearerBefore = nearer.Health();
    RunSeconds(1);
    press(Key::LeftShoulder);
    EXPECT_FALSE(mortar.IsListening());
    EXPECT_FALSE(Scene::FindNamed("Cycle"));
    RunSeconds(3);
    EXPECT_LE(tower.Health(), towerBefore - 34) << towerBefore;
    // Exactly equal: the shell passes close by this ship and must not touch her.
    EXPECT_EQ(nearer.Health(), nearerBefore);
}

// A skull lobbed just before its card is taken off still turns the crew it lands among.
TEST_F(AimedItems, AMutinySkullInTheAirTurnsItsCrewAfterItsCardIsPutAway) {
    constexpr int Pad = 1;
    auto& skull = Equip<Item_ScreenToPosition>("mutiny_skull");
    BrinkoAIEntity& crew = Crew("Units/Bandit/Ship_Small", {0, 0, 2.5f});
    Input::Post(device::GamepadConnected{Pad, "Pad"});
    skull.CooldownTimer = 0;
    RunFrames(2);
    // The first press starts the pick and the second throws. The second of waiting comes after the
    // first press alone, so that the skull is still in the air when the card is taken off.
    for (int press = 0; press < 2; ++press) {
        Input::Post(device::KeyMoved{Key::LeftShoulder, 1, Pad});
        RunFrames(2);
        Input::Post(device::KeyMoved{Key::LeftShoulder, 0, Pad});
        RunFrames(1);
        if (press == 0) {
            ASSERT_TRUE(skull.IsListening());
            RunSeconds(1);
        }
    }
    ASSERT_FALSE(skull.IsListening());
    // Still an enemy here, so the change of layer below must come after the card has gone.
    ASSERT_EQ(crew.Self().Layer(), LAYER_ENEMY) << "the skull landed before its card was taken off";
    Unequip(E_SLOT_TYPE::ACTIVE);
    EXPECT_TRUE(RunUntil([&] { return crew.Self().Layer() == LAYER_FRIENDLY; }, 4));
}

// The marker.

TEST_F(AimedItems, AMarkerFiresOnceEvenWhenTappedTwiceAndComesBackFromItsPoolAsNew) {
    int fired = 0;
    Ref<WorldDraggable> marker = WorldDraggable::CreateAtPosition({1, 0, 1}, true);
    ASSERT_TRUE(marker);
    // Asked for at height 0, the marker is set slightly above the water.
    EXPECT_NEAR(marker->Self().Position().y, 0.05f, 1e-4f);
    marker->SetOnFired({marker.Get(), [&fired] { ++fired; }});
    marker->ChildToMove = SceneObject::Create("Carried");
    const Ref<UIWorldDragButton> button = marker->DraggedObject;
    ASSERT_TRUE(button);
    // The click fires the marker, and the direct call after it must add nothing to the count.
    button->ButtonComp->Click();
    marker->Fire();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(marker->Self().IsActive());
    EXPECT_FALSE(button->Self().IsActiveInScene());

    // Time for the fired marker to go back to its pool. The next one asked for must carry neither
    // the fired flag nor the carried child of an earlier use.
    RunSeconds(3.5f);
    marker = WorldDraggable::CreateAtPosition({0, 0, 0}, false);
    EXPECT_FALSE(marker->HasFired);
    EXPECT_FALSE(marker->ChildToMove);
    marker->Fire();
    EXPECT_TRUE(marker->HasFired);
    // Created with false where the first had true, this marker stays active after firing and is
    // put away by Cleanup.
    EXPECT_TRUE(marker->Self().IsActive());
    marker->Cleanup();
    EXPECT_FALSE(marker->DraggedObject);
}

TEST_F(AimedItems, AMarkerFollowsItsButtonOverTheWaterButNotWhilePaused) {
    const Ref<WorldDraggable> marker = WorldDraggable::CreateAtPosition(Player().Self().Position(), false);
    SceneObject& carried = SceneObject::Create("Carried");
    marker->ChildToMove = carried;
    RunFrames(2);
    const Vec3 before = marker->Self().Position();
    marker->DraggedObject->ControllerMove({4, 0});
    RunFrames(2);
    EXPECT_GT(marker->Self().Position().x, before.x + 0.3f);
    EXPECT_EQ(carried.Position(), marker->Self().Position());

    GameManager::TogglePause(true);
    const Vec3 paused = marker->Self().Position();
    // The same push moved the marker by more than 0.3 a moment ago. Paused, it must not move it at
    // all, hence the exact comparison.
    marker->DraggedObject->ControllerMove({4, 0});
    RunFrames(2);
    EXPECT_EQ(marker->Self().Position(), paused);
    GameManager::TogglePause(false);
    marker->Cleanup();
}

// With a gamepad the right stick (or the keys beside it) drags the marker the way it is pushed, as seen on the screen.
TEST_F(AimedItems, AGamepadDragsTheMarkerTheWayTheStickIsPushed) {
    constexpr int Pad = 1;
    Input::Post(device::GamepadConnected{Pad, "Pad"});
    const Ref<WorldDraggable> marker = WorldDraggable::CreateAtPosition(Player().Self().Position(), false);
    RunFrames(2);
    const Camera& camera = *InGameCamera::Instance()->CameraComp;
    // Measured on the screen and not on the sea, since the camera's view decides which way over
    // the water looks like up.
    const auto onScreen = [&] { return Vec2(camera.WorldToScreen(marker->Self().Position())); };
    for (const auto& [key, way] :
         {std::pair{Key::RightStickUp, Vec2(0, 1)}, std::pair{Key::RightStickDown, Vec2(0, -1)},
          std::pair{Key::RightStickRight, Vec2(1, 0)}, std::pair{Key::W, Vec2(0, 1)}}) {
        SCOPED_TRACE(EnumName(key));
        const Vec2 before = onScreen();
        // W is sent from the keyboard and the stick keys from the pad, so both devices are tried.
        Input::Post(device::KeyMoved{key, 1, key == Key::W ? device::Keyboard : Pad});
        RunFrames(3);
        Input::Post(device::KeyMoved{key, 0, key == Key::W ? device::Keyboard : Pad});
        RunFrames(2);
        // The dot product keeps the part of the movement that lies along the push. For (0, -1), a
        // move of (3, -25) gives 25 and passes, while (25, 3) gives -3 and fails.
        EXPECT_GT(Dot(onScreen() - before, way), 20.f);
    }
    marker->Cleanup();
}

// Held over, the stick takes the button to the edge of the screen, whichever way, and keeps it there with the marker
// beneath it.
TEST_F(AimedItems, AStickHeldOverStopsTheMarkerAtTheEdgeOfTheScreen) {
    const Ref<WorldDraggable> marker = WorldDraggable::CreateAtPosition(Player().Self().Position(), false);
    RunFrames(2);
    const Camera& hud = *InGameHUD::Instance->UICam;
    const Camera& sea = *InGameCamera::Instance()->CameraComp;
    const Rect screen{Vec2(0), hud.PixelSize()};
    // The marker is not put back between directions, so each push starts where the last one ended
    // and has to bring the button away from that edge.
    for (const Vec2 way : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1), Vec2(1, 1)}) {
        SCOPED_TRACE(testing::Message() << way.x << ", " << way.y);
        for (int frame = 0; frame < 40; ++frame) {
            marker->DraggedObject->ControllerMove(way);
            RunFrames(1);
        }
        const Vec2 button(hud.WorldToScreen(marker->DraggedObject->Self().Position()));
        EXPECT_TRUE(screen.Contains(button)) << button.x << ", " << button.y;
        // The button is seen by the HUD's camera and the marker by the sea's, so the two can be
        // compared only as points on the screen.
        EXPECT_LT(Distance(Vec2(sea.WorldToScreen(marker->Self().Position())), button), 2.f);
    }
    marker->Cleanup();
}

TEST_F(AimedItems, AnOilPatchRidesOnItsMarkerAndOnlyThenSlowsWhatItLiesOn) {
    auto& oil = Equip<ShipItem>("oil_patch");
    TargetDummy& enemy = Enemy(0, 0.3f);
    // Kinematic, so that physics does not push the dummy off the spot where the patch comes down.
    enemy.Self().GetOrAdd<Body>().IsKinematic = true;
    enemy.Self().Add<SphereCollider>().Radius = 0.3f;
    oil.CooldownTimer = 0;
    RunFrames(2);
    oil.OnOwningSlotPressed(true);
    RunSeconds(1);
    ASSERT_THAT(Active<WorldDraggable>(), SizeIs(1));
    // After one second the marker is still out and the patch rides on it, without effect. After
    // two and a half more the marker is gone and the slowing has begun.
    EXPECT_FALSE(StatusEffect::TargetHasStatusEffect(&enemy, E_STATUS_EFFECT::SLOW));
    RunSeconds(2.5f);
    EXPECT_TRUE(Active<WorldDraggable>().empty());
    EXPECT_TRUE(StatusEffect::TargetHasStatusEffect(&enemy, E_STATUS_EFFECT::SLOW));
}

// The stream hangs a unit to the west of its marker, over the camera, and pours for its whole time unless the item
// leaves its slot first, which takes the stream, falling drops and all, and the marker off the sea at once.
TEST_F(AimedItems, FireRainPoursOverItsMarkerUntilItsTimeIsUpOrTheItemLeaves) {
    auto& rain = Equip<Item_ParticleToWorldDraggable>("fire_rain", 0);
    // An active stream may have stopped emitting, so this keeps only those whose particle system
    // is playing.
    const auto pouring = [] {
        std::vector<Ref<Projectile_Particle>> streams;
        for (const Ref<Projectile_Particle>& stream : Active<Projectile_Particle>())
            if (stream->ParticleSystemComp() && stream->ParticleSystemComp()->IsPlaying())
                streams.push_back(stream);
        return streams;
    };
    for (const bool unequipMidway : {false, true}) {
        SCOPED_TRACE(unequipMidway);
        rain.CooldownTimer = 0;
        RunFrames(2);
        rain.OnOwningSlotPressed(true);
        rain.OnOwningSlotPressed(false);
        RunSeconds(1);
        const auto markers = Active<WorldDraggable>();
        ASSERT_THAT(markers, SizeIs(1));
        ASSERT_THAT(pouring(), SizeIs(1));
        const Ref<Projectile_Particle> stream = pouring()[0];
        const Vec3 source = stream->Self().Position();
        const Vec3 marker = markers[0]->Self().Position();
        EXPECT_NEAR(source.x, marker.x - 1, 0.01f);
        EXPECT_NEAR(source.z, marker.z, 0.01f);
        EXPECT_NEAR(source.y, InGameCamera::Instance()->Self().Position().y + 0.5f, 0.01f);
        if (unequipMidway) {
            Unequip(E_SLOT_TYPE::ACTIVE, 0);
            RunFrames(2);
            EXPECT_TRUE(Active<WorldDraggable>().empty());
            EXPECT_TRUE(pouring().empty());
            // The Ref may be empty by now, or still lead to an object that has been put away;
            // either will do.
            EXPECT_FALSE(stream && stream->Self().IsActiveInScene());
            continue;
        }
        // One second has passed already, so this stops a second before the end and the wait below
        // goes a second beyond it. For a Lifetime of 6 the two looks come at 5 and 7 seconds.
        RunSeconds(rain.Lifetime - 2);
        EXPECT_THAT(pouring(), SizeIs(1));
        EXPECT_THAT(Active<WorldDraggable>(), SizeIs(1));
        RunSeconds(2);
        EXPECT_TRUE(pouring().empty());
        EXPECT_TRUE(Active<WorldDraggable>().empty());
    }
}

TEST_F(AimedItems, ADragItemsCrosshairKeepsOffTheShoreAheadAndStrikesWhenItsCountRunsOut) {
    SceneObject& rock = Spawn("{layer: StaticObstacles, components: {BoxCollider: {Size: [3, 1, 0.4]}}}");
    // The rock is 0.4 deep with its middle 2 ahead, so its near face is 1.8 away. With the shore
    // that close, the crosshair is expected ShoreClearance back along z from the player's target
    // point.
    rock.SetPosition(Player().GetDamageTargetPosition() + Axis::Forward * 2.f);
    auto& item = Begin<Item_TestDrag>("{TimeToFire: 1, AreaOfEffectRange: 2}");
    item.Fire();
    ASSERT_TRUE(item.TargetCircle);
    const Vec3 placed = item.TargetCircle->Self().Position();
    EXPECT_NEAR(placed.z, Player().GetDamageTargetPosition().z - DragItem::ShoreClearance, 0.01f);
    EXPECT_EQ(item.TargetCircle->Self().LocalScale(), Vec3(2.f));
    // The count is 1 second, so this also leaves time for a second strike, which must not come.
    RunSeconds(2.5f);
    ASSERT_THAT(item.Strikes, SizeIs(1));
    EXPECT_NEAR(item.Strikes[0].x, placed.x, 0.01f);

    // Held apart from the item, so that the crosshair can still be looked at once the item has
    // ended.
    const Ref<DragCrosshairTimer> crosshair = item.TargetCircle;
    item.OnItemEnd();
    EXPECT_FALSE(crosshair->Self().IsActiveInScene());
}

// Target cycling.

TEST_F(AimedItems, CyclingStepsThroughTheEnemiesNearByAndWrapsRound) {
    SceneObject& holder = SceneObject::Create("Cycle");
    CycleTargets& cycle = holder.Add<CycleTargets>();
    RunFrames(2);
    // With no target picked yet, the reticle rests at a fixed distance in front of the player.
    const Vec3 ahead = Player().GetDamageTargetPosition() + Player().Self().Forward() * CycleTargets::AheadDistance;
    EXPECT_LT(Distance(cycle.GetPosition(), ahead), 1e-3f);

    Crew("Units/Human/Ship_Small", {1.5f, 0, 1});
    Crew("Units/Human/Ship_Small", {-1.5f, 0, 1});
    // The first step fills the list and lands on index 0. The next ones give 1, then 0 by wrapping
    // forward, then 1 by wrapping back.
    cycle.OnScrollHorizontal(1);
    ASSERT_THAT(cycle.Targets, SizeIs(2));
    EXPECT_EQ(cycle.CurrentIndex, 0);
    cycle.OnScrollHorizontal(1);
    EXPECT_EQ(cycle.CurrentIndex, 1);
    cycle.OnScrollHorizontal(1);
    EXPECT_EQ(cycle.CurrentIndex, 0);
    cycle.OnScrollHorizontal(-1);
    EXPECT_EQ(cycle.CurrentIndex, 1);
    EXPECT_LT(Distance(Flat(cycle.GetPosition()), Flat(cycle.Targets[1]->GetDamageTargetPosition())), 0.5f);

    // A target that has gone leaves the list at the next step, whatever the sort would have made of it.
    Destroy(cycle.Targets[0]->GetTransform());
    RunFrames(3);
    cycle.OnScrollHorizontal(1);
    EXPECT_THAT(cycle.Targets, SizeIs(1));
    Destroy(holder);
}

// The mutiny.

struct MutinyCase {
    int Crews;
    // Half of Crews rounded down, but at least one: 5 gives 2, 3 gives 1 and 1 gives 1.
    int Turned;
};

class Mutinies : public AimedItems, public testing::WithParamInterface<MutinyCase> {};

TEST_P(Mutinies, TurnHalfTheCrewsButNeverNoneAndOnlyCrewsOfTheSevenRaces) {
    auto& item = Begin<Item_Mutiny>("{StatusEffects: [{Effect: SPLASH, Radius: 3}, {Effect: BERSERK, Duration: 4}], "
                                    "MovementBehavior: AI/Movement/Mutineers}");
    std::vector<BrinkoAIEntity*> crews;
    // The crews stand 0.6 apart from x = -1.2. The first one is struck, so with five the farthest
    // is about 2.4 away, within the splash radius of 3.
    for (int i = 0; i < GetParam().Crews; ++i)
        crews.push_back(&Crew("Units/Bandit/Ship_Small", {-1.2f + 0.6f * static_cast<float>(i), 0, 2}));
    // This patrol and the tower below stand about 1.3 and 2.4 from the struck crew, also within
    // the radius, so it must be their kind and not their distance that spares them.
    Crew("Units/Hunters/Patrol_Small", {0, 0, 2.6f});
    Crew("Units/Bandit/Tower_Small", {1, 0, 3});

    item.MakeFriendly(nullptr);
    item.OnHitCallback(crews.front(), crews.front()->Self().Position());
    // Counts across the whole scene, so a patrol or tower turned by mistake would show as well.
    const auto turned = [] {
        int count = 0;
        for (const Ref<BrinkoAIEntity>& unit : Scene::FindAll<BrinkoAIEntity>())
            count += unit->Self().Layer() == LAYER_FRIENDLY;
        return count;
    };
    EXPECT_EQ(turned(), GetParam().Turned);

    // Four seconds of the crews' change of heart and two of the fading look, not counting a pause.
    RunSeconds(3);
    // Five seconds would outlast the effect if a pause counted. With 3 seconds before it and 3.2
    // after, the time played is 6.2, just past the six.
    GameManager::TogglePause(true);
    RunSeconds(5);
    GameManager::TogglePause(false);
    EXPECT_EQ(turned(), GetParam().Turned);
    RunSeconds(3.2f);
    EXPECT_EQ(turned(), 0);
    for (const BrinkoAIEntity* crew : crews)
        EXPECT_FALSE(crew->Self().Get<SaturateOverTime>());
}

INSTANTIATE_TEST_SUITE_P(AimedItems, Mutinies, testing::Values(MutinyCase{5, 2}, MutinyCase{3, 1}, MutinyCase{1, 1}));

TEST_F(AimedItems, AMutinyWithoutAReachSaysSoAndTurnsNobody) {
    // The list has no SPLASH entry, so there is no radius within which to look for crews.
    auto& item = Begin<Item_Mutiny>("{ItemName: Dud, StatusEffects: [{Effect: BERSERK, Duration: 4}]}");
    BrinkoAIEntity& crew = Crew("Units/Bandit/Ship_Small", {0, 0, 2});
    item.OnHitCallback(&crew, crew.Self().Position());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Dud has no splash radius status effect!")));
    EXPECT_EQ(crew.Self().Layer(), LAYER_ENEMY);
}

// The mortar ring.

TEST_F(AimedItems, AMortarRingPlacesTwentyCirclesEighteenDegreesApartNearAndFarByTurns) {
    auto& item = Begin<Item_MortarBarrage>("{}");
    const Vec3 centre{3, 0, -2};
    const std::vector<Vec3> places = item.CirclePositions(centre);
    ASSERT_THAT(places, SizeIs(20));
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const Vec3 offset = Flat(places[static_cast<std::size_t>(i)]) - Flat(centre);
        const float angle = Degrees(std::atan2(offset.z, offset.x));
        // The remainder takes out whole turns, because atan2 answers between -180 and 180. Circle
        // 15 belongs at 270 and is read as -90; the difference of -360 leaves 0.
        EXPECT_NEAR(std::remainder(angle - 18.f * static_cast<float>(i), 360.f), 0, 0.01f);
        const float radius = Length(offset);
        // Even circles lie 3 to 4 from the centre and odd ones 1 to 2. The bands are checked and
        // not exact distances, so the radius may vary within them.
        if (i % 2 == 0)
            EXPECT_TRUE(radius >= 3 && radius <= 4) << radius;
        else
            EXPECT_TRUE(radius >= 1 && radius <= 2) << radius;
    }
}

// The nuke.

class Nukes : public AimedItems {
protected:
    // Returns as soon as the slot is pressed, while the countdown has yet to run; each test waits
    // more than four seconds before it expects a launch.
    Item_Nuke& Arm() {
        auto& nuke = Equip<Item_Nuke>("doomsday_keg");
        nuke.CooldownTimer = 0;
        RunFrames(2);
        nuke.OnOwningSlotPressed(true);
        return nuke;
    }
};

TEST_F(Nukes, CountDownDropInSlowMotionAndGiveTheSeaBackAtTheRelease) {
    TargetDummy& near = Enemy(0.5f, 0);
    Item_Nuke& nuke = Arm();
    RunSeconds(4.2f);
    EXPECT_TRUE(nuke.IsLaunched());
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(InGameHUD::Instance->UICam->IsEnabled());
    EXPECT_TRUE(InGameCamera::Instance()->IsLocked);
    EXPECT_TRUE(RunUntil([&] { return !near.Hits.empty(); }, 4));
    EXPECT_THAT(near.Hits, SizeIs(1));
    EXPECT_FALSE(nuke.IsFiring);
    // The slow motion outlasts the blast and ends only with the camera's release.
    EXPECT_EQ(Time::Scale(), 0.5f);
    // Both times are doubled, since at a scale of 0.5 the game's clock takes two seconds to count
    // one.
    RunSeconds(2 * nuke.ReleaseCameraDelay + 2 * nuke.CameraToPlayerTime + 0.5f);
    ExpectTheSeaGivenBack();
}

TEST_F(Nukes, UnequippingOrAShipChangeMidwayGivesTheSeaBack) {
    for (const bool changeShips : {false, true}) {
        SCOPED_TRACE(changeShips);
        Item_Nuke& nuke = Arm();
        RunSeconds(4.5f);
        ASSERT_TRUE(nuke.IsLaunched());
        if (changeShips) {
            GameManager::ChangeShips();
            DropAnchor();
        } else {
            Unequip(E_SLOT_TYPE::ACTIVE);
        }
        RunFrames(2);
        ExpectTheSeaGivenBack();
        // Looked at again after the drop and release would have run their course, so that a step
        // left over from the nuke and taking hold of the sea once more would show.
        RunSeconds(8);
        ExpectTheSeaGivenBack();
    }
}

TEST_F(Nukes, SinkingMidwayGivesTheSeaBackAndLeavesTheRunsSlowEnd) {
    Arm();
    RunSeconds(4.5f);
    // More than health and shield together, so the ship cannot survive the hit however full they
    // are.
    Player().Hit(Player().Health() + Player().GetShieldHealth() + 1000);
    // Checked before another frame runs: input and HUD must come back with the hit itself.
    EXPECT_FALSE(UiInput::IgnoreAll);
    EXPECT_TRUE(InGameHUD::Instance->UICam->IsEnabled());
    Player().Kill();
    RunSeconds(1);
    ASSERT_TRUE(GameManager::HasGameEnded());
    // The nuke's slow motion and the ended run share the scale of 0.5, so here it is expected to
    // stay while all else is given back.
    ExpectTheSeaGivenBack(0.5f);
}

// The storm.

TEST_F(AimedItems, AStormDarkensTheSeaAndGivesItBackWhenItsShipIsGone) {
    SunLight* sun = Scene::FindTagged("BrinkoLight")->Get<SunLight>();
    // The sinking comes last, as the other pass needs a ship afloat to change from.
    for (const bool sink : {false, true}) {
        SCOPED_TRACE(sink);
        auto& storm = Equip<Item_LightningStorm>("storm_bottle");
        storm.CooldownTimer = 0;
        RunFrames(2);
        storm.OnOwningSlotPressed(true);
        RunSeconds(2.5f);
        ASSERT_TRUE(storm.IsStorming());
        // White is the light's colour at rest, so another colour shows that the storm has darkened
        // it.
        EXPECT_NE(sun->LightColor, Color::White);
        if (sink) {
            Player().Kill();
        } else {
            GameManager::ChangeShips();
            DropAnchor();
        }
        // Leaves time for the light to return, since the storm need not give it back in a single
        // frame.
        RunSeconds(4);
        EXPECT_EQ(sun->LightColor, Color::White);
        // A sinking has its own music, which falls silent.
        if (const Ref<AudioSource> music = BrinkoAudioManager::BGMManager->MAIN_SOURCE(); music && !sink)
            EXPECT_GT(music->Volume, 0);
    }
}

} // namespace
} // namespace skerrow
