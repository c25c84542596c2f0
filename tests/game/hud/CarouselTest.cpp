/*
 * Tests a sideways row of cards: how the centred card and its neighbours scale and turn, when
 * listeners and the swipe sound are set off, and which drags scroll the row instead of lifting a
 * card. The fixture builds cards A to E under a clipped scroll view. Tests centre a card through
 * CenterOn or send mouse events through DragThrough, then let time pass so that the tweens end
 * before the transforms are read.
 */
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/interaction/Draggable.h"
#include "game/hud/cards/UIBrinkoDragScrollView.h"
#include "game/hud/cards/UICenterOnChild.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

/// A row of five cards in a view that scrolls sideways.
class CarouselTest : public EngineTest {
protected:
    CarouselTest() {
        std::string cards;
        // Doubled braces come out of fmt as single ones, so each pass adds one entry such as "A:
        // {components: {...}},". The vertical restriction on the drag item leaves sideways
        // movement to the scroll view.
        for (char name : std::string_view("ABCDE"))
            cards += fmt::format("{}: {{components: {{Widget: {{Size: [100, 140]}}, HitBox: {{}}, "
                                 "UIBrinkoDragScrollView: {{}}, UIDragDropItem: {{restriction: Vertical}}}}}},",
                                 name);
        Spawn(fmt::format("{{base: UI/Kit/Screen, children: {{View: {{components: {{Panel: {{Size: 300, Clip: Box}}, "
                          "ScrollView: {{Movement: Horizontal}}}}, children: {{Content: {{components: {{Grid: {{}}, "
                          "UIBrinkoCenterOnChild: {{ShouldRotate: true, DragLeft: -20, DragRight: 20}}}}, "
                          "children: {{{}}}}}}}}}}}}}",
                          cards));
        RunFrames(2);
    }

    static SceneObject& Card(std::string_view name) { return *Scene::FindNamed(name, Inactive::Include); }
    static UIBrinkoCenterOnChild& Row() { return Card("Content").Require<UIBrinkoCenterOnChild>(); }

    /// Drags with the mouse through these places, in interface units from the middle of the screen, and lets go.
    static void DragThrough(std::initializer_list<Vec2> places, const std::function<void()>& beforeLettingGo = {}) {
        // Interface units count 1080 to the screen's height. On a 1280 by 720 screen, 300 units
        // right of the middle is 640 + 300 * 720 / 1080 = 840 pixels across.
        const auto pixels = [](Vec2 place) { return Screen::Size() / 2.f + place * Screen::Size().y / 1080.f; };
        Send(device::PointerDown{LeftMouse, pixels(*places.begin())});
        for (Vec2 place : places)
            Send(device::PointerMoved{LeftMouse, pixels(place)});
        // Runs with the button still down, as what is being dragged can be seen only before the
        // release.
        if (beforeLettingGo)
            beforeLettingGo();
        Send(device::PointerUp{LeftMouse, Input::PointerPosition()});
        RunSeconds(1);
    }
    static void Send(DeviceEvent event) {
        // Each event gets a frame of its own, so the direction of the first move is seen before
        // the next one arrives.
        Input::Post(std::move(event));
        RunFrames();
    }
};

TEST_F(CarouselTest, TheCentredCardGrowsAndItsNeighboursTurnTowardsIt) {
    Row().CenterOn(&Card("B"));
    RunSeconds(0.5f);
    EXPECT_NEAR(Card("B").LocalScale().x, 2, 0.01f);
    EXPECT_NEAR(Card("A").LocalScale().x, 1.25f, 0.01f);
    EXPECT_NEAR(Card("C").LocalScale().x, 1.25f, 0.01f);
    EXPECT_NEAR(Card("E").LocalScale().x, 1.5f, 0.01f);
    EXPECT_NEAR(Card("A").LocalEuler().y, 20, 0.1f) << "the left neighbour takes the right drag's angle";
    // This is the -20 of DragLeft, read back as 360 - 20 = 340.
    EXPECT_NEAR(Card("C").LocalEuler().y, 340, 0.1f);

    // The first card has no left neighbour.
    Row().CenterOn(&Card("A"));
    RunSeconds(0.5f);
    // B was centred at twice its size a moment ago. As A's right neighbour it has to shrink to
    // 1.25 and take the turn C had before.
    EXPECT_NEAR(Card("B").LocalScale().x, 1.25f, 0.01f);
    EXPECT_NEAR(Card("B").LocalEuler().y, 340, 0.1f);
    EXPECT_TRUE(Row().IsCentered());
}

TEST_F(CarouselTest, CentringTheSameCardAgainTellsOnlyTheListenerWhenAskedTo) {
    int told = 0;
    Row().onCenter = {Owner(), [&](SceneObject&) { ++told; }};
    Row().CheckCenterChange = true;
    Row().CenterOn(&Card("C"));
    RunSeconds(0.5f);
    // The size is put back by hand, so a second tween to 2 would show. Only the listener should
    // notice the repeat, which makes two calls in all.
    Card("C").SetLocalScale(Vec3(1));
    Row().CenterOn(&Card("C"));
    RunSeconds(0.5f);
    EXPECT_EQ(told, 2);
    EXPECT_NEAR(Card("C").LocalScale().x, 1, 0.01f) << "no new tween for the same card";
}

TEST_F(CarouselTest, TheSwipeIsHeardOnceACardUntilTheRowIsHiddenAndShownAgain) {
    SpawnCopy(Resources::Require<SceneObject>(BrinkoAudioManager::TemplatePath));
    RunFrames();
    const auto swipes = [] {
        // Counts the sources that are playing now; IsPlaying adds one or nothing.
        int playing = 0;
        for (const AudioSource* source : BrinkoAudioManager::SFXManager->Self().GetAll<AudioSource>())
            playing += source->IsPlaying();
        return playing;
    };
    Row().CenterOn(&Card("D"));
    EXPECT_EQ(swipes(), 1);
    // Gives the first swipe time to end, so the zero below means that no new one began.
    RunSeconds(2);
    Row().CenterOn(&Card("D"));
    EXPECT_EQ(swipes(), 0);

    // Switching the row off and on makes it forget which card was heard last, so centring D counts
    // as new.
    Row().SetEnabled(false);
    Row().SetEnabled(true);
    Row().CenterOn(&Card("D"));
    EXPECT_EQ(swipes(), 1);
}

TEST_F(CarouselTest, ADragOnACardScrollsTheRowOnlyWhenItSetsOutSideways) {
    const Ref<SceneObject> first = Row().centeredObject();
    ASSERT_TRUE(first);
    const Vec2 start = Card(first->Name).Position();
    // Up first, then sideways: the finger lifts the card, and the row stays put.
    DragThrough({start, start + Vec2(0, 40), start + Vec2(-150, 60), start + Vec2(-250, 60)},
                [&] { EXPECT_TRUE(Draggable::IsDragged(*first)); });
    EXPECT_EQ(Row().centeredObject(), first);
    EXPECT_EQ(first->Parent(), &Card("Content")) << "put down over nothing, it goes back to its place";

    // The places after the first move are the same as in the drag above. That move, 40 across and
    // 5 up instead of straight up, is what decides that the row scrolls.
    DragThrough({start, start + Vec2(-40, 5), start + Vec2(-150, 60), start + Vec2(-250, 60)});
    EXPECT_NE(Row().centeredObject(), first);
    EXPECT_TRUE(Row().IsCentered()) << "settled again once let go";
    EXPECT_FALSE(Card("A").Require<UIBrinkoDragScrollView>().IsDragging()) << "the lock ends with the press";
}

} // namespace
} // namespace skerrow
