/*
 * Feeds SDL events through SdlInput and checks what the game then reads from Input. Gamepads come
 * from SDL's virtual joysticks or from lines written to a named pipe, while mouse and key events
 * are built by hand and passed straight to Handle. Input shows a change only after a frame has
 * run, so Pump first drains SDL's queue and then runs one.
 */
#include "platform/SdlInput.h"

#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skerrow {
namespace {

class SdlInputs : public EngineTest {
protected:
    void Pump() {
        for (SDL_Event event; SDL_PollEvent(&event);)
            Translator.Handle(event);
        RunFrames();
    }

    SdlInput Translator;
};

TEST_F(SdlInputs, AGamepadPluggedInAndOutDuringPlayLeavesNothingHeld) {
    // Without this hint SDL drops joystick events while the program has no focused window, and
    // these tests have none.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Pump();
    // Gamepads really plugged into the machine are counted first, so the test holds with or
    // without them.
    const size_t realGamepads = Input::GamepadNames().size();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    Pump();
    ASSERT_EQ(Input::GamepadNames().size(), realGamepads + 1);

    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    // SDL's vertical axis grows downwards, so its minimum means fully up and must read as 1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MIN);
    // 3000 of 32767 is about 0.09, small enough to be read as rest.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 3000);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_PRESSED);
    Pump();
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    EXPECT_EQ(Input::Axis("Vertical Pan"), 1);
    EXPECT_EQ(Input::Axis("Horizontal Pan"), 0) << "a stick near rest";
    EXPECT_TRUE(Input::Held("Activate Slot 1"));

    // Pulled out with the stick over and the button down; no release is sent, so the translator
    // has to let go of both itself.
    SDL_JoystickDetachVirtual(index);
    Pump();
    EXPECT_EQ(Input::GamepadNames().size(), realGamepads);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_FALSE(Input::Held("Activate Slot 1"));
}

TEST_F(SdlInputs, APipedGamepadPlugsInPressesAndLeavesAsItsLinesSay) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Pump();
    const size_t realGamepads = Input::GamepadNames().size();
    const std::string pipe = (Files::MakeTemporaryFolder("skerrow-pad") / "pad").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Translator.AttachPipedGamepad(pipe);
    // Opening a pipe for writing without blocking fails while nobody has it open for reading, so
    // the translator must be attached first.
    const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const auto say = [&](std::string_view lines) {
        ASSERT_EQ(write(writer, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
        // Sync takes in the lines written so far, and Pump then delivers the events they caused.
        Translator.Sync();
        Pump();
    };

    say("down a\n");
    EXPECT_EQ(Input::GamepadNames().size(), realGamepads) << "nothing is plugged in before connect";
    // A line may come in pieces. The game opens the gamepad as it hears of it, and hears its presses from then on.
    say("conn");
    say("ect\n");
    EXPECT_EQ(Input::GamepadNames().size(), realGamepads + 1);
    say("down leftshoulder\naxis leftx -1\n");
    EXPECT_TRUE(Input::Held("Activate Slot 1"));
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    // Three lines arrive in one write and must be carried out in order.
    say("up leftshoulder\naxis leftx 0\ndisconnect\n");
    EXPECT_EQ(Input::GamepadNames().size(), realGamepads);
    EXPECT_FALSE(Input::Held("Activate Slot 1"));
    close(writer);
}

TEST_F(SdlInputs, TheMouseCountsFromTheBottomLeft) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 400, 200, 0);
    // The window's height is needed to turn y around: 50 from the top of 200 is 150 from the
    // bottom.
    Translator.Handle({.button = {.type = SDL_MOUSEBUTTONDOWN,
                                  .windowID = SDL_GetWindowID(window),
                                  .button = SDL_BUTTON_LEFT,
                                  .state = SDL_PRESSED,
                                  .x = 100,
                                  .y = 50}});
    RunFrames();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 150));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(SdlInputs, KeysGoByTheirPlaceOnTheKeyboard) {
    const std::pair<SDL_Scancode, Key> places[] = {{SDL_SCANCODE_Z, Key::Z},      {SDL_SCANCODE_1, Key::Digit1},
                                                   {SDL_SCANCODE_0, Key::Digit0}, {SDL_SCANCODE_KP_2, Key::Digit2},
                                                   {SDL_SCANCODE_F12, Key::F12},  {SDL_SCANCODE_KP_ENTER, Key::Enter}};
    for (const auto& [place, key] : places) {
        // Only the scancode is filled in, so the key can be known only by its place. Keypad keys
        // count as their main counterparts. No key is released, which does not matter as no two
        // places here share a Key.
        Translator.Handle({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = place}}});
        RunFrames();
        EXPECT_TRUE(Input::Pressed(key)) << EnumName(key);
    }
}

} // namespace
} // namespace skerrow
