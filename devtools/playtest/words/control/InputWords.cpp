/*
 * Turns script words into keyboard, mouse, gamepad and text input. Words that name a thing on
 * screen first resolve it to a screen position through Playthrough or the scene lookups, then
 * move, click or drag there. Keys and the mouse button are set as states that last until changed,
 * while typed text and wheel turns are posted as single events. Words that set a state or post an
 * event directly mostly run a frame afterwards, so that the game can take the input in before the
 * next word.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Condition.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/WidgetRoot.h"

namespace skerrow::playtest {
namespace {

// Takes one word and matches it against the names of the Key enum; a name that matches none ends
// in a Failure that can suggest one from the same table.
Key ReadKey(Arguments& arguments) {
    const std::string name = arguments.Text();
    if (const auto key = ParseEnum<Key>(name))
        return *key;
    throw Failure(fmt::format("unknown key '{}'{}", name, SuggestName(name, TableOf(Key{}).Names)));
}

Vec2 ReadPair(Arguments& arguments) {
    // Taken before y in its own statement, so the first number is the horizontal one whatever the
    // form of the return.
    const double x = arguments.Number();
    return {x, arguments.Number()};
}

/// How long `press KEY until` goes on pressing without a limit of its own.
constexpr double PressingPatience = 30;

/// Presses the key, and again once a second while the condition does not hold, as a player presses again a key that
/// the game held back (a pause asked for while a cinematic has the helm).
void Press(Playthrough& play, Arguments& arguments) {
    const Key key = ReadKey(arguments);
    if (!arguments.Take("until"))
        return play.Press(key);
    // Kept unread, since the condition is judged afresh on each check; the limit after `within` is
    // read once, before the waiting starts.
    const Arguments condition = arguments.TakeUpTo("within");
    const double patience = arguments.Take("within") ? arguments.Duration() : PressingPatience;
    // Counts the checks that failed, and so stands for time only as far as WaitOut checks once a
    // frame.
    long frame = 0;
    play.WaitOut(
        [&] {
            // Judge uses up the words it is given, so it works on a copy.
            Arguments words = condition;
            const Verdict verdict = Judge(words);
            // Looked at before pressing: if the condition holds from the outset, the key is not
            // pressed at all.
            if (verdict.Holds)
                return std::string();
            // The first failed check presses at once, as 0 leaves no remainder. Were
            // FramesPerSecond 60, the next presses would come at counts 60 and 120.
            if (frame++ % FramesPerSecond == 0)
                play.Press(key);
            return verdict.Seen;
        },
        patience);
}

const Command press("press KEY [until CONDITION [within TIME]]",
                    "Presses a key for one frame; with `until`, again once a second until the condition holds, giving "
                    "up after 30 s.",
                    Press);

const Command hold("hold KEY [TIME]", "Holds a key for a time, or until `release`.",
                   [](Playthrough& play, Arguments& arguments) {
                       const Key key = ReadKey(arguments);
                       play.SetKey(key, true);
                       // With a time, as in `hold KEY 2`, the key is down for those 2 seconds and
                       // let go here. Without one it stays down across the following words until
                       // `release KEY`. The closing frame runs either way.
                       if (!arguments.AtEnd()) {
                           play.Wait(arguments.Duration());
                           play.SetKey(key, false);
                       }
                       play.Frame();
                   });

const Command release("release KEY", "Lets go of a key.", [](Playthrough& play, Arguments& arguments) {
    play.SetKey(ReadKey(arguments), false);
    play.Frame();
});

const Command type("type \"TEXT\"", "Types into the field that is being edited.",
                   [](Playthrough& play, Arguments& arguments) {
                       // The field may open some frames after the click that asked for it, so this
                       // waits up to 5 seconds; an empty answer ends the wait.
                       play.WaitOut([] { return Input::IsTextEntry() ? "" : "no field is being edited"; }, 5);
                       Input::Post(device::TextTyped{arguments.Text()});
                       play.Frame();
                   });

const Command gamepad("gamepad connect|disconnect", "Plugs a gamepad in or out.",
                      [](Playthrough& play, Arguments& arguments) {
                          const bool connects = arguments.Take("connect");
                          if (!connects)
                              arguments.Expect("disconnect");
                          play.SetGamepad(connects);
                          play.Frame();
                      });

const Command click("click THING", "Clicks it, once it is there and uncovered.",
                    [](Playthrough& play, Arguments& arguments) { play.Click(arguments.Next()); });

const Command hover("hover THING", "Moves the mouse onto it.",
                    [](Playthrough& play, Arguments& arguments) { play.MoveMouse(play.Reach(arguments.Next())); });

const Command tap("tap X Y", "Clicks at fractions of the screen from the bottom left.",
                  [](Playthrough& play, Arguments& arguments) { play.ClickAt(ReadPair(arguments) * Screen::Size()); });

const Command mouse("mouse down [THING]|up", "Holds or releases the left button.",
                    [](Playthrough& play, Arguments& arguments) {
                        // `down THING` moves the mouse before the button goes down, so the press
                        // lands on the thing; a bare `down`, and `up`, act where the mouse already
                        // is.
                        const bool down = arguments.Take("down");
                        if (!down)
                            arguments.Expect("up");
                        else if (!arguments.AtEnd())
                            play.MoveMouse(play.Reach(arguments.Next()));
                        play.SetMouseButton(down);
                    });

const Command wheel("wheel THING NOTCHES", "Turns the wheel over it; negative is down.",
                    [](Playthrough& play, Arguments& arguments) {
                        // The mouse has to be over the thing first, because the wheel event
                        // carries only the notches and no position.
                        play.MoveMouse(play.Reach(arguments.Next()));
                        Input::Post(device::WheelTurned{static_cast<float>(arguments.Number())});
                        play.Frame();
                    });

void Drag(Playthrough& play, Arguments& arguments) {
    // Only the start goes through Reach; the end is merely looked up and placed, as a drop target
    // need not be clickable itself.
    const Vec2 from = play.Reach(arguments.Next());
    Vec2 to;
    if (arguments.Take("by")) {
        // Both axes scale by height, screen pixels over interface units. On a screen 1080 high
        // with a root 540 high, `by 10 -20` moves 20 pixels across and -40 up.
        to = from + ReadPair(arguments) * Screen::Size().y / WidgetRoot::Top()->Size.y;
    } else {
        arguments.Expect("to");
        to = ScreenPlace(FindThing(arguments.Next()));
    }
    play.Drag(from, to);
}

const Command drag("drag THING to THING|by X Y", "Drags, by interface units if `by`, and stops before letting go.",
                   Drag);

} // namespace
} // namespace skerrow::playtest
