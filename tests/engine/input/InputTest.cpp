/*
 * Feeds made-up device events to Input and checks what the named actions, axes and touches report
 * frame by frame. Each test posts events through Frame, which then begins a frame, and asks about
 * actions by the names in the shipped bindings. Input keeps its state in statics, so every test
 * must end by resetting them. The last two tests turn to the bindings themselves, damaged or
 * mistyped.
 */
#include "engine/input/Input.h"

#include "engine/assets/DataNode.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/input/Bindings.h"

#include <gmock/gmock.h>

namespace skerrow {
namespace {

using namespace device;

class Inputs : public testing::Test {
protected:
    // Without this, keys still held and listeners added by one test would reach the next.
    void TearDown() override { ResetStatics(); }

    // All the events of one call fall into the same frame, as they are posted before it begins. A
    // call without events just lets a frame pass.
    static void Frame(std::initializer_list<DeviceEvent> events = {}) {
        for (const DeviceEvent& event : events)
            Input::Post(event);
        Input::BeginFrame();
    }
};

TEST_F(Inputs, ATapWithinOneFrameGivesAPressAndThenARelease) {
    // Both changes arrive together, yet the release is put off to the next frame; otherwise the
    // game would see no press or would see both at once.
    Frame({KeyMoved{Key::Space, 1}, KeyMoved{Key::Space, 0}});
    EXPECT_TRUE(Input::Pressed("Ship Ability"));
    EXPECT_FALSE(Input::Released("Ship Ability"));
    Frame();
    EXPECT_FALSE(Input::Held("Ship Ability"));
    EXPECT_TRUE(Input::Released("Ship Ability"));
    Frame();
    EXPECT_FALSE(Input::Released("Ship Ability"));
}

TEST_F(Inputs, ATremblingTriggerPressesOnce) {
    int presses = 0;
    // Letting go takes a lower value than pressing does. If 0.45 counted as a release, the 0.55
    // after it would be a second press.
    for (float amount : {0.3f, 0.55f, 0.45f, 0.55f, 0.4f, 0.9f}) {
        Frame({KeyMoved{Key::RightTrigger, amount, 0}});
        presses += Input::Pressed("Ship Ability");
    }
    EXPECT_EQ(presses, 1);
}

TEST_F(Inputs, UnpluggingAGamepadLetsGoOfItsKeysOnly) {
    Frame({GamepadConnected{3, "Pad"}, KeyMoved{Key::LeftStickLeft, 0.8f, 3}, KeyMoved{Key::LeftShoulder, 1, 3},
           KeyMoved{Key::Space, 1}});
    EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), -0.8f);
    EXPECT_THAT(Input::GamepadNames(), testing::ElementsAre("Pad"));

    Frame({GamepadDisconnected{3}});
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    // The shoulder key is reported as released, not silently forgotten, so an action waiting for
    // its release still ends. Space did not come from pad 3 and stays down.
    EXPECT_TRUE(Input::Released("Activate Slot 1"));
    EXPECT_TRUE(Input::Held("Ship Ability"));
    EXPECT_TRUE(Input::GamepadNames().empty());
}

TEST_F(Inputs, LosingFocusLetsGoOfKeysAndCancelsTouches) {
    Frame({KeyMoved{Key::D, 1}, PointerDown{0, {5, 5}}});
    Frame({FocusLost{}});
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    // A cancelled touch stays in the list for one frame, so the game has a chance to see that it
    // ended.
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Canceled);
    Frame();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Inputs, AUsedPressIsHiddenFromEveryActionOnItsKey) {
    // Escape drives both Cancel and Toggle Pause, and E both Submit and Interact. Consume hides
    // the press from all of its actions, the named one included, while Claim leaves it visible to
    // the named one.
    Frame({KeyMoved{Key::Escape, 1}, KeyMoved{Key::E, 1}});
    Input::Consume("Cancel");
    Input::Claim("Submit");
    EXPECT_FALSE(Input::Pressed("Cancel"));
    EXPECT_FALSE(Input::Pressed("Toggle Pause"));
    EXPECT_FALSE(Input::Pressed("Interact"));
    EXPECT_TRUE(Input::Pressed("Submit"));

    // The release of a used press is hidden as well, but the next press counts afresh.
    Frame({KeyMoved{Key::Escape, 0}});
    EXPECT_FALSE(Input::Released("Toggle Pause"));
    Frame({KeyMoved{Key::Escape, 1}});
    EXPECT_TRUE(Input::Pressed("Toggle Pause"));
}

TEST_F(Inputs, TheLeftMouseButtonIsATouchThatBeginsWhereItWentDown) {
    // The right button makes no touch. The move in the same frame is held back, so the touch
    // begins at (1, 1) and moves by (3, 4) a frame later.
    Frame({PointerDown{RightMouse, {1, 1}}, PointerDown{LeftMouse, {1, 1}}, PointerMoved{LeftMouse, {4, 5}}});
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[0].Position, Vec2(1, 1));
    Frame();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].Delta, Vec2(3, 4));
}

// Key caps sleep until this is raised, so it must come with every change of device and only then.
TEST_F(Inputs, TheLastDeviceUsedIsAnnouncedWhenItChanges) {
    // Static, so the listener can use it without a capture and never outlives it. It must be
    // cleared because it would keep its contents if the test ran again.
    static std::vector<bool> heard;
    heard.clear();
    Input::OnGamepadLastChanged.Add([](bool gamepad) { heard.push_back(gamepad); });
    Frame({KeyMoved{Key::D, 1}});
    Frame({KeyMoved{Key::PadA, 1, 0}, KeyMoved{Key::PadB, 1, 0}});
    Frame({KeyMoved{Key::PadA, 0, 0}, KeyMoved{Key::LeftStickLeft, 1, 0}});
    Frame({PointerDown{LeftMouse, {1, 1}}});
    // A key let go of, or one that was already down, is no use of its device.
    Frame({PointerUp{LeftMouse, {1, 1}}, KeyMoved{Key::PadB, 0, 0}, KeyMoved{Key::D, 0.5f}});
    // The pad is used and then the keyboard within one frame, so the device is the same as before
    // once the frame has begun, and nothing is announced.
    Frame({KeyMoved{Key::PadX, 1, 0}, KeyMoved{Key::Space, 1}});
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
    EXPECT_FALSE(Input::GamepadLast());
}

TEST_F(Inputs, DamagedBindingsGiveTheShippedKeysAfterOneWarning) {
    // Compares the bindings that were read and not their text.
    EXPECT_EQ(Bindings(DataNode::Load("settings/bindings.yaml")), Bindings(DataNode::Parse(Bindings::Shipped, "copy")))
        << "the copy built into the game must be the shipped file";

    const Files::Path folder = Files::MakeTemporaryFolder("skerrow-bindings");
    ASSERT_FALSE(Files::WriteAtomically(folder / "settings" / "bindings.yaml", "\x93\x01{[: \xff\xfe buttons"));
    Files::SetContentFolder(folder);
    std::vector<std::string> warnings;
    const Log::Sink before = Log::SetSink([&](Log::Level, std::string_view text) { warnings.emplace_back(text); });
    Frame({KeyMoved{Key::Space, 1}});
    // Runs several frames to show that the warning comes once and not with every frame, while the
    // shipped keys go on working.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(Input::Held("Ship Ability"));
        Frame();
    }
    // The sink writes to a local vector, so the former one must be back before this test returns.
    // The content folder is put back too, since other tests read the shipped settings from it.
    Log::SetSink(before);
    Files::SetContentFolder({});
    std::filesystem::remove_all(folder);
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("content/settings/bindings.yaml")));
}

TEST_F(Inputs, MistypedNamesAreReported) {
    // An unknown action name throws, because a plain false would look like a key that nobody
    // pressed.
    EXPECT_THROW(Input::Pressed("Ship Abilty"), std::invalid_argument);
    EXPECT_THROW(Bindings(DataNode::Parse("{buttons: {Fire: [Spice]}, axes: {}}", "test")), ContentError);
}

} // namespace
} // namespace skerrow
